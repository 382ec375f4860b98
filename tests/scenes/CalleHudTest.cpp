// The sandbox street's HUD and touch kit as shipped: every widget stays on screen and in its
// corner on a 16:9 window, a wide phone and a squarer tablet; the touch controls are big
// enough for a thumb and do not overlap; the meters and the lives label show the fighter's
// values.
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/core/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Placed {
    const char* object;
    const char* corner;  // the anchor point it must keep its distance to
};

const std::vector<Placed> kHud = {
    {"MedidorDeSalud", "top-left"},
    {"MedidorDeGolpeEspecial", "top-left"},
    {"ContadorDeVidas", "top-left"},
    {"MarcoSalud", "top-left"},
    {"MarcoVidas", "top-left"},
    {"ContadorDeDinero", "top-right"},
    {"MarcoDinero", "top-right"},
    {"BotonPausa", "top-right"},
    {"Joystick", "bottom-left"},
    {"BotonJ", "bottom-right"},
    {"BotonK", "bottom-right"},
    {"BotonL", "bottom-right"},
};

struct Screen {
    int w, h;
};
const std::vector<Screen> kScreens = {{1280, 720}, {2400, 1080}, {1920, 1080}, {1024, 768}, {2732, 2048}};

// The widget's box on the canvas; a label counts as a box of its font's height.
CanvasRect boxOf(const GameObject& o) {
    auto* w = o.getComponent<Widget>();
    CanvasRect r = w->rect();
    if (auto* l = dynamic_cast<Label*>(w)) r.size = {l->fontSize, l->fontSize};
    return r;
}

Vec2 cornerPoint(const Canvas& canvas, const char* corner) {
    Vec2 f{0};
    Anchor::fraction(corner, f);
    return f * canvas.size();
}

class CalleHud : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.rt.loadSceneNow("Calle")); }
    GameObject& object(const char* name) {
        GameObject* o = world.scene().find(name);
        if (!o) throw std::runtime_error(std::string("Calle has no ") + name);
        return *o;
    }
    testing_support::GameWorld world;
};

}  // namespace

TEST_F(CalleHud, EveryWidgetStaysOnScreenAndInItsCorner) {
    world.rt.canvas.setScreen(1280, 720);
    std::vector<Vec2> reference;
    for (const Placed& p : kHud) reference.push_back(boxOf(object(p.object)).centre - cornerPoint(world.rt.canvas, p.corner));

    for (const Screen& s : kScreens) {
        world.rt.canvas.setScreen(s.w, s.h);
        const Vec2 canvas = world.rt.canvas.size();
        for (std::size_t i = 0; i < kHud.size(); ++i) {
            SCOPED_TRACE(std::string(kHud[i].object) + " on " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const CanvasRect r = boxOf(object(kHud[i].object));
            EXPECT_GE(r.centre.x - r.size.x / 2, 0);
            EXPECT_GE(r.centre.y - r.size.y / 2, 0);
            EXPECT_LE(r.centre.x + r.size.x / 2, canvas.x);
            EXPECT_LE(r.centre.y + r.size.y / 2, canvas.y);
            // The touch controls keep their size in the hand, so their offsets grow with it.
            const Vec2 offset = r.centre - cornerPoint(world.rt.canvas, kHud[i].corner);
            const float hand = physicalFactor(object(kHud[i].object).transform());
            EXPECT_NEAR(offset.x, reference[i].x * hand, 1e-3f);
            EXPECT_NEAR(offset.y, reference[i].y * hand, 1e-3f);
        }
    }
}

TEST_F(CalleHud, TouchControlsAreThumbSizedAndApart) {
    world.rt.canvas.setScreen(1280, 720);
    struct Round {
        const char* name;
        Vec2 centre;
        float radius;
    };
    std::vector<Round> rounds;
    for (const char* b : {"BotonJ", "BotonK", "BotonL"}) {
        auto* t = object(b).getComponent<TouchButton>();
        rounds.push_back({b, t->rect().centre, t->radius});
        EXPECT_EQ(t->button, std::string(b).substr(5)) << b << " is the button its name says";
    }
    auto* stick = object("Joystick").getComponent<TouchJoystick>();
    EXPECT_EQ(stick->controller, "Joystick");
    EXPECT_EQ(stick->horizontal, "Horizontal");
    EXPECT_EQ(stick->vertical, "Vertical");
    rounds.push_back({"Joystick", stick->rect().centre, stick->radius});
    const CanvasRect pause = object("BotonPausa").getComponent<Button>()->rect();
    rounds.push_back({"BotonPausa", pause.centre, std::min(pause.size.x, pause.size.y) / 2});

    // 44 pt on a phone is 88 canvas units across: a 1280 × 720 canvas is about 640 pt wide.
    for (const Round& r : rounds) EXPECT_GE(r.radius * 2, 88) << r.name;
    for (std::size_t i = 0; i < rounds.size(); ++i)
        for (std::size_t j = i + 1; j < rounds.size(); ++j)
            EXPECT_GT(glm::length(rounds[i].centre - rounds[j].centre), rounds[i].radius + rounds[j].radius)
                << rounds[i].name << " and " << rounds[j].name << " overlap";
}

TEST_F(CalleHud, ShowsTheFightersValues) {
    GameObject* player = world.scene().findWithTag("Player");
    ASSERT_NE(player, nullptr) << "the street has its fighter";
    auto* ctl = player->getComponent<game::BeatEmUpPlayerV03>();
    ASSERT_NE(ctl, nullptr);
    world.rt.run(2);
    ctl->Jugador.Vida = 64;
    ctl->datoGolpeEspecial.CargaDePoder = 75;
    world.rt.run(1);
    EXPECT_FLOAT_EQ(object("MedidorDeSalud").getComponent<Meter>()->value, 64);
    EXPECT_FLOAT_EQ(object("MedidorDeGolpeEspecial").getComponent<Meter>()->value, 75);
    EXPECT_EQ(object("ContadorDeVidas").getComponent<Label>()->text, std::to_string(ctl->Jugador.Vidas));
}
