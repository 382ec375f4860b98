// Scene and template files: what they build, and the one clear message a bad file gives.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Bound but not a component, so a Brain holds it as a nested JSON object. An error inside it names
// both levels: Brain field 'Jugador', then field 'Vida'.
struct Stats {
    std::int32_t Vida = 0;
    float Rango = 0;
    std::vector<float> tiempos;
    static void bind(Binding<Stats>& b) {
        b.field("Vida", &Stats::Vida).field("Rango", &Stats::Rango).field("tiempos", &Stats::tiempos);
    }
};

struct Marker : Component {
    static inline int woken = 0;  // creation steps and ends run, over every scene
    void awake() override { ++woken; }
    void onDestroy() override { ++woken; }
    static void bind(Binding<Marker>&) {}
};

// Has a field for each kind of value these files are tested with: a nested struct, plain values,
// vectors, a colour, references to a transform, a component and an object, and a list of
// templates. The JSON keys are the names given in bind.
struct Brain : Component {
    Stats Jugador;
    bool Arma = false;
    std::string Nombre;
    Vec3 Punto{0};
    Vec4 Color{0};
    Ref<Transform> Target;
    Ref<Marker> Mark;
    Ref<GameObject> Other;
    std::vector<TemplateRef> Items;
    static void bind(Binding<Brain>& b) {
        b.field("Jugador", &Brain::Jugador)
            .field("Arma", &Brain::Arma)
            .field("Nombre", &Brain::Nombre)
            .field("Punto", &Brain::Punto)
            .field("Color", &Brain::Color)
            .field("Target", &Brain::Target)
            .field("Mark", &Brain::Mark)
            .field("Other", &Brain::Other)
            .field("Items", &Brain::Items);
    }
};

struct SceneFiles : ::testing::Test {
    testing_support::TempFolder folder;
    Runtime rt;
    // Component types are registered before any file is read, since a type missing from the
    // registry makes the load fail with "unknown component".
    void SetUp() override {
        rt.registry.add<Brain>("Brain").add<Marker>("Marker");
        rt.assets.setRoot(folder.path());
        registerTemplateAssets(rt.assets);
        componentType<Brain>();
    }
    // Writes text to scenes/Test.json and loads it into a scene of its own that dies on return, so
    // one bad row leaves no objects for the next. The fixed file name is the one the expected
    // messages quote.
    bool load(const std::string& text, std::string& error) {
        const auto file = folder.write("scenes/Test.json", text);
        Scene scene(rt, "Test");
        return loadSceneFile(scene, file, error);
    }
};

// Target and Mark both name the child "Target"; the field's type decides whether the reference
// takes its Transform or its Marker. "." is the object holding the component. Names are looked up
// inside the template, so each clone can point at its own parts.
constexpr const char* kTemplate = R"({
  "name": "Peleador", "tag": "Fighter",
  "components": [ {"type": "Brain", "Target": "Target", "Mark": "Target", "Other": ".",
                   "Jugador": {"Vida": 100, "tiempos": [0.2, 0.3, 0.4]}} ],
  "children": [ {"name": "Target", "components": [{"type": "Marker"}]} ]
})";

}  // namespace

