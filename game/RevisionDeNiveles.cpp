/*
 * Loads a level scene without playing it and works out whether its mission chain could run to the
 * end. The chain declared by the level's script is first boiled down to a Necesidades: how long
 * each array must be, which objects are looked up and what each step clones. Revision then holds
 * the scene against that summary, stopping at the first mismatch, and finishes by simulating the
 * count of relay reports step by step. The summary must be read before the other checks, which
 * depend on it and on its pointer to the script inside the loaded scene.
 */
#include "game/RevisionDeNiveles.h"

#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/Names.h"
#include "game/levels/Camara.h"
#include "game/levels/Emboscada.h"
#include "game/levels/Entrar.h"
#include "game/levels/MisionAdmin.h"
#include "game/levels/Nivel01.h"
#include "game/levels/Nivel02.h"
#include "game/levels/Nivel03.h"
#include "game/levels/Nivel04.h"
#include "game/levels/ObjetoDestruible.h"
#include "game/levels/Porton.h"
#include "game/levels/SpawnPlayer.h"
#include "game/menus/InstanciaImagenesDePersonajes.h"
#include "game/menus/DinamicText.h"
#include "game/progress/DataAdminInGame.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game {

namespace fs = std::filesystem;

namespace {

/// The fighters the menu offers, ids 0 to 2: every level must be able to start with each.
constexpr std::size_t kLuchadores = 3;

/// Clones made by one step of a chain: `veces` clones, each of any one of `opciones`.
struct Clones {
    // A null entry stands for a fighter the script lacks and counts as carrying no relay.
    std::vector<engine::TemplateRef> opciones;
    int veces = 1;
};

/// One numbered step of a chain and what it clones; number 0 is the creation step.
struct PasoClonado {
    int numero = 0;
    std::vector<Clones> clones;
};

/// What a level's chain needs of its scene, read from the chain its script declares.
struct Necesidades {
    // Stays 0 until a level script has been found.
    int nivel = 0;
    // Points into the loaded scene, so it is good only as long as that scene lives.
    const CadenaDeMisiones* script = nullptr;
    // This and the counts below are lengths, the highest index used plus one, not numbers of uses.
    int textos = 0;
    int puntos = 0;
    int nombrados = 0;
    int estandar = 0;
    int puertas = 0;
    bool todoEstandar = false;  ///< draws from every standard fighter
    bool gefe = false;
    // The chain opens the script's own `entrada` field rather than an object by name.
    bool entrada = false;
    std::vector<std::string> objetos;    ///< looked up by name
    std::vector<std::string> etiquetas;  ///< looked up by tag
    std::vector<PasoClonado> pasos;      ///< in ascending order; the last is the last report
};

// The check of one scene file. It owns the loaded scene and a second one for trial clones, so both
// go when it does; the runtime is only referred to and must outlive it.
class Revision {
public:
    // The scene is named after the file, "Nivel02" for Nivel02.json. Both scenes are made inert
    // before anything is loaded or cloned into them.
    Revision(engine::Runtime& rt, const fs::path& file) : rt_(rt), file_(file), escena_(rt, file.stem().string()), pruebas_(rt, "relay probes") {
        escena_.makeInert();
        pruebas_.makeInert();
    }

    bool revisar(std::string& error);
    int nivel() const { return cadena_.nivel; }

private:
    // Returns false so that a check can set the error and fail in one statement.
    bool falla(std::string& error, const std::string& que) const {
        error = file_.filename().string() + ": " + que;
        return false;
    }
    bool leerCadena(std::string& error);
    bool revisarArrays(std::string& error) const;
    bool revisarInicio(std::string& error) const;
    bool revisarObjetos(std::string& error) const;
    bool revisarSalidas(std::string& error) const;
    bool revisarRelevos(std::string& error);
    bool tieneRelevo(const engine::TemplateRef& t);
    int relevosColocados() const;

