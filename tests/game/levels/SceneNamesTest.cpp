// The level's components as scenes and messages know them: every field by its scene name, in
// its declared order, and every handler by its message name with its argument's kind.
#include "engine/core/ComponentType.h"
#include "engine/core/Message.h"
#include "game/GameModule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace levels_test {
namespace {

using engine::ArgKind;

// Compares the component registry that the game module fills with a table of expected names. A row
// of the table becomes a test of its own: the fixture registers the components in a fresh
// registry, and the test looks the type up by name and checks its fields and then its handlers.
// Fields must match as a complete ordered list, while handlers are checked as a subset. Renaming,
// adding or reordering a field of a listed component therefore needs the same change in its row.
struct Nombres {
    const char* type;
    std::vector<std::string> fields;                        ///< all of them, in declared order
    std::vector<std::pair<std::string, ArgKind>> handlers;  ///< at least these
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of Nombres; without
// it a failing case would be printed as raw bytes.
void PrintTo(const Nombres& n, std::ostream* os) { *os << n.type; }

// Fields shared by the four level types. It must be defined above kNombres, whose rows copy it
// during static initialisation, which runs in order of definition within a file.
const std::vector<std::string> kCamposDeNivel = {"Misiones", "misiones", "Peleadores", "PeleadoresEstandar",
                                                 "PeleadorGefe", "SpanwPoints", "brujula", "mision"};
std::vector<std::string> camposDeNivelConPuertas() {
    std::vector<std::string> f = kCamposDeNivel;
    // The two door fields go last because a derived level's own fields are expected after the
    // shared ones.
    f.insert(f.end(), {"Puertas", "entrada"});
    return f;
}

// An empty handler list, as for Recuperador and MasDinero, means that just the fields are checked.
const std::vector<Nombres> kNombres = {
    {"MisionAdmin", {"AdministradorDelNivel"}, {{"Fin", ArgKind::None}}},
    {"Nivel01", kCamposDeNivel, {{"Findelamision", ArgKind::None}}},
    {"Nivel02", camposDeNivelConPuertas(), {{"Findelamision", ArgKind::None}}},
    {"Nivel03", camposDeNivelConPuertas(), {{"Findelamision", ArgKind::None}}},
    {"Nivel04", camposDeNivelConPuertas(), {{"Findelamision", ArgKind::None}}},
    {"Brujula", {"Target", "Targets", "Player", "Distancia", "angulo", "DistanceText"}, {{"BuscarPlayer", ArgKind::None}, {"BuscarObjetivos", ArgKind::None}}},
    {"Porton", {"PuntoA", "PuntoB", "MainTransform", "smooft", "Abierto"}, {{"Abrir", ArgKind::None}}},
    {"Entrar", {"Panel", "entrar", "SceneName"}, {{"Abrir", ArgKind::None}}},
    {"ObjetoDestruible", {"PuertaBuena", "PuertaRota", "Vida", "tiempoDestroy", "Destructible"}, {{"Destruible", ArgKind::None}, {"Dano1", ArgKind::Int}, {"Dano2", ArgKind::Int}}},
    {"SpawnPlayer", {"Players", "x"}, {{"SpanwPlayers", ArgKind::Int}}},
    {"Camara", {"Player", "Smooft"}, {{"SetStart", ArgKind::None}}},
    {"Recuperador", {"vida", "Vida", "poder", "Poder", "desactivado", "col", "rb"}, {}},
    {"MasDinero", {"usuario", "Dinero", "rb", "col", "Usado"}, {}},
    {"DataAdminInGame", {"DGame", "CargarAlInicio", "DineroUI", "Imagen", "SpanwPoint", "paused", "Panel", "pauseButton"}, {{"Load", ArgKind::None}, {"Save", ArgKind::None}, {"ActualizarDinero", ArgKind::None}, {"ActualizarGraficos", ArgKind::Int}, {"RecibirDinero", ArgKind::Int}, {"pausarJuego", ArgKind::None}, {"ChangeScene", ArgKind::Text}, {"PlayerMuerto", ArgKind::None}, {"ActualizarVidas", ArgKind::Int}}},
    {"DinamicText", {"SmooftSpeed", "Palabra", "TM"}, {{"Escribir", ArgKind::Text}}},
    {"InstanciaImagenesDePersonajes", {"ImagenDelJugador"}, {{"instanceImagen", ArgKind::Int}}},
};

class SceneNames : public ::testing::TestWithParam<Nombres> {
protected:
    SceneNames() { game::registerComponents(registry); }
    engine::ComponentRegistry registry;
};

}  // namespace

TEST_P(SceneNames, FieldsInDeclaredOrderAndHandlersByTheirMessageNames) {
    const Nombres& n = GetParam();
    const engine::ComponentType* t = registry.find(n.type);
    // Stops the case here when the type is not registered, since the pointer is used right below.
    ASSERT_NE(t, nullptr) << n.type;
    std::vector<std::string> fields;
    for (const auto& f : t->fields.fields) fields.push_back(f.name);
    // Comparing whole vectors makes an extra, missing, renamed or swapped field fail alike.
    EXPECT_EQ(fields, n.fields);
    for (const auto& [name, kind] : n.handlers) {
        // Handlers are looked up by the interned message, so a name spelled differently in the
        // component yields null and fails here.
        const engine::HandlerSlot* h = t->handler(engine::internMessage(name));
        ASSERT_NE(h, nullptr) << n.type << "." << name;
        // A handler with the right name but another kind of argument fails too, for instance Dano1
        // taking text where Int is listed.
        EXPECT_EQ(h->kind, kind) << n.type << "." << name;
    }
}

// The type name becomes the end of the test's name, so types in the table must be unique and made
// of letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Levels, SceneNames, ::testing::ValuesIn(kNombres),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace levels_test
