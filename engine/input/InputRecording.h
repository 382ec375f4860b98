// engine/input/InputRecording.h — a run's input, frame by frame, in a small text file, so a
// run seen once (a bug met in play, a bot's game) can be played again exactly.
//
// The file, one item per line, tokens separated by single spaces:
//
//     callejon-input 1                  format and version; other versions are refused
//     seed 7                            the runtime's random seed
//     scene Nivel01                     the scene the run started in
//     screen 1280 720                   the screen the canvas was fitted to, pixels
//     frame 0 0.0166666675 [items...]   one per frame, numbered from 0: the frame's real
//     ...                               seconds, then what game code read in it
//     more [items...]                   more of the frame above, when its items fill a line
//     end 300 5c1e0a9b3f2d7e41          frame count and the hash of the world at the end
//
// Frame items: `axis NAME VALUE` (a non-zero axis, NAME as "Joystick/Horizontal"),
// `held NAME`, `press NAME` (a button pressed this frame), `key NAME` (a key pressed this
// frame), and `down|move|up POINTER X Y` (a pointer stroke in canvas units, routed to the
// widgets before anything reads input), `pause 1|0` (the app lost or regained the
// foreground; the game hears it before the strokes). Names escape space as %20, '%' as %25 and control characters as %XX. Reals are
// written with 9 significant digits, enough to read every float back bit for bit. Lines
// starting with '#' are comments.
#pragma once

#include "engine/core/Input.h"
#include "engine/ui/PointerRouter.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RecordedFrame {
    float seconds = 0;  ///< real seconds handed to the frame
    Input::Readings readings;
    std::vector<PointerStroke> strokes;
    std::optional<bool> paused;  ///< the app went to the background (true) or came back
    bool operator==(const RecordedFrame&) const = default;
};

struct InputRecording {
    static constexpr int kVersion = 1;
    static constexpr const char* kMagic = "callejon-input";
    /// What a replay reads, and so what a recorder may write: at most this many bytes per line
    /// (its newline aside) and per file. Far above what play makes (a frame's line is a few
    /// hundred bytes, an hour about 45 MB), far below what could exhaust a phone's memory.
    static constexpr std::size_t kLongestLine = 64u << 10;
    static constexpr std::size_t kLargestFile = 64u << 20;

    std::uint64_t seed = 0;
    std::string scene;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::vector<RecordedFrame> frames;
    std::string finalHash;  ///< 16 hex digits

    void write(std::ostream& out) const;
    /// The lines before the first frame, and one frame's line, each with its newline.
    std::string headerText() const;
    static std::string frameLine(std::size_t index, const RecordedFrame& frame);
    static std::string endLine(std::size_t frames, const std::string& hash);
    /// Writes to `path` through a temporary file, so a failed write leaves no half file.
    bool save(const std::string& path, std::string& error) const;
    /// The same for a recording's whole text.
    static bool saveText(const std::string& path, const std::string& text, std::string& error);

    /// Reads a whole recording; nothing with `error` set to one line when the file is of
    /// another version, cut short, out of order or otherwise damaged.
    static std::optional<InputRecording> read(std::istream& in, std::string& error);
    static std::optional<InputRecording> load(const std::string& path, std::string& error);
};

}  // namespace engine