    engine::Runtime& rt_;
    fs::path file_;
    engine::Scene escena_;
    engine::Scene pruebas_;  // templates are cloned here to see whether they carry a relay
    // What tieneRelevo found for each template, so that each is cloned once only.
    std::map<const engine::Template*, bool> relevos_;
    Necesidades cadena_;
};

// Takes fewer when the vector is shorter, so a short array is left for revisarArrays to report
// rather than read past its end.
std::vector<engine::TemplateRef> primeros(const std::vector<engine::TemplateRef>& v, std::size_t n) {
    return {v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size()))};
}

// Raises a count so that it covers an index: index 3 makes it at least 4, and a lower index later
// leaves it there.
void sube(int& cuantos, std::size_t indice) { cuantos = std::max(cuantos, static_cast<int>(indice) + 1); }

/// What one action needs of the scene, and what it clones into `paso`.
void anotar(Necesidades& n, const CadenaDeMisiones& s, const Accion& a, PasoClonado& paso) {
    using T = Accion::Tipo;
    switch (a.tipo) {
    case T::Texto: sube(n.textos, a.indice); break;
    case T::Nombrado:
    case T::NombradoExacto:
        sube(n.nombrados, a.indice);
        sube(n.puntos, a.punto);
        // An index past the end gives a null template here; revisarArrays reports the short array
        // before the relays are counted.
        paso.clones.push_back({{a.indice < s.Peleadores.size() ? s.Peleadores[a.indice] : nullptr}, 1});
        break;
    case T::Estandar:
        // Here `indice` is how many to clone, not a position. Each clone may be any of the
        // standard fighters, so the whole array goes in as options.
        n.estandar = std::max(n.estandar, 1);
        n.todoEstandar = true;
        paso.clones.push_back({s.PeleadoresEstandar, static_cast<int>(a.indice)});
        break;
    case T::Oleada:
        n.estandar = std::max(n.estandar, 5);
        sube(n.puntos, a.punto);
        // A wave sends one of each of the first five, so each is its own group: one without a
        // relay does not cost the others theirs.
        for (const auto& t : primeros(s.PeleadoresEstandar, 5)) paso.clones.push_back({{t}, 1});
        break;
    case T::Gefe:
        n.gefe = true;
        sube(n.puntos, a.punto);
        paso.clones.push_back({{s.PeleadorGefe}, 1});
        break;
    case T::Puerta: sube(n.puertas, a.indice); break;
    case T::Abrir:
        // An empty name means the exit set in the script's `entrada` field.
        if (a.nombre.empty()) n.entrada = true;
        else n.objetos.emplace_back(a.nombre);
        break;
    case T::BuscarBrujula: n.etiquetas.emplace_back(tags::Brujula); break;
    case T::AvisarBrujula: break;
    }
}

/// The creation step counts only where it clones: it runs whatever the count.
Necesidades leerNecesidades(int nivel, const CadenaDeMisiones& s) {
    Necesidades n;
    n.nivel = nivel;
    n.script = &s;
    const Cadena& cadena = s.cadena();
    PasoClonado inicio{0, {}};
    for (const Accion& a : cadena.inicio) anotar(n, s, a, inicio);
    // Kept only when it clones, because the last entry of `pasos` is quoted as the chain's last
    // report and a bare 0 would mean nothing there.
    if (!inicio.clones.empty()) n.pasos.push_back(inicio);
    for (const PasoDeCadena& p : cadena.pasos) {
        PasoClonado paso{p.numero, {}};
        for (const Accion& a : p.acciones) anotar(n, s, a, paso);
        // Added even when it clones nothing: its number still says how many reports the chain
        // needs by then.
        n.pasos.push_back(paso);
    }
    return n;
}

// True when the first `n` elements exist and none is empty; later elements are not looked at, and
// `n` of 0 passes.
template <class T>
bool todos(const std::vector<T>& v, std::size_t n) {
    if (v.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!v[i]) return false;
    return true;
}

std::string cuenta(const std::string& campo, std::size_t tiene, int necesita) {
    return campo + " holds " + std::to_string(tiene) + " usable elements; its chain uses " + std::to_string(necesita);
}

}  // namespace

