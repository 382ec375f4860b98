/*
 * Loads a JSON table of six graphics levels and hands them out by index. The table's read checks
 * the outer structure, then passes each entry to a per-level function, which runs a chain of typed
 * knob readers sharing one error string. Each reader leaves its default alone when the key is
 * absent and stops the chain on a bad value. Entries collect in a local array that replaces the
 * stored one only after all six pass.
 */
#include "engine/render/Quality.h"

#include "engine/scene/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

using nlohmann::json;

/// One level's entry, read knob by knob; the first problem names the level and the knob.
class LevelReader {
public:
    // Keeps references to the entry and the error text, so both must outlive the reader; only the
    // location prefix is its own copy.
    LevelReader(const json& entry, std::string where, std::string& error) : entry_(entry), where_(std::move(where)), error_(error) {}

    bool text(const char* key, std::string& out) {
        // Absent is not an error: `out` keeps what the caller put there. The test must also come
        // before the lookup, since a const json's [] needs the key to exist.
        if (!entry_.contains(key)) return true;
        const json& v = entry_[key];
        if (!v.is_string()) return wrong(key, "text", v);
        out = v.get<std::string>();
        return true;
    }
    bool real(const char* key, float& out, float lo, float hi) {
        if (!entry_.contains(key)) return true;
        const json& v = entry_[key];
        // Compared as double before narrowing, so 2.00000001 fails a limit of 2 instead of
        // rounding to it.
        if (!isFiniteFloat(v) || v.get<double>() < lo || v.get<double>() > hi)
            return wrong(key, "a number from " + excerpt(json(lo).dump()) + " to " + excerpt(json(hi).dump()), v);
        out = v.get<float>();
        return true;
    }
    bool whole(const char* key, int& out, int lo, int hi) {
        if (!entry_.contains(key)) return true;
        const json& v = entry_[key];
        if (!isInt32(v) || v.get<int>() < lo || v.get<int>() > hi)
            return wrong(key, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi), v);
        out = v.get<int>();
        return true;
    }
    bool flag(const char* key, bool& out) {
        if (!entry_.contains(key)) return true;
        const json& v = entry_[key];
        if (!v.is_boolean()) return wrong(key, "true or false", v);
        out = v.get<bool>();
        return true;
    }
    // Catches misspelt keys, which the readers would otherwise take for absent and silently leave
    // at the default.
    bool onlyKnownKeys(std::initializer_list<std::string_view> known) {
        for (auto it = entry_.begin(); it != entry_.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
                error_ = where_ + ": unknown key \"" + excerpt(it.key()) + "\"";
                return false;
            }
        return true;
    }

private:
    bool wrong(const char* key, const std::string& expected, const json& v) {
        error_ = where_ + ": \"" + key + "\" must be " + expected + ", not " + shortDump(v);
        return false;
    }

    const json& entry_;
    std::string where_;
    std::string& error_;
};

bool readLevel(const json& e, const std::string& where, QualityLevel& q, std::string& error) {
    // Without this a number or a list would pass as an entry with every knob absent.
    if (!e.is_object()) {
        error = where + ": must be an object, not " + shortDump(e);
        return false;
    }
    LevelReader r(e, where, error);
    // The && chain stops at the first failure, so its message is not overwritten; knobs read
    // before it have already changed `q`.
    return r.onlyKnownKeys({"name", "renderScale", "msaa", "smoothEdges", "shadowMapSize", "shadowSoftness", "blobShadows", "drawDistance",
                            "fogDensity", "lampLights", "glow", "wetStreet"}) &&
           r.text("name", q.name) && r.real("renderScale", q.renderScale, 0.25f, 2.0f) && r.whole("msaa", q.msaa, 0, 8) && r.flag("smoothEdges", q.smoothEdges) &&
           r.whole("shadowMapSize", q.shadowMapSize, 0, 8192) && r.whole("shadowSoftness", q.shadowSoftness, 0, 4) &&
           r.flag("blobShadows", q.blobShadows) && r.real("drawDistance", q.drawDistance, 5.0f, 100000.0f) &&
           r.real("fogDensity", q.fogDensity, 0.0f, 10.0f) && r.whole("lampLights", q.lampLights, 0, 16) &&
           r.flag("glow", q.glow) && r.flag("wetStreet", q.wetStreet);
}

}  // namespace

bool QualityTable::read(const std::filesystem::path& file, std::string& error) {
    const std::string shown = file.string();
    json root;
    if (!readJsonFile(file, shown, root, error)) return false;
    if (!root.is_object() || !root.contains("levels")) {
        error = shown + ": holds {\"levels\": [...]}, the 6 levels from the cheapest to the richest";
        return false;
    }
    const json& list = root["levels"];
    if (!list.is_array() || list.size() != kLevels) {
        error = shown + ": \"levels\" must list exactly 6 levels";
        return false;
    }
    std::array<QualityLevel, kLevels> read{};
    for (int i = 0; i < kLevels; ++i) {
        // Set before reading, so an entry without a name keeps this one, such as "level 3".
        read[i].name = "level " + std::to_string(i);
        if (!readLevel(list[i], shown + ": levels[" + std::to_string(i) + "]", read[i], error)) return false;
    }
    levels_ = read;  // all or nothing
    return true;
}

// Out-of-range indices go to the nearest end: -1 gives level 0, 9 gives level 5.
const QualityLevel& QualityTable::level(int index) const { return levels_[std::clamp(index, 0, kLevels - 1)]; }

}  // namespace engine
