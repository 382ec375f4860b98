// The HUD's portrait spawner: one portrait per request, beside the spawner, unturned.
#include "game/levels/LevelWorld.h"
#include "game/menus/InstanciaImagenesDePersonajes.h"

namespace menus_test {
namespace {

// Sends three requests by index to a spawner that sits turned under the HUD, then searches the
// scene for the resulting clones and checks their number, parent, place and rotation.
TEST(Retratos, EachRequestAddsThePortraitOfThatFighterBesideTheSpawner) {
    levels_test::LevelWorld w;
    engine::GameObject& hud = w.objeto("HUD");
    // The 45 degree turn makes a clone that copied the spawner's rotation fail the last check.
    engine::GameObject& sitio = w.objeto("Sitio", {120, -60, 0}, 45);
    sitio.transform().setParent(&hud.transform());
    auto* r = sitio.addComponent<game::InstanciaImagenesDePersonajes>();
    for (const char* j : {"Retrato01", "Retrato02", "Retrato03"}) r->ImagenDelJugador.push_back(w.templ(std::string("templates/") + j + ".json"));
    engine::send(sitio, game::msg::instanceImagen, 2);
    engine::send(sitio, game::msg::instanceImagen, 0);
    // A negative index falls back to entry 0, so this adds a second Retrato01 and still logs its
    // "Echo".
    engine::send(sitio, game::msg::instanceImagen, -3);
    EXPECT_EQ(w.log.count("Echo"), 3);
    EXPECT_EQ(w.log.count("ImagenDelJugador has no entry for fighter -3 (it holds 3); entry 0 is used instead"), 1);
    int retratos = 0;
    for (const auto& o : w.scene().objects()) {
        if (o->name != "Retrato03(Clone)" && o->name != "Retrato01(Clone)") continue;
        ++retratos;
        // The portrait is a sibling of the spawner, not its child.
        EXPECT_EQ(o->transform().parent(), &hud.transform());
        EXPECT_NEAR(glm::length(o->transform().position() - engine::Vec3(120, -60, 0)), 0, 1e-4f);
        EXPECT_NEAR(glm::length(engine::toEulerDegrees(o->transform().rotation())), 0, 1e-3f);
    }
    // One Retrato03 and two Retrato01; a Retrato02 would be skipped above and leave the count
    // short.
    EXPECT_EQ(retratos, 3);
}

}  // namespace
}  // namespace menus_test
