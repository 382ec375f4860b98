// engine/render/Quality.h — the graphics quality levels 0 to 5, read from assets/quality.json:
//
//     { "levels": [ { "name": "Media", "renderScale": 0.8, "msaa": 0, "smoothEdges": false, "shadowMapSize": 0,
//                     "shadowSoftness": 0, "blobShadows": true, "drawDistance": 80,
//                     "fogDensity": 0.025, "lampLights": 4, "glow": false, "wetStreet": false },
//                   ... six entries ... ] }
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace engine {

struct QualityLevel {
    std::string name;
    float renderScale = 1;     ///< the 3D view's resolution ÷ the window's (the HUD stays sharp)
    int msaa = 0;              ///< anti-aliasing samples; 0 or 1 is off
    bool smoothEdges = false;  ///< anti-aliasing by an edge filter on the way to the window
    int shadowMapSize = 0;     ///< texels per side of the sun's shadow map; 0: no shadows
    int shadowSoftness = 0;    ///< filter radius in texels: 0 hard edges, 3 soft
    bool blobShadows = false;  ///< without a shadow map: a soft dark patch under each figure
    float drawDistance = 100;  ///< metres; farther objects are not drawn
    float fogDensity = 0.02f;  ///< per metre, exponential-squared night haze
    int lampLights = 0;        ///< how many street lamps and signs light their surroundings
    bool glow = false;         ///< halos around lit signs and lamps, stars
    bool wetStreet = false;    ///< rain-wet ground in which the lamps and signs glint
};

class QualityTable {
public:
    static constexpr int kLevels = 6;

    /// Reads the table; false with `error` naming the file and the entry that is wrong.
    bool read(const std::filesystem::path& file, std::string& error);
    const QualityLevel& level(int index) const;

private:
    std::array<QualityLevel, kLevels> levels_{};
};

}  // namespace engine
