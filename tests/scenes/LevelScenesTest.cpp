// The four level scenes as they ship: each starts clean, its chain runs from the first mission
// text to the open exit and the next scene, its panels work, and no fighter can leave it.
#include "engine/core/Log.h"
#include "engine/core/Send.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/boss/IA_Gefe01.h"
#include "game/contract/Names.h"
#include "game/levels/CadenaDeMisiones.h"
#include "game/levels/Camara.h"
#include "game/levels/Entrar.h"
#include "game/levels/ObjetoDestruible.h"
#include "game/levels/Nivel01.h"
#include "game/levels/Nivel02.h"
#include "game/levels/Porton.h"
#include "game/opponents/IA_Peleador.h"
#include "game/progress/DataGame.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace msg = game::msg;
namespace objects = game::objects;
namespace tags = game::tags;

namespace {

struct Level {
    const char* name;
    const char* next;              ///< the scene its exit loads
    const char* lastText;          ///< the mission text of the chain's last step
    bool openFromStart;            ///< the exit stands open behind a gate
    float xmin, xmax, zmin, zmax;  ///< the playable ground before any gate or door opens
};

const Level kLevels[] = {
    {"Nivel01", "Cinematica02", "Mercado libre. Sal por el arco.", false, -7, 7, -5, 97},
    {"Nivel02", "Cinematica03", "Muelle limpio. Sal por el fondo.", false, -7, 7, -5, 30},
    {"Nivel03", "Cinematica04", "Pasillo limpio. Sube por la salida.", false, -4.5f, 4.5f, -5, 78},
    {"Nivel04", "Cinematica05", "El portón se abre. Entra en el patio.", true, -5, 5, -5, 32},
};

std::string levelName(const testing::TestParamInfo<Level>& info) { return info.param.name; }
void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

// What a level prints while it sets itself up: the portrait and the lives handed to the fighter.
bool expectedStartLine(const std::string& line) {
    for (const char* start : {"Echo", "Vidas Extras Recibidas: ", "Vidas Recibidas: "})
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// Lines that mean the scene lacks something its components look for.
bool missingPartLine(const std::string& line) {
    return line.rfind("SendMessage", 0) == 0 || line.find("missing") != std::string::npos ||
           line.find(": no ") != std::string::npos || line.find("fell off") != std::string::npos;
}

/// A level loaded headless, saving into a folder of its own, a tenth of a second in.
struct LoadedLevel {
    explicit LoadedLevel(const std::string& name) {
        world.rt.dataFolder = data.path();
        loaded = world.rt.loadSceneNow(name);
        world.runFor(0.1f);
    }
    /// Every fighter with a body leaves, so nothing but the street meets the player.
    void clearFighters() {
        engine::Scene& s = world.scene();
        for (engine::GameObject* f : s.findAllWithTag(tags::Fighter))
            if (f->getComponent<engine::RigidBody>()) s.destroy(*f);
    }
    testing_support::TempFolder data;
    testing_support::GameWorld world;
    bool loaded = false;
};

class LevelScene : public testing::TestWithParam<Level> {
protected:
    void SetUp() override {
        world.rt.dataFolder = data.path();
        ASSERT_TRUE(world.rt.loadSceneNow(GetParam().name));
        world.runFor(0.1f);
    }
    engine::Scene& scene() { return world.scene(); }
    engine::GameObject* player() { return scene().findWithTag(tags::Player); }
    /// The object at a scene path ("Interfaz/PanelPausa"), hidden or not.
    engine::GameObject& named(std::string_view path) {
        const auto slash = path.find('/');
        engine::GameObject* root = scene().find(path.substr(0, slash));
        engine::Transform* t = root ? &root->transform() : nullptr;
        if (t && slash != std::string_view::npos) t = t->find(path.substr(slash + 1));
        if (!t) throw std::runtime_error("no object at " + std::string(path));
        return t->gameObject();
    }
    template <class C>
    C& component(std::string_view path) {
        C* c = named(path).getComponent<C>();
        if (!c) throw std::runtime_error("no such component on " + std::string(path));
        return *c;
    }
    void click(std::string_view path) { component<engine::Button>(path).click(); }
    /// Every object tagged "Fighter" takes a blow no one survives; the player is healed so the
    /// run never ends on the game-over panel.
    void knockOutEveryone() {
        for (engine::GameObject* f : scene().findAllWithTag(tags::Fighter)) engine::send(*f, msg::Dano2, 100000);
        if (engine::GameObject* p = player()) engine::send(*p, msg::RecargarVida, 100);
    }
    /// The chain runs until its exit opens, killing every fighter in reach round after round.
    bool fightUntilTheExitOpens(game::Entrar& exit, int rounds) {
        for (int i = 0; i < rounds && !exit.entrar; ++i) {
            knockOutEveryone();
            world.runFor(2.0f);
        }
        return exit.entrar;
    }
    std::string missionText() { return component<engine::Label>("Interfaz/HUDArriba/TextoMision").text; }
    /// The level stands paused under the pause panel, and its continue button hides the panel
    /// and starts the clock again.
    void continueFromThePause() {
        EXPECT_EQ(world.rt.time.timeScale, 0);
        EXPECT_TRUE(named("Interfaz/PanelPausa").activeSelf());
        click("Interfaz/PanelPausa/BotonContinuar");
        world.runFor(0.05f);
        EXPECT_EQ(world.rt.time.timeScale, 1);
        EXPECT_FALSE(named("Interfaz/PanelPausa").activeSelf());
    }

    testing_support::TempFolder data;
    testing_support::GameWorld world;
};

// The level sets itself up: fighter, portrait, money, first mission text, and nothing it looks
// for is missing.
TEST_P(LevelScene, StartsWithEverythingItLooksFor) {
    engine::LogCapture log;
    ASSERT_TRUE(world.rt.loadSceneNow(GetParam().name));
    world.runFor(1.5f);
    for (const std::string& line : log.lines()) EXPECT_TRUE(expectedStartLine(line)) << line;
    ASSERT_NE(player(), nullptr) << "the spawner made the fighter";
    EXPECT_NE(scene().find(std::string("Retrato01") + std::string(objects::CloneSuffix)), nullptr) << "portrait shown";
    EXPECT_EQ(component<engine::Label>("Interfaz/HUDArribaDerecha/ContadorDeDinero").text, "0");
    EXPECT_FALSE(missionText().empty()) << "the first mission text types in";
    EXPECT_FALSE(named("Interfaz/PanelFinDelJuego").activeSelf());
    EXPECT_FALSE(named("Interfaz/PanelPausa").activeSelf());
    EXPECT_FALSE(named("Interfaz/PanelCargando").activeSelf());
}

// From a saved game: the file read, the portrait, then the fighter with the stored extra lives and then the
// lives, the graphics level and the money; the fighter hands itself to the camera rig and the
// first mission text starts typing, all in the first frame.
TEST_P(LevelScene, StartsFromTheSavedGameInItsOrder) {
    game::store(game::DataGame{40, 1, 1, 2, 1}, game::saveGameFile(world.rt.dataFolder));
    engine::LogCapture log;
    ASSERT_TRUE(world.rt.loadSceneNow(GetParam().name));
    world.rt.run(1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"cargar", game::saveGameFile(world.rt.dataFolder).string(), "Echo",
                                                     "Vidas Extras Recibidas: 2", "Vidas Recibidas: 1"}));
    EXPECT_NE(scene().find(std::string("Retrato02") + std::string(objects::CloneSuffix)), nullptr);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->name, std::string("Jugador02") + std::string(objects::CloneSuffix));
    EXPECT_EQ(world.rt.quality(), 1);
    EXPECT_EQ(component<engine::Label>("Interfaz/HUDArribaDerecha/ContadorDeDinero").text, "40");
    EXPECT_EQ(component<game::Camara>(objects::Camara).Player.get(), &player()->transform());
    EXPECT_EQ(missionText().size(), 1u) << "the first letter shows within the first frame";
}

