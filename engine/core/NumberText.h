// engine/core/NumberText.h — numbers read from text the same way on every platform and in every
// locale (options, recordings), as std::from_chars reads them where the standard library has
// it: the whole text is the number, with no sign '+', no spaces, no hex and nothing after it.
// Reals take a '.' point, round to nearest (nine digits read a float back bit for bit), spell
// infinity and NaN as "inf", "infinity", "nan" (any case, after an optional '-'), and refuse
// finite text out of the type's range ("1e999", and a nonzero "1e-999" that would read as 0);
// callers that want finite values check for them.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

bool readNumber(std::string_view text, int& out);
bool readNumber(std::string_view text, long& out);
bool readNumber(std::string_view text, long long& out);
bool readNumber(std::string_view text, unsigned& out);
bool readNumber(std::string_view text, unsigned long& out);
bool readNumber(std::string_view text, unsigned long long& out);
bool readNumber(std::string_view text, float& out);
bool readNumber(std::string_view text, double& out);

}  // namespace engine
