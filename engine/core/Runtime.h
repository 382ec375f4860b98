// engine/core/Runtime.h — what outlives a scene and the one function that runs a frame.
// Everything a game keeps between scenes lives here (clock, random source, quality level,
// input and the hands on it, canvas, touch kit, assets, sound, data folder, adverts, overlay,
// the component registry), so two runtimes in one process share nothing. A runtime is set up
// (folders, registration) before it starts; its first frame or scene load freezes its registry.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Canvas.h"
#include "engine/core/FixedStep.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Hands.h"
#include "engine/core/Input.h"
#include "engine/core/Overlay.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRules.h"
#include "engine/core/SoundOutput.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/TouchKit.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class RewardedAds;

/// Hooks the outer layers plug in; each may be empty (headless tests leave most of them so).
struct RuntimeHooks {
    /// Makes the physics world of a fresh scene.
    std::function<std::unique_ptr<ScenePhysics>(Scene&)> makePhysics;
    /// Fills a fresh scene from its file; false (after logging why) keeps the old scene.
    std::function<bool(Scene&)> populateScene;
    /// Input and UI events, before anything reads input.
    std::function<void(Runtime&)> pollEvents;
    /// Draws the frame.
    std::function<void(Runtime&)> render;
};

class Runtime {
public:
    explicit Runtime(RuntimeHooks hooks = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Time time;
    Random random;
    Input input;
    Canvas canvas;         ///< the screen the user interface is laid out on
    TouchKit touchKit;     ///< whether the on-screen controls show
    Assets assets{*this};  ///< the assets folder, the kinds it reads and what it has read
    SoundOutput sound;     ///< where audio sources play; silent until the app installs the mixer
    /// Where the game keeps its saved files; empty: the working folder.
    std::filesystem::path dataFolder;
    /// Where the saved files' last good copies go (a store keeps there the file it replaces);
    /// empty: none are kept.
    std::filesystem::path lastGoodFolder;
    /// Another instance holds the data folder: this run reads the saved files, writes none.
    bool savesRefused = false;
    /// The advert service (engine/ads); empty until the first advert, which brings the local
    /// stand-in unless the app or a test put another one here.
    std::shared_ptr<RewardedAds> adverts;
    Overlay overlay;             ///< the training overlay and its painters
    StateHashers hashers;        ///< what the game adds to hashWorld
    SceneRules sceneRules;       ///< what the game declares for the scene check
    ComponentRegistry registry;  ///< frozen once the runtime starts
    RuntimeHooks hooks;

    Scene& scene() { return *scene_; }

    /// Every hand on this runtime's input (fingers, keys, a pad).
    Hands& hands() { return *hands_; }
    /// For a device that may end after this runtime (the app's event pump): empty once it ends.
    std::weak_ptr<Hands> handsHandle() { return hands_; }

    /// The graphics quality level, 0 to 5; out-of-range values are clamped.
    int quality() const { return quality_; }
    void setQuality(int level);
    /// Holds the level for the rest of this runtime's life (the command line's choice):
    /// later `setQuality` calls, such as a saved game's level, leave it as it is.
    void pinQuality(int level);

    /// Loads `name` at the end of this frame; the old scene's objects all end.
    void loadScene(std::string name);
    /// Loads at once (start-up, tests). Returns false if the scene could not be read.
    bool loadSceneNow(const std::string& name);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The application went to the background or came back; reaches every component.
    void applicationPaused(bool paused);

    /// One logic frame of `realSeconds` of wall-clock time, then drawn (tests, headless runs,
    /// replays, which bring their own frame times).
    void frame(float realSeconds);
    /// One logic frame, not drawn: input and UI events through animation and a pending load.
    void step(float realSeconds);
    /// Draws what the last logic frames left (with the training overlay's marks).
    void draw();
    /// A display's frame: `realSeconds` of wall-clock time since the last call runs the fixed
    /// 60 Hz logic frames it covers (none when drawing is faster; at most FixedStep::kMostSteps
    /// after a stall), then draws once. `afterStep` runs after each logic frame; returning false
    /// ends the batch (a bot that reached its goal). Returns the logic frames run. The window
    /// and the browser page both drive the game through this.
    int advance(double realSeconds, const std::function<bool()>& afterStep = {});
    /// The display's fixed-step clock (what advance owes and has dropped).
    const FixedStep& fixedStep() const { return fixedStep_; }
    /// Convenience for tests and headless runs: `count` frames of `seconds` each.
    void run(int count, float seconds = 1.0f / 60);

private:
    /// Registration ends when the runtime starts: its first frame or scene load.
    void freezeRegistration();
    void beginFrame(float realSeconds);
    void stepPhysics();
    void finishScene();

    std::shared_ptr<Hands> hands_ = std::make_shared<Hands>(input);  // outlives the scene
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::int64_t physicsDebt_ = 0;  // game-time ticks not yet stepped
    bool freshScene_ = false;       // changed to at the end of the last frame: its creation steps come first
    FixedStep fixedStep_;           // real time not yet turned into logic frames
    FrameCost pendingCost_;         // the logic frames since the last draw, for the overlay
    int quality_ = 3;
    bool qualityPinned_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