// Killing every enemy the chain brings opens the exit; walking into it saves and loads the next
// scene.
TEST_P(LevelScene, ItsChainRunsToTheOpenExitAndTheNextScene) {
    engine::LogCapture log;
    auto& exit = component<game::Entrar>(objects::Entrada);
    EXPECT_EQ(exit.entrar, GetParam().openFromStart);
    ASSERT_TRUE(fightUntilTheExitOpens(exit, 20) || GetParam().openFromStart);
    if (GetParam().openFromStart) {
        // The exit stood open all along; the chain's last step opens the gate in front of it.
        for (int i = 0; i < 10 && !component<game::Porton>(objects::Porton01).Abierto; ++i) {
            knockOutEveryone();
            world.runFor(2.0f);
        }
        ASSERT_TRUE(component<game::Porton>(objects::Porton01).Abierto);
        world.runFor(3.0f);
        const engine::Vec3 leaf = named("Porton01/Hoja").transform().position();
        EXPECT_NEAR(leaf.x, named("Porton01/PuntoB").transform().position().x, 0.1f) << "the gate slid aside";
    }
    world.runFor(3.0f);  // the last text types in
    EXPECT_EQ(missionText(), GetParam().lastText);
    for (const std::string& line : log.lines()) EXPECT_FALSE(missingPartLine(line)) << line;

    engine::GameObject* p = player();
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(named(objects::Entrada).transform().position());
    world.runFor(0.2f);
    EXPECT_EQ(scene().name(), GetParam().next);
    EXPECT_TRUE(std::filesystem::exists(data / "DataAdministrador.Data")) << "the exit had the game saved";
}

