// The options of bot runs, recordings and replays.
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AppOptions;

namespace {

// The name ends up in the GoogleTest name, so it must be unique and hold only letters, digits and
// underscores.
struct PlayCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;  // empty: accepted
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

// The big seed is 2^64 - 1, the largest value of an unsigned 64-bit integer, so a seed must not
// pass through a signed or floating type. The replay conflicts are tried in both orders, with
// --seed before --replay and --autoplay after it: the check can't depend on which comes first.
const std::vector<PlayCase> kCases = {
    {"bot_with_seed", {"--headless", "--autoplay", "--scene", "Nivel01", "--seed", "7"}, ""},
    {"record", {"--autoplay", "--record", "partida.rec"}, ""},
    {"replay", {"--headless", "--replay", "partida.rec"}, ""},
    {"overlay", {"--overlay"}, ""},
    {"fps", {"--fps", "--scene", "Nivel01"}, ""},
    {"big_seed", {"--seed", "18446744073709551615"}, ""},
    {"seed_word", {"--seed", "siete"}, "--seed takes a whole number from 0 up, not 'siete'"},
    {"seed_negative", {"--seed", "-1"}, "--seed takes a whole number from 0 up, not '-1'"},
    {"seed_missing", {"--seed"}, "--seed needs a value"},
    {"record_missing", {"--record"}, "--record needs a value"},
    {"replay_missing", {"--replay", "--headless"}, "--replay needs a value"},
    {"replay_and_bot", {"--replay", "a.rec", "--autoplay"}, "--replay plays a recording as it was: it goes with none of --record, --autoplay, --seed, --tap"},
    {"replay_and_seed", {"--seed", "3", "--replay", "a.rec"}, "--replay plays a recording as it was: it goes with none of --record, --autoplay, --seed, --tap"},
    {"replay_and_record", {"--replay", "a.rec", "--record", "b.rec"}, "--replay plays a recording as it was: it goes with none of --record, --autoplay, --seed, --tap"},
};

class PlayOptions : public ::testing::TestWithParam<PlayCase> {};

}  // namespace

TEST_P(PlayOptions, ParseOrSayWhatIsWrong) {
    const PlayCase& c = GetParam();
    AppOptions o;
    std::string error;
    // One table column serves both checks: an empty error text means that parse() must return
    // true, any other text that it must return false.
    EXPECT_EQ(o.parse(c.args, error), std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
}

// Names each case after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(Table, PlayOptions, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST(PlayOptions, SetWhatTheyName) {
    AppOptions o;
    std::string error;
    // Recording goes together with the bot and a seed; it is only a replay that refuses them.
    ASSERT_TRUE(o.parse({"--autoplay", "--seed", "42", "--record", "r.rec", "--overlay"}, error)) << error;
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.record, "r.rec");
    EXPECT_TRUE(o.overlay);
    // An option that wasn't given stays empty, even though its counterpart --record was set.
    EXPECT_TRUE(o.replay.empty());
    const std::string usage = AppOptions::usage();
    for (const char* name : {"--autoplay", "--seed", "--record", "--replay", "--overlay"}) EXPECT_NE(usage.find(name), std::string::npos) << name;
}
