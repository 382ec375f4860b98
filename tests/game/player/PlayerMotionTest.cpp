// The fighter's locomotion: stick headings, the two booleans, the run switch, the blocking
// states and the facing snap, on the real template and controller.
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace player_tests;
namespace anim = game::anim;
namespace input = game::input;

namespace {
// Sets both stick axes together. The values hold until the next call, so one call can drive
// several frames of a test.
void stick(PlayerWorld& w, float x, float y) {
    w.rt.input.setAxis(input::Joystick, input::Horizontal, x);
    w.rt.input.setAxis(input::Joystick, input::Vertical, y);
}
}  // namespace

TEST(PlayerMotion, StickHeadingsAreFixedWorldDirectionsAtFullSpeed) {
    struct Row {
        float x, y, yaw;
    };
    // The heading is the angle whose sine is x and whose cosine is y: (1, 0) gives 90 and (0.7,
    // 0.7) gives 45. The 0.01 row expects the same step length as a full push, so tilt chooses a
    // direction and never a speed.
    const Row rows[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, -90}, {0.01f, 0, 90}, {0.7f, 0.7f, 45}};
    for (const Row& r : rows) {
        PlayerWorld w;
        // With 1 the whole turn is done in a single frame, so the facing can be compared after one
        // step.
        w.ctl->movilidad.SuabidadRotacion = 1;
        const engine::Vec3 before = w.player->transform().position();
        stick(w, r.x, r.y);
        w.step();
        const engine::Vec3 moved = w.player->transform().position() - before;
        const engine::Vec3 facing = w.player->transform().forward();
        // A yaw turns +z towards +x, so the forward vector is (sin yaw, 0, cos yaw); 90 degrees
        // gives (1, 0, 0).
        const float rad = glm::radians(r.yaw);
        SCOPED_TRACE(testing::Message() << "stick " << r.x << ", " << r.y);
        EXPECT_NEAR(facing.x, std::sin(rad), 1e-4);
        EXPECT_NEAR(facing.z, std::cos(rad), 1e-4);
        // The step goes along the facing before the turn (+z), at the full walk speed.
        EXPECT_NEAR(moved.z, w.ctl->movilidad.VelocidadMovimiento * PlayerWorld::kFrame, 1e-4);
        EXPECT_NEAR(moved.x, 0, 1e-4);
        EXPECT_TRUE(w.anim->getBool(anim::Caminar));
        EXPECT_FALSE(w.anim->getBool(anim::Correr));
    }
}

TEST(PlayerMotion, SmoothTurnCoversItsFractionOfTheWayPerFrame) {
    PlayerWorld w;
    // Each frame covers half of the angle still left to 90: from 0 to 45, then half of the
    // remaining 45 brings it to 67.5.
    w.ctl->movilidad.SuabidadRotacion = 0.5f;
    stick(w, 1, 0);
    w.step();
    EXPECT_NEAR(w.yaw(), 45, 0.5);
    w.step();
    EXPECT_NEAR(w.yaw(), 67.5, 0.5);
}

