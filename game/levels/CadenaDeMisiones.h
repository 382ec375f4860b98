// game/levels/CadenaDeMisiones.h — what the four level scripts share: the scene fields they
// all declare, the report counter and the chain's actions (a mission text, a spawn at a
// point, a door, the exit). Each level script declares its chain once, as data: the actions
// run at creation and those run when the counter reaches each of its numbers. The same data
// is what the shipped-content check reads, so the two cannot drift apart. Nothing here reads
// the player, the clock or the enemies: the chain is a pure function of how many reports
// have arrived.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "game/contract/Names.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One action of a chain, run in the order its step lists it.
struct Accion {
    enum class Tipo {
        Texto,           ///< mission text `indice`
        Nombrado,        ///< `Peleadores[indice]` at point `punto` plus the offset
        NombradoExacto,  ///< `Peleadores[indice]` exactly at point `punto`; nothing at all when the array is shorter
        Estandar,        ///< `indice` standard fighters, each drawn from all of them, at a drawn point (plus the
                         ///< offset) with another drawn point's rotation
        Oleada,          ///< `PeleadoresEstandar` 0 to 4 at point `punto`
        Gefe,            ///< the boss at point `punto`
        Puerta,          ///< door `indice` becomes breakable
        Abrir,           ///< "Abrir" to the object named `nombre`, or to `entrada` when it names none
        BuscarBrujula,   ///< finds the compass by its tag
        AvisarBrujula,   ///< the compass looks for its new targets
    };
    Tipo tipo;
    std::size_t indice = 0;
    std::size_t punto = 0;
    std::string_view nombre{};
};

namespace accion {
constexpr Accion texto(std::size_t i) { return {Accion::Tipo::Texto, i}; }
constexpr Accion nombrado(std::size_t i, std::size_t punto) { return {Accion::Tipo::Nombrado, i, punto}; }
constexpr Accion nombradoExacto(std::size_t i, std::size_t punto) { return {Accion::Tipo::NombradoExacto, i, punto}; }
constexpr Accion estandar(std::size_t veces) { return {Accion::Tipo::Estandar, veces}; }
constexpr Accion oleada(std::size_t punto) { return {Accion::Tipo::Oleada, 0, punto}; }
constexpr Accion gefe(std::size_t punto) { return {Accion::Tipo::Gefe, 0, punto}; }
constexpr Accion puerta(std::size_t i) { return {Accion::Tipo::Puerta, i}; }
constexpr Accion abrir(std::string_view nombre = {}) { return {Accion::Tipo::Abrir, 0, 0, nombre}; }
constexpr Accion buscarBrujula() { return {Accion::Tipo::BuscarBrujula}; }
constexpr Accion avisarBrujula() { return {Accion::Tipo::AvisarBrujula}; }
}  // namespace accion

/// The actions that run when the report count reaches `numero`.
struct PasoDeCadena {
    std::int32_t numero = 0;
    std::vector<Accion> acciones;
};

/// A level's whole chain: what runs at creation, then its numbered steps in ascending order.
struct Cadena {
    std::vector<Accion> inicio;
    std::vector<PasoDeCadena> pasos;
};

class CadenaDeMisiones : public engine::Component {
public:
    engine::Ref<engine::Transform> Misiones;                  ///< the mission text; receives "Escribir"
    std::vector<std::string> misiones;                        ///< mission texts in chain order
    std::vector<engine::TemplateRef> Peleadores;              ///< named fighters, used by index
    std::vector<engine::TemplateRef> PeleadoresEstandar;      ///< standard fighters
    engine::TemplateRef PeleadorGefe;                         ///< the boss
    std::vector<engine::Ref<engine::Transform>> SpanwPoints;  ///< spawn points
    engine::Ref<engine::Transform> brujula;                   ///< the compass (level 1 only)
    std::int32_t mision = 0;                                  ///< reports received
    std::vector<engine::Ref<engine::Transform>> Puertas;      ///< breakable doors (ObjetoDestruible); not level 1
    engine::Ref<engine::Transform> entrada;                   ///< the level's exit (an "Abrir" handler); not level 1

    /// This level's chain, as its script declares it.
    virtual const Cadena& cadena() const = 0;

protected:
    /// The table of a level script: the fields every one declares, in their order, then
    /// `Puertas` and `entrada` where the level has them (all but level 1), then the report.
    template <class T>
    static void bindCadena(engine::Binding<T>& b, bool conPuertas) {
        b.field("Misiones", &CadenaDeMisiones::Misiones)
            .field("misiones", &CadenaDeMisiones::misiones)
            .field("Peleadores", &CadenaDeMisiones::Peleadores)
            .field("PeleadoresEstandar", &CadenaDeMisiones::PeleadoresEstandar)
            .field("PeleadorGefe", &CadenaDeMisiones::PeleadorGefe)
            .field("SpanwPoints", &CadenaDeMisiones::SpanwPoints)
            .field("brujula", &CadenaDeMisiones::brujula)
            .field("mision", &CadenaDeMisiones::mision);
        if (conPuertas) b.field("Puertas", &CadenaDeMisiones::Puertas).field("entrada", &CadenaDeMisiones::entrada);
        b.template handler<&CadenaDeMisiones::Findelamision>(msg::Findelamision);
    }

    void start() override { hacer(cadena().inicio); }
    /// Adds the report and runs the step of the new count, if the chain has one.
    void Findelamision();

private:
    void Paso(std::int32_t numero);
    void hacer(const std::vector<Accion>& acciones);
    void hacer(const Accion& a);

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
    /// Door i becomes breakable ("Destruible").
    void puerta(std::size_t i);
    /// One standard fighter: template, position point (plus the offset) and rotation point are
    /// three independent draws.
    void estandar();

    /// The random spawn offset (x, 0, z): x drawn first, then z.
    engine::Vec3 offsetAleatorio();
    void clonar(const engine::TemplateRef& plantilla, engine::Vec3 en, engine::Quat giro);
    /// Spawn point k, or none (with one log line) when the scene lacks it.
    engine::Transform* punto(std::size_t k) const;
};

}  // namespace game