// Pause and resume by the buttons; the panel follows the toggle.
TEST_P(LevelScene, ThePauseButtonStopsTheStreetAndTheContinueButtonStartsIt) {
    click("Interfaz/HUDArribaDerecha/BotonPausa");
    world.runFor(0.05f);
    continueFromThePause();
}

// Losing the window's focus pauses the level and shows the same panel; it stays paused.
TEST_P(LevelScene, LosingFocusPausesTheLevelUntilContinueIsPressed) {
    world.rt.applicationPaused(true);
    world.runFor(0.05f);
    world.rt.applicationPaused(false);
    world.runFor(0.5f);
    continueFromThePause();
}

// Game over stops the clock; retrying loads the same level again with the clock running, and
// the menu button goes to "Menu".
TEST_P(LevelScene, TheGameOverPanelRetriesTheLevelWithTheClockRunning) {
    engine::send(named(objects::Usuario), msg::PlayerMuerto);
    world.runFor(0.05f);
    ASSERT_TRUE(named("Interfaz/PanelFinDelJuego").activeSelf());
    EXPECT_FALSE(named("Interfaz/HUDArribaDerecha/BotonPausa").activeSelf());
    EXPECT_EQ(world.rt.time.timeScale, 0);
    click("Interfaz/PanelFinDelJuego/BotonReintentar");
    world.runFor(0.05f);
    EXPECT_EQ(scene().name(), GetParam().name);
    EXPECT_EQ(world.rt.time.timeScale, 1);
    EXPECT_FALSE(named("Interfaz/PanelFinDelJuego").activeSelf());
    EXPECT_FALSE(named("Interfaz/PanelPausa").activeSelf());
    ASSERT_NE(player(), nullptr);
}

