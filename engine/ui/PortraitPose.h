// engine/ui/PortraitPose.h — where an object stands while the screen is upright (taller than
// wide): a menu's camera framing its fighter, a row of buttons wrapped under the title. The
// landscape pose is the object's own; turning the screen back puts it back. Whatever the
// component leaves out (no "position", "rotation" or "scale" in the scene) stays as it is.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PortraitPose : public Component {
public:
    static constexpr float kKeep = 1e30f;  ///< a field's value while the scene leaves it out

    Vec3 position{kKeep};  ///< local position upright
    Vec3 rotation{kKeep};  ///< local Euler angles upright, degrees
    Vec3 scale{kKeep};     ///< local scale upright

    /// The screen is taller than wide: the upright layout is in force.
    static bool upright(Vec2 canvasSize) { return canvasSize.y > canvasSize.x; }

    static void bind(Binding<PortraitPose>& b);

private:
    void start() override { follow(); }
    void onEnable() override { follow(); }
    void update() override { follow(); }
    /// Puts the object in the pose of the screen's current orientation.
    void follow();

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    Pose landscape_;
    bool upright_ = false;
};

}  // namespace engine
