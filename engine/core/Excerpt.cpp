/*
 * Makes text fit for one printed line. The cut comes before the escaping, so the limit counts
 * input bytes and the result can be longer.
 */
#include "engine/core/Excerpt.h"

#include <cstdio>

namespace engine {

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Compared unsigned, so UTF-8 bytes from 0x80 up pass through unchanged.
        if (u >= 0x20 && u != 0x7f) {
            out += c;
            continue;
        }
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", u);
            out += code;
        }
        }
    }
    return out;
}

std::string excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return escapeControls(text);
    // text[cut] is the first byte dropped; if it continues a character, the cut moves back to that
    // character's start: "aé" cut at 2 bytes becomes "a…".
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    return escapeControls(text.substr(0, cut)) + "…";
}

}  // namespace engine
