/*
 * Parses a whole text as one number. Integers go straight through from_chars; reals are first
 * tried as infinity or NaN, then checked against a decimal grammar, and only then converted by a
 * stream. Each path writes its result last, so a refused text leaves the caller's value untouched.
 */
#include "engine/core/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace engine {
namespace {

template <class T>
bool whole(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Overflow sets ec; leftover text leaves end short of the text's end, as with "12a", where it
    // stops at the 'a'.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// [-] digits [. digits] [e|E [+|-] digits], with a digit on at least one side of the point.
// `nonzero` tells whether any digit of the significand is not 0 (to tell underflow from zero).
bool decimalShape(std::string_view t, bool& nonzero) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    std::size_t digits = 0;
    nonzero = false;
    for (; i < t.size() && digit(t[i]); ++i, ++digits) nonzero |= t[i] != '0';
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && digit(t[i]); ++i, ++digits) nonzero |= t[i] != '0';
    // `digits` counts both sides of the point, so "5." and ".5" pass while "." and "-" do not.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t first = i;
        while (i < t.size() && digit(t[i])) ++i;
        if (i == first) return false;
    }
    return i == t.size();
}

// Only `a` is folded, so `lower` must already be in lower case.
bool sameLetters(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i]) return false;
    return true;
}

bool nanPayload(std::string_view t) {  // "nan(" letters, digits and '_' ")"
    // Five is the length of "nan()", so an empty payload passes; the payload is what lies between
    // index 4 and the closing bracket.
    if (t.size() < 5 || !sameLetters(t.substr(0, 4), "nan(") || t.back() != ')') return false;
    for (char c : t.substr(4, t.size() - 5))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

template <class T>
bool special(std::string_view text, T& out) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view t = negative ? text.substr(1) : text;
    T v;
    if (sameLetters(t, "inf") || sameLetters(t, "infinity")) v = std::numeric_limits<T>::infinity();
    else if (sameLetters(t, "nan") || nanPayload(t)) v = std::numeric_limits<T>::quiet_NaN();
    else return false;
    out = negative ? -v : v;
    return true;
}

template <class T>
bool real(std::string_view text, T& out) {
    if (special(text, out)) return true;
    bool nonzero = false;
    // The stream alone would skip leading spaces, take a '+' and stop quietly before trailing
    // text, so the shape is settled first.
    if (!decimalShape(text, nonzero)) return false;
    // The classic locale's stream reads '.' as the point and rounds to nearest like strtod.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    T v{};
    in >> v;
    // "1e-999" has a nonzero digit, so a result of 0 is underflow and refused; "0e5" has none, so
    // its 0 stands.
    if (in.fail() || !std::isfinite(v) || (nonzero && v == 0)) return false;
    out = v;
    return true;
}

}  // namespace

bool readNumber(std::string_view t, int& out) { return whole(t, out); }
bool readNumber(std::string_view t, long& out) { return whole(t, out); }
bool readNumber(std::string_view t, long long& out) { return whole(t, out); }
bool readNumber(std::string_view t, unsigned& out) { return whole(t, out); }
bool readNumber(std::string_view t, unsigned long& out) { return whole(t, out); }
bool readNumber(std::string_view t, unsigned long long& out) { return whole(t, out); }
bool readNumber(std::string_view t, float& out) { return real(t, out); }
bool readNumber(std::string_view t, double& out) { return real(t, out); }

}  // namespace engine
