/*
 * Keeps paginaActual in step with the page objects: each turn hides the current page, moves the
 * index and shows the new one. Next on the last page instead starts salida, a sequence that waits
 * and then loads SceneName, so the handler returns before the load.
 */
#include "game/menus/CinematicaPaginas.h"

#include "engine/core/Runtime.h"
#include "game/contract/Names.h"

namespace game {

void CinematicaPaginas::bind(engine::Binding<CinematicaPaginas>& b) {
    b.field("Paginas", &CinematicaPaginas::Paginas)
        .field("paginaActual", &CinematicaPaginas::paginaActual)
        .field("SceneName", &CinematicaPaginas::SceneName)
        .field("Cargando", &CinematicaPaginas::Cargando)
        .handler<&CinematicaPaginas::PaginaSiguiente>(msg::PaginaSiguiente)
        .handler<&CinematicaPaginas::PaginaAnterio>(msg::PaginaAnterio);
}

namespace {
constexpr float kAntesDeCargar = 0.5f;  // s the loading panel shows before the scene loads
}  // namespace

// Pressing next again while the panel is up starts a second exit; the first one loads.
void CinematicaPaginas::PaginaSiguiente() {
    const auto n = static_cast<std::int32_t>(Paginas.size());
    // With four pages the exit is taken at index 3. With none, n - 1 is -1, so index 0 matches
    // neither branch and nothing happens.
    if (paginaActual == n - 1) {
        if (engine::GameObject* panel = Cargando.get()) panel->setActive(true);
        mostrar(paginaActual, false);
        run(salida());
        return;
    }
    if (paginaActual < n) {
        mostrar(paginaActual, false);
        ++paginaActual;
        mostrar(paginaActual, true);
    }
}

void CinematicaPaginas::PaginaAnterio() {
    if (paginaActual <= 0) return;
    mostrar(paginaActual, false);
    --paginaActual;
    mostrar(paginaActual, true);
}

engine::Sequence CinematicaPaginas::salida() {
    // The wait gives the loading panel time on screen before the load.
    co_await engine::wait(kAntesDeCargar);
    runtime().loadScene(SceneName);
}

void CinematicaPaginas::mostrar(std::int32_t pagina, bool visible) {
    // Callers may pass any index: one outside the list is ignored, as is an empty page reference
    // below.
    if (pagina < 0 || pagina >= static_cast<std::int32_t>(Paginas.size())) return;
    if (engine::GameObject* p = Paginas[static_cast<std::size_t>(pagina)].get()) p->setActive(visible);
}

}  // namespace game
