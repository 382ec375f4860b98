// Threats the player cannot see get a mark at the screen's edge toward them: enemies off to a
// side, behind the camera or under the thumbs in a bottom corner; one at the fighter's back about to swing
// gets a red mark over it; enemies in plain sight ahead get none; two in one direction get
// two marks side by side.
#include "engine/core/Camera.h"
#include "engine/ui/Panel.h"
#include "game/levels/AvisoDeAmenazas.h"
#include "game/opponents/IA_Peleador.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A street seen by one camera, with the player's fighter in it. The order of calls matters:
// enemies are placed with enemy() first, then watch() creates the warning component and runs one
// frame, and only then do marks() and aviso have something to read. Before watch(), aviso is null.
struct Threats : testing_support::GameWorld {
    game::AvisoDeAmenazas* aviso = nullptr;
    engine::GameObject* fighter = nullptr;

    Threats() {
        engine::GameObject& cam = scene().createObject("Vista");
        cam.transform().setPosition({0, 10, -9});
        cam.transform().setRotation(engine::eulerDegrees(46, 0, 0));
        auto* c = cam.addComponent<engine::Camera>();
        c->rendering = true;
        c->fieldOfView = 50;
        fighter = &spawn("templates/Jugador01.json");
    }
    game::IA_Peleador& enemy(engine::Vec3 at, bool aboutToSwing = false) {
        engine::GameObject& e = spawn("templates/Peleador01.json", at, 180);
        auto* p = e.getComponent<game::IA_Peleador>();
        // The lock, the target and the combo time are written by hand, so the enemy is already
        // about to swing in the single frame that watch() runs. Left out, the same enemy in the
        // same place counts as calm.
        if (aboutToSwing) {
            p->EnemigoFijado = true;  // as its detector locks the fighter
            p->ElEnemigo = &fighter->transform();
            p->tiempoCombo = 2.6f;
        }
        return *p;
    }
    // Camera and enemies must exist by now, since a single frame has to be enough for the marks to
    // be placed.
    void watch() {
        engine::GameObject& o = scene().createObject("Amenazas");
        aviso = o.addComponent<game::AvisoDeAmenazas>();
        aviso->Vista = scene().find("Vista")->getComponent<engine::Camera>();
        rt.run(1);
    }
    struct Mark {
        engine::Vec2 at;
        engine::Vec4 color;
    };
    // Marks are read from the component's own children. A child that is switched off counts as no
    // mark, and each active one must carry a Panel, which is where its colour is read. The places
    // are compared with the canvas size.
    std::vector<Mark> marks() const {
        std::vector<Mark> out;
        for (engine::Transform* t : aviso->transform().children())
            if (t->gameObject().activeSelf())
                out.push_back({{t->position().x, t->position().y}, t->gameObject().getComponent<engine::Panel>()->color});
        return out;
    }
};

}  // namespace

TEST(AvisoDeAmenazas, EachUnseenEnemyGetsAMarkOnItsSideAndOnesInSightNone) {
    struct Case {
        const char* name;
        engine::Vec3 at;
        int marks;
        char edge;
    };  // edge: l r t b, u just over the thumbs, or '-'
    // The camera stands 10 up at z -9 and looks 46 degrees down. A point on the ground at z -14
    // lies 5 behind it and 10 below, about 70 degrees off its axis, so still in front of the
    // camera's plane. At z -30 the angle is about 108 degrees, which is truly behind it. Both must
    // end at the bottom edge, though only the second is on the far side of the plane.
    const Case cases[] = {
        {"ahead, in plain sight", {0, 0, 6}, 0, '-'},
        {"far to the right", {30, 0, 4}, 1, 'r'},
        {"far to the left", {-30, 0, 4}, 1, 'l'},
        {"far ahead beyond the top", {0, 0, 40}, 1, 't'},
        {"below the view, behind the fighter", {0, 0, -14}, 1, 'b'},
        {"behind the camera", {0, 0, -30}, 1, 'b'},
        {"in view but under the thumbs", {4.5f, 0, -5}, 1, 'u'},
        {"in view at the bottom, between the thumbs", {0, 0, -5}, 0, '-'},
    };
    // Each case gets a world of its own, so no mark or enemy carries over into the next.
    for (const Case& c : cases) {
        Threats w;
        w.enemy(c.at);
        w.watch();
        const auto marks = w.marks();
        // Fatal on a mismatch, because marks[0] is read below. The next check holds shown() to the
        // same number as the active children.
        ASSERT_EQ(static_cast<int>(marks.size()), c.marks) << c.name;
        ASSERT_EQ(w.aviso->shown(), c.marks) << c.name;
        if (c.marks == 0) continue;
        const engine::Vec2 size = w.rt.canvas.size();
        const float m = w.aviso->Margen;
        const engine::Vec2 at = marks[0].at;
        switch (c.edge) {
        case 'r': EXPECT_NEAR(at.x, size.x - m, 0.01f) << c.name; break;
        case 'l': EXPECT_NEAR(at.x, m, 0.01f) << c.name; break;
        case 't': EXPECT_NEAR(at.y, size.y - m, 0.01f) << c.name; break;
        case 'b': EXPECT_NEAR(at.y, m, 0.01f) << c.name; break;
        case 'u':
            // The mark's centre is half its size above the thumbs' band, so the whole mark clears
            // it. Along x it only has to be on the enemy's half and short of the right margin.
            EXPECT_NEAR(at.y, size.y * w.aviso->Pulgares + w.aviso->Tamano * 0.5f, 0.01f) << c.name;
            EXPECT_GT(at.x, size.x * 0.5f) << c.name << ": on the enemy's side";
            EXPECT_LT(at.x, size.x - m) << c.name;
            break;
        }
        EXPECT_EQ(marks[0].color, w.aviso->ColorLejos) << c.name << ": out of sight, not swinging";
    }
}

