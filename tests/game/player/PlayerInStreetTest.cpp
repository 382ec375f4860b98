// The fighter in the sandbox street: the HUD the street carries shows its values, and the
// follow camera keeps it in view while it walks.
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "game/contract/Names.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "game/levels/Camara.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace objects = game::objects;

namespace {
// A missing object and an object without the component both give null, so one check on the result
// covers both.
template <class W>
W* widget(engine::Scene& s, std::string_view name) {
    engine::GameObject* o = s.find(name);
    return o ? o->getComponent<W>() : nullptr;
}
}  // namespace

// Uses the real scene instead of a built world, so it fails if the street's object names and the
// fighter's look-ups drift apart.
TEST(PlayerInStreet, TheStreetsHudShowsTheFighterAndTheCameraFollowsIt) {
    testing_support::GameWorld w;
    ASSERT_TRUE(w.rt.loadSceneNow("Calle"));
    engine::Scene& s = w.scene();
    engine::GameObject* camara = s.find(objects::Camara);
    ASSERT_NE(camara, nullptr);
    auto* follow = camara->getComponent<game::Camara>();
    ASSERT_NE(follow, nullptr);
    engine::GameObject* player = s.findWithTag(game::tags::Player);
    // Works whether or not the scene already holds a fighter: one is spawned only if the Player
    // tag finds none.
    if (!player) player = &w.spawn("templates/Jugador01.json", {0, 0, 2});
    auto* ctl = player->getComponent<game::BeatEmUpPlayerV03>();
    ASSERT_NE(ctl, nullptr);
    // Gives the fighter a few frames to start and find its meters and label.
    w.runFor(0.1f);

    auto* salud = widget<engine::Meter>(s, objects::MedidorDeSalud);
    auto* especial = widget<engine::Meter>(s, objects::MedidorDeGolpeEspecial);
    auto* vidas = widget<engine::Label>(s, objects::ContadorDeVidas);
    ASSERT_TRUE(salud && especial && vidas) << "the street's HUD names what the fighter looks up";
    ctl->Jugador.Vida = 73;
    ctl->datoGolpeEspecial.CargaDePoder = 40;
    w.runFor(0.05f);
    EXPECT_FLOAT_EQ(salud->value, 73);
    EXPECT_FLOAT_EQ(especial->value, 40);
    // Compared with the fighter's own count, since this test does not set the lives.
    EXPECT_EQ(vidas->text, std::to_string(ctl->Jugador.Vidas));

    const engine::Vec3 start = player->transform().position();
    w.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 1);
    w.runFor(2);
    w.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 0);
    // The stick is released first, because a rig that trails a moving fighter closes the gap only
    // once it stands still.
    w.runFor(1.5f);
    ASSERT_GT(player->transform().position().z - start.z, 3) << "it walked up the street";
    // The test never sets the rig's target itself, so a match can only come from the game's own
    // code.
    EXPECT_EQ(follow->Player.get(), &player->transform()) << "the fighter handed itself to the rig";
    // The rig's own origin must come to rest on the fighter, within 5 cm.
    const engine::Vec3 gap = camara->transform().position() - player->transform().position();
    EXPECT_NEAR(glm::length(gap), 0, 0.05f) << "the rig caught up with the fighter";
}