TEST(PlayerMotion, RunSwitchTakesEffectOnTheNextFrameAndRestClearsBothBooleans) {
    PlayerWorld w;
    // A reference, so later reads see what the controller has changed in the meantime.
    const auto& mov = w.ctl->movilidad;
    stick(w, 0, 1);
    w.rt.input.setButtonHeld(input::Run, true);
    float z = w.player->transform().position().z;
    w.step();  // the button is read after this frame's step
    EXPECT_TRUE(mov.Correr);
    EXPECT_NEAR(w.player->transform().position().z - z, mov.VelocidadMovimiento * PlayerWorld::kFrame, 1e-4);
    EXPECT_TRUE(w.anim->getBool(anim::Caminar));
    EXPECT_FALSE(w.anim->getBool(anim::Correr));

    // The start is measured again, so the next difference holds one running frame and not the
    // walking frame before it.
    z = w.player->transform().position().z;
    w.step();
    EXPECT_NEAR(w.player->transform().position().z - z, mov.VelocidadParaCorrer * PlayerWorld::kFrame, 1e-4);
    EXPECT_FALSE(w.anim->getBool(anim::Caminar));
    EXPECT_TRUE(w.anim->getBool(anim::Correr));
    // The boolean went up during the previous frame; the state name is checked one frame later,
    // when the controller has followed it.
    w.step();
    EXPECT_EQ(w.state(), std::string(anim::Correr));

    // Run is still held here, so it is the centred stick alone that has to clear the running
    // boolean.
    stick(w, 0, 0);
    const engine::Vec3 at = w.player->transform().position();
    const float yaw = w.yaw();
    w.step();
    EXPECT_FALSE(w.anim->getBool(anim::Caminar));
    EXPECT_FALSE(w.anim->getBool(anim::Correr));
    EXPECT_NEAR(glm::length(w.player->transform().position() - at), 0, 0.05);  // only the run's momentum, none
    EXPECT_NEAR(w.yaw(), yaw, 1e-3);
}

TEST(PlayerMotion, NothingMovesOrTurnsWhileABlockingStatePlays) {
    struct Row {
        // Fired in this order with one frame after each, so the pair Muerto, Vivo passes through
        // death to end in Revivir.
        std::vector<std::string_view> triggers;
        // Seconds to wait after the last trigger. Dano2 with 0 is still the hurt state; with 0.9,
        // rounded to 58 frames, it has moved on to Escudarse.
        double settle;
        std::string_view state;
    };
    const Row rows[] = {
        {{anim::Golpe1}, 0, anim::Golpe1},
        {{anim::Golpe2}, 0, anim::Golpe2},
        {{anim::Golpe3}, 0, anim::Golpe3},
        {{anim::Dano1}, 0, anim::Dano1},
        {{anim::GolpeArma1}, 0, anim::GolpeArma1},
        {{anim::GolpeArma2}, 0, anim::GolpeArma2},
        {{anim::GolpeArma3}, 0, anim::GolpeArma3},
        {{anim::Dano2}, 0, anim::Dano2},
        {{anim::GolpeEspecial}, 0, anim::GolpeEspecial},
        {{anim::RecojerArma}, 0, anim::RecojerArma},
        {{anim::Muerto, anim::Vivo}, 0, anim::Revivir},
        {{anim::Dano2}, 0.9, anim::Escudarse},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        stick(w, 1, 0);  // walking: both booleans show it
        w.step(2);
        for (std::string_view t : r.triggers) w.force(t);
        w.stepFor(r.settle);
        ASSERT_EQ(w.state(), std::string(r.state));
        // Taken only once the blocking state is confirmed, so the walking frames before it do not
        // count as movement.
        const engine::Vec3 at = w.player->transform().position();
        const float yaw = w.yaw();
        // The opposite heading plus Run would change position, yaw and both booleans if the state
        // let any of them through.
        stick(w, -1, 0);
        w.rt.input.setButtonHeld(input::Run, true);
        w.step();
        SCOPED_TRACE(std::string(r.state));
        EXPECT_NEAR(w.player->transform().position().x, at.x, 1e-3);
        EXPECT_NEAR(w.player->transform().position().z, at.z, 1e-3);
        EXPECT_NEAR(w.yaw(), yaw, 1e-3);
        EXPECT_TRUE(w.anim->getBool(anim::Caminar)) << "keeps its last value";
        EXPECT_FALSE(w.anim->getBool(anim::Correr));
        EXPECT_TRUE(w.ctl->movilidad.Correr) << "still follows the button";
    }
}

