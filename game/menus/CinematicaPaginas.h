// game/menus/CinematicaPaginas.h — a story told in full-screen pages, turned with next and
// back buttons; leaving the last page shows the loading panel and loads the next scene half a
// second later. The scene shows the first page and hides the others itself.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CinematicaPaginas : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Paginas;  ///< in reading order
    std::int32_t paginaActual = 0;                         ///< the page on screen
    std::string SceneName;                                 ///< loaded after the last page
    engine::Ref<engine::GameObject> Cargando;              ///< the loading panel

    void PaginaSiguiente();
    void PaginaAnterio();

    static void bind(engine::Binding<CinematicaPaginas>& b);

private:
    engine::Sequence salida();
    void mostrar(std::int32_t pagina, bool visible);
};

}  // namespace game
