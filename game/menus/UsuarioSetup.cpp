#include "game/menus/UsuarioSetup.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/Names.h"

namespace game {

void UsuarioSetup::bind(engine::Binding<UsuarioSetup>& b) {
    b.field("PersonajesE", &UsuarioSetup::PersonajesE)
        .field("PersonajesN", &UsuarioSetup::PersonajesN)
        .field("Menu", &UsuarioSetup::Menu)
        .field("PersonajeSeleccionado", &UsuarioSetup::PersonajeSeleccionado)
        .field("FlechaIzquierda", &UsuarioSetup::FlechaIzquierda)
        .field("FlechaDerecha", &UsuarioSetup::FlechaDerecha)
        .field("NombrePersonaje", &UsuarioSetup::NombrePersonaje)
        .handler<&UsuarioSetup::SetStart>(msg::SetStartMenu)
        .handler<&UsuarioSetup::RotarDerecha>(calls::RotarDerecha)
        .handler<&UsuarioSetup::RotarIzquierda>(calls::RotarIzquierda)
        .handler<&UsuarioSetup::CargarNivel>(msg::CargarNivel)
        .handler<&UsuarioSetup::SalirDelJuego>(msg::SalirDelJuego);
}

namespace {
constexpr float kGiroPorSegundo = 100;  // degrees of game time while an arrow is held
}  // namespace

// A level left while paused or from the game-over panel brings time scale 0 along; this is
// the one place that starts the clock again.
void UsuarioSetup::SetStart(std::int32_t pSelect) {
    if (runtime().time.timeScale <= 0) runtime().time.timeScale = 1;
    if (!Menu) return;
    PersonajeSeleccionado = idMostrable(pSelect);
    if (PersonajesE.empty() || !PersonajesE[0]) return;
    const engine::Template& modelo = *PersonajesE[static_cast<std::size_t>(PersonajeSeleccionado)];
    engine::instantiate(scene(), modelo);
    const std::string nombre = modelo.root.value("name", std::string()) + std::string(objects::CloneSuffix);
    engine::GameObject* clon = scene().find(nombre);
    PE.reset(clon ? &clon->transform() : nullptr);
    if (engine::Label* label = NombrePersonaje.get())
        if (static_cast<std::size_t>(PersonajeSeleccionado) < PersonajesN.size())
            label->text = PersonajesN[static_cast<std::size_t>(PersonajeSeleccionado)];
}

// A hand-edited or older save may name a fighter the menu has no model or name for: show
// the first one rather than read past the lists.
std::int32_t UsuarioSetup::idMostrable(std::int32_t p) const {
    const bool dentro = p >= 0 && static_cast<std::size_t>(p) < PersonajesE.size() &&
                        static_cast<std::size_t>(p) < PersonajesN.size() && PersonajesE[static_cast<std::size_t>(p)];
    if (dentro) return p;
    engine::debugLog("UsuarioSetup: fighter id " + std::to_string(p) + " has no display model or name (" +
                     std::to_string(PersonajesE.size()) + " models, " + std::to_string(PersonajesN.size()) +
                     " names); showing fighter 0");
    return 0;
}

void UsuarioSetup::update() {
    RotarDerecha();
    RotarIzquierda();
}

void UsuarioSetup::RotarDerecha() {
    engine::Transform* modelo = PE.get();
    if (modelo && FlechaDerecha && FlechaDerecha->pulsado)
        modelo->rotateY(-kGiroPorSegundo * runtime().time.deltaTime);
}

void UsuarioSetup::RotarIzquierda() {
    engine::Transform* modelo = PE.get();
    if (modelo && FlechaIzquierda && FlechaIzquierda->pulsado)
        modelo->rotateY(kGiroPorSegundo * runtime().time.deltaTime);
}

void UsuarioSetup::CargarNivel(std::string NameLevel) { runtime().loadScene(std::move(NameLevel)); }

void UsuarioSetup::SalirDelJuego() { runtime().quit(); }

}  // namespace game
