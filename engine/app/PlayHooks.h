// engine/app/PlayHooks.h — what the game plugs into a run of `callejon`: a program that plays
// through the player's own inputs (the bot of --autoplay) and a report of how a run went (the
// summary line of bot runs, recordings and replays). The engine knows neither's rules.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class PointerRouter;
class Runtime;

/// Plays the game as a person would: each frame, before anything reads input, it sets the
/// touch kit's readings and presses widgets through pointer strokes.
class PlayDriver {
public:
    virtual ~PlayDriver() = default;
    virtual void drive(Runtime& rt, PointerRouter& pointers) = 0;
    /// The exit code once the run should end; empty while playing.
    virtual std::optional<int> outcome() const = 0;
    /// One line on how it ended (goal reached, stuck, game over).
    virtual std::string verdict() const = 0;
};

/// Follows a run frame by frame and sums it up in one line at its end.
class PlayReport {
public:
    virtual ~PlayReport() = default;
    /// After every frame.
    virtual void watch(Runtime& rt) = 0;
    virtual std::string summary(Runtime& rt) const = 0;
};

struct PlayHooks {
    std::function<std::unique_ptr<PlayDriver>()> makeDriver;
    std::function<std::unique_ptr<PlayReport>()> makeReport;
};

}  // namespace engine