TEST_F(SceneFiles, FieldsOfEveryKindAndReferencesForwardAndInsideTemplates) {
    folder.write("templates/Peleador.json", kTemplate);
    // The player's Target names a grandchild given later in the same object, so the reference can
    // only resolve once the children exist. The second entry replaces only Other: the template's
    // "." gives way to the scene's Jugador, while Vida 100 and the times stay as the template set
    // them.
    folder.write("scenes/Calle.json", R"({"objects": [
      {"name": "Jugador", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Brain", "Arma": true, "Nombre": "Ana", "Punto": [1, 2, 3], "Color": "#ff000080",
                       "Target": "Jugador/Ojos/Centro", "Items": ["templates/Peleador.json"]}],
       "children": [{"name": "Ojos", "layer": "IgnoreRaycast", "children": [{"name": "Centro"}]}]},
      {"template": "templates/Peleador.json", "name": "Peleador 2", "position": [4, 0, 0],
       "set": {"Brain": {"Other": "Jugador"}}}
    ]})");
    Scene& scene = rt.scene();
    std::string error;
    ASSERT_TRUE(loadSceneFile(scene, folder.path() / "scenes/Calle.json", error)) << error;

    GameObject* player = scene.find("Jugador");
    ASSERT_TRUE(player);
    auto* brain = player->getComponent<Brain>();
    EXPECT_TRUE(brain->Arma);
    EXPECT_EQ(brain->Nombre, "Ana");
    // The last two hex digits are the alpha: 0x80 is 128, so a is 128/255, about 0.502.
    EXPECT_FLOAT_EQ(brain->Color.a, 128.0f / 255);
    EXPECT_EQ(brain->Target.get(), &scene.find("Centro")->transform());
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-5);
    ASSERT_EQ(brain->Items.size(), 1u);
    EXPECT_EQ(scene.find("Ojos")->layer, layers::IgnoreRaycast);

    GameObject* enemy = scene.find("Peleador 2");
    ASSERT_TRUE(enemy);
    auto* e = enemy->getComponent<Brain>();
    EXPECT_EQ(e->Jugador.Vida, 100);
    EXPECT_EQ(e->Jugador.tiempos, (std::vector<float>{0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(e->Target->gameObject().transform().parent(), &enemy->transform());
    EXPECT_EQ(e->Other.get(), player) << "the scene's override resolves in the scene";
}

TEST_F(SceneFiles, ACloneIsNamedAfterItsTemplateAndPointsIntoItself) {
    folder.write("templates/Peleador.json", kTemplate);
    std::string error;
    auto t = rt.assets.load<Template>("template", "templates/Peleador.json", error);
    ASSERT_TRUE(t) << error;
    GameObject& a = instantiate(rt.scene(), *t, {1, 0, 0}, Quat{1, 0, 0, 0});
    GameObject& b = instantiate(rt.scene(), *t, {2, 0, 0}, Quat{1, 0, 0, 0});
    EXPECT_EQ(a.name, "Peleador(Clone)");
    // Checked on the second clone: a reference left pointing at the first one or at the template
    // would fail here.
    EXPECT_EQ(b.getComponent<Brain>()->Other.get(), &b);
    EXPECT_EQ(b.getComponent<Brain>()->Mark->transform().parent(), &b.transform());
    // The child is given no position of its own in the template, so it sits at its parent's x of
    // 2.
    EXPECT_FLOAT_EQ(b.getComponent<Brain>()->Target->position().x, 2.0f);
}

TEST_F(SceneFiles, CheckingFilesRunsNoneOfTheirComponents) {
    folder.write("templates/Peleador.json", kTemplate);
    folder.write("scenes/Calle.json", R"({"objects": [{"template": "templates/Peleador.json"}]})");
    // awake and onDestroy both add to this static counter, which outlives scenes and tests. It is
    // set to 0 first, and a check that woke a Marker and tore it down again would leave it at 2 or
    // more.
    Marker::woken = 0;
    std::string error;
    ASSERT_TRUE(rt.assets.load<Template>("template", "templates/Peleador.json", error)) << error;
    ASSERT_TRUE(checkAllScenes(rt, error)) << error;
    EXPECT_EQ(Marker::woken, 0) << "a check builds objects but never starts or ends them";
    instantiate(rt.scene(), *rt.assets.load<Template>("template", "templates/Peleador.json", error));
    // The template has one Marker, on the child, and the clone is still alive, so only one awake
    // has been counted.
    EXPECT_EQ(Marker::woken, 1) << "a real clone wakes";
}

TEST_F(SceneFiles, ABadFileFailsWithOneMessageNamingFileObjectAndField) {
    // This template is reached through a scene, but the expected message names the template's file
    // and object, not the scene's.
    folder.write("templates/Broken.json", R"({"name": "Roto", "components": [{"type": "Nope"}]})");
    struct Row {
        const char* text;
        // A fragment the error must contain; where it stops early, as after "element 0: ", the
        // rest is left open.
        const char* message;
    };
    // Bad values are refused, not converted: 1 is no bool and 2.5 no int. An object is named by
    // its path from the root, so B under A is 'A/B'.
    const Row rows[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/Test.json: object 'A': unknown component Nope"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Brain", "Vidas": 3}]}]})",
         "scenes/Test.json: object 'A': Brain field 'Vidas': Brain has no such field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Brain", "Arma": 1}]}]})",
         "scenes/Test.json: object 'A': Brain field 'Arma': expected bool, got 1"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Brain", "Jugador": {"Vida": 2.5}}]}]})",
         "scenes/Test.json: object 'A': Brain field 'Jugador': field 'Vida': expected int, got 2.5"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Brain", "Target": "A/C"}]}]}]})",
         "scenes/Test.json: object 'A/B': Brain field 'Target': no object at 'A/C'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Brain", "Mark": "A"}]}]})",
         "scenes/Test.json: object 'A': Brain field 'Mark': 'A' has no Marker"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Brain", "Items": ["templates/Nada.json"]}]}]})",
         "scenes/Test.json: object 'A': Brain field 'Items': element 0: "},
        {R"({"objects": [{"template": "templates/Broken.json"}]})",
         "templates/Broken.json: object 'Roto': unknown component Nope"},
        {R"({"objects": [{"name": "A", "layer": "Water"}]})", "scenes/Test.json: object 'A': unknown layer \"Water\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "scenes/Test.json: object 'A': unknown key 'colour'"},
        {R"({"things": []})", "scenes/Test.json: a scene file holds"},
        {R"({"objects": [)", "scenes/Test.json: not valid JSON"},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(load(r.text, error)) << r.text;
        EXPECT_NE(error.find(r.message), std::string::npos) << "got: " << error;
    }
}
