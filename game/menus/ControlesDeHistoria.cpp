/*
 * Drives a CinematicaPaginas from a skip button and the keyboard, and shows or hides the back and
 * skip buttons to match its page. Page turns and the exit stay with that component; this one reads
 * and, when skipping, sets its paginaActual. saliendo_ is the shared latch: once set it is never
 * cleared, keys and skipping stop, and both buttons hide.
 */
#include "game/menus/ControlesDeHistoria.h"

#include "engine/core/Runtime.h"
#include "game/contract/Names.h"

#include <cstdint>

namespace game {

void ControlesDeHistoria::bind(engine::Binding<ControlesDeHistoria>& b) {
    b.field("Historia", &ControlesDeHistoria::Historia)
        .field("Atras", &ControlesDeHistoria::Atras)
        .field("Saltar", &ControlesDeHistoria::Saltar)
        .handler<&ControlesDeHistoria::SaltarHistoria>(msg::SaltarHistoria);
}

// Skipping is leaving from the last page, loading panel included; a second press is ignored.
void ControlesDeHistoria::SaltarHistoria() {
    CinematicaPaginas* historia = Historia.get();
    if (!historia || saliendo_) return;
    saliendo_ = true;
    const auto ultima = static_cast<std::int32_t>(historia->Paginas.size()) - 1;
    // Moving the index to the last page makes PaginaSiguiente take its exit branch: with four
    // pages, a skip from index 1 hides them all and sets 3. With no pages ultima is -1, which the
    // exit branch also matches.
    if (historia->paginaActual != ultima) {
        for (auto& pagina : historia->Paginas)
            if (engine::GameObject* p = pagina.get()) p->setActive(false);
        historia->paginaActual = ultima;
    }
    historia->PaginaSiguiente();
}

void ControlesDeHistoria::update() {
    CinematicaPaginas* historia = Historia.get();
    if (!historia) return;
    // The loading panel up means the last page was left by its own button.
    if (const engine::GameObject* cargando = historia->Cargando.get(); cargando && cargando->activeSelf())
        saliendo_ = true;
    // Keys come first, so the buttons below already reflect a page turned in this update.
    teclas(*historia);
    const auto ultima = static_cast<std::int32_t>(historia->Paginas.size()) - 1;
    if (engine::GameObject* atras = Atras.get()) {
        const bool mostrar = !saliendo_ && historia->paginaActual > 0;
        if (atras->activeSelf() != mostrar) atras->setActive(mostrar);
    }
    if (engine::GameObject* saltar = Saltar.get()) {
        const bool mostrar = !saliendo_ && historia->paginaActual < ultima;
        if (saltar->activeSelf() != mostrar) saltar->setActive(mostrar);
    }
}

void ControlesDeHistoria::teclas(CinematicaPaginas& historia) {
    if (saliendo_) return;
    const engine::Input& in = runtime().input;
    if (in.keyPressed("escape")) {
        SaltarHistoria();
        return;
    }
    if (in.keyPressed("return") || in.keyPressed("space") || in.keyPressed("right")) {
        const auto ultima = static_cast<std::int32_t>(historia.Paginas.size()) - 1;
        // The index stays on the last page during the exit, so without the latch another key press
        // would start a second one.
        if (historia.paginaActual == ultima) saliendo_ = true;
        historia.PaginaSiguiente();
    } else if (in.keyPressed("left")) {
        historia.PaginaAnterio();
    }
}

}  // namespace game