// Two worlds with the enemy at the same spot, differing only in the swing state, so the mark can
// come from nothing else.
TEST(AvisoDeAmenazas, OneAtTheBackAboutToSwingGetsARedMarkOverItAndOneCalmThereNone) {
    Threats calm;
    calm.enemy({0.4f, 0, -1.5f});
    calm.watch();
    EXPECT_TRUE(calm.marks().empty()) << "at the back but not about to swing";

    Threats w;
    w.enemy({0.4f, 0, -1.5f}, true);
    w.watch();
    const auto marks = w.marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].color, w.aviso->Color);
    // Bounds instead of an exact place: this mark follows the enemy on screen, so it must lie
    // between the thumbs' band and the top margin, not on an edge.
    EXPECT_GT(marks[0].at.y, w.rt.canvas.size().y * w.aviso->Pulgares) << "above the thumbs";
    EXPECT_LT(marks[0].at.y, w.rt.canvas.size().y - w.aviso->Margen) << "over the enemy, not at the top edge";
}

// At x 30 and 31 both enemies lie beyond the right side in nearly the same direction, so their
// marks would all but coincide; they must end at least one mark's size apart. The dead one on the
// left would make a third mark if it were counted.
TEST(AvisoDeAmenazas, TwoEnemiesOneWayGetTwoMarksApartAndTheDeadNone) {
    Threats w;
    w.enemy({30, 0, 4});
    w.enemy({31, 0, 4});
    w.enemy({-30, 0, 4}).murio = true;
    w.watch();
    const auto marks = w.marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_GE(glm::distance(marks[0].at, marks[1].at), w.aviso->Tamano);
}

TEST(AvisoDeAmenazas, AnEnemyBehindTheShownControlsIsMarkedJustOverThemAndNoneBetweenThem) {
    // Does the work of watch() itself, because Controles has to be filled before the one frame
    // runs. The world is handed back by pointer, so it lives on while its marks are read.
    auto withControls = [](engine::Vec3 at, bool shown) {
        auto w = std::make_unique<Threats>();
        engine::GameObject& mando = w->scene().createObject("Mando");
        // Centred at (200, 150) and 400 by 300 in size, the pad covers x 0 to 400 and y 0 to 300.
        // That is where the 300 and the 400 in the checks below come from.
        mando.transform().setPosition({200, 150, 0});  // a joystick's pad in the bottom-left corner
        mando.addComponent<engine::Panel>()->size = {400, 300, 0};
        mando.setActive(shown);
        w->enemy(at);
        engine::GameObject& o = w->scene().createObject("Amenazas");
        w->aviso = o.addComponent<game::AvisoDeAmenazas>();
        w->aviso->Vista = w->scene().find("Vista")->getComponent<engine::Camera>();
        w->aviso->Controles = {&mando.transform()};
        w->rt.run(1);
        return w;
    };
    auto hidden = withControls({-4.5f, 0, -5}, true);
    ASSERT_EQ(hidden->marks().size(), 1u);
    EXPECT_NEAR(hidden->marks()[0].at.y, 300 + hidden->aviso->Tamano * 0.5f, 0.01f) << "just over the pad";
    EXPECT_LT(hidden->marks()[0].at.x, 400) << "straight above the enemy";
    EXPECT_TRUE(withControls({0, 0, -5}, true)->marks().empty()) << "in view between the thumbs";
    // With the pad switched off its rectangle no longer counts, yet the enemy is still marked, as
    // it is when no controls are given at all.
    EXPECT_EQ(withControls({-4.5f, 0, -5}, false)->marks().size(), 1u) << "hidden controls: the bottom corners count";
}
