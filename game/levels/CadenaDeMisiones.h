// game/levels/CadenaDeMisiones.h — what the four level scripts share: the scene fields they
// all declare, the report counter and the chain's actions (a mission text, a spawn at a
// point). Each level script adds its own chain: the steps that run at creation and when the
// counter reaches one of its numbers. Nothing here reads the player, the clock or the enemies:
// the chain is a pure function of how many reports have arrived.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CadenaDeMisiones : public engine::Component {
public:
    engine::Ref<engine::Transform> Misiones;                 ///< the mission text; receives "Escribir"
    std::vector<std::string> misiones;                       ///< mission texts in chain order
    std::vector<engine::TemplateRef> Peleadores;             ///< named fighters, used by index
    std::vector<engine::TemplateRef> PeleadoresEstandar;     ///< standard fighters
    engine::TemplateRef PeleadorGefe;                        ///< the boss
    std::vector<engine::Ref<engine::Transform>> SpanwPoints; ///< spawn points
    engine::Ref<engine::Transform> brujula;                  ///< the compass (level 1 only)
    std::int32_t mision = 0;                                 ///< reports received

protected:
    /// The fields every level script declares, in their order; `mision` and what follows it
    /// are bound by each script, as their order differs.
    template <class T>
    static void bindComunes(engine::Binding<T>& b) {
        b.field("Misiones", &CadenaDeMisiones::Misiones)
         .field("misiones", &CadenaDeMisiones::misiones)
         .field("Peleadores", &CadenaDeMisiones::Peleadores)
         .field("PeleadoresEstandar", &CadenaDeMisiones::PeleadoresEstandar)
         .field("PeleadorGefe", &CadenaDeMisiones::PeleadorGefe)
         .field("SpanwPoints", &CadenaDeMisiones::SpanwPoints)
         .field("brujula", &CadenaDeMisiones::brujula);
    }

    void start() override { Inicio(); }
    /// Adds the report and runs the step of the new count, if the chain has one.
    void Findelamision();

    virtual void Inicio() = 0;
    virtual void Paso(std::int32_t numero) = 0;

    /// Text i: "Escribir" with `misiones` element i to `Misiones`.
    void texto(std::size_t i);
    /// A clone of `plantilla` at point k plus the random spawn offset, with the point's rotation.
    void aparecer(const engine::TemplateRef& plantilla, std::size_t punto);
    /// A clone of `plantilla` exactly at point k: its position and rotation, no offset.
    void aparecerExacto(const engine::TemplateRef& plantilla, std::size_t punto);
    /// `PeleadoresEstandar` elements 0 to 4 at point k, each with its own offset.
    void oleada(std::size_t punto);
    /// Sends "Abrir" to `destino`.
    void abrir(engine::GameObject* destino);

    /// The random spawn offset (x, 0, z): x drawn first, then z.
    engine::Vec3 offsetAleatorio();
    void clonar(const engine::TemplateRef& plantilla, engine::Vec3 en, engine::Quat giro);
    /// Spawn point k, or none (with one log line) when the scene lacks it.
    engine::Transform* punto(std::size_t k) const;
};

} // namespace game