TEST(PlayerMotion, SnapsToFaceAFighterCloseInFrontUnlessWalkingOrRunning) {
    // The target stands a little to the right of the eyes ray, so squaring up turns the fighter.
    struct Row {
        // Metres from the eyes to the target's surface along the ray, not between the two centres.
        float distance;
        std::string_view locomotion;
        bool snaps;
    };
    const Row rows[] = {
        {0.8f, "Idle", true},
        {1.0f, "Idle", false},
        {0.8f, anim::Golpe1, true},
        {0.8f, anim::Caminar, false},
        {0.8f, anim::Correr, false},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        if (r.locomotion == anim::Golpe1) {
            w.force(anim::Golpe1);  // swinging squares up too
        } else if (r.locomotion != "Idle") {
            // The walk or run plays while the fighter stays where it is.
            w.ctl->movilidad.VelocidadMovimiento = 0;
            w.ctl->movilidad.VelocidadParaCorrer = 0;
            w.rt.input.setButtonHeld(input::Run, r.locomotion == anim::Correr);
            stick(w, 0, 1);
            // Three frames are needed for running: the first reads the button, the second sets the
            // boolean, the third shows the state.
            w.step(3);
            ASSERT_EQ(w.state(), std::string(r.locomotion));
        }
        const float side = 0.15f, radius = 0.3f, eyes = 0.1f;
        // The ray passes 0.15 beside the centre of a round body of radius 0.3, so it meets the
        // surface sqrt(0.09 - 0.0225), about 0.26, before the centre's depth.
        const float surface = std::sqrt(radius * radius - side * side);
        // Placed only after the state is playing, because an idle fighter would already have
        // snapped to it. At 0.8 the centre lies at z = 0.1 + 0.26 + 0.8 = 1.16, which makes the
        // expected yaw about 7.4 degrees. Rows that must not snap stand 1 mm further, which puts
        // the 1.0 row just past the limit.
        auto& t = w.target({side, 0, eyes + surface + r.distance + (r.snaps ? 0 : 1e-3f)});
        w.step();
        SCOPED_TRACE(testing::Message() << "distance " << r.distance << " " << r.locomotion);
        // The hit is required in the rows without a snap too, so there the unchanged yaw comes
        // from distance or state and not from a ray that missed.
        ASSERT_TRUE(w.ctl->playerVar.hit.collider);
        ASSERT_EQ(w.ctl->playerVar.hit.collider->gameObject().name, t.name);
        EXPECT_NEAR(w.ctl->playerVar.hit.distance, r.distance, 2e-3);
        if (r.locomotion == anim::Golpe1) { EXPECT_EQ(w.state(), std::string(anim::Golpe1)); }
        const float facing = glm::degrees(std::atan2(side, t.transform().position().z));
        EXPECT_NEAR(w.yaw(), r.snaps ? facing : 0, 0.05);
    }
}

TEST(PlayerMotion, AttackStepsPushAlongTheFacingAndTheThirdHitHarder) {
    struct Row {
        std::int32_t combo;
        float factor;
    };
    const Row rows[] = {{0, 1}, {1, 1}, {2, 1.5f}};
    // This comes to 60 / 60 = 1 m/s. The numbers are written out here, so a change to the
    // template's push or mass, or to the physics step, has to be repeated in this line.
    const float base = 150000 * 0.02f * 0.02f / 60;  // FuerzaEmpuje × step × step ÷ mass, m/s
    for (const Row& r : rows) {
        PlayerWorld w;
        // Facing +x, so a push along a fixed world z would show up in the last check.
        w.player->transform().setRotation(engine::eulerDegrees(0, 90, 0));
        w.ctl->datosCombos.Combo = r.combo;
        w.ctl->datosCombos.tiempoCombo = 1;
        w.press(input::Attack);
        // Two frames last 0.031 s, longer than one physics step of 0.02 s.
        w.step(2);  // at least one physics step has taken the push
        const engine::Vec3 v = w.ctl->playerVar.Rb->velocity();
        SCOPED_TRACE(r.combo);
        // The third hit must land between 1.2 and 1.515 m/s, a window that an unscaled push of 1
        // m/s misses; the first two must stay below 1.01.
        EXPECT_GT(v.x, 0.8f * base * r.factor);
        EXPECT_LT(v.x, 1.01f * base * r.factor);
        EXPECT_NEAR(v.z, 0, 1e-3);
    }
}