bool Revision::revisar(std::string& error) {
    if (!engine::loadSceneFile(escena_, file_, error)) return false;
    // The order matters. leerCadena fills `cadena_` for the rest, and the relays come last because
    // counting them clones templates from arrays already found whole. The first failure stops the
    // run, so `error` tells of that one alone.
    return leerCadena(error) && revisarInicio(error) && revisarArrays(error) && revisarObjetos(error) && revisarSalidas(error) &&
           revisarRelevos(error);
}

bool Revision::leerCadena(std::string& error) {
    engine::GameObject* admin = escena_.find(objects::AdministradorDelNivel);
    if (!admin) return falla(error, "no object named '" + std::string(objects::AdministradorDelNivel) + "'");
    // The first script found, in order of level, is the one used. Its number is kept for
    // revisarNiveles to compare with the file's name.
    if (auto* s = admin->getComponent<Nivel01>()) cadena_ = leerNecesidades(1, *s);
    else if (auto* s2 = admin->getComponent<Nivel02>()) cadena_ = leerNecesidades(2, *s2);
    else if (auto* s3 = admin->getComponent<Nivel03>()) cadena_ = leerNecesidades(3, *s3);
    else if (auto* s4 = admin->getComponent<Nivel04>()) cadena_ = leerNecesidades(4, *s4);
    else return falla(error, "'" + std::string(objects::AdministradorDelNivel) + "' carries no level script");
    return true;
}

bool Revision::revisarArrays(std::string& error) const {
    const CadenaDeMisiones& s = *cadena_.script;
    const Necesidades& c = cadena_;
    // Counts up to the first gap, since a later element does not make up for an empty one: A, B,
    // empty, D gives 2, and a chain that uses 4 is told so.
    const auto usables = [](const auto& v) {
        std::size_t n = 0;
        while (n < v.size() && v[n]) ++n;
        return n;
    };
    // Only the length matters here; the other arrays must also have no gaps in the part used.
    if (s.misiones.size() < static_cast<std::size_t>(c.textos)) return falla(error, cuenta("misiones", s.misiones.size(), c.textos));
    if (!todos(s.SpanwPoints, c.puntos)) return falla(error, cuenta("SpanwPoints", usables(s.SpanwPoints), c.puntos));
    if (!todos(s.Peleadores, c.nombrados)) return falla(error, cuenta("Peleadores", usables(s.Peleadores), c.nombrados));
    // When the chain draws from the whole array, an empty element anywhere could be drawn, so the
    // length alone is not enough.
    if (!todos(s.PeleadoresEstandar, c.estandar) || (c.todoEstandar && usables(s.PeleadoresEstandar) != s.PeleadoresEstandar.size()))
        return falla(error, cuenta("PeleadoresEstandar", usables(s.PeleadoresEstandar), c.estandar) +
                                (c.todoEstandar ? ", and draws from every element" : ""));
    if (c.gefe && !s.PeleadorGefe) return falla(error, "PeleadorGefe is empty; its chain sends the boss");
    // Asked of every level, even one whose chain shows no text.
    if (!s.Misiones || !s.Misiones->gameObject().getComponent<DinamicText>())
        return falla(error, "Misiones is not an object with DinamicText");
    if (c.puertas > 0) {
        const auto& puertas = s.Puertas;
        // Must come before the loop, which follows the first `puertas` references without testing
        // them.
        if (!todos(puertas, c.puertas)) return falla(error, cuenta("Puertas", usables(puertas), c.puertas));
        for (int i = 0; i < c.puertas; ++i)
            if (!puertas[i]->gameObject().getComponent<ObjetoDestruible>())
                return falla(error, "Puertas element " + std::to_string(i) + " has no ObjetoDestruible");
    }
    return true;
}

