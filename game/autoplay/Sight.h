// game/autoplay/Sight.h — what a person playing sees on the screen in one frame, gathered for
// the bot: where the figures stand and what pose they strike, the HUD meters and lives, the
// compass's mark, weapons and pickups lying about, an exit standing open, and the buttons on
// the screen with their captions. Nothing here is a rule of the game the screen does not show.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
class GameObject;
}

namespace game::autoplay {

struct Figure {
    engine::Vec3 position{0};
    std::string pose;   ///< its animation state's name
    const engine::GameObject* object = nullptr;  ///< to tell figures apart from frame to frame
};

enum class PickupKind { Health, Charge, Money };

struct Pickup {
    PickupKind kind = PickupKind::Money;
    engine::Vec3 position{0};
};

struct ScreenButton {
    std::string caption;
    std::string name;         ///< the widget's object name
    engine::Vec2 centre{0};   ///< canvas units
    const engine::GameObject* object = nullptr;
};

struct Sight {
    std::string scene;
    bool fighting = false;          ///< the player's fighter is on the street
    engine::Vec3 player{0};
    engine::Vec3 facing{0, 0, 1};
    std::string playerPose;
    float health = 0;               ///< the health meter, as a fraction of its range
    float charge = 0;               ///< the special-charge meter, in its own units (a special costs 25)
    bool armed = false;             ///< a weapon hangs in the fighter's hand
    std::vector<Figure> enemies;    ///< fighters still on their feet
    std::vector<Figure> fallen;     ///< fighters going down
    std::vector<engine::Vec3> breakables;  ///< things that take blows but are no fighters (doors)
    std::vector<engine::Vec3> weapons;     ///< lying on the ground
    std::vector<Pickup> pickups;
    std::optional<engine::Vec3> compass;   ///< where the compass points
    std::optional<engine::Vec3> exit;      ///< an exit standing open
    std::vector<ScreenButton> buttons;     ///< pressable buttons on the screen, drawn last first
    bool gameOver = false;                 ///< the game-over panel shows

    static Sight look(engine::Runtime& rt);
};

} // namespace game::autoplay
