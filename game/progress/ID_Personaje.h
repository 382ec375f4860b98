// game/progress/ID_Personaje.h — one entry of the fighter shop: its price, its purchase file
// (named after the entry's scene object) and two buttons, buy and select, of which only the
// one that makes sense shows. A buy without the money says what is missing in `Aviso`, and the
// select button of the fighter already chosen reads "★ Elegido".
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "game/progress/DataAdministrador.h"

#include <cstdint>
#include <string>

namespace game {

class ID_Personaje : public engine::Component {
public:
    std::int32_t PeronajeID = 0;                   ///< fighter id this entry sells
    std::int32_t CostoPersonaje = 0;               ///< price, money
    bool PersonajeFueComprado = false;             ///< owned; the scene value is a first run's
    engine::Ref<engine::GameObject> ComprarBoton;  ///< the buy button
    engine::Ref<engine::Label> ComprarTexto;       ///< the buy button's caption
    engine::Ref<engine::GameObject> SeleccionarBoton;
    engine::Ref<DataAdministrador> DataG;  ///< whose money is spent
    bool CargarAlInicio = false;           ///< read the purchase file at creation
    engine::Ref<engine::Label> Aviso;      ///< optional: why a purchase did not happen

    void Load();
    void Save();
    void VerificarCompra();
    void Seleccionar();
    void Comprar();

    static void bind(engine::Binding<ID_Personaje>& b);

private:
    void start() override;
    void marcarElegido();
    void avisar(const std::string& texto);
};

}  // namespace game
