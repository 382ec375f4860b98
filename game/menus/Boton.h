// game/menus/Boton.h — tells whether the pointer is on a widget: a finger pressing it, or the
// mouse over it. Sits beside the widget (the menu's turning arrows).
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class Boton : public engine::Component {
public:
    bool pulsado = false;  ///< the pointer is on the widget

    static void bind(engine::Binding<Boton>& b);

private:
    void onPointerEnter(const engine::PointerEvent&) override { pulsado = true; }
    void onPointerExit(const engine::PointerEvent&) override { pulsado = false; }
};

}  // namespace game
