// game/menus/UsuarioSetup.h — the character select of the menu: shows the chosen fighter's
// display model on the stage, turned by two arrows, with its name; starts a level and quits.
// Lives on the menu data manager's object, which sends it "SetStart" with the chosen id.
// Outside the menu (Menu false) it only repairs a stopped clock.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "game/menus/Boton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class UsuarioSetup : public engine::Component {
public:
    bool Menu = false;                       ///< true in the menu scene
    std::int32_t PersonajeSeleccionado = 0;  ///< id of the fighter on display

    void CargarNivel(std::string NameLevel);
    void SalirDelJuego();

    /// The display model on the stage; null before SetStart.
    engine::Transform* modelo() const { return PE.get(); }

    static void bind(engine::Binding<UsuarioSetup>& b);

private:
    std::vector<engine::TemplateRef> PersonajesE;  ///< display models by fighter id
    std::vector<std::string> PersonajesN;          ///< display names by fighter id
    engine::Ref<Boton> FlechaIzquierda;
    engine::Ref<Boton> FlechaDerecha;
    engine::Ref<engine::Label> NombrePersonaje;
    engine::Ref<engine::Transform> PE;  ///< the model on display, once SetStart ran

    void update() override;
    void SetStart(std::int32_t pSelect);
    void RotarDerecha();
    void RotarIzquierda();
    std::int32_t idMostrable(std::int32_t p) const;
};

}  // namespace game
