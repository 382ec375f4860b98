// engine/app/Application.h — the `callejon` program: finds its assets and data folder, then
// runs the engine's frame loop in a window (OpenGL, sound, touch, keys, pads) or headless.
#pragma once

#include "engine/app/AppOptions.h"
#include "engine/app/PlayHooks.h"
#include "engine/platform/FolderLock.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class PlaySession;
class Runtime;

class Application {
public:
    /// Registers the component types and asset kinds in a fresh runtime, before it starts.
    using Registration = std::function<void(Runtime&)>;

    /// `assetFallbacks`: folders tried after the usual places (the install and source trees).
    Application(AppOptions options, std::vector<std::filesystem::path> assetFallbacks, Registration registration,
                PlayHooks play = {});

    /// The process exit code.
    int run();

private:
    bool prepare();
    /// Holds the data folder for this run and tidies what a killed save left in it; a second
    /// instance is told so in one line and keeps out of the saved files.
    void claimDataFolder();
    /// Points a fresh runtime at the assets folder and registers what the game brings.
    void setUp(Runtime& rt) const;
    int checkScenes();
    int runHeadless();
    int runWindowed();
    /// The scene to start at: a replay's own, else --scene, else settings.json's; false (after
    /// saying why) when settings.json cannot be used.
    bool startScene(const PlaySession& session, std::string& name) const;
    void applyStartOptions(Runtime& rt) const;
    bool loadFirstScene(Runtime& rt, PlaySession& session) const;

    AppOptions options_;
    std::vector<std::filesystem::path> fallbacks_;
    Registration registration_;
    PlayHooks play_;
    std::filesystem::path assets_;  // found by prepare()
    std::filesystem::path data_;    // chosen by prepare()
    FolderLock dataLock_;           // held for the whole run, unless another instance has it
};

} // namespace engine
