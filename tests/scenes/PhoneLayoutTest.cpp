// Every shipped scene on the screens players bring, from a 320x480 phone to a 4K monitor, in
// both orientations: what a finger presses is whole on the screen, at least a thumb (44 pt)
// across, and clear of every other control; the text of menus and HUDs stays readable; the
// menu's fighter stands in view between its arrows. The pause and game-over panels too.
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Screen {
    int w, h;
    float dpi = 0;  // 0: a desktop window standing for a phone
};
// Desktop windows of every common shape, and real phones and a tablet at their own density.
const Screen kScreens[] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {720, 1280}, {1080, 2400}, {320, 480}, {2160, 3840}, {2400, 1080}, {2340, 1080, 400}, {1080, 2340, 400}, {2732, 2048, 264}, {2048, 2732, 264}, {1600, 720, 270}, {720, 1600, 270}};

const char* const kScenes[] = {"Menu", "Ajustes", "Cinematica01", "Cinematica02", "Cinematica03", "Cinematica04",
                               "Cinematica05", "Nivel01", "Nivel02", "Nivel03", "Nivel04", "Calle", "CalleJefe"};

std::string named(const Screen& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) + (s.dpi > 0 ? " @" + std::to_string(static_cast<int>(s.dpi)) : "");
}

struct Pressable {
    std::string name;
    CanvasRect box;    ///< what it draws
    CanvasRect touch;  ///< where a finger is taken
    bool round = false;
};

// Shown widgets a finger presses, with the box they are drawn and hit in.
std::vector<Pressable> pressables(Scene& scene) {
    std::vector<Pressable> out;
    for (GameObject* o : canvasOrder(scene))
        for (auto& c : o->components())
            if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->pressable()) out.push_back({o->name, w->shownRect(), w->touchRect(), w->round()});
    return out;
}

// Where a world point shows on the camera's view: (0, 0) bottom-left, (1, 1) top-right.
Vec2 onView(const Camera& camera, Vec3 p, float aspect) {
    const Transform& t = camera.transform();
    const Vec3 local = glm::inverse(t.rotation()) * (p - t.position());
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return {(local.x / local.z / (halfHeight * aspect) + 1) * 0.5f, (local.y / local.z / halfHeight + 1) * 0.5f};
}

bool onAStoryPage(const Transform& t) {
    for (const Transform* at = &t; at; at = at->parent())
        if (at->gameObject().name == "Paginas") return true;
    return false;
}

// Two round controls overlap when their circles do; anything else by its box.
bool overlap(const Pressable& a, const Pressable& b) {
    if (a.round && b.round) return glm::distance(a.box.centre, b.box.centre) < (a.box.size.x + b.box.size.x) * 0.5f - 0.5f;
    const Vec2 gap = glm::abs(a.box.centre - b.box.centre) - (a.box.size + b.box.size) * 0.5f;
    return gap.x < -0.5f && gap.y < -0.5f;
}

class PhoneLayout : public ::testing::TestWithParam<const char*> {
protected:
    void show(const Screen& s) {
        world.rt.canvas.setDensity(s.dpi);
        world.rt.canvas.setScreen(s.w, s.h);
        world.rt.run(3);  // upright poses follow, then the control layout looks again
    }
    void expectPlayable(const std::string& where) {
        const Canvas& canvas = world.rt.canvas;
        const std::vector<Pressable> all = pressables(world.scene());
        ASSERT_FALSE(all.empty());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Pressable& p = all[i];
            SCOPED_TRACE(where + ": " + p.name);
            const Vec2 lo = p.box.centre - p.box.size * 0.5f, hi = p.box.centre + p.box.size * 0.5f;
            EXPECT_GE(lo.x, -0.5f) << "off the left edge";
            EXPECT_GE(lo.y, -0.5f) << "off the bottom";
            EXPECT_LE(hi.x, canvas.size().x + 0.5f) << "off the right edge";
            EXPECT_LE(hi.y, canvas.size().y + 0.5f) << "off the top";
            const Vec2 points = p.touch.size / canvas.unitsPerPoint();
            EXPECT_GE(std::min(points.x, points.y), kThumbPoints - 0.01f) << "smaller than a thumb";
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(p, all[j])) << "covers " << all[j].name;
        }
    }
    testing_support::MenuWorld world;
};

}  // namespace

TEST_P(PhoneLayout, EveryControlIsWholeThumbSizedAndApartOnEveryScreen) {
    world.open(GetParam());
    for (const Screen& s : kScreens) {
        show(s);
        expectPlayable(std::string(GetParam()) + " " + named(s));
    }
}

TEST_P(PhoneLayout, MenuAndHudTextStaysReadable) {
    world.open(GetParam());
    for (const Screen& s : kScreens) {
        show(s);
        for (GameObject* o : canvasOrder(world.scene())) {
            auto* label = o->getComponent<Label>();
            // The story's pages are pictures with their own lettering, shown whole.
            if (!label || label->text.empty() || onAStoryPage(o->transform())) continue;
            SCOPED_TRACE(std::string(GetParam()) + " " + named(s) + ": " + o->name);
            const float points = label->fontSize * label->rect().scale.y / world.rt.canvas.unitsPerPoint();
            EXPECT_GE(points, 9.5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PhoneLayout, ::testing::ValuesIn(kScenes), [](const auto& info) { return std::string(info.param); });

class LevelPanels : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelPanels, PauseAndGameOverPanelsFitEveryScreen) {
    testing_support::MenuWorld world;
    world.open(GetParam());
    for (const char* panel : {"Interfaz/PanelPausa", "Interfaz/PanelFinDelJuego"}) {
        world.object(panel).setActive(true);
        for (const Screen& s : kScreens) {
            world.rt.canvas.setDensity(s.dpi);
            world.rt.canvas.setScreen(s.w, s.h);
            world.rt.run(2);
            for (Transform* child : world.object(panel).transform().children()) {
                auto* w = child->gameObject().getComponent<Widget>();
                if (!w) continue;
                SCOPED_TRACE(std::string(panel) + " " + named(s) + ": " + child->gameObject().name);
                const CanvasRect r = w->shownRect();
                const Vec2 canvas = world.rt.canvas.size();
                EXPECT_GE(r.centre.x - r.size.x * 0.5f, 0);
                EXPECT_LE(r.centre.x + r.size.x * 0.5f, canvas.x);
                EXPECT_GE(r.centre.y - r.size.y * 0.5f, 0);
                EXPECT_LE(r.centre.y + r.size.y * 0.5f, canvas.y);
                if (w->pressable()) {
                    EXPECT_GE(std::min(r.size.x, r.size.y) / world.rt.canvas.unitsPerPoint(), kThumbPoints - 0.01f);
                }
            }
        }
        world.object(panel).setActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPanels, ::testing::Values("Nivel01", "Nivel02", "Nivel03", "Nivel04"),
                         [](const auto& info) { return std::string(info.param); });

TEST(MenuOnAPhone, TheFighterStandsInViewBetweenItsArrows) {
    testing_support::MenuWorld world;
    world.open("Menu");
    world.rt.run(2);
    GameObject* fighter = world.scene().find("Modelo01(Clone)");
    ASSERT_NE(fighter, nullptr);
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(named(s));
        world.rt.canvas.setDensity(s.dpi);
        world.rt.canvas.setScreen(s.w, s.h);
        world.rt.run(2);
        const Vec2 canvas = world.rt.canvas.size();
        const Camera& camera = *world.object("CamaraMenu").getComponent<Camera>();
        const Vec2 at = onView(camera, fighter->transform().position() + Vec3{0, 0.9f, 0}, canvas.x / canvas.y);
        EXPECT_GT(at.x, 0.1f) << "the fighter is off the left of the screen";
        EXPECT_LT(at.x, 0.9f);
        EXPECT_GT(at.y, 0.15f);
        EXPECT_LT(at.y, 0.9f);
        const float left = world.placeOf("Interfaz/Seleccion/FlechaIzquierda").x / canvas.x;
        const float right = world.placeOf("Interfaz/Seleccion/FlechaDerecha").x / canvas.x;
        EXPECT_LT(left, at.x) << "the « arrow is left of the fighter";
        EXPECT_GT(right, at.x) << "the » arrow is right of the fighter";
    }
}
