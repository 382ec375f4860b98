// engine/core/Excerpt.h — a value cut short for a message, so one bad value never floods the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` cut to at most `max` bytes, on whole UTF-8 characters, with "…" when cut.
std::string excerpt(std::string_view text, std::size_t max = 40);

} // namespace engine