// The level start: the data manager spawns the chosen fighter and shows its portrait, for
// any of the fighters the menu offers; the fighter then finds its camera rig and HUD.
bool Revision::revisarInicio(std::string& error) const {
    engine::GameObject* usuario = escena_.find(objects::Usuario);
    const DataAdminInGame* datos = usuario ? usuario->getComponent<DataAdminInGame>() : nullptr;
    if (!datos) return falla(error, "no object named '" + std::string(objects::Usuario) + "' with DataAdminInGame");
    if (!datos->CargarAlInicio) return falla(error, "its DataAdminInGame does not set the level up (CargarAlInicio)");
    // An unset reference gives null here and fails with the same message as an object of the wrong
    // kind.
    const SpawnPlayer* spawner = datos->SpanwPoint ? datos->SpanwPoint->gameObject().getComponent<SpawnPlayer>() : nullptr;
    if (!spawner || !todos(spawner->Players, kLuchadores))
        return falla(error, "SpanwPoint is not a SpawnPlayer with a template for each of the " + std::to_string(kLuchadores) + " fighters");
    const auto* retratos = datos->Imagen ? datos->Imagen->gameObject().getComponent<InstanciaImagenesDePersonajes>() : nullptr;
    if (!retratos || !todos(retratos->ImagenDelJugador, kLuchadores))
        return falla(error, "Imagen is not a portrait spawner with a portrait for each of the " + std::to_string(kLuchadores) + " fighters");
    engine::GameObject* camara = escena_.find(objects::Camara);
    if (!camara || !camara->getComponent<Camara>()) return falla(error, "no camera rig: an object named 'Camara' with Camara");
    // Only their presence is checked, not what they carry.
    for (std::string_view nombre : {objects::MedidorDeSalud, objects::MedidorDeGolpeEspecial, objects::ContadorDeVidas})
        if (!escena_.find(nombre)) return falla(error, "no object named '" + std::string(nombre) + "' for the fighter's HUD");
    return true;
}

bool Revision::revisarObjetos(std::string& error) const {
    // Both lookups come first because the loop below dereferences what find returns.
    for (const std::string& nombre : cadena_.objetos)
        if (!escena_.find(nombre)) return falla(error, "no object named '" + nombre + "', which its chain looks up");
    for (const std::string& etiqueta : cadena_.etiquetas)
        if (!escena_.findWithTag(etiqueta)) return falla(error, "no object tagged '" + etiqueta + "', which its chain looks up");
    // What the chains open by name: the gate "Porton01", otherwise an exit.
    for (const std::string& nombre : cadena_.objetos) {
        const engine::GameObject& o = *escena_.find(nombre);
        const bool porton = nombre == objects::Porton01;
        if (porton ? !o.getComponent<Porton>() : !o.getComponent<Entrar>())
            return falla(error, "'" + nombre + "' has no " + (porton ? "Porton" : "Entrar"));
    }
    // The field may hold either kind, unlike an object opened by name, where the name decides
    // which one is needed.
    if (cadena_.entrada) {
        const auto& entrada = cadena_.script->entrada;
        if (!entrada || (!entrada->gameObject().getComponent<Entrar>() && !entrada->gameObject().getComponent<Porton>()))
            return falla(error, "entrada is not an exit (Entrar) or a gate (Porton)");
    }
    return true;
}

// Every exit leads to a scene that ships.
bool Revision::revisarSalidas(std::string& error) const {
    // Covers the exits found in the scene whether or not the chain opens them. One whose SceneName
    // is "Nivel02" needs scenes/Nivel02.json.
    const fs::path escenas = rt_.assets.resolve("scenes");
    for (const auto& o : escena_.objects())
        for (const Entrar* e : o->getComponents<Entrar>())
            if (!fs::is_regular_file(escenas / (e->SceneName + ".json")))
                return falla(error, "the exit '" + o->name + "' leads to '" + e->SceneName + "', which is no scene");
    return true;
}

// Finds out by cloning the template into the trial scene and looking for MisionAdmin on the object
// that gives. The clones stay out of the checked scene, where they would be counted as placed
// relays.
bool Revision::tieneRelevo(const engine::TemplateRef& t) {
    if (!t) return false;
    // Inserts false as a placeholder; `nuevo` is true only the first time a template is met, so
    // later calls return the stored answer.
    auto [it, nuevo] = relevos_.try_emplace(t.get(), false);
    if (nuevo) it->second = engine::instantiate(pruebas_, *t).getComponent<MisionAdmin>() != nullptr;
    return it->second;
}

