// The shipped-content check of level scenes, on small level files written in a fresh folder:
// a sound level passes, and each kind of shortfall is named.
#include "game/levels/LevelWorld.h"

#include "engine/scene/SceneLoader.h"
#include "game/RevisionDeNiveles.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace levels_test {
namespace {

using nlohmann::json;

// Builds level scenes as JSON in memory, breaks them in one chosen way, and compares the level
// check's message with the exact text expected. Builder functions return a complete passing level,
// and small helpers then edit or remove an object by name. The fixture writes the result to disk,
// because the check takes a file, and turns its verdict into a string that is empty on a pass.
// Objects refer to each other by name, so a name used in a builder is also relied on by the tests
// that edit it. The last test instead registers a check of its own and runs the check of all
// scenes.
json objeto(const std::string& name, json components = json::array(), Vec3 at = {0, 0, 0}) {
    return {{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", std::move(components)}};
}

/// What every level starts with: the data manager and its spawners, the camera rig, the HUD.
void inicio(json& objs) {
    // SpanwPoint and Imagen name the two objects added next, so a rename has to be made in both
    // places.
    objs.push_back(objeto("Usuario", {{{"type", "DataAdminInGame"}, {"CargarAlInicio", true}, {"SpanwPoint", "Salida0"}, {"Imagen", "Retratos"}}}));
    // One template for each of the 3 fighters the check asks for; a list of two is refused.
    objs.push_back(objeto("Salida0", {{{"type", "SpawnPlayer"},
                                       {"Players", {"templates/Jugador01.json", "templates/Jugador02.json", "templates/Jugador03.json"}}}}));
    objs.push_back(objeto("Retratos", {{{"type", "InstanciaImagenesDePersonajes"},
                                        {"ImagenDelJugador", {"templates/Retrato01.json", "templates/Retrato02.json", "templates/Retrato03.json"}}}}));
    objs.push_back(objeto("Camara", {{{"type", "Camara"}, {"Smooft", 0.1}}}));
    // These are bare names with no components, which is enough for the levels built here to pass.
    for (const char* n : {"MedidorDeSalud", "MedidorDeGolpeEspecial", "ContadorDeVidas"}) objs.push_back(objeto(n));
}

/// The smallest sound level 3: a data manager, the text, an exit, and five placed fighters.
json nivel3() {
    json objs = json::array();
    inicio(objs);
    objs.push_back(objeto("Textos", {{{"type", "Label"}}, {{"type", "DinamicText"}, {"TM", "Textos"}}}));
    objs.push_back(objeto("Salida", {{{"type", "Entrar"}, {"SceneName", "Calle"}}}));
    // Misiones and misiones are two fields that differ only in the case of the first letter: one
    // names the object carrying DinamicText, the other holds the list of texts. The exit is given
    // through entrada, so its object may have another name, unlike in level 1.
    objs.push_back(objeto("AdministradorDelNivel", {{{"type", "Nivel03"}, {"Misiones", "Textos"}, {"misiones", {"a", "b"}}, {"entrada", "Salida"}}}));
    // P0 to P4 stand at x 0, 3, 6, 9 and 12. The chain's last report is 5 and these five supply
    // it, so taking one away leaves the level short.
    for (int i = 0; i < 5; ++i)
        objs.push_back({{"template", "templates/Peleador01.json"}, {"name", "P" + std::to_string(i)}, {"position", {3.0 * i, 0, 10}}});
    return {{"objects", objs}};
}

/// A sound level 1: the five points, the named and standard fighters, the boss, the compass
/// and the exit named "Entrada"; only the first fighter is cloned at creation.
json nivel1() {
    json objs = json::array();
    inicio(objs);
    objs.push_back(objeto("Textos", {{{"type", "Label"}}, {{"type", "DinamicText"}, {"TM", "Textos"}}}));
    objs.push_back(objeto("Entrada", {{{"type", "Entrar"}, {"SceneName", "Calle"}}}));
    json flecha = objeto("Flecha", {{{"type", "Brujula"}}});
    // The chain looks this object up by tag, not by name; the name only serves the test that
    // removes it.
    flecha["tag"] = "Brujula";
    objs.push_back(flecha);
    json puntos = json::array();
    for (int i = 0; i < 5; ++i) {
        objs.push_back(objeto("Punto" + std::to_string(i), json::array(), {10.0f * i, 0, 0}));
        puntos.push_back("Punto" + std::to_string(i));
    }
    // The list is copied into both Peleadores and PeleadoresEstandar, so a test can shorten or
    // extend one and leave the other as it was.
    const json p = {"templates/Peleador01.json", "templates/Peleador02.json", "templates/Peleador03.json", "templates/Peleador04.json"};
    objs.push_back(objeto("AdministradorDelNivel",
                          {{{"type", "Nivel01"}, {"Misiones", "Textos"}, {"misiones", {"a", "b", "c", "d", "e"}}, {"Peleadores", p}, {"PeleadoresEstandar", p}, {"PeleadorGefe", "templates/Gefe01.json"}, {"SpanwPoints", puntos}}}));
    return {{"objects", objs}};
}

// Returns a reference into the scene, so what a caller assigns or erases changes the level itself.
// It searches top-level objects only, not children, and the reference must not be kept across a
// change to the objects array.
json& componente(json& scene, const std::string& objeto, const std::string& tipo) {
    for (json& o : scene["objects"])
        if (o.value("name", "") == objeto)
            for (json& c : o["components"])
                if (c["type"] == tipo) return c;
    // Throwing makes a misspelt name fail the test at once, where a silent miss would leave the
    // level unbroken.
    throw std::runtime_error("no " + tipo + " on " + objeto);
}

// Removes the first top-level object of that name, and does nothing if there is none.
void quitar(json& scene, const std::string& objeto) {
    json& objs = scene["objects"];
    for (auto it = objs.begin(); it != objs.end(); ++it)
        if (it->value("name", "") == objeto) {
            // Erasing invalidates the loop's iterator, so the function has to return here.
            objs.erase(it);
            return;
        }
}

class Revision : public ::testing::Test {
protected:
    LevelWorld w;
    testing_support::TempFolder folder;

    /// Empty when the level passes, else the check's message.
    std::string revisar(const json& scene) {
        // The fixed file name is why the level messages start with "Nivel.json:". A second call in
        // the same test overwrites the first file.
        const auto file = folder.write("Nivel.json", scene.dump(2));
        std::string error;
        return game::revisarNivel(w.rt, file, error) ? std::string() : error;
    }
};

// The baseline for the tests below: they change one of these levels, so a message there can be put
// down to the change only while both pass unchanged.
TEST_F(Revision, SoundLevelsPass) {
    EXPECT_EQ(revisar(nivel3()), "");
    EXPECT_EQ(revisar(nivel1()), "");
}

TEST_F(Revision, Level3WithTooFewPlacedRelaysCannotReachItsLastReport) {
    json s = nivel3();
    quitar(s, "P4");
    EXPECT_EQ(revisar(s),
              "Nivel.json: the 4 relays placed and those its chain clones before report 5 give 4 reports; the chain's last report is 5");
    // This brings the number of fighters back to five, but the hidden one adds no report: 4 of the
    // 5 needed.
    s["objects"].push_back({{"template", "templates/Peleador02.json"}, {"name", "Otro"}, {"active", false}});
    EXPECT_NE(revisar(s), "") << "a hidden fighter reports nothing";
}

// A fighter held back for an entrance reports once an ambush of the scene shows it, itself
// or through a hidden parent; one that nothing shows still counts for nothing.
TEST_F(Revision, AHiddenFighterCountsWhenAnAmbushShowsIt) {
    // Exactly one of the two objects is hidden in each case: the group when parentHidden is true,
    // the fighter inside it when false. The third case shows a group that was already visible, so
    // the fighter's own flag still keeps it out of the count.
    const struct {
        const char* name;
        bool parentHidden;
        const char* shown;
        bool passes;
    } cases[] = {
        {"shown itself", false, "Otro", true},
        {"shown through its parent", true, "Grupo", true},
        {"parent shown, itself still hidden", false, "Grupo", false},
        {"nothing shown", false, nullptr, false},
    };
    for (const auto& c : cases) {
        json s = nivel3();
        quitar(s, "P4");
        json otro = {{"template", "templates/Peleador02.json"}, {"name", "Otro"}, {"active", c.parentHidden}};
        json grupo = objeto("Grupo");
        grupo["active"] = !c.parentHidden;
        grupo["children"] = json::array({otro});
        s["objects"].push_back(grupo);
        // A child is addressed by its path, "Grupo/Otro", and a null shown gives an empty list.
        // Comparing with a std::string compares the text and not the two pointers.
        json emboscada = objeto("Emboscada", {{{"type", "Emboscada"}, {"Segundos", 5}, {"Aparecen", c.shown ? json::array({c.shown == std::string("Otro") ? "Grupo/Otro" : "Grupo"}) : json::array()}}});
        s["objects"].push_back(emboscada);
        EXPECT_EQ(revisar(s) == "", c.passes) << c.name << ": " << revisar(s);
    }
}

TEST_F(Revision, Level1ReachesItsBossOnlyWhenEveryStandardFighterReports) {
    json s = nivel1();
    // The four original entries stay and this fifth one alone turns a passing level into one that
    // stops at 5 reports of 17. The message counts 0 placed relays because this level places no
    // fighters in the scene.
    componente(s, "AdministradorDelNivel", "Nivel01")["PeleadoresEstandar"].push_back("templates/TrainingTarget.json");
    EXPECT_EQ(revisar(s),
              "Nivel.json: the 0 relays placed and those its chain clones before report 16 give 5 reports; the chain's last report is 17");
}

// One way to break a level. romper is a plain function pointer, so the lambdas in the table cannot
// capture anything.
struct CasoFalta {
    const char* que;
    void (*romper)(json&);
    const char* mensaje;
};

// Each row breaks one thing, so that a single message is expected, and compares its whole text.
// Erasing index 4 of five texts, for example, must give "holds 4 usable elements; its chain uses
// 5".
TEST_F(Revision, EachShortfallIsNamed) {
    const CasoFalta casos[] = {
        {"texts", [](json& s) { componente(s, "AdministradorDelNivel", "Nivel01")["misiones"].erase(4); },
         "Nivel.json: misiones holds 4 usable elements; its chain uses 5"},
        {"points", [](json& s) { componente(s, "AdministradorDelNivel", "Nivel01")["SpanwPoints"].erase(4); },
         "Nivel.json: SpanwPoints holds 4 usable elements; its chain uses 5"},
        {"named", [](json& s) { componente(s, "AdministradorDelNivel", "Nivel01")["Peleadores"].erase(3); },
         "Nivel.json: Peleadores holds 3 usable elements; its chain uses 4"},
        {"boss", [](json& s) { componente(s, "AdministradorDelNivel", "Nivel01").erase("PeleadorGefe"); },
         "Nivel.json: PeleadorGefe is empty; its chain sends the boss"},
        {"exit", [](json& s) { quitar(s, "Entrada"); }, "Nivel.json: no object named 'Entrada', which its chain looks up"},
        {"compass", [](json& s) { quitar(s, "Flecha"); }, "Nivel.json: no object tagged 'Brujula', which its chain looks up"},
        {"usuario", [](json& s) { quitar(s, "Usuario"); }, "Nivel.json: no object named 'Usuario' with DataAdminInGame"},
        {"set-up", [](json& s) { componente(s, "Usuario", "DataAdminInGame")["CargarAlInicio"] = false; },
         "Nivel.json: its DataAdminInGame does not set the level up (CargarAlInicio)"},
        {"fighters", [](json& s) { componente(s, "Salida0", "SpawnPlayer")["Players"].erase(2); },
         "Nivel.json: SpanwPoint is not a SpawnPlayer with a template for each of the 3 fighters"},
        {"portraits", [](json& s) { componente(s, "Usuario", "DataAdminInGame").erase("Imagen"); },
         "Nivel.json: Imagen is not a portrait spawner with a portrait for each of the 3 fighters"},
        {"rig", [](json& s) { quitar(s, "Camara"); }, "Nivel.json: no camera rig: an object named 'Camara' with Camara"},
        {"hud", [](json& s) { quitar(s, "ContadorDeVidas"); }, "Nivel.json: no object named 'ContadorDeVidas' for the fighter's HUD"},
        {"text object", [](json& s) { componente(s, "AdministradorDelNivel", "Nivel01").erase("Misiones"); },
         "Nivel.json: Misiones is not an object with DinamicText"},
        {"next scene", [](json& s) { componente(s, "Entrada", "Entrar")["SceneName"] = "NoHay"; },
         "Nivel.json: the exit 'Entrada' leads to 'NoHay', which is no scene"},
        {"script", [](json& s) { quitar(s, "AdministradorDelNivel"); }, "Nivel.json: no object named 'AdministradorDelNivel'"},
    };
    for (const CasoFalta& c : casos) {
        // A fresh level for each row keeps one row's damage out of the next.
        json s = nivel1();
        c.romper(s);
        EXPECT_EQ(revisar(s), c.mensaje) << c.que;
    }
}

TEST_F(Revision, Level2CountsFromItsPresetReportAndNeedsItsDoors) {
    json objs = json::array();
    inicio(objs);
    objs.push_back(objeto("Textos", {{{"type", "Label"}}, {{"type", "DinamicText"}, {"TM", "Textos"}}}));
    objs.push_back(objeto("Salida", {{{"type", "Entrar"}, {"SceneName", "Calle"}}}));
    json puntos = json::array(), puertas = json::array();
    for (int i = 0; i < 5; ++i) {
        objs.push_back(objeto("Punto" + std::to_string(i), json::array(), {10.0f * i, 0, 0}));
        puntos.push_back("Punto" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        objs.push_back(objeto("Puerta" + std::to_string(i), {{{"type", "ObjetoDestruible"}, {"Vida", 30}}}));
        puertas.push_back("Puerta" + std::to_string(i));
    }
    const json e = {"templates/Peleador01.json", "templates/Peleador02.json", "templates/Peleador03.json", "templates/Peleador04.json",
                    "templates/Peleador05.json"};
    json textos = json::array();
    for (int i = 0; i < 10; ++i) textos.push_back("t" + std::to_string(i));
    objs.push_back(objeto("AdministradorDelNivel",
                          {{{"type", "Nivel02"}, {"Misiones", "Textos"}, {"misiones", textos}, {"PeleadoresEstandar", e}, {"PeleadorGefe", "templates/Gefe01.json"}, {"SpanwPoints", puntos}, {"mision", 5}, {"Puertas", puertas}, {"entrada", "Salida"}}}));
    // The only fighter placed in the scene, so the count's starting value decides whether its
    // single report is enough.
    objs.push_back({{"template", "templates/Peleador01.json"}, {"name", "Solo"}, {"position", {0, 0, 20}}});
    json s = {{"objects", objs}};
    EXPECT_EQ(revisar(s), "") << "preset to 5, one placed fighter brings the first wave";
    // Counting from 0, the lone fighter gives report 1 and nothing follows it, far short of 31.
    componente(s, "AdministradorDelNivel", "Nivel02")["mision"] = 0;
    EXPECT_EQ(revisar(s),
              "Nivel.json: the 1 relays placed and those its chain clones before report 2 give 1 reports; the chain's last report is 31");
    // The preset is put back first, so the door is the only thing wrong in the next check.
    componente(s, "AdministradorDelNivel", "Nivel02")["mision"] = 5;
    // Once the type is changed, the component can only be found as "Porton", which is why the next
    // line looks it up by the new type. The message counts doors from 0, so Puerta2, the third, is
    // element 2.
    componente(s, "Puerta2", "ObjetoDestruible")["type"] = "Porton";
    componente(s, "Puerta2", "Porton").erase("Vida");
    EXPECT_EQ(revisar(s), "Nivel.json: Puertas element 2 has no ObjetoDestruible");
}

// `callejon --check-scenes` runs the content checks after the files: a failing one fails it.
TEST_F(Revision, TheSceneCheckRunsTheContentChecks) {
    std::string error;
    // The scenes must pass before the probe is added; otherwise the refusal below could come from
    // something else.
    ASSERT_TRUE(engine::checkAllScenes(w.rt, error)) << error;
    // The probe refuses whatever the scenes hold: it fills the error string and returns false.
    engine::setContentCheck(w.rt, "zz probe", [](engine::Runtime&, std::string& e) {
        e = "probe: refused";
        return false;
    });
    EXPECT_FALSE(engine::checkAllScenes(w.rt, error));
    // The probe's text must come back unchanged, with no file name put in front.
    EXPECT_EQ(error, "probe: refused");
}

}  // namespace
}  // namespace levels_test
