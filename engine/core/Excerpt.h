// engine/core/Excerpt.h — a value cut short for a message, so one bad value never floods the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` cut to at most `max` bytes, on whole UTF-8 characters, with "…" when cut, and its
/// control characters escaped ("\n", "\x1b"), so a value can neither flood a line nor
/// break it or drive the terminal.
std::string excerpt(std::string_view text, std::size_t max = 40);

/// `text` with its control characters escaped as excerpt does, whole.
std::string escapeControls(std::string_view text);

/// Longest line the game prints: a message whose values were not cut still ends here.
inline constexpr std::size_t kLongestPrintedLine = 1000;

/// A line as it reaches a terminal: escaped, and cut to kLongestPrintedLine bytes.
inline std::string printable(std::string_view line) { return excerpt(line, kLongestPrintedLine); }

}  // namespace engine
