// engine/app/PlaySession.h — where a run's input comes from and where it goes: the devices
// (through the event pump), the bot (--autoplay), or a recording played back (--replay);
// and, with --record, every frame's readings written out with the world's hash at the end.
// Headless runs and the window share it, so a recording made in the window replays headless.
#pragma once

#include "engine/app/AppOptions.h"
#include "engine/app/PlayHooks.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/PointerRouter.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class EventPump;
class TapScript;
class Runtime;
class Scene;

class PlaySession {
public:
    PlaySession(const AppOptions& options, const PlayHooks& hooks);

    /// Reads the replayed file; false with `error` holding one line when it is refused.
    bool open(std::string& error);
    /// The scene to start in: the recording's when replaying, else empty (the usual choice).
    std::string sceneOverride() const;
    /// Seeds the random source and notes where the run starts; call before the first scene loads.
    void begin(Runtime& rt, const std::string& scene);

    /// The real seconds to hand the next frame: the recorded ones when replaying.
    float frameSeconds(float real) const;
    /// The window's devices: a recording hears their strokes and pauses; a replay mutes them.
    void attach(EventPump& devices);
    /// The --tap presses: a recording keeps them like any stroke.
    void attach(TapScript& taps);
    /// Inside the frame, after the devices' events: the bot or the replay sets this frame's
    /// input; the recording notes it.
    void poll(Runtime& rt);
    /// After each frame.
    void afterFrame(Runtime& rt);
    /// The run should end (the replay ran out, the bot is done).
    bool finished() const;
    bool replaying() const { return replay_.has_value(); }
    /// The run ends by itself: a replay runs out, a bot reaches its goal or gives up.
    bool endsOnItsOwn() const { return replay_.has_value() || driver_ != nullptr; }
    /// Says how the run went (summary, hash, the bot's verdict), writes the recording, and
    /// returns the exit code.
    int finish(Runtime& rt);

private:
    void replayFrame(Runtime& rt);
    void recordFrame(Runtime& rt);
    void sayRecordingStopped() const;

    const AppOptions& options_;
    std::unique_ptr<PlayDriver> driver_;
    std::unique_ptr<PlayReport> report_;
    std::optional<InputRecording> replay_;
    std::optional<InputRecorder> record_;
    std::size_t next_ = 0;    // the replay's next frame
    RecordedFrame current_;   // the frame being recorded
    PointerRouter scripted_;  // the bot's and the replay's strokes
    Scene* scene_ = nullptr;
};

}  // namespace engine