// Running flat out against each side of the street for seconds, the fighter stays on it: it may
// sink into a wall's face (it walks by moving its transform), never pass it.
TEST_P(LevelScene, TheFighterCannotLeaveTheStreet) {
    struct Push {
        float h, v;
    };
    const Level& l = GetParam();
    for (Push push : {Push{-1, 0}, Push{1, 0}, Push{0, -1}, Push{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "stick " << push.h << ", " << push.v);
        world.rt.input.setButtonHeld(game::input::Run, true);
        world.rt.input.setAxis(game::input::Joystick, game::input::Horizontal, push.h);
        world.rt.input.setAxis(game::input::Joystick, game::input::Vertical, push.v);
        for (int i = 0; i < 8; ++i) {
            if (engine::GameObject* p = player()) engine::send(*p, msg::RecargarVida, 100);
            world.runFor(1.0f);
        }
        engine::GameObject* p = player();
        ASSERT_NE(p, nullptr);
        const engine::Vec3 at = p->transform().position();
        constexpr float kSink = 0.5f;
        EXPECT_GT(at.y, -0.5f);
        EXPECT_GE(at.x, l.xmin - kSink);
        EXPECT_LE(at.x, l.xmax + kSink);
        EXPECT_GE(at.z, l.zmin - kSink);
        EXPECT_LE(at.z, l.zmax + kSink);
    }
}

// Wherever a chain's random offset (whole metres from -2 to 1 on both ground axes) puts a
// fighter around one of its spawn points, it lands on open ground, not inside a prop.
TEST_P(LevelScene, EverySpawnSpotIsOpenGround) {
    auto* chain = named(objects::AdministradorDelNivel).getComponent<game::CadenaDeMisiones>();
    ASSERT_NE(chain, nullptr);
    for (std::size_t k = 0; k < chain->SpanwPoints.size(); ++k) {
        engine::Transform* point = chain->SpanwPoints[k].get();
        ASSERT_NE(point, nullptr) << "spawn point " << k;
        for (int dx = -2; dx < 2; ++dx)
            for (int dz = -2; dz < 2; ++dz) {
                const engine::Vec3 spot = point->position() + engine::Vec3(dx, 0, dz);
                const engine::RaycastHit hit = engine::raycast(scene(), engine::Ray{spot + engine::Vec3(0, 12, 0), {0, -1, 0}});
                ASSERT_TRUE(hit) << "no ground under point " << k;
                if (hit.collider->gameObject().compareTag(tags::Fighter)) continue;  // someone stands there
                EXPECT_NEAR(hit.point.y, 0, 0.05f) << "point " << k << " offset " << dx << ", " << dz << ": "
                                                   << hit.collider->gameObject().name;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelScene, testing::ValuesIn(kLevels), levelName);

// The harbour's first door, once breakable, falls to the fighter's own fists: its eyes ray meets
// the door's collider within reach, and the door goes after its broken planks have shown.
TEST(HarbourDoor, FallsToTheFightersOwnBlowsOnceBreakable) {
    LoadedLevel level("Nivel02");
    ASSERT_TRUE(level.loaded);
    level.clearFighters();  // the dockers keep out of it
    testing_support::GameWorld& world = level.world;
    engine::Scene& s = world.scene();
    engine::Transform* found = s.find("Puertas")->transform().find("Puerta01");
    ASSERT_NE(found, nullptr);
    const engine::Ref<engine::GameObject> door{&found->gameObject()};
    auto* health = door->getComponent<game::ObjetoDestruible>();
    const std::int32_t full = health->Vida;
    engine::GameObject* player = s.findWithTag(tags::Player);
    ASSERT_NE(player, nullptr);
    player->transform().setPosition({0, 0, door->transform().position().z - 2.0f});
    world.runFor(0.5f);

    auto punchFor = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.5f); ++i) {
            world.rt.input.pressButton(game::input::Attack);
            world.runFor(0.5f);
        }
    };
    punchFor(3);
    ASSERT_TRUE(door);
    EXPECT_EQ(health->Vida, full) << "not breakable yet";
    engine::send(*door, msg::Destruible);
    punchFor(1.5f);
    ASSERT_TRUE(door);
    EXPECT_LT(health->Vida, full) << "the fists reach it";
    punchFor(8);
    EXPECT_FALSE(door) << "broken and gone";
}

// Held against the harbour's first door (1.6 m deep) and shoved on from behind again and again,
// from near and from far (a far-off shover pushes harder), the fighter stays on its own side:
// its middle gets no further into the door than the one frame's stride that the next physics
// step takes back, and it rests outside.
TEST(HarbourDoor, HoldsAFighterPressedAgainstItAndShovedOnAndOn) {
    LoadedLevel level("Nivel02");
    ASSERT_TRUE(level.loaded);
    level.clearFighters();
    testing_support::GameWorld& world = level.world;
    engine::Scene& s = world.scene();
    engine::Transform* door = s.find("Puertas")->transform().find("Puerta01");
    ASSERT_NE(door, nullptr);
    engine::GameObject* p = s.findWithTag(tags::Player);
    ASSERT_NE(p, nullptr);
    const float face = door->position().z - 0.8f;
    p->transform().setPosition({0, 0, face - 0.3f});
    world.rt.input.setButtonHeld(game::input::Run, true);
    world.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 1);
    float furthest = -1e9f;
    for (int shove = 0; shove < 60; ++shove) {
        const float from = std::array{1.0f, 4.0f, 12.0f, 25.0f}[shove % 4];
        engine::send(*p, msg::Empujar2, p->transform().position() - engine::Vec3(0, 0, from));
        engine::send(*p, msg::RecargarVida, 100);
        for (int frame = 0; frame < 3; ++frame) {
            world.rt.run(1);
            furthest = std::max(furthest, p->transform().position().z);
        }
    }
    constexpr float kStride = 0.1f;  // metres a running fighter covers in a frame
    EXPECT_LT(furthest, face + kStride);
    EXPECT_GT(p->transform().position().z, face - 1) << "pressed against the door all along";
    world.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 0);
    world.runFor(0.5f);
    EXPECT_LT(p->transform().position().z, face);
}

