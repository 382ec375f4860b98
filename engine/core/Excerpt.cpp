/*
 * Shortens text for messages; the "…" is added on top of `max`, so a cut result can exceed it by
 * three bytes.
 */
#include "engine/core/Excerpt.h"

namespace engine {

std::string excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // With max 4, "abcñ" (five bytes) would split the ñ, so the cut steps back to 3.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    return std::string(text.substr(0, cut)) + "…";
}

} // namespace engine
