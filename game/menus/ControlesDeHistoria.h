// game/menus/ControlesDeHistoria.h — the story pages' own controls around the page turner:
// « Atrás hides on the first page (there is nothing behind it), "Saltar" leaves the story for
// the next scene at once, and keys turn pages (Enter, Space or → forward, ← back, Esc skips).
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "game/menus/CinematicaPaginas.h"

namespace game {

class ControlesDeHistoria : public engine::Component {
public:
    engine::Ref<CinematicaPaginas> Historia;  ///< the pages it drives
    engine::Ref<engine::GameObject> Atras;    ///< the back button
    engine::Ref<engine::GameObject> Saltar;   ///< the skip button; hides on the last page

    void SaltarHistoria();

    static void bind(engine::Binding<ControlesDeHistoria>& b);

private:
    void update() override;
    void teclas(CinematicaPaginas& historia);
    bool saliendo_ = false;
};

}  // namespace game