// A plain bot plays a level through the fighter's own controls: it walks to the nearest
// enemy still standing, faces it and punches, and punches whatever blocks its way; when it is
// held up and a breakable door stands near, it goes to that door and punches it down first
// (else it would press on into the wall beside the door); with no one left it walks the given
// way to the exit. The fighter is healed now and then: this tests the street, not the bot's skill.
struct Bot {
    testing_support::GameWorld& world;
    int frames = 0;  ///< frames played

    engine::GameObject* fighter() { return world.scene().findWithTag(tags::Player); }

    engine::GameObject* nearestEnemy(engine::Vec3 from) {
        engine::GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (engine::GameObject* o : world.scene().findAllWithTag(tags::Fighter)) {
            auto* ai = o->getComponent<game::IA_Peleador>();
            auto* boss = o->getComponent<game::IA_Gefe01>();
            const bool standing = (ai && ai->Vida > 0) || (boss && !boss->murio);
            if (!standing) continue;
            const float d = glm::distance(o->transform().position(), from);
            if (d < bestDistance) bestDistance = d, best = o;
        }
        return best;
    }
    /// The nearest door that has been made breakable and still stands, within `reach`.
    engine::GameObject* breakableDoor(engine::Vec3 from, float reach) {
        engine::GameObject* best = nullptr;
        for (const auto& o : world.scene().objects()) {
            auto* door = o->getComponent<game::ObjetoDestruible>();
            if (!door || o->destroyed() || !door->Destructible || door->Vida <= 0) continue;
            const float d = glm::distance(o->transform().position(), from);
            if (d < reach && (!best || d < glm::distance(best->transform().position(), from))) best = o.get();
        }
        return best;
    }
    void stick(engine::Vec3 toward) {
        engine::Vec3 d{toward.x, 0, toward.z};
        if (glm::length(d) > 1e-3f) d = glm::normalize(d);
        world.rt.input.setAxis(game::input::Joystick, game::input::Horizontal, d.x);
        world.rt.input.setAxis(game::input::Joystick, game::input::Vertical, d.z);
    }
    /// Plays until the scene changes or `seconds` pass; true when the level was left.
    bool play(const std::vector<engine::Vec3>& wayOut, float seconds) {
        const std::string level = world.scene().name();
        std::size_t waypoint = 0;
        engine::Vec3 lastCheck{0};
        bool stuck = false;
        engine::Ref<engine::GameObject> door;  // the door it is breaking, once held up
        for (int& frame = frames; frame < static_cast<int>(seconds * 60); ++frame) {
            if (world.scene().name() != level) return true;
            engine::GameObject* me = fighter();
            if (!me) return false;
            if (frame % 300 == 0) engine::send(*me, msg::RecargarVida, 100);
            const engine::Vec3 at = me->transform().position();
            if (frame % 30 == 0) {
                // Walking yet going nowhere: something stands in the way (a door); hit it.
                stuck = glm::distance(at, lastCheck) < 0.3f;
                lastCheck = at;
            }
            if (stuck && frame % 20 == 10) world.rt.input.pressButton(game::input::Attack);
            if (stuck && !door) door = breakableDoor(at, 8);
            if (door && (door->destroyed() || door->getComponent<game::ObjetoDestruible>()->Vida <= 0)) door.reset();
            if (door) {
                const engine::Vec3 gap = door->transform().position() - at;
                stick(gap);
                me->transform().setRotation(engine::eulerDegrees(0, glm::degrees(std::atan2(gap.x, gap.z)), 0));
                if (frame % 20 == 0) world.rt.input.pressButton(game::input::Attack);
            } else if (engine::GameObject* enemy = nearestEnemy(at)) {
                const engine::Vec3 gap = enemy->transform().position() - at;
                if (glm::length(engine::Vec3(gap.x, 0, gap.z)) > 1.0f) {
                    stick(gap);
                } else {
                    stick({0, 0, 0});
                    me->transform().setRotation(engine::eulerDegrees(0, glm::degrees(std::atan2(gap.x, gap.z)), 0));
                    if (frame % 20 == 0) world.rt.input.pressButton(game::input::Attack);
                }
            } else if (waypoint < wayOut.size()) {
                const engine::Vec3 gap = wayOut[waypoint] - at;
                if (glm::length(engine::Vec3(gap.x, 0, gap.z)) < 0.6f) ++waypoint;
                stick(gap);
            }
            world.rt.run(1);
        }
        return false;
    }
};

