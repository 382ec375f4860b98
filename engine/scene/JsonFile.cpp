#include "engine/scene/JsonFile.h"

#include "engine/platform/RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <functional>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;

std::string shortDump(const json& value) {
    switch (value.type()) {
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
        auto [node, depth] = stack.back();
        stack.pop_back();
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

struct RepeatedKey {
    std::string key;
};

// JSON readers keep the last of two equal keys in one object; a scene with "objects" twice
// would silently lose the first list. Each object's keys are remembered while it is open.
class KeyCheck {
public:
    bool operator()(int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start: open_.push_back({true, {}, {}}); break;
        case json::parse_event_t::array_start: open_.push_back({false, {}, {}}); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!open_.empty()) open_.pop_back();
            break;
        case json::parse_event_t::key:
            if (!open_.empty() && open_.back().isObject && !open_.back().add(parsed.get_ref<const std::string&>()))
                throw RepeatedKey{parsed.get<std::string>()};
            break;
        case json::parse_event_t::value: break;
        }
        return true;
    }

private:
    // Most objects have a handful of keys, compared in a list; a big one gets a hash set.
    struct Open {
        bool isObject;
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
    std::vector<Open> open_;
};

bool parseChecked(std::string_view text, const std::string& shown, json& out, std::string& error) {
    try {
        KeyCheck check;
        out = json::parse(text.begin(), text.end(), std::ref(check), /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const RepeatedKey& k) {
        out = json();
        error = shown + ": the key \"" + excerpt(k.key, 80) + "\" is given twice in one object";
        return false;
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
    try {
        return parseChecked(text, shown, out, error);
    } catch (const std::exception& e) {  // memory: the only thing left that can throw
        error = shown + ": cannot be read (" + excerpt(e.what(), 80) + ")";
        return false;
    }
}

bool readTextFile(const std::filesystem::path& file, const std::string& shown, std::string& text, std::string& error) {
    try {
        const FileRead read = readRegularFile(file, limits::kFileBytes, text);
        switch (read.refusal) {
        case FileRefusal::None: return true;
        case FileRefusal::Folder: error = shown + ": is a folder, not a file"; break;
        case FileRefusal::NotRegular: error = shown + ": " + read.why; break;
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
    return readTextFile(file, shown, text, error) && parseJsonText(text, shown, out, error);
}

bool isInt32(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

bool isFiniteFloat(const json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace engine
