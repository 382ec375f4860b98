// game/progress/MenuDeNiveles.h — the menu's way back into the story: "Continuar" opens the
// furthest level reached, and one button per level reached opens that level. Buttons of
// levels not reached yet hide, and so does "Continuar" before the first level is reached.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class MenuDeNiveles : public engine::Component {
public:
    std::vector<std::string> Escenas;                      ///< each level's scene, in order
    std::vector<engine::Ref<engine::GameObject>> Niveles;  ///< each level's button, in order
    engine::Ref<engine::Button> BotonContinuar;            ///< opens the furthest level
    engine::Ref<engine::GameObject> Eleccion;              ///< holds the level buttons; hidden with none

    void Continuar();

    /// The furthest level reached (0: none), as read at creation.
    std::int32_t alcanzado() const { return alcanzado_; }

    static void bind(engine::Binding<MenuDeNiveles>& b);

private:
    void start() override;
    std::int32_t alcanzado_ = 0;
};

}  // namespace game
