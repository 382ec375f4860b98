// Two runtimes in one process share nothing: each has its own canvas, touch kit, hands,
// sound output, assets (folder, loaders, cache) and component registry, and no test needs to
// reset any.
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/input/KeyboardControls.h"
#include "engine/input/TouchButton.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiModule.h"
#include "support/Speakers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// Builds two complete worlds side by side, acts on one and checks that the other does not notice.
// Each world has its own temporary assets folder, runtime and pointer router, and both hold the
// same button scene but a box of different weight, so a mixed-up folder or cache shows in the
// numbers. The fixture loads the scene in both before each test. The later tests build their own
// worlds, because they change what is registered or let registration end.
struct Caja : Component {
    int Peso = 0;
    static void bind(Binding<Caja>& b) { b.field("Peso", &Caja::Peso); }
};

// No world registers this class by itself; the registry tests add it where they need it.
struct Sobrante : Component {};

// A run button in the top-right corner, and a box whose weight differs between the two
// assets folders.
const char* kMando = R"({"objects": [
  {"name": "Esquina", "components": [{"type": "Anchor", "point": "top-right"}], "children": [
    {"name": "BotonJ", "position": [-100, -100, 0], "components": [{"type": "TouchButton", "button": "J", "radius": 60}]}]}
]})";

std::string caja(int peso) {
    return R"({"name": "Caja", "components": [{"type": "Caja", "Peso": )" + std::to_string(peso) + "}]}";
}

// Only the scene hook is set. With it, loading "Mando" fills the scene from the file written under
// that name in the runtime's own folder.
RuntimeHooks sceneFiles() {
    RuntimeHooks h;
    h.populateScene = populateSceneByName;
    return h;
}

/// One runtime over its own assets folder, set up as a game sets one up.
struct World {
    // The files and the root folder come first, then the registrations. All of it must be done
    // before the first frame, since registering throws once a runtime has started.
    explicit World(int peso) {
        folder.write("scenes/Mando.json", kMando);
        folder.write("templates/Caja.json", caja(peso));
        rt.assets.setRoot(folder.path());
        registerUiComponents(rt.registry, rt.assets);
        registerInputComponents(rt.registry);
        registerTemplateAssets(rt.assets);
        rt.registry.add<Caja>("Caja");
    }
    // Looked up anew on each call and followed without a check, so the scene with the button must
    // be loaded first.
    TouchButton& boton() { return *rt.scene().find("BotonJ")->getComponent<TouchButton>(); }
    // Puts finger 0 down and runs one frame so that the input takes effect. The finger is not
    // lifted, so the button stays held afterwards.
    void press(Vec2 at) {
        router.down(rt.scene(), 0, at);
        rt.run(1);
    }

    // Declared before the runtime, so it is built first and destroyed last: the folder outlives
    // the runtime that reads from it.
    testing_support::TempFolder folder;
    Runtime rt{sceneFiles()};
    PointerRouter router;
};

struct TwoRuntimes : ::testing::Test {
    void SetUp() override {
        // ASSERT in SetUp keeps the test body from running, where a missing button would be
        // followed as a null pointer.
        ASSERT_TRUE(a.rt.loadSceneNow("Mando"));
        ASSERT_TRUE(b.rt.loadSceneNow("Mando"));
    }
    World a{5};
    World b{80};
};

}  // namespace

TEST_F(TwoRuntimes, EachLaysItsWidgetsOnItsOwnCanvas) {
    a.rt.canvas.setScreen(720, 1280);  // one phone turned upright: the canvas grows upwards
    const Vec2 tall = a.rt.canvas.size();
    EXPECT_FLOAT_EQ(tall.x, 1280);
    // The width of 720 pixels maps to 1280 units, so the height of 1280 pixels scales by the same
    // 1280 / 720 to about 2275.6.
    EXPECT_NEAR(tall.y, 1280 * 1280 / 720.0f, 0.01f);
    EXPECT_EQ(b.rt.canvas.size(), Canvas::kReference);
    // The button hangs 100 units in from the top-right corner, so its centre follows the canvas
    // size. On the 1280 by 720 reference that is (1180, 620).
    EXPECT_EQ(a.boton().rect().centre, tall - Vec2(100, 100));
    EXPECT_EQ(b.boton().rect().centre, Vec2(1180, 620)) << "the other canvas kept the reference size";
}

TEST_F(TwoRuntimes, HidingOneTouchKitLeavesTheOtherWorking) {
    a.rt.touchKit.setShown(false);  // a pad in use on one
    EXPECT_FALSE(a.boton().receivesPointer());
    EXPECT_TRUE(b.boton().receivesPointer());
    // The same kind of press is made on both. That it works on the second shows that the first
    // stays unpressed because of its hidden kit.
    b.press(b.boton().rect().centre);
    a.press(a.boton().rect().centre);
    EXPECT_TRUE(b.rt.input.buttonHeld("J"));
    EXPECT_FALSE(a.rt.input.buttonHeld("J")) << "a hidden kit is not pressed";
}

