// The command line of `callejon`: what each option sets, and the one line a bad one gives.
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AppOptions;

namespace {

// The name also becomes part of the GoogleTest name, so it must be unique in the table and use
// only letters, digits and underscores.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
    std::string check;  // a summary of the options on success, the error on failure
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

// Writes the options that are set in a fixed order, whatever their order on the command line:
// --frames 30 --seconds 2 gives "seconds=2.00 frames=30". Unset options leave no trace, so
// comparing the whole string also shows that an argument set nothing else listed here.
std::string summary(const AppOptions& o) {
    std::string s;
    // The space goes in front of a part only when something stands before it, so an empty set of
    // options gives an empty string.
    auto add = [&](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
    if (o.headless) add("headless");
    if (o.checkScenes) add("check");
    if (o.gles) add("gles");
    if (o.help) add("help");
    if (!o.scene.empty()) add("scene=" + o.scene);
    // std::to_string writes six decimals and the cut keeps four characters: 5 becomes "5.00", and
    // 1000000 becomes "1000", which is what the longest_run row expects.
    if (o.seconds) add("seconds=" + std::to_string(*o.seconds).substr(0, 4));
    if (o.frames) add("frames=" + std::to_string(*o.frames));
    if (!o.dataDir.empty()) add("data=" + o.dataDir);
    if (!o.screenshot.empty()) add("shot=" + o.screenshot);
    // Tests whether a level was given, not whether it is nonzero, so --quality 0 shows as
    // "quality=0".
    if (o.quality) add("quality=" + std::to_string(*o.quality));
    for (const auto& t : o.taps) add("tap=" + t.object + "@" + std::to_string(t.at).substr(0, 4));
    if (!o.log.empty()) add("log=" + o.log);
    return s;
}

// The rows pin the edges of each check. For --seconds, 1000000 passes and 1000000.5 doesn't; nan
// is refused as not positive, inf as above the maximum, and 1e400, which doesn't fit a double, as
// no number. A following option such as --headless isn't taken as a value, so that value counts as
// missing, while -3 is taken and then refused for its sign. An empty value also counts as missing.
const std::vector<OptionCase> kOptions = {
    {"nothing", {}, true, ""},
    {"headless_run", {"--headless", "--scene", "Calle", "--seconds", "5"}, true, "headless scene=Calle seconds=5.00"},
    {"fraction_of_a_second", {"--seconds", "0.5"}, true, "seconds=0.50"},
    {"frames", {"--frames", "120"}, true, "frames=120"},
    {"data_dir", {"--data-dir", "/tmp/perfil 2"}, true, "data=/tmp/perfil 2"},
    {"screenshot_and_quality", {"--screenshot", "calle.png", "--quality", "0"}, true, "shot=calle.png quality=0"},
    {"top_quality", {"--quality", "5"}, true, "quality=5"},
    {"gles_check_help", {"--gles", "--check-scenes", "--help"}, true, "check gles help"},
    {"short_help", {"-h"}, true, "help"},
    {"later_wins", {"--scene", "Menu", "--scene", "Calle"}, true, "scene=Calle"},
    {"taps_in_order", {"--tap", "Interfaz/Jugar@2.5", "--tap", "Historia/Siguiente@4"}, true, "tap=Interfaz/Jugar@2.50 tap=Historia/Siguiente@4.00"},

    {"unknown", {"--fullscreen"}, false, "unknown option '--fullscreen'"},
    {"bare_word", {"Calle"}, false, "unknown option 'Calle'"},
    {"scene_without_name", {"--scene"}, false, "--scene needs a value"},
    {"value_is_an_option", {"--data-dir", "--headless"}, false, "--data-dir needs a value"},
    {"seconds_not_a_number", {"--seconds", "cinco"}, false, "--seconds takes a positive number, not 'cinco'"},
    {"seconds_zero", {"--seconds", "0"}, false, "--seconds takes a positive number, not '0'"},
    {"seconds_negative", {"--seconds", "-3"}, false, "--seconds takes a positive number, not '-3'"},
    {"seconds_trailing", {"--seconds", "5s"}, false, "--seconds takes a positive number, not '5s'"},
    {"frames_fraction", {"--frames", "1.5"}, false, "--frames takes a positive whole number, not '1.5'"},
    {"frames_zero", {"--frames", "0"}, false, "--frames takes a positive whole number, not '0'"},
    {"quality_too_high", {"--quality", "6"}, false, "--quality takes a level from 0 to 5, not '6'"},
    {"quality_negative", {"--quality", "-1"}, false, "--quality takes a level from 0 to 5, not '-1'"},
    {"quality_word", {"--quality", "alta"}, false, "--quality takes a level from 0 to 5, not 'alta'"},
    {"tap_without_time", {"--tap", "Interfaz/Jugar"}, false, "--tap takes OBJECT/PATH@SECONDS, not 'Interfaz/Jugar'"},
    {"tap_without_object", {"--tap", "@3"}, false, "--tap takes OBJECT/PATH@SECONDS, not '@3'"},
    {"tap_bad_time", {"--tap", "Salir@pronto"}, false, "--tap takes OBJECT/PATH@SECONDS, not 'Salir@pronto'"},
    {"quality_missing", {"--headless", "--quality"}, false, "--quality needs a value"},
    {"longest_run", {"--seconds", "1000000"}, true, "seconds=1000"},

    {"seconds_nan", {"--seconds", "nan"}, false, "--seconds takes a positive number, not 'nan'"},
    {"seconds_minus_nan", {"--seconds", "-nan"}, false, "--seconds takes a positive number, not '-nan'"},
    {"seconds_inf", {"--seconds", "inf"}, false, "--seconds takes at most 1000000 seconds (about 11 days), not 'inf'"},
    {"seconds_infinity", {"--seconds", "infinity"}, false, "--seconds takes at most 1000000 seconds (about 11 days), not 'infinity'"},
    {"seconds_huge", {"--seconds", "1e300"}, false, "--seconds takes at most 1000000 seconds (about 11 days), not '1e300'"},
    {"seconds_beyond_double", {"--seconds", "1e400"}, false, "--seconds takes a positive number, not '1e400'"},
    {"seconds_just_over", {"--seconds", "1000000.5"}, false, "--seconds takes at most 1000000 seconds (about 11 days), not '1000000.5'"},
    {"seconds_empty", {"--seconds", ""}, false, "--seconds needs a value"},
    {"frames_beyond_long", {"--frames", "99999999999999999999"}, false, "--frames takes a positive whole number, not '99999999999999999999'"},
    {"scene_empty", {"--scene", ""}, false, "--scene needs a value"},
    {"data_dir_empty", {"--data-dir", ""}, false, "--data-dir needs a value"},
    {"tap_at_nan", {"--tap", "Salir@nan"}, false, "--tap takes OBJECT/PATH@SECONDS, not 'Salir@nan'"},
    {"tap_at_inf", {"--tap", "Salir@inf"}, false, "--tap takes a moment of at most 1000000 seconds, not 'Salir@inf'"},
    {"log_debug", {"--log", "debug"}, true, "log=debug"},
    {"log_errors", {"--log", "error"}, true, "log=error"},
    {"log_word", {"--log", "mucho"}, false, "--log takes debug, warning or error, not 'mucho'"},
    {"log_missing", {"--log"}, false, "--log needs a value"},
    {"frames_and_seconds", {"--frames", "30", "--seconds", "2"}, true, "seconds=2.00 frames=30"},
};

class Options : public ::testing::TestWithParam<OptionCase> {};

}  // namespace

TEST_P(Options, ParseOrSayWhatIsWrong) {
    const OptionCase& c = GetParam();
    AppOptions o;
    std::string error;
    // Stops here when the outcome is wrong, since neither the summary nor the error text would
    // then be worth comparing.
    ASSERT_EQ(o.parse(c.args, error), c.ok) << error;
    if (c.ok) {
        EXPECT_EQ(summary(o), c.check);
        // Success must leave the error untouched, so a caller can't mistake an old or partial text
        // for a failure.
        EXPECT_TRUE(error.empty());
    } else {
        EXPECT_EQ(error, c.check);
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

// Uses the row's name in place of a running number, so a single case can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Table, Options, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsUsage, NamesEveryOption) {
    const std::string usage = AppOptions::usage();
    // Looks for each option as plain text, so the wording and order of the usage line are free to
    // change as long as the names stay.
    for (const char* o : {"--headless", "--scene", "--seconds", "--frames", "--data-dir", "--screenshot", "--quality", "--gles", "--check-scenes"})
        EXPECT_NE(usage.find(o), std::string::npos) << o;
}

TEST(OptionsUsage, HelpExplainsEveryOptionAndEnvironmentVariable) {
    const std::string help = AppOptions::helpText();
    // The last two entries are phrases and not names: the help must also say how long a run lasts
    // by default and list the exit codes.
    for (const char* o : {"--headless", "--scene", "--seconds", "--frames", "--data-dir", "--screenshot", "--quality", "--gles",
                          "--check-scenes", "--help", "CALLEJON_ASSETS", "CALLEJON_DATA_DIR", "CALLEJON_QUIET_LOG",
                          "until interrupted", "Exit codes"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}

TEST(OptionsUsage, AnOptionGivenTwiceSaysTheLastOneCounts) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> notes;
    };
    // Each repeat adds a note naming the value that counts at that point. Three --frames therefore
    // give two notes, first with '2' and then with '3', and not one note at the end.
    const std::vector<Case> cases = {
        {{"--scene", "Menu", "--scene", "Calle"}, {"--scene is given more than once; the last one, 'Calle', counts"}},
        {{"--frames", "1", "--frames", "2", "--frames", "3"},
         {"--frames is given more than once; the last one, '2', counts", "--frames is given more than once; the last one, '3', counts"}},
        {{"--tap", "A@1", "--tap", "B@2"}, {}},  // presses are meant to repeat
        {{"--scene", "Menu", "--frames", "1"}, {}},
    };
    for (const Case& c : cases) {
        AppOptions o;
        std::string error;
        // A repeated option isn't an error: parsing succeeds and the remarks arrive in notes,
        // apart from the error text.
        ASSERT_TRUE(o.parse(c.args, error)) << error;
        // The first argument labels a failure. front() needs a non-empty list, so a row without
        // arguments can't be added here as it stands.
        EXPECT_EQ(o.notes, c.notes) << c.args.front();
    }
}

TEST(OptionsUsage, HelpNamesTheNewOptionsAndVariables) {
    const std::string help = AppOptions::helpText();
    // --log and CALLEJON_LOG are looked up separately because neither text contains the other.
    for (const char* o : {"--autoplay", "--seed", "--record", "--replay", "--overlay", "--log", "CALLEJON_LOG",
                          "CALLEJON_WINDOW", "CALLEJON_BOT_TRACE"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}
