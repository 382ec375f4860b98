// Which folder the saved files go to: --data-dir first, then CALLEJON_DATA_DIR, then SDL's
// per-user folder for the game.
#include "engine/app/AppDataFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Sets (or unsets) an environment variable for one test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct ChoiceCase {
    const char* name;
    const char* option;  // --data-dir, or nullptr
    const char* env;     // CALLEJON_DATA_DIR, or nullptr
    const char* chosen;  // nullptr: SDL's folder under XDG_DATA_HOME
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class DataFolderChoice : public ::testing::TestWithParam<ChoiceCase> {};

}  // namespace

TEST_P(DataFolderChoice, PicksTheFolder) {
    const ChoiceCase& c = GetParam();
    testing_support::TempFolder home;
    EnvVar xdg("XDG_DATA_HOME", home.path().c_str());  // SDL's folder lands in the test's own
    EnvVar env("CALLEJON_DATA_DIR", c.env);
    AppOptions o;
    if (c.option) o.dataDir = c.option;

    const std::filesystem::path chosen = chooseDataFolder(o);
    if (c.chosen) {
        EXPECT_EQ(chosen, std::filesystem::path(c.chosen));
    } else {
        EXPECT_EQ(chosen.string().rfind(home.path().string(), 0), 0u) << chosen;
        EXPECT_NE(chosen.string().find("Callejon", home.path().string().size()), std::string::npos) << chosen;
        EXPECT_TRUE(std::filesystem::is_directory(chosen)) << "SDL makes its folder";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DataFolderChoice,
                         ::testing::Values(ChoiceCase{"option", "/tmp/callejon-a", nullptr, "/tmp/callejon-a"},
                                           ChoiceCase{"option_beats_env", "/tmp/callejon-a", "/tmp/callejon-b", "/tmp/callejon-a"},
                                           ChoiceCase{"env", nullptr, "/tmp/callejon-b", "/tmp/callejon-b"},
                                           ChoiceCase{"empty_env_is_unset", nullptr, "", nullptr},
                                           ChoiceCase{"neither", nullptr, nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });
