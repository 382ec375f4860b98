// Buttons and sliders as a scene file lays them out: a click sends each on-click entry's
// by-name message with its fixed argument to the object the scene names; a drag moves the
// slider's value and reports it. Every case runs at time scale 1 and at time scale 0.
#include "engine/audio/AudioClip.h"
#include "engine/core/Binding.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiModule.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

// The object the buttons talk to; it writes down every message as "Name(argument)".
struct Receptor : Component {
    std::vector<std::string> heard;
    template <class T>
    void note(const char* name, const T& v) {
        // Default stream formatting drops trailing zeros, so 5.0f is written as 5 and 7.5f as 7.5,
        // as the tables expect.
        std::ostringstream s;
        s << name << '(' << v << ')';
        heard.push_back(s.str());
    }
    void RecibirDinero(std::int32_t d) { note("RecibirDinero", d); }
    void Volumen(float v) { note("Volumen", v); }
    // A streamed bool would come out as 1 or 0, so the word is passed instead.
    void Mostrar(bool b) { note("Mostrar", b ? "true" : "false"); }
    void ChangeScene(std::string s) { note("ChangeScene", s); }
    void Empujar(Vec3 p) { note("Empujar", std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," + std::to_string(int(p.z))); }
    void pausarJuego() { heard.push_back("pausarJuego()"); }
    // A message finds its method by the string given here; one with no entry, such as "Nada",
    // reaches no method and is logged.
    static void bind(Binding<Receptor>& b) {
        b.handler<&Receptor::RecibirDinero>("RecibirDinero")
            .handler<&Receptor::Volumen>("Volumen")
            .handler<&Receptor::Mostrar>("Mostrar")
            .handler<&Receptor::ChangeScene>("ChangeScene")
            .handler<&Receptor::Empujar>("Empujar")
            .handler<&Receptor::pausarJuego>("pausarJuego");
    }
};

// One small interface world per test or row: construct it, load the widgets, then press, drag and
// release at canvas points, and read the result from usuario or a widget. Members are destroyed in
// reverse order, so the folder outlives the runtime that reads its files.
class UiScene {
public:
    explicit UiScene(float timeScale) {
        rt.registry.add<Receptor>("Receptor");
        registerUiComponents(rt.registry, rt.assets);
        rt.assets.setRoot(folder.path());
        rt.time.timeScale = timeScale;
    }
    /// Loads a scene of the receiver "Usuario" and `widgets` (JSON objects, comma separated).
    void load(const std::string& widgets) {
        // Usuario is a root, so widgets can name it as plain "Usuario"; the widgets become
        // children of Interfaz, so a full path to one starts with "Interfaz/".
        const auto file = folder.write("scenes/Ui.json", R"({"objects": [
            {"name": "Usuario", "components": [{"type": "Receptor"}]},
            {"name": "Interfaz", "layer": "UI", "children": [)" +
                                                             widgets + "]}]}");
        std::string error;
        ASSERT_TRUE(loadSceneFile(rt.scene(), file, error)) << error;
        rt.run(1);
    }
    // A frame after each, as when events arrive between frames.
    void press(Vec2 at) {
        router.down(rt.scene(), 0, at);
        rt.run(1);
    }
    void drag(Vec2 at) {
        router.move(rt.scene(), 0, at);
        rt.run(1);
    }
    void release(Vec2 at) {
        router.up(rt.scene(), 0, at);
        rt.run(1);
    }
    Receptor& usuario() { return *rt.scene().find("Usuario")->getComponent<Receptor>(); }
    template <class W>
    W& widget(const char* name) { return *rt.scene().find(name)->getComponent<W>(); }

    testing_support::TempFolder folder;
    Runtime rt;
    PointerRouter router;
    LogCapture log;
};

// ---- buttons --------------------------------------------------------------------------

struct ClickCase {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    std::string onClick;  // the entries of the button's on-click list
    std::vector<std::string> heard;
    // Null means the click must write no line at all.
    const char* logged = nullptr;  // a fragment of the one line a bad entry writes
};
// GoogleTest finds this by argument type and prints the case's name in failures; without it the
// struct would be shown as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// Each row's entries are pasted between the brackets of "onClick", so a two-entry list is two
// objects with a comma. A real sent to an int handler is rounded: 2.5 arrives as 3, where cutting
// off would give 2. The last two rows deliver nothing, but log one line containing the given word.
const std::vector<ClickCase> kClicks = {
    {"int", R"({"target": "Usuario", "message": "RecibirDinero", "argument": "int", "intValue": 100})", {"RecibirDinero(100)"}},
    {"real", R"({"target": "Usuario", "message": "Volumen", "argument": "real", "realValue": 0.5})", {"Volumen(0.5)"}},
    {"real_to_int_rounds", R"({"target": "Usuario", "message": "RecibirDinero", "argument": "real", "realValue": 2.5})", {"RecibirDinero(3)"}},
    {"bool", R"({"target": "Usuario", "message": "Mostrar", "argument": "bool", "boolValue": true})", {"Mostrar(true)"}},
    {"text", R"({"target": "Usuario", "message": "ChangeScene", "argument": "text", "textValue": "Menu"})", {"ChangeScene(Menu)"}},
    {"vector", R"({"target": "Usuario", "message": "Empujar", "argument": "vector", "vectorValue": [1, 2, 3]})", {"Empujar(1,2,3)"}},
    {"none", R"({"target": "Usuario", "message": "pausarJuego"})", {"pausarJuego()"}},
    {"list_in_order",
     R"({"target": "Usuario", "message": "pausarJuego"}, {"target": "Usuario", "message": "RecibirDinero", "argument": "int", "intValue": 5})",
     {"pausarJuego()", "RecibirDinero(5)"}},
    {"no_handler", R"({"target": "Usuario", "message": "Nada"})", {}, "Nada"},
    {"unknown_argument_kind", R"({"target": "Usuario", "message": "RecibirDinero", "argument": "entero"})", {}, "entero"},
};

class ButtonClicks : public ::testing::TestWithParam<std::tuple<ClickCase, float>> {};

TEST_P(ButtonClicks, SendTheMessageWithItsArgumentToTheNamedObject) {
    const auto& [c, timeScale] = GetParam();
    UiScene ui(timeScale);
    ui.load(R"({"name": "Boton", "position": [640, 360, 0],
                "components": [{"type": "Button", "size": [200, 100, 0], "onClick": [)" +
            c.onClick + "]}]}");
    // Drops whatever loading wrote, so that the checks below cover the click alone.
    ui.log.clear();
    // The button is centred on (640, 360) and 200 by 100, so it covers x 540 to 740 and y 310 to
    // 410; (650, 370) is inside but off centre.
    ui.press({650, 370});
    EXPECT_TRUE(ui.usuario().heard.empty()) << "a press alone sends nothing";
    ui.release({650, 370});
    EXPECT_EQ(ui.usuario().heard, c.heard);
    if (c.logged) {
        EXPECT_EQ(ui.log.count(c.logged), 1) << "one clear line naming the fault";
    } else {
        EXPECT_TRUE(ui.log.lines().empty()) << ui.log.lines().front();
    }
}

// Ten rows at two time scales make 20 tests; a click must give the same result at 0, where scaled
// time stands still.
INSTANTIATE_TEST_SUITE_P(Table, ButtonClicks, ::testing::Combine(::testing::ValuesIn(kClicks), ::testing::Values(1.0f, 0.0f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 0 ? "_paused" : "_running");
                         });

struct NoClickCase {
    const char* name;
    bool interactable;
    // A click needs both ends on the button: x 900 lies past its right edge at 740, so either
    // point there prevents it.
    Vec2 press, release;
};
void PrintTo(const NoClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonsThatDoNotClick : public ::testing::TestWithParam<NoClickCase> {};

TEST_P(ButtonsThatDoNotClick, SendNothing) {
    const NoClickCase& c = GetParam();
    UiScene ui(1);
    ui.load(std::string(R"({"name": "Boton", "position": [640, 360, 0], "components": [{"type": "Button", "size": [200, 100, 0], "interactable": )") +
            (c.interactable ? "true" : "false") + R"(, "onClick": [{"target": "Usuario", "message": "pausarJuego"}]}]})");
    ui.press(c.press);
    ui.release(c.release);
    EXPECT_TRUE(ui.usuario().heard.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonsThatDoNotClick,
                         ::testing::Values(NoClickCase{"released_off_it", true, {640, 360}, {900, 360}},
                                           NoClickCase{"pressed_off_it", true, {900, 360}, {640, 360}},
                                           NoClickCase{"not_interactable", false, {640, 360}, {640, 360}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Panel has no components, so no bound handler can take SetActive; the message acts on the object
// itself and, unlike an unknown message, logs nothing. The target is a path because load puts the
// widgets under Interfaz.
TEST(ButtonSetActive, ShowsAndHidesTheNamedObject) {
    UiScene ui(0);
    ui.load(R"({"name": "Panel", "components": []},
               {"name": "Boton", "position": [640, 360, 0], "components": [{"type": "Button", "size": [200, 100, 0],
                "onClick": [{"target": "Interfaz/Panel", "message": "SetActive", "argument": "bool", "boolValue": false}]}]})");
    GameObject* panel = ui.rt.scene().find("Panel");
    ASSERT_NE(panel, nullptr);
    ui.press({640, 360});
    ui.release({640, 360});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(ui.log.lines().empty());
}

// ---- sliders --------------------------------------------------------------------------

struct DragCase {
    const char* name;
    bool wholeNumbers;
    Vec2 press;
    std::vector<Vec2> drags;
    float value;                     // the value after the release
    std::vector<std::string> heard;  // what the slider's target heard
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// The bar spans x 480..800 for the values 0..10 and starts at 2.
const std::vector<DragCase> kDrags = {
    {"press_sets", false, {640, 360}, {}, 5, {"Volumen(5)"}},
    {"drag_follows", false, {640, 360}, {{720, 360}}, 7.5f, {"Volumen(5)", "Volumen(7.5)"}},
    {"past_the_right_end", false, {640, 360}, {{1000, 360}}, 10, {"Volumen(5)", "Volumen(10)"}},
    {"past_the_left_end", false, {640, 360}, {{100, 360}}, 0, {"Volumen(5)", "Volumen(0)"}},
    {"off_the_bar_still_drags", false, {640, 360}, {{560, 650}}, 2.5f, {"Volumen(5)", "Volumen(2.5)"}},
    {"whole_numbers_snap", true, {640, 360}, {{700, 360}}, 7, {"Volumen(5)", "Volumen(7)"}},
    {"no_change_no_report", true, {640, 360}, {{642, 360}}, 5, {"Volumen(5)"}},
    {"press_beside_it", false, {640, 500}, {{720, 500}}, 2, {}},
};

class SliderDrags : public ::testing::TestWithParam<std::tuple<DragCase, float>> {};

// The value is the pointer's share of the bar: x 720 gives (720 - 480) / 320 * 10 = 7.5. Points
// past an end are held to 0 or 10, and height no longer counts once a press has landed. With whole
// numbers, 700 gives 6.875, so 7, and 642 gives 5.0625, so 5 again and no second report. The bar
// is 44 high, y 338 to 382, so a press at y 500 misses and the value stays 2.
TEST_P(SliderDrags, ChangeTheValue) {
    const auto& [c, timeScale] = GetParam();
    UiScene ui(timeScale);
    ui.load(std::string(R"({"name": "Deslizador", "position": [640, 360, 0], "components": [{"type": "Slider",
                "size": [320, 44, 0], "minValue": 0, "maxValue": 10, "value": 2, "wholeNumbers": )") +
            (c.wholeNumbers ? "true" : "false") + R"(, "target": "Usuario", "message": "Volumen"}]})");
    ui.press(c.press);
    for (Vec2 d : c.drags) ui.drag(d);
    // The release happens where the pointer last was, so it brings no new value and must add no
    // report.
    ui.release(c.drags.empty() ? c.press : c.drags.back());
    EXPECT_FLOAT_EQ(ui.widget<Slider>("Deslizador").value, c.value);
    EXPECT_EQ(ui.usuario().heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(Table, SliderDrags, ::testing::Combine(::testing::ValuesIn(kDrags), ::testing::Values(1.0f, 0.0f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 0 ? "_paused" : "_running");
                         });

}  // namespace

TEST(ButtonSound, EveryPressIsHeardOnceAlsoWhilePaused) {
    struct Row {
        const char* extra;
        int plays;
    };
    // Silent and not interactable both end in no sound; the bare button must sound without its
    // JSON asking for it.
    const Row rows[] = {{"", 1}, {R"(, "silent": true)", 0}, {R"(, "interactable": false)", 0}};
    for (const Row& r : rows) {
        UiScene ui(0);
        // The UiScene constructor does not register audio, so it is done here, before the load
        // brings in a button that wants a clip.
        registerAudioAssets(ui.rt.assets);
        // The asset root is the temporary folder, so the shipped sound is copied there. Binary
        // mode and the raw stream iterator keep its bytes unchanged, spaces and line ends
        // included.
        std::ifstream shipped(std::string(CALLEJON_SOURCE_ASSETS) + "/sounds/click.wav", std::ios::binary);
        ui.folder.write("sounds/click.wav", std::string(std::istreambuf_iterator<char>(shipped), {}));
        ui.load(std::string(R"({"name": "Boton", "position": [640, 360, 0],
                    "components": [{"type": "Button", "size": [200, 100, 0])") +
                r.extra + "}]}");
        ui.press({650, 370});
        ui.release({650, 370});
        const Button& b = ui.widget<Button>("Boton");
        // Read after press and release together, so a sound on both would show 2. The runtime is
        // new for each row, so counts do not carry over.
        EXPECT_EQ(b.voice().playCount(), r.plays) << r.extra;
        // pressSound is dereferenced only for the row that plays; the other two are not required
        // to hold a clip.
        if (r.plays) {
            EXPECT_FALSE(b.pressSound->bytes.empty()) << "the shipped click";
        }
    }
}
