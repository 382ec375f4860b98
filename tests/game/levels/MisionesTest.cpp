// The level scripts' chains, as tables: which report shows which text, clones which fighters
// where, and opens what. Reports are sent by hand; one test has a real fighter die instead.
#include "LevelWorld.h"

#include "engine/scene/Template.h"
#include "game/levels/MisionAdmin.h"
#include "game/levels/Nivel01.h"
#include "game/levels/Nivel02.h"
#include "game/levels/Nivel03.h"
#include "game/levels/Nivel04.h"
#include "game/opponents/IA_Peleador.h"

#include <cmath>
#include <map>
#include <set>

namespace levels_test {
namespace {

/// Where the five spawn points stand: far enough apart that a clone's point shows from its
/// place, each turned its own way so that a clone's rotation names its point too.
const Vec3 kPuntos[] = {{0, 0, 0}, {30, 0, 0}, {0, 0, 30}, {30, 0, 30}, {-30, 0, 0}};
constexpr float kGiros[] = {0, 30, 60, 90, 120};

// One cloned fighter boiled down to what the tables compare. The fields keep -1 or false when
// nothing matches, so a clone in the wrong place fails a check instead of passing for point 0.
struct Clon {
    std::string plantilla;      ///< the template's name
    int punto = -1;             ///< the spawn point it stands by (within the offset), or -1
    int giro = -1;              ///< the spawn point whose rotation it has, or -1
    bool offsetEntero = false;  ///< its offset from the point is whole numbers within −2…1
};

// The scene that the level scripts share. The constructor builds the floor, the mailboxes and the
// points; nivel() then adds the script, and the test's first frame lets it start. Anything a test
// changes on the script or the scene beforehand belongs between those two.
struct NivelCalle {
    LevelWorld w;
    Buzon* textos = nullptr;
    Buzon* entrada = nullptr;
    Buzon* brujula = nullptr;
    std::vector<engine::Transform*> puntos;
    // Addresses of the fighters already reported by nuevos(). They are only compared, never
    // followed, so a fighter destroyed since does no harm here.
    std::set<const engine::GameObject*> vistos;

    NivelCalle() {
        w.suelo(400);
        textos = &w.buzon("Textos");
        entrada = &w.buzon(std::string(game::objects::Entrada));
        brujula = &w.buzon("Flecha");
        // The compass is known by its tag, not by its name; a test that clears the tag has a scene
        // without one.
        brujula->gameObject().tag = std::string(game::tags::Brujula);
        for (int i = 0; i < 5; ++i) puntos.push_back(&w.objeto("Punto" + std::to_string(i), kPuntos[i], kGiros[i]).transform());
    }

    // Adds the script and fills its lists before the first frame. The texts are "t0", "t1" and so
    // on, so a journal line shows which index the script used. Peleadores gets four templates and
    // PeleadoresEstandar five, which is why the two lists can give different clones for one index.
    template <class N>
    N& nivel(int textosN) {
        N& n = *w.objeto(std::string(game::objects::AdministradorDelNivel)).template addComponent<N>();
        n.Misiones = &textos->transform();
        for (int i = 0; i < textosN; ++i) n.misiones.push_back("t" + std::to_string(i));
        for (const char* p : {"Peleador01", "Peleador02", "Peleador03", "Peleador04"})
            n.Peleadores.push_back(w.templ(std::string("templates/") + p + ".json"));
        for (const char* p : {"Peleador01", "Peleador02", "Peleador03", "Peleador04", "Peleador05"})
            n.PeleadoresEstandar.push_back(w.templ(std::string("templates/") + p + ".json"));
        n.PeleadorGefe = w.templ("templates/Gefe01.json");
        for (engine::Transform* t : puntos) n.SpanwPoints.emplace_back(t);
        return n;
    }

    static bool cerca(float a, float b) { return std::fabs(a - b) < 1e-3f; }

