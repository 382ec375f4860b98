// Nothing falls forever: the street is closed by walls, and what still falls below it is put
// back on it.
#include "LevelWorld.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/RedDeSeguridad.h"

namespace levels_test {
namespace {

TEST(RedDeSeguridad, ABodyThatFallsOffTheStreetIsPutBackOnIt) {
    LevelWorld w;
    w.suelo(10);
    auto* red = w.objeto("Red").addComponent<game::RedDeSeguridad>();
    red->AlturaMinima = -3;
    red->ZonaMin = {-4, 0, -4};
    red->ZonaMax = {4, 0, 4};
    red->AlturaRegreso = 1;
    engine::GameObject& bola = w.objeto("Bola", {9, 2, 1});
    bola.addComponent<engine::RigidBody>();
    bola.addComponent<engine::SphereCollider>()->radius = 0.3f;
    engine::GameObject& quieta = w.objeto("Quieta", {30, -50, 0});  // no body: scenery is left alone
    float masBajo = 10;
    for (int i = 0; i < 240; ++i) {
        w.frame();
        masBajo = std::min(masBajo, bola.transform().position().y);
    }
    EXPECT_GT(masBajo, -4.5f) << "caught soon after it passed the net's height";
    EXPECT_EQ(w.log.count("RedDeSeguridad: 'Bola' fell off the street and is put back on it"), 1);
    const Vec3 p = bola.transform().position();
    EXPECT_NEAR(p.x, 4, 0.2f) << "at the nearest edge of the playable area";
    EXPECT_NEAR(p.z, 1, 0.2f);
    EXPECT_NEAR(p.y, 0.3f, 0.1f) << "resting on the street";
    EXPECT_EQ(quieta.transform().position(), Vec3(30, -50, 0));
}

// Running backwards, or sideways, the fighter meets the street's walls and railing.
TEST(RedDeSeguridad, TheSandboxStreetKeepsTheFighterIn) {
    struct Carrera {
        float x, z;
    };
    for (const Carrera c : {Carrera{0, -1}, {-1, 0}, {1, 0}, {-0.7f, -0.7f}}) {
        LevelWorld w;
        ASSERT_TRUE(w.rt.loadSceneNow("Calle"));
        engine::GameObject* player = w.scene().findWithTag(game::tags::Player);
        ASSERT_NE(player, nullptr);
        w.rt.input.setAxis(game::input::Joystick, game::input::Horizontal, c.x);
        w.rt.input.setAxis(game::input::Joystick, game::input::Vertical, c.z);
        w.rt.input.setButtonHeld(game::input::Run, true);
        float masBajo = 10;
        for (int i = 0; i < 60 * 12; ++i) {
            w.frame();
            masBajo = std::min(masBajo, player->transform().position().y);
        }
        const Vec3 p = player->transform().position();
        EXPECT_GT(masBajo, -0.5f) << c.x << "," << c.z;
        // The walls' faces stand at z = −19 and x = ±8; a fighter pushing presses a little into them.
        EXPECT_GT(p.z, -19.5f) << c.x << "," << c.z;
        EXPECT_LT(std::abs(p.x), 8.5f) << c.x << "," << c.z;
    }
}

}  // namespace
}  // namespace levels_test
