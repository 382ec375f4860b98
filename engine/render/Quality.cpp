#include "engine/render/Quality.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {

bool QualityTable::read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    try {
        const auto root = nlohmann::json::parse(in);
        const auto& list = root.at("levels");
        if (!list.is_array() || list.size() != kLevels) {
            error = file.string() + ": \"levels\" must list exactly 6 levels";
            return false;
        }
        for (int i = 0; i < kLevels; ++i) {
            const auto& e = list[i];
            QualityLevel& q = levels_[i];
            q.name = e.value("name", "level " + std::to_string(i));
            q.renderScale = std::clamp(e.value("renderScale", 1.0f), 0.25f, 2.0f);
            q.msaa = std::clamp(e.value("msaa", 0), 0, 8);
            q.shadowMapSize = std::clamp(e.value("shadowMapSize", 0), 0, 8192);
            q.shadowSoftness = std::clamp(e.value("shadowSoftness", 0), 0, 4);
            q.blobShadows = e.value("blobShadows", false);
            q.drawDistance = std::max(e.value("drawDistance", 100.0f), 5.0f);
            q.fogDensity = std::max(e.value("fogDensity", 0.02f), 0.0f);
            q.lampLights = std::clamp(e.value("lampLights", 0), 0, 16);
            q.glow = e.value("glow", false);
            q.wetStreet = e.value("wetStreet", false);
        }
    } catch (const nlohmann::json::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    return true;
}

const QualityLevel& QualityTable::level(int index) const { return levels_[std::clamp(index, 0, kLevels - 1)]; }

const QualityTable& QualityTable::shipped() {
    static const QualityTable table = [] {
        QualityTable t;
        std::string error;
        if (!t.read(Assets::instance().resolve("quality.json"), error)) debugLog(error + "; using plain defaults");
        return t;
    }();
    return table;
}

} // namespace engine
