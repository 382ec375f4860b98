// game/menus/DinamicText.h — a typewriter: writes a text into a label letter by letter, one
// letter every `SmooftSpeed` seconds of game time. Each text starts a sequence of its own; a
// running one is not stopped, so the label shows whichever wrote last.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {

class DinamicText : public engine::Component {
public:
    float SmooftSpeed = 0;          ///< seconds between two letters
    std::string Palabra;            ///< the text last asked for
    engine::Ref<engine::Label> TM;  ///< the label written into

    static void bind(engine::Binding<DinamicText>& b);

private:
    void Escribir(std::string palabra);
    engine::Sequence Maquina(std::string texto, engine::Ref<engine::Label> label);
};

}  // namespace game
