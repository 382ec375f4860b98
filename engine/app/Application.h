// engine/app/Application.h — the `callejon` program: finds its assets and data folder, then
// runs the engine's frame loop in a window (OpenGL, sound, touch, keys, pads) or headless.
#pragma once

#include "engine/app/AppOptions.h"

#include <filesystem>
#include <string>

namespace engine {

class Runtime;

class Application {
public:
    /// `assetFallbacks`: folders tried after the usual places (the install and source trees).
    Application(AppOptions options, std::vector<std::filesystem::path> assetFallbacks);

    /// The process exit code.
    int run();

private:
    bool prepare();
    int checkScenes();
    int runHeadless();
    int runWindowed();
    /// The scene to start at: --scene, else settings.json's; false (after saying why) when
    /// settings.json cannot be used.
    bool startScene(std::string& name) const;
    void applyStartOptions(Runtime& rt) const;
    bool loadFirstScene(Runtime& rt) const;

    AppOptions options_;
    std::vector<std::filesystem::path> fallbacks_;
};

} // namespace engine