TEST_F(TwoRuntimes, AHandOnOneInputIsNotOnTheOther) {
    // The two get their J by different routes: a finger on the first, the left shift key on the
    // second. Letting go of one must not release the other.
    a.press(a.boton().rect().centre);
    KeyboardControls keys(b.rt);
    keys.keyDown("left shift");
    keys.keyDown("d");
    EXPECT_TRUE(a.rt.input.buttonHeld("J"));
    EXPECT_TRUE(b.rt.input.buttonHeld("J"));
    keys.keyUp("left shift");
    EXPECT_FALSE(b.rt.input.buttonHeld("J")) << "no finger on the second runtime holds it";
    EXPECT_TRUE(a.rt.input.buttonHeld("J"));
    EXPECT_EQ(a.rt.input.axis("Joystick", "Horizontal"), 0);
    // Only shift was released; d is still down and keeps the axis at 1.
    EXPECT_EQ(b.rt.input.axis("Joystick", "Horizontal"), 1);
}

TEST_F(TwoRuntimes, EachPlaysThroughItsOwnSoundOutput) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = "golpe.wav";
    auto* inA = a.rt.scene().createObject("Altavoz").addComponent<AudioSource>();
    auto* inB = b.rt.scene().createObject("Altavoz").addComponent<AudioSource>();
    // Both sources share one clip on purpose: the sound data may be common, while the output
    // belongs to each runtime.
    inA->clip = inB->clip = clip;
    // Set up before the plays so that they are heard, and attached to the second runtime only.
    testing_support::Speakers heardInB{b.rt};
    a.rt.sound.setMuted(true);  // an advert over the first game
    inA->play();
    inB->play();
    EXPECT_EQ(heardInB.played, std::vector<std::string>{"golpe.wav"}) << "one play, the second runtime's";
    EXPECT_FALSE(b.rt.sound.muted());
    // Muting silences the output but does not cancel the play, which the source still counts.
    EXPECT_EQ(inA->playCount(), 1);
}

TEST_F(TwoRuntimes, EachReadsItsOwnAssetsFolderIntoItsOwnCache) {
    std::string error;
    auto fromA = a.rt.assets.load<Template>("template", "templates/Caja.json", error);
    ASSERT_TRUE(fromA) << error;
    auto fromB = b.rt.assets.load<Template>("template", "templates/Caja.json", error);
    ASSERT_TRUE(fromB) << error;
    // The same path gives two separate objects, so neither runtime answered from the other's
    // cache.
    EXPECT_NE(fromA, fromB);
    // The weights 5 and 80 come from the two folders' files, which shows that each template was
    // also read from its own folder.
    EXPECT_EQ(instantiate(a.rt.scene(), *fromA).getComponent<Caja>()->Peso, 5);
    EXPECT_EQ(instantiate(b.rt.scene(), *fromB).getComponent<Caja>()->Peso, 80);

    // Written after both runtimes were set up: a file is looked for when it is first asked for.
    a.folder.write("templates/Solo.json", caja(1));
    EXPECT_TRUE(a.rt.assets.load("template", "templates/Solo.json", error)) << error;
    EXPECT_FALSE(b.rt.assets.load("template", "templates/Solo.json", error)) << "only the first folder has it";
}

TEST(TwoRuntimesRegistries, AClassRegisteredInOneIsUnknownToTheOther) {
    World a{1};
    World b{2};
    a.rt.registry.add<Sobrante>("Sobrante");
    a.folder.write("templates/Sobra.json", R"({"name": "S", "components": [{"type": "Sobrante"}]})");
    b.folder.write("templates/Sobra.json", R"({"name": "S", "components": [{"type": "Sobrante"}]})");
    std::string error;
    EXPECT_TRUE(a.rt.assets.load("template", "templates/Sobra.json", error)) << error;
    EXPECT_FALSE(b.rt.assets.load("template", "templates/Sobra.json", error));
    // The second folder holds the same file, so the message has to name the unknown class; a load
    // that failed for another reason would not pass.
    EXPECT_NE(error.find("unknown component Sobrante"), std::string::npos) << error;
}

TEST(TwoRuntimesRegistries, RegistrationEndsWhenARuntimeStarts) {
    World a{1};
    // One frame is enough to end registration, for components and for asset loaders alike.
    a.rt.run(1);
    EXPECT_TRUE(a.rt.registry.frozen());
    EXPECT_THROW(a.rt.registry.add<Sobrante>("Sobrante"), std::logic_error);
    // The refused class must not have been entered before the throw.
    EXPECT_EQ(a.rt.registry.find("Sobrante"), nullptr);
    EXPECT_THROW(registerTemplateAssets(a.rt.assets), std::logic_error);

    World b{2};  // the next runtime still registers freely
    EXPECT_NO_THROW(b.rt.registry.add<Sobrante>("Sobrante"));
    // The name given on the line above binds the class for the whole process, although the
    // registries are separate. Other tests that register this class must therefore use the same
    // name.
    EXPECT_THROW(b.rt.registry.add<Sobrante>("Resto"), std::logic_error) << "one name per class, across registries";
}

TEST(TwoRuntimesRegistries, AssetsOfNoRuntimeReadNoTemplateAndSaySo) {
    testing_support::TempFolder folder;
    folder.write("templates/Caja.json", caja(3));
    Assets loose;  // a tool's cache: no runtime to check a template in
    loose.setRoot(folder.path());
    registerTemplateAssets(loose);
    std::string error;
    EXPECT_FALSE(loose.load("template", "templates/Caja.json", error));
    // The file exists and the loader is registered, so the text must give the missing runtime as
    // the cause, after the path.
    EXPECT_EQ(error, "templates/Caja.json: templates are checked by a runtime, and these assets belong to none");
}