// A hidden relay counts when an ambush of the scene shows it (or a parent of it) later.
int Revision::relevosColocados() const {
    std::set<const engine::GameObject*> mostrados;
    for (const auto& o : escena_.objects())
        for (const Emboscada* e : o->getComponents<Emboscada>())
            for (const auto& ref : e->Aparecen)
                if (const engine::GameObject* a = ref.get()) mostrados.insert(a);
    // Walks from the object to the root. Each object switched off on the way must itself be on an
    // ambush's list: a relay under two hidden parents with only one of them listed does not count.
    const auto seMuestra = [&](const engine::GameObject& o) {
        for (const engine::Transform* t = &o.transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf() && !mostrados.contains(&t->gameObject())) return false;
        return true;
    };
    int n = 0;
    for (const auto& o : escena_.objects())
        if (o->getComponent<MisionAdmin>() && (o->activeInHierarchy() || seMuestra(*o))) ++n;
    return n;
}

// Reports arrive one per relay; a step fires when the count equals its number, so a step at
// or below the scene's starting count never runs and clones nothing.
bool Revision::revisarRelevos(std::string& error) {
    // The script's count may start above 0. From 2, a step numbered 5 needs three reports, not
    // five.
    const int inicio = cadena_.script->mision;
    const int colocados = relevosColocados();
    int disponibles = colocados;
    for (const PasoClonado& paso : cadena_.pasos) {
        // Step 0 is let through: it runs at creation whatever the starting count, so its clones
        // are available from the outset.
        if (paso.numero > 0 && paso.numero <= inicio) continue;
        const int necesarios = paso.numero - inicio;
        // Tested before the step's own clones are added, as they exist only once it has fired.
        // Starting at 0 with two relays placed, step 1 passes and clones one more, making three;
        // step 3 then passes, but a step 4 would fail unless step 3 clones another. Nothing is
        // subtracted, because both figures are totals since the start.
        if (disponibles < necesarios)
            return falla(error, "the " + std::to_string(colocados) + " relays placed and those its chain clones before report " +
                                    std::to_string(paso.numero) + " give " + std::to_string(disponibles) +
                                    " reports; the chain's last report is " + std::to_string(cadena_.pasos.back().numero));
        for (const Clones& c : paso.clones) {
            // Relays count only when each option carries one, since the draw could fall on one
            // without. Three clones from five fighters add 3 if all five have a relay and 0 if one
            // lacks it, so the total is the least that can be relied on.
            bool todosConRelevo = !c.opciones.empty();
            for (const auto& t : c.opciones) todosConRelevo = todosConRelevo && tieneRelevo(t);
            if (todosConRelevo) disponibles += c.veces;
        }
    }
    return true;
}

// Does not compare the script's number with the file's name, so a level file may be called
// anything.
bool revisarNivel(engine::Runtime& runtime, const fs::path& file, std::string& error) {
    Revision r(runtime, file);
    return r.revisar(error);
}

bool revisarNiveles(engine::Runtime& runtime, std::string& error) {
    const fs::path escenas = runtime.assets.resolve("scenes");
    for (int n = 1; n <= 4; ++n) {
        const std::string nombre = "Nivel0" + std::to_string(n);
        const fs::path file = escenas / (nombre + ".json");
        // A missing level is passed over, so a folder with none of the four succeeds.
        if (!fs::is_regular_file(file)) continue;
        Revision r(runtime, file);
        if (!r.revisar(error)) return false;
        // revisar accepts whichever level script it finds, so a Nivel02.json carrying the script
        // of level 3 could pass it and is caught only here.
        if (r.nivel() != n) {
            error = file.filename().string() + ": its '" + std::string(objects::AdministradorDelNivel) + "' carries the script Nivel0" +
                    std::to_string(r.nivel()) + ", not " + nombre;
            return false;
        }
    }
    return true;
}

}  // namespace game
