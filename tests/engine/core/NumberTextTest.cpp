// Numbers from options and recordings read the same on every platform and in every locale:
// the whole text is one number, finite reals in range, and a float written with nine digits
// reads back bit for bit.
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

using namespace engine;

namespace {

// Feeds readNumber texts and checks two things: whether it accepts them, and what it leaves in the
// target. Two tables drive the broad checks, one read into double and one into int, while separate
// tests probe float, 64-bit unsigned, infinity, NaN and the process locale. The target's type
// decides the limits, so one text can pass for double and fail for float.
struct RealCase {
    const char* text;
    bool ok;
    double value;
};

// In refused rows the 0 is only filler, since the test compares it for accepted texts alone.
// "0e-999" passes because its value is exactly zero whatever the exponent, while "1e-999" is
// refused: it is not zero, yet would read as zero.
const RealCase kReals[] = {
    {"0", true, 0},
    {"2.5", true, 2.5},
    {"-0.25", true, -0.25},
    {".5", true, 0.5},
    {"5.", true, 5},
    {"1e3", true, 1000},
    {"1E-2", true, 0.01},
    {"2.5e+1", true, 25},
    {"0e-999", true, 0},
    {"+1", false, 0},
    {" 1", false, 0},
    {"1 ", false, 0},
    {"1\t", false, 0},
    {"", false, 0},
    {"-", false, 0},
    {".", false, 0},
    {"1e", false, 0},
    {"1e+", false, 0},
    {"1,5", false, 0},
    {"1.5x", false, 0},
    {"0x10", false, 0},
    {"1e999", false, 0},
    {"-1e999", false, 0},
    {"1e-999", false, 0},
    {"--1", false, 0},
    {"1.2.3", false, 0},
    {"+inf", false, 0},
    {" nan", false, 0},
    {"infin", false, 0},
    {"nan(", false, 0},
    {"nanx", false, 0},
    {"in", false, 0},
};

TEST(NumberText, RealsAreWholePlainDecimals) {
    for (const RealCase& c : kReals) {
        // No row holds -7, so a refused text that wrote anything to the target would show up in
        // the check below.
        double d = -7;
        EXPECT_EQ(readNumber(c.text, d), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            // The comparison is exact, with no tolerance: "1E-2" must give the same double as the
            // literal 0.01.
            EXPECT_EQ(d, c.value) << "'" << c.text << "'";
        } else {
            EXPECT_EQ(d, -7) << "a refused text leaves the value alone: '" << c.text << "'";
        }
    }
}

// Infinity and NaN read as such, so the caller's range check says what is wrong with them.
TEST(NumberText, InfinityAndNanAreSpelledOut) {
    const char* infinite[] = {"inf", "INF", "Infinity", "-inf", "-infinity"};
    for (const char* t : infinite) {
        double d = 0;
        ASSERT_TRUE(readNumber(t, d)) << t;
        EXPECT_TRUE(std::isinf(d)) << t;
        // isinf accepts both signs, so the sign is checked apart: d < 0 must hold exactly when the
        // text starts with a minus.
        EXPECT_EQ(d < 0, t[0] == '-') << t;
    }
    const char* notANumber[] = {"nan", "NaN", "-nan", "nan(1)", "nan(abc_9)"};
    for (const char* t : notANumber) {
        // Starts as an ordinary number, so isnan can only hold if the call really stored
        // something.
        float f = 0;
        ASSERT_TRUE(readNumber(t, f)) << t;
        EXPECT_TRUE(std::isnan(f)) << t;
    }
}

TEST(NumberText, FloatsHaveTheirOwnRange) {
    float f = 0;
    // The largest float is about 3.4028e38, so this text lies just inside the range and the next
    // one just outside.
    EXPECT_TRUE(readNumber("3.4e38", f));
    EXPECT_FALSE(readNumber("3.5e38", f));  // fits a double, not a float
    EXPECT_FALSE(readNumber("1e-60", f));   // a nonzero value that would read as 0
    double d = 0;
    // The two texts refused above pass here, so the limit comes from the target's type and not
    // from the text.
    EXPECT_TRUE(readNumber("3.5e38", d));
    EXPECT_TRUE(readNumber("1e-60", d));
}

TEST(NumberText, NineDigitsGiveTheSameFloatBack) {
    // The last sample is a thousand times the smallest subnormal float. It must be accepted: only
    // a nonzero text that would become 0 counts as too small.
    const float samples[] = {1.0f / 60, 0.1f, 1.0f / 3, 123456.789f, 1e-30f, 3.4e38f, -0.016666668f,
                             std::numeric_limits<float>::denorm_min() * 1000};
    for (float v : samples) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
        float back = 0;
        ASSERT_TRUE(readNumber(text, back)) << text;
        // Plain equality is meant here: nine significant digits are enough to tell any two floats
        // apart, so no rounding error is allowed for.
        EXPECT_EQ(back, v) << text;
    }
}

struct WholeCase {
    const char* text;
    bool ok;
    long long value;
};

// The rows around 2147483647 and -2147483648 are the two ends of int. A fraction or exponent is
// refused even where the value is whole, as with "7.0" and "1e3".
const WholeCase kWholes[] = {
    {"0", true, 0},
    {"42", true, 42},
    {"-7", true, -7},
    {"+7", false, 0},
    {" 7", false, 0},
    {"7 ", false, 0},
    {"7.0", false, 0},
    {"1e3", false, 0},
    {"", false, 0},
    {"-", false, 0},
    {"2147483647", true, 2147483647},
    {"2147483648", false, 0},
    {"-2147483648", true, -2147483648LL},
    {"0x1", false, 0},
};

TEST(NumberText, WholeNumbersFitTheirType) {
    for (const WholeCase& c : kWholes) {
        int i = -1;
        EXPECT_EQ(readNumber(c.text, i), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(i, c.value) << "'" << c.text << "'";
        }
    }
    // The largest 64-bit value, 2^64 - 1, is read in full; one more is refused instead of wrapping
    // to 0, and "-1" is refused instead of wrapping to the maximum.
    std::uint64_t seed = 0;
    EXPECT_TRUE(readNumber("18446744073709551615", seed));
    EXPECT_EQ(seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(readNumber("18446744073709551616", seed));
    EXPECT_FALSE(readNumber("-1", seed));
}

// A locale with a decimal comma (where the machine has one) changes nothing.
TEST(NumberText, TheProcessLocaleDoesNotMatter) {
    // A null name only asks for the current locale. The answer is copied because later setlocale
    // calls may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* names[] = {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "C.UTF-8", "C"};
    for (const char* name : names) {
        // setlocale returns null for a locale the machine lacks. "C" is present everywhere, so the
        // checks run at least once.
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        double d = 0;
        EXPECT_TRUE(readNumber("2.5", d)) << name;
        EXPECT_EQ(d, 2.5) << name;
        EXPECT_FALSE(readNumber("2,5", d)) << name;
    }
    // The locale belongs to the whole process, so later tests would inherit the last one set. The
    // loop uses EXPECT and not ASSERT, so a failed check still gets here.
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