    // Works the clone's origin out from where it stands and how it is turned. Its name must end in
    // the clone suffix, which is cut off to leave the template's name.
    Clon describir(const engine::GameObject& o) const {
        Clon c;
        c.plantilla = o.name.substr(0, o.name.size() - game::objects::CloneSuffix.size());
        const Vec3 p = o.transform().position();
        for (int i = 0; i < 5; ++i) {
            const Vec3 d = p - kPuntos[i];
            // The points are 30 apart and the search reaches 2 each way, so at most one can match.
            // A clone at (29, 0, 28) is (-1, 0, -2) from point 3.
            if (std::fabs(d.x) <= 2 && std::fabs(d.z) <= 2 && cerca(d.y, 0)) {
                c.punto = i;
                // Stricter than the search above: whole numbers up to 1, not 2. A clone at offset
                // 2 is therefore still matched to its point but fails on its offset.
                c.offsetEntero = cerca(d.x, std::round(d.x)) && cerca(d.z, std::round(d.z)) && d.x >= -2 && d.x <= 1 &&
                                 d.z >= -2 && d.z <= 1;
            }
        }
        // The rotation is matched apart from the position, since a clone may stand by one point
        // and be turned like another.
        const float yaw = engine::toEulerDegrees(o.transform().rotation()).y;
        for (int i = 0; i < 5; ++i)
            if (cerca(yaw, kGiros[i])) c.giro = i;
        return c;
    }

    /// The fighters cloned since the last call, in creation order.
    std::vector<Clon> nuevos() {
        std::vector<Clon> out;
        // The insert succeeds only the first time an address is seen, so each call returns just
        // the newcomers. Tests also call it for that effect alone, to set earlier clones aside.
        for (const auto& o : w.scene().objects())
            if (o->compareTag(game::tags::Fighter) && vistos.insert(o.get()).second) out.push_back(describir(*o));
        return out;
    }

