// engine/render/Figure.h — a blocky humanoid (head, torso, upper and lower arms and legs)
// posed from its animation controller's current state and time in state.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace engine {

class Figure : public Component {
public:
    Ref<Animator> animator;  ///< whose state poses the figure
    Ref<Transform> hand;     ///< follows the right hand, so a held weapon moves with it
    float height = 1.8f;     ///< metres, feet to crown; the object's origin is at the feet
    float bulk = 1;          ///< width factor: 0.8 lean, 1.3 heavy
    Vec4 skin{0.85f, 0.65f, 0.5f, 1};
    Vec4 top{0.2f, 0.3f, 0.8f, 1};
    Vec4 bottom{0.15f, 0.15f, 0.2f, 1};
    Vec4 shoes{0.1f, 0.1f, 0.1f, 1};
    Vec4 hair{0.1f, 0.07f, 0.05f, 1};
    bool cap = false;
    bool jacket = false;

    static void bind(Binding<Figure>& b);
};

} // namespace engine
