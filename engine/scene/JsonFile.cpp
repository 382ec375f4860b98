#include "engine/scene/JsonFile.h"

#include "engine/platform/RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;

std::string shortDump(const json& value) {
    switch (value.type()) {
    // The text is cut before it is quoted, so the closing quote and any escapes stay whole.
    case json::value_t::string: return json(excerpt(value.get_ref<const std::string&>())).dump();
    case json::value_t::array:
        return value.empty() ? "[]" : "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " value" : " values");
    case json::value_t::object:
        return value.empty() ? "{}" : "an object of " + std::to_string(value.size()) + (value.size() == 1 ? " key" : " keys");
    case json::value_t::binary: return "binary data";
    default: return excerpt(value.dump());
    }
}

int nestingDepth(const json& value, int limit) {
    // Depth-first with a stack of our own, so a hostile depth costs heap, not call frames.
    std::vector<std::pair<const json*, int>> stack{{&value, 0}};
    int deepest = 0;
    while (!stack.empty()) {
        // Copies the entry, since pop_back destroys the original.
        auto [node, depth] = stack.back();
        stack.pop_back();
        // Empty containers add no level: [] counts 0 and [[]] counts 1. For {"a": [1]} the object
        // gives 1, its array 2, and the number is never pushed.
        if (!node->is_structured() || node->empty()) continue;
        const int inner = depth + 1;
        if (inner > deepest) deepest = inner;
        if (deepest > limit) return deepest;
        for (const json& child : *node)
            if (child.is_structured()) stack.emplace_back(&child, inner);
    }
    return deepest;
}

namespace {

// JSON readers keep the last of two equal keys in one object; a scene with "objects" twice
// would silently lose the first list. The value is built by the library's own plain builder
// while each open object's keys are remembered; the library's filtering parser would do the
// same but rescans the parent array each time an object closes, quadratic in a long array.
class KeyCheckedBuilder {
public:
    using Sax = nlohmann::detail::json_sax_dom_parser<json>;
    explicit KeyCheckedBuilder(json& out) : dom_(out, /*allow_exceptions=*/true) {}

    std::optional<std::string> repeated;  // the first key given twice

    bool start_object(std::size_t n) {
        open_.emplace_back();
        return dom_.start_object(n);
    }
    bool end_object() {
        if (!open_.empty()) open_.pop_back();
        return dom_.end_object();
    }
    bool key(json::string_t& k) {
        if (open_.empty() || open_.back().add(k)) return dom_.key(k);
        repeated = k;
        return false;
    }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    bool null() { return dom_.null(); }
    bool boolean(bool b) { return dom_.boolean(b); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& text) { return dom_.number_float(v, text); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& e) { return dom_.parse_error(at, token, e); }

private:
    // Most objects have a handful of keys, compared in a list; a big one gets a hash set.
    struct Open {
        std::vector<std::string> few;
        std::unordered_set<std::string> many;
        bool add(const std::string& key) {
            if (many.empty() && few.size() < 16) {
                if (std::find(few.begin(), few.end(), key) != few.end()) return false;
                few.push_back(key);
                return true;
            }
            if (many.empty()) many.insert(few.begin(), few.end());
            return many.insert(key).second;
        }
    };
    Sax dom_;
    std::vector<Open> open_;
};

bool parseChecked(std::string_view text, const std::string& shown, json& out, std::string& error) {
    try {
        json parsed;  // out is left as it was when the text is not valid
        KeyCheckedBuilder builder(parsed);
        json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        if (builder.repeated) {
            out = json();
            error = shown + ": the key \"" + excerpt(*builder.repeated, 80) + "\" is given twice in one object";
            return false;
        }
        out = std::move(parsed);
    } catch (const json::parse_error& e) {
        error = shown + ": not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return false;
    } catch (const json::exception& e) {
        // out_of_range: a number such as 1e309 that no double holds.
        std::string_view what = e.what();
        if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != std::string_view::npos)
            what.remove_prefix(end + 2);
        error = shown + ": not valid JSON (" + excerpt(what, 80) + ")";
        return false;
    }
    if (nestingDepth(out, limits::kJsonLevels) > limits::kJsonLevels) {
        out = json();
        error = shown + ": nested deeper than " + std::to_string(limits::kJsonLevels) + " levels (objects nest at most " +
                std::to_string(limits::kObjectLevels) + " levels, a field's value " +
                std::to_string(limits::kValueLevels) + ")";
        return false;
    }
    return true;
}

}  // namespace

bool parseJsonText(std::string_view text, const std::string& shown, json& out, std::string& error) {
    // An exception thrown inside one of parseChecked's handlers, for instance while building a
    // message, is not caught by the handlers beside it, so it is caught here.
    try {
        return parseChecked(text, shown, out, error);
    } catch (const std::exception& e) {  // memory: the only thing left that can throw
        error = shown + ": cannot be read (" + excerpt(e.what(), 80) + ")";
        return false;
    }
}

bool readTextFile(const std::filesystem::path& file, const std::string& shown, std::string& text, std::string& error) {
    try {
        std::string why;
        switch (readRegularFile(file, limits::kFileBytes, text, why)) {
        case FileRefusal::None: return true;
        case FileRefusal::Folder: error = shown + ": is a folder, not a file"; break;
        case FileRefusal::NotRegular: error = shown + ": " + why; break;
        case FileRefusal::TooLarge: error = shown + ": larger than " + std::to_string(limits::kFileBytes >> 20) + " MB"; break;
        case FileRefusal::Missing:
        case FileRefusal::Unreadable: error = shown + ": cannot be read"; break;
        }
    } catch (const std::exception& e) {
        error = shown + ": cannot be read (" + excerpt(e.what(), 80) + ")";
    }
    return false;
}

bool readJsonFile(const std::filesystem::path& file, const std::string& shown, json& out, std::string& error) {
    std::string text;
    // The parser runs only on text that was read whole, so a read error keeps its own message.
    return readTextFile(file, shown, text, error) && parseJsonText(text, shown, out, error);
}

bool isInt32(const json& value) {
    // Unsigned values are compared before any signed conversion: 18446744073709551615 read as
    // int64 would turn into -1 and seem to fit.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

bool isFiniteFloat(const json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Compared as doubles, because a value such as 1e39 is finite as a double yet above the
    // largest float, about 3.4e38.
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace engine