    // Sends what a fighter's relay would send. Callers check the journal and the clones right
    // afterwards with no frame between, so the script must act within this call.
    void informe() { engine::send(*w.scene().find(game::objects::AdministradorDelNivel), msg::Findelamision); }
};

class Niveles : public ::testing::Test, public NivelCalle {};

// What one report must cause. A point of -1 leaves place and rotation unchecked, for clones that
// are placed at random.
struct PasoEsperado {
    int informe;
    std::vector<std::string> mensajes;                ///< the journal lines, in order
    std::vector<std::pair<std::string, int>> clones;  ///< template and point, in order; "*" any standard
};

// Sends reports 1 to hasta and compares each with its row. The script must not have had a report
// yet, and clones made at its creation must have been taken with nuevos(), or they are counted
// against report 1.
void comprobarCadena(NivelCalle& t, const std::vector<PasoEsperado>& tabla, int hasta) {
    std::map<int, const PasoEsperado*> porInforme;
    for (const auto& p : tabla) porInforme[p.informe] = &p;
    for (int r = 1; r <= hasta; ++r) {
        t.w.diario.clear();
        t.informe();
        const std::vector<Clon> clones = t.nuevos();
        auto it = porInforme.find(r);
        // A report without a row is a check too: it must write nothing and clone nothing.
        if (it == porInforme.end()) {
            EXPECT_TRUE(t.w.diario.empty()) << "report " << r << " does nothing";
            EXPECT_TRUE(clones.empty()) << "report " << r << " clones nothing";
            continue;
        }
        EXPECT_EQ(t.w.diario, it->second->mensajes) << "report " << r;
        // The loop below indexes both lists together, so a different count ends the walk here. It
        // leaves only this function; the calling test goes on.
        ASSERT_EQ(clones.size(), it->second->clones.size()) << "report " << r;
        for (std::size_t i = 0; i < clones.size(); ++i) {
            const auto& [plantilla, punto] = it->second->clones[i];
            if (plantilla != "*") {
                EXPECT_EQ(clones[i].plantilla, plantilla) << "report " << r << " clone " << i;
            }
            if (punto >= 0) {
                EXPECT_EQ(clones[i].punto, punto) << "report " << r << " clone " << i;
                EXPECT_EQ(clones[i].giro, punto) << "report " << r << " clone " << i;
            }
            EXPECT_TRUE(clones[i].offsetEntero) << "report " << r << " clone " << i << " lies within −2…1 of a point";
        }
    }
}

TEST_F(Niveles, Level1ChainFromCreationToTheOpenExit) {
    game::Nivel01& n = nivel<game::Nivel01>(5);
    w.frame();
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Textos:Escribir t0"}));
    const std::vector<Clon> primero = nuevos();
    ASSERT_EQ(primero.size(), 1u);
    EXPECT_EQ(primero[0].plantilla, "Peleador01");
    EXPECT_EQ(primero[0].punto, 4);
    EXPECT_EQ(primero[0].giro, 4);
    // The opening fighter has no offset, unlike the later ones, which only need to lie within the
    // offset's range.
    EXPECT_EQ(w.scene().find("Peleador01(Clone)")->transform().position(), kPuntos[4]) << "exactly at the point";
    EXPECT_EQ(n.brujula.get(), &brujula->transform());

    std::vector<std::pair<std::string, int>> estandar(11, {"*", -1});
    // The steps add up the fighters sent so far: 1 at the start and 4 at report 1 make 5, 11 more
    // make 16, and the boss makes 17. Going on to 22 shows that later reports set nothing off.
    comprobarCadena(*this,
                    {{1, {"Textos:Escribir t1", "Flecha:BuscarObjetivos"}, {{"Peleador01", 0}, {"Peleador02", 2}, {"Peleador03", 4}, {"Peleador04", 3}}},
                     {5, {"Textos:Escribir t2"}, estandar},
                     {16, {"Textos:Escribir t3"}, {{"Gefe01", 4}}},
                     {17, {"Textos:Escribir t4", "Entrada:Abrir"}, {}}},
                    22);
    EXPECT_EQ(n.mision, 22) << "extra reports only count";
}

TEST_F(Niveles, Level1WithoutACompassRunsItsChainAllTheSame) {
    // Cleared before the first frame, so the script finds no compass when it starts.
    brujula->gameObject().tag.clear();
    nivel<game::Nivel01>(5);
    w.frame();
    w.diario.clear();
    informe();
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Textos:Escribir t1"}));
    EXPECT_EQ(nuevos().size(), 5u);  // the first fighter and the four of report 1
}

// The standard draw: template, position point, offset x then z, rotation point, in that order.
TEST_F(Niveles, Level1StandardFightersDrawTemplatePointOffsetAndRotationIndependently) {
    game::Nivel01& n = nivel<game::Nivel01>(5);
    w.frame();
    for (int r = 0; r < 4; ++r) informe();
    nuevos();
    // A copy of the generator, taken just before the fifth report, so it yields the same numbers
    // as the script's draws without using them up. Any draw added or reordered in the script
    // breaks the match from there on.
    engine::Random replay = w.rt.random;
    informe();
    const std::vector<Clon> clones = nuevos();
    ASSERT_EQ(clones.size(), 11u);
    std::set<std::string> plantillas;
    int otroGiro = 0;
    for (const Clon& c : clones) {
        // The upper end is not drawn: range(0, 5) gives 0 to 4, an index into five templates or
        // points, and range(-2, 2) gives -2 to 1.
        const int r1 = replay.range(0, 5);
        const int r2 = replay.range(0, 5);
        // The two offset values are thrown away but must still be drawn, or the rotation and every
        // later clone would read the wrong numbers.
        replay.range(-2, 2);
        replay.range(-2, 2);
        const int r3 = replay.range(0, 5);
        EXPECT_EQ(c.plantilla, n.PeleadoresEstandar[r1]->root["name"].get<std::string>());
        EXPECT_EQ(c.punto, r2);
        EXPECT_EQ(c.giro, r3);
        EXPECT_TRUE(c.offsetEntero);
        plantillas.insert(c.plantilla);
        otroGiro += c.punto != c.giro;
    }
    EXPECT_GT(otroGiro, 0) << "the rotation is its own draw";
    EXPECT_GE(plantillas.size(), 3u);
}

// Over a few seeded runs every standard template turns up.
TEST(NivelesEstandar, EveryStandardTemplateCanBeDrawn) {
    std::set<std::string> plantillas;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        NivelCalle t;
        // Seeded before the script exists, so each run repeats exactly. Four runs of 11 fighters
        // give 44 draws for the five templates.
        t.w.rt.random.seed(seed);
        t.nivel<game::Nivel01>(5);
        t.w.frame();
        for (int r = 0; r < 4; ++r) t.informe();
        t.nuevos();
        t.informe();
        for (const Clon& c : t.nuevos()) plantillas.insert(c.plantilla);
    }
    EXPECT_EQ(plantillas, (std::set<std::string>{"Peleador01", "Peleador02", "Peleador03", "Peleador04", "Peleador05"}));
}

// One of each standard fighter, in list order, all at the same point.
std::vector<std::pair<std::string, int>> oleada(int punto) {
    return {{"Peleador01", punto}, {"Peleador02", punto}, {"Peleador03", punto}, {"Peleador04", punto}, {"Peleador05", punto}};
}

TEST_F(Niveles, Level2ChainWavesDoorsBossAndExit) {
    game::Nivel02& n = nivel<game::Nivel02>(10);
    // The doors are mailboxes as well, so the journal shows which one was opened and whether
    // before or after the text.
    for (int i = 0; i < 3; ++i) n.Puertas.emplace_back(&w.buzon("Puerta" + std::to_string(i)).transform());
    n.entrada = &entrada->transform();
    w.frame();
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Textos:Escribir t0"}));
    EXPECT_TRUE(nuevos().empty());
    // The steps go by the number of reports, not by who is left: a wave of five comes at 6 and the
    // next step at 10, only four reports later. The text follows the door at 10, 15 and 27 but
    // precedes the exit at 31.
    comprobarCadena(*this,
                    {{2, {"Textos:Escribir t1"}, {}},
                     {6, {"Textos:Escribir t2"}, oleada(0)},
                     {10, {"Puerta0:Destruible", "Textos:Escribir t3"}, oleada(1)},
                     {14, {"Textos:Escribir t4"}, {{"Gefe01", 1}}},
                     {15, {"Puerta1:Destruible", "Textos:Escribir t5"}, oleada(2)},
                     {19, {"Textos:Escribir t6"}, oleada(3)},
                     {23, {"Textos:Escribir t7"}, oleada(2)},
                     {27, {"Puerta2:Destruible", "Textos:Escribir t8"}, oleada(4)},
                     {31, {"Textos:Escribir t9", "Entrada:Abrir"}, {}}},
                    33);
}

TEST_F(Niveles, Level2PresetToFiveSendsTheFirstWaveAtTheFirstReport) {
    game::Nivel02& n = nivel<game::Nivel02>(10);
    // Set before the first frame, so the check also shows that starting up keeps the preset. The
    // first report takes the count from 5 to 6, the wave's step.
    n.mision = 5;
    w.frame();
    nuevos();
    w.diario.clear();
    informe();
    EXPECT_EQ(n.mision, 6);
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Textos:Escribir t2"}));
    EXPECT_EQ(nuevos().size(), 5u);
}

TEST_F(Niveles, Level3OpensItsExitAtTheFifthReport) {
    game::Nivel03& n = nivel<game::Nivel03>(2);
    n.entrada = &entrada->transform();
    w.frame();
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Textos:Escribir t0"}));
    comprobarCadena(*this, {{5, {"Textos:Escribir t1", "Entrada:Abrir"}, {}}}, 7);
}

TEST_F(Niveles, Level4OpensTheGateAtTheThirdReport) {
    nivel<game::Nivel04>(2);
    // The gate is given to the script by no field here; only its name connects them, so it must
    // exist before the gate's report.
    w.buzon(std::string(game::objects::Porton01));
    w.frame();
    comprobarCadena(*this, {{3, {"Textos:Escribir t1", "Porton01:Abrir"}, {}}}, 5);
}

// A real fighter's death reaches the script through its relay, inside the death's own call.
TEST_F(Niveles, ARealFightersDeathReportsThroughItsRelay) {
    game::Nivel01& n = nivel<game::Nivel01>(5);
    w.frame();
    engine::GameObject* primero = w.scene().find("Peleador01(Clone)");
    ASSERT_NE(primero, nullptr);
    auto* relay = primero->getComponent<game::MisionAdmin>();
    ASSERT_NE(relay, nullptr) << "every street fighter carries the relay";
    EXPECT_EQ(relay->AdministradorDelNivel.get(), &n.transform());
    // Sets the first fighter aside, so that the count at the end covers only the four that its
    // death brings.
    nuevos();
    w.diario.clear();
    engine::send(*primero, msg::Dano1, 1000);
    // 100 frames are about 1.7 s, time for the death to run its course. The count of exactly 1
    // afterwards shows that one death reports once.
    w.frame(100);
    EXPECT_EQ(n.mision, 1);
    ASSERT_FALSE(w.diario.empty());
    EXPECT_EQ(w.diario.front(), "Textos:Escribir t1");
    EXPECT_EQ(nuevos().size(), 4u);
}

// A scene short of an element its chain uses loses that action with one line, and goes on.
TEST_F(Niveles, AShortSceneSaysWhatIsMissingAndGoesOn) {
    game::Nivel01& n = nivel<game::Nivel01>(2);
    // Keeps points 0 to 2. The opening fighter needs point 4, and report 1 needs 0, 2, 4 and 3, so
    // two of its four can still be placed.
    n.SpanwPoints.resize(3);
    w.frame();
    EXPECT_TRUE(w.log.contains("no spawn point 4"));
    informe();
    EXPECT_TRUE(w.log.contains("no spawn point 3"));
    EXPECT_EQ(n.mision, 1);
    EXPECT_EQ(nuevos().size(), 2u) << "the fighters at points 0 and 2 still come";
    // Brings the count to 5, the report that shows text 2, while this script has only t0 and t1.
    for (int r = 0; r < 4; ++r) informe();
    EXPECT_TRUE(w.log.contains("no mission text 2 to show"));
}

}  // namespace
}  // namespace levels_test
