/*
 * Sells and selects one fighter, working across two records: its own purchase file and the menu
 * manager's saved game, which holds the purse and the chosen fighter. Creation settles ownership
 * first, then the buttons, price and mark that depend on it. Buying changes both records in
 * memory, then writes both and refreshes the money label.
 */
#include "game/progress/ID_Personaje.h"

#include "engine/ui/Button.h"
#include "game/contract/Names.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"

#include <algorithm>
#include <string>

namespace game {

void ID_Personaje::bind(engine::Binding<ID_Personaje>& b) {
    b.field("PeronajeID", &ID_Personaje::PeronajeID)
        .field("CostoPersonaje", &ID_Personaje::CostoPersonaje)
        .field("PersonajeFueComprado", &ID_Personaje::PersonajeFueComprado)
        .field("ComprarBoton", &ID_Personaje::ComprarBoton)
        .field("ComprarTexto", &ID_Personaje::ComprarTexto)
        .field("SeleccionarBoton", &ID_Personaje::SeleccionarBoton)
        .field("DataG", &ID_Personaje::DataG)
        .field("CargarAlInicio", &ID_Personaje::CargarAlInicio)
        .field("Aviso", &ID_Personaje::Aviso)
        .handler<&ID_Personaje::Load>(msg::Load)
        .handler<&ID_Personaje::Save>(msg::Save)
        .handler<&ID_Personaje::VerificarCompra>(msg::VerificarCompra)
        .handler<&ID_Personaje::Seleccionar>(msg::Seleccionar)
        .handler<&ID_Personaje::Comprar>(msg::Comprar);
}

void ID_Personaje::start() {
    // Load can replace both the fighter id and the ownership flag, so it precedes the button check
    // and the chosen mark, which read them.
    if (CargarAlInicio) Load();
    VerificarCompra();
    if (engine::Label* texto = ComprarTexto.get())
        texto->text = "Comprar por " + std::to_string(CostoPersonaje) + "$";
    avisar("");
    marcarElegido();
}

// The choice is made in the menu data manager's record; each choice reopens the menu, so
// looking once at creation keeps the mark right.
void ID_Personaje::marcarElegido() {
    const DataAdministrador* data = DataG.get();
    engine::GameObject* seleccionar = SeleccionarBoton.get();
    engine::Button* boton = seleccionar ? seleccionar->getComponent<engine::Button>() : nullptr;
    // Compares with the manager's record as it stands at this moment, so the mark depends on that
    // record having been loaded already.
    if (!data || !boton || data->DGame.PSeleccionado != PeronajeID) return;
    boton->caption = "★ Elegido";
    boton->color = {0.85f, 0.66f, 0.12f, 0.9f};
    boton->textColor = {0.06f, 0.06f, 0.1f, 1};
}

void ID_Personaje::avisar(const std::string& texto) {
    if (engine::Label* aviso = Aviso.get()) aviso->text = texto;
}

void ID_Personaje::Load() {
    // The object's name selects the file, so renaming the object in the scene separates the entry
    // from its earlier purchase. If no file results, the scene's values stay.
    const auto file = purchaseFile(runtime().dataFolder, gameObject().name);
    if (!file) return;
    if (auto compra = fetchIn<Compra>(runtime(), *file, FetchPrint::WordOnly)) {
        PeronajeID = compra->PersonajeID;
        PersonajeFueComprado = compra->Comprado;
    }
}

void ID_Personaje::Save() {
    const auto file = purchaseFile(runtime().dataFolder, gameObject().name);
    if (!file) return;
    storeIn(runtime(), Compra{PeronajeID, PersonajeFueComprado}, *file);
}

void ID_Personaje::VerificarCompra() {
    // One flag drives both buttons in opposite directions, so an entry offers either buying or
    // selecting.
    if (engine::GameObject* comprar = ComprarBoton.get()) comprar->setActive(!PersonajeFueComprado);
    if (engine::GameObject* seleccionar = SeleccionarBoton.get()) seleccionar->setActive(PersonajeFueComprado);
}

void ID_Personaje::Seleccionar() {
    DataAdministrador* data = DataG.get();
    if (!data) return;
    // Ownership is not checked here; hiding the select button is what keeps an unbought fighter
    // from being chosen.
    data->DGame.PSeleccionado = PeronajeID;
    data->Save();
}

// The hidden buy button is what keeps an owned fighter from being bought twice.
void ID_Personaje::Comprar() {
    DataAdministrador* data = DataG.get();
    if (!data) return;
    const std::int32_t dinero = data->DGame.Dinero;
    if (dinero == 0 || dinero < CostoPersonaje) {
        // With 300 in the purse and a price of 500, falta is 200. A purse below zero counts as 0
        // here. The 64-bit type keeps the subtraction from overflowing.
        const std::int64_t falta = std::int64_t{CostoPersonaje} - std::max(dinero, 0);
        // The rule refuses an empty purse even for a free fighter: nothing is missing then but money.
        avisar(falta > 0 ? "Faltan " + std::to_string(falta) + "$ · anuncio: +100$" : "Sin dinero no hay compra");
        return;
    }
    avisar("");
    // The price is widened before the minus sign because the lowest 32-bit value has no 32-bit
    // negative.
    data->DGame.Dinero = sumaSaturada(dinero, -std::int64_t{CostoPersonaje});
    PersonajeFueComprado = true;
    VerificarCompra();
    Save();
    // Purse and purchase live in separate files; without this second write the fighter would be
    // owned but the money still unspent in the saved game.
    data->Save();
    data->ActualizarDinero();
}

}  // namespace game
