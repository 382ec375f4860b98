// game/autoplay/Sight.h — what a person playing sees on the screen in one frame, gathered for
// the bot: where the figures stand and what pose they strike, the HUD meters and lives, the
// compass's mark, weapons and pickups lying about, an exit standing open, and the buttons on
// the screen with their captions. Nothing here is a rule of the game the screen does not show.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
class GameObject;
class Scene;
}

namespace game::autoplay {

enum class PickupKind {
    Health,
    Charge,
    Money
};

/// Something lying or standing about that is no fighter.
struct Thing {
    engine::Vec3 position{0};
    const engine::GameObject* object = nullptr;
    bool seen = true;  ///< in view from the fighter: no wall, crate or shut door in between
};

struct Pickup : Thing {
    PickupKind kind = PickupKind::Money;
};

struct Figure : Thing {
    std::string pose;              ///< its animation state's name
    engine::Vec3 facing{0, 0, 1};  ///< the way it faces, flat
    bool boss = false;             ///< the boss, by its own look
};

struct ScreenButton {
    std::string caption;
    std::string name;        ///< the widget's object name
    engine::Vec2 centre{0};  ///< canvas units
    const engine::GameObject* object = nullptr;
};

struct Sight {
    std::string scene;
    bool fighting = false;  ///< the player's fighter is on the street
    engine::Vec3 player{0};
    engine::Vec3 facing{0, 0, 1};
    std::string playerPose;
    float health = 0;               ///< the health meter, as a fraction of its range
    float charge = 0;               ///< the special-charge meter, in its own units (a special costs 25)
    bool armed = false;             ///< a weapon hangs in the fighter's hand
    std::vector<Figure> enemies;    ///< fighters still on their feet
    std::vector<Figure> fallen;     ///< fighters going down
    std::vector<Thing> breakables;  ///< things that take blows but are no fighters (doors)
    std::vector<Thing> weapons;     ///< lying on the ground
    std::vector<Pickup> pickups;
    std::optional<Thing> compass;       ///< what the compass points at
    std::optional<Thing> exit;          ///< an exit standing open (maybe behind a gate still shut)
    std::vector<ScreenButton> buttons;  ///< pressable buttons on the screen, drawn last first
    bool gameOver = false;              ///< the game-over panel shows

    /// One look with nothing noted before (tests); the bot keeps a Viewer from frame to frame.
    static Sight look(engine::Runtime& rt);
    /// How far the fighter could walk along `direction` (flat) before meeting a wall, a crate
    /// or a shut door, up to `limit` m; as a player judges the open street around them.
    static float clearWay(engine::Runtime& rt, engine::Vec3 direction, float limit);
    /// The same judged from `from` on the ground (where the fighter could stand), not from
    /// where the fighter stands: whether a gap further along a wall lets them through.
    static float clearWayFrom(engine::Runtime& rt, engine::Vec3 from, engine::Vec3 direction, float limit);
};

/// Keeps, scene by scene, the objects worth a look (figures, weapons, pickups, exits, the
/// compass, buttons, the HUD meters), so a frame's look does not go through every object of
/// the street: new objects are noted as they join, and the whole scene again when it changes.
class Viewer {
public:
    Sight look(engine::Runtime& rt);

private:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    void refresh(engine::Scene& s);
    void note(engine::GameObject& o);
    void lookAtFighters(Sight& v) const;
    void lookAtThings(const engine::GameObject* fighter, Sight& v) const;
    void lookAtButtons(Sight& v) const;

    std::size_t scanned_ = 0;
    engine::Ref<engine::GameObject> last_;
    Objects players_, fighters_, weapons_, things_, buttons_;
    engine::Ref<engine::GameObject> health_, charge_;
};

}  // namespace game::autoplay
