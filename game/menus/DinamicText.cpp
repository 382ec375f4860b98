#include "game/menus/DinamicText.h"

#include "game/contract/Names.h"

#include <cstdint>

namespace game {

void DinamicText::bind(engine::Binding<DinamicText>& b) {
    b.field("SmooftSpeed", &DinamicText::SmooftSpeed)
        .field("Palabra", &DinamicText::Palabra)
        .field("TM", &DinamicText::TM)
        .handler<&DinamicText::Escribir>(msg::Escribir);
}

namespace {

/// Where each character of a UTF-8 text ends, and how many 16-bit units it takes (two for
/// one outside the basic multilingual plane). Broken bytes count as one unit each.
struct Letra {
    std::size_t fin;
    int unidades;
};

std::vector<Letra> letrasDe(const std::string& t) {
    std::vector<Letra> out;
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        std::size_t largo = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2
                                       : (c >> 4) == 0xE   ? 3
                                       : (c >> 3) == 0x1E  ? 4
                                                           : 1;
        if (i + largo > t.size()) largo = 1;
        i += largo;
        out.push_back({i, largo == 4 ? 2 : 1});
    }
    return out;
}

}  // namespace

void DinamicText::Escribir(std::string palabra) {
    Palabra = palabra;
    run(Maquina(std::move(palabra), TM));
}

// Letters are counted in 16-bit text units: a character outside the basic plane takes two
// steps, and its first half shows nothing new, as half a character cannot be drawn.
engine::Sequence DinamicText::Maquina(std::string texto, engine::Ref<engine::Label> label) {
    std::string escrito;
    if (engine::Label* l = label.get()) l->text = escrito;
    for (const Letra& letra : letrasDe(texto)) {
        for (int u = 0; u < letra.unidades; ++u) {
            if (u + 1 == letra.unidades) escrito.assign(texto, 0, letra.fin);
            if (engine::Label* l = label.get()) l->text = escrito;
            co_await engine::wait(SmooftSpeed);
        }
    }
}

}  // namespace game
