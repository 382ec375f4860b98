// engine/app/Application.h — the `callejon` program: finds its assets and data folder, then
// runs the engine's frame loop in a window (OpenGL, sound, touch, keys, pads) or headless.
#pragma once

#include "engine/app/AppOptions.h"
#include "engine/app/PlayHooks.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FolderLock.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class PlaySession;

/// What the game brings to every runtime the app makes: the hooks it starts from (physics,
/// scene loading) and what readies it before it starts (its assets folder, its component types
/// and asset kinds). The window adds its events and drawing to those hooks.
struct GameSetUp {
    std::function<RuntimeHooks()> hooks;
    std::function<void(Runtime&, const std::filesystem::path& assets)> prepare;
};

class Application {
public:
    /// `assetFallbacks`: folders tried after the usual places (the install and source trees).
    Application(AppOptions options, std::vector<std::filesystem::path> assetFallbacks, GameSetUp game, PlayHooks play = {});

    /// The process exit code.
    int run();

private:
    bool prepare();
    /// Holds the data folder for this run and tidies what a killed save left in it; a second
    /// instance is told so in one line and keeps out of the saved files.
    void claimDataFolder();
    /// The game's hooks for a fresh runtime.
    RuntimeHooks hooks() const;
    /// Readies a fresh runtime: the game's set-up, then the data folder.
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
    GameSetUp game_;
    PlayHooks play_;
    std::filesystem::path assets_;  // found by prepare()
    std::filesystem::path data_;    // chosen by prepare()
    FolderLock dataLock_;           // held for the whole run, unless another instance has it
};

}  // namespace engine