struct PlayedLevel {
    const char* name;
    const char* next;
    std::vector<engine::Vec3> wayOut;
};

void PrintTo(const PlayedLevel& l, std::ostream* os) { *os << l.name; }

class PlayedThrough : public testing::TestWithParam<PlayedLevel> {};

TEST_P(PlayedThrough, ABotClearsTheStreetWithItsFistsAndWalksOut) {
    LoadedLevel level(GetParam().name);
    ASSERT_TRUE(level.loaded);
    testing_support::GameWorld& world = level.world;
    Bot bot{world};
    EXPECT_TRUE(bot.play(GetParam().wayOut, 600)) << "still in " << world.scene().name();
    EXPECT_EQ(world.scene().name(), GetParam().next);
    RecordProperty("seconds_played", bot.frames / 60);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlayedThrough,
                         testing::Values(PlayedLevel{"Nivel03", "Cinematica04", {{0.9f, 0, 66}, {0.9f, 0, 74.5f}}},
                                         PlayedLevel{"Nivel04", "Cinematica05", {{0, 0, 29}, {0, 0, 36}, {0, 0, 58}}},
                                         PlayedLevel{"Nivel01", "Cinematica02", {{0, 0, 94.5f}}},
                                         PlayedLevel{"Nivel02", "Cinematica03", {{0, 0, 109}}}),
                         [](const testing::TestParamInfo<PlayedLevel>& info) { return std::string(info.param.name); });

struct Barrier {
    const char* level;
    float z;  ///< the middle of the door or gate, across the street
};

class ThinBarrier : public testing::TestWithParam<Barrier> {};

// A closed door or gate holds a fighter running into it while heavy blows knock it on from
// behind four times a second.
TEST_P(ThinBarrier, HoldsAFighterRunningAndKnockedIntoIt) {
    LoadedLevel level(GetParam().level);
    ASSERT_TRUE(level.loaded);
    level.clearFighters();
    testing_support::GameWorld& world = level.world;
    engine::Scene& s = world.scene();
    engine::GameObject* p = s.findWithTag(tags::Player);
    ASSERT_NE(p, nullptr);
    p->transform().setPosition({0, 0, GetParam().z - 3});
    world.rt.input.setButtonHeld(game::input::Run, true);
    world.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 1);
    float furthest = -1e9f;
    for (int blow = 0; blow < 40; ++blow) {
        engine::send(*p, msg::Empujar2, p->transform().position() - engine::Vec3(0, 0, 1));
        engine::send(*p, msg::RecargarVida, 100);
        for (int frame = 0; frame < 15; ++frame) {
            world.rt.run(1);
            furthest = std::max(furthest, p->transform().position().z);
        }
    }
    EXPECT_LT(furthest, GetParam().z - 0.3f) << "the fighter's middle stays well short of the barrier's";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ThinBarrier,
                         testing::Values(Barrier{"Nivel02", 30}, Barrier{"Nivel02", 62}, Barrier{"Nivel02", 94}, Barrier{"Nivel04", 32}),
                         [](const testing::TestParamInfo<Barrier>& info) {
                             return std::string(info.param.level) + "_" + std::to_string(static_cast<int>(info.param.z));
                         });

}  // namespace
