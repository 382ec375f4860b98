// engine/app/AppOptions.h — the command line of `callejon`.
#pragma once

#include "engine/input/InputRecording.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A press of a widget at a moment of the run: `--tap Interfaz/Jugar/BotonJugar@2.5`.
struct ScriptedTap {
    std::string object;  ///< path of names from a root object of the scene shown then
    double at = 0;       ///< seconds of 60 Hz logic frames since the start
};

struct AppOptions {
    bool headless = false;     ///< no window, no sound device, fixed 1/60 s frames
    bool checkScenes = false;  ///< check every scene and template, then exit
    bool gles = false;         ///< ask for an OpenGL ES 3.0 context
    bool help = false;
    std::string scene;                          ///< empty: the start setting's scene
    static constexpr double kMaxSeconds = 1e6;  ///< about 11 days: a soak run, not forever by mistake

    std::optional<double> seconds;      ///< stop after this long in 60 Hz logic frames, finite, at most kMaxSeconds
    std::optional<long> frames;         ///< stop after this many frames
    std::string dataDir;                ///< empty: CALLEJON_DATA_DIR, else SDL's pref path
    std::string screenshot;             ///< PNG of the last frame
    std::optional<int> quality;         ///< 0 to 5
    std::vector<ScriptedTap> taps;      ///< presses to play, in the order given
    std::optional<std::uint64_t> seed;  ///< the random source's seed
    std::string record;                 ///< write every frame's input to this file
    std::string replay;                 ///< play this recording back instead of any input
    bool autoplay = false;              ///< the game's bot plays
    bool overlay = false;               ///< start with the training overlay shown (F3 toggles it)
    bool fps = false;                   ///< say at the end how long the window's frames took
    std::string log;                    ///< lowest log level shown: debug, warning or error; empty: CALLEJON_LOG
    /// Lines to show before the run: options given twice (the last one counts).
    std::vector<std::string> notes;
    /// Bytes a --record file may take: what a replay reads (no option sets it; tests ask less).
    std::size_t recordingLimit = InputRecording::kLargestFile;

    /// Parses argv; false with `error` holding the one line to show.
    bool parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
    /// Every option, environment variable and exit code, for --help.
    static const char* helpText();
};

}  // namespace engine
