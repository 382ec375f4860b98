/*
 * Feeds each frame from a recording, a driver or the devices, and can write down what the frame
 * received. The calls go open, begin, attach, then poll and afterFrame for each frame, and finish:
 * begin takes seed and screen from the replay that open loaded, and attach needs the recorder that
 * begin made. Strokes and pauses gather in current_ through taps as they happen, and poll closes
 * that frame, so device events must be handled before it.
 */
#include "engine/app/PlaySession.h"

#include "engine/app/EventPump.h"
#include "engine/app/TapScript.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateHash.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace engine {
namespace {
namespace fs = std::filesystem;

void say(const std::string& line) { std::cerr << "callejon: " << printable(line) << '\n'; }

// Found before playing, not when the session is over and its frames would be lost.
bool recordingCanBeWritten(const std::string& file, std::string& error) {
    const fs::path target = file;
    // A bare file name has no parent path and means the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // With an error code the filesystem calls do not throw; a failed query simply answers false.
    std::error_code ec;
    const std::string shown = excerpt(file, 80);
    if (!fs::is_directory(folder, ec)) error = "cannot record to " + shown + ": there is no folder " + excerpt(folder.string(), 80);
    else if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) error = "cannot record to " + shown + ": it is there and is no plain file";
    else if (::access(folder.c_str(), W_OK) != 0) error = "cannot record to " + shown + ": the folder cannot be written";
    // Success is read from the message itself, so the caller must pass `error` in empty.
    return error.empty();
}

}  // namespace

// The options are kept by reference and read again up to finish(), so they must outlive the
// session.
PlaySession::PlaySession(const AppOptions& options, const PlayHooks& hooks) : options_(options) {
    if (options.autoplay && hooks.makeDriver) driver_ = hooks.makeDriver();
    if (hooks.makeReport) report_ = hooks.makeReport();
}

bool PlaySession::open(std::string& error) {
    // Comes first, so a recording that cannot be written is refused before the replay file is
    // read.
    if (!options_.record.empty() && !recordingCanBeWritten(options_.record, error)) return false;
    if (options_.replay.empty()) return true;
    replay_ = InputRecording::load(options_.replay, error);
    if (!replay_) {
        error = "refused: " + error;
        return false;
    }
    return true;
}

std::string PlaySession::sceneOverride() const { return replay_ ? replay_->scene : std::string(); }

void PlaySession::begin(Runtime& rt, const std::string& scene) {
    // A replay's seed wins over the one in the options, which wins over the default; any other
    // seed would make the replayed world drift from the recorded one.
    std::uint64_t seed = Random::kDefaultSeed;
    if (replay_) seed = replay_->seed;
    else if (options_.seed) seed = *options_.seed;
    rt.random.seed(seed);
    // The recorded strokes were made on this screen size, so the canvas takes it before the scene
    // loads.
    if (replay_) rt.canvas.setScreen(replay_->screenWidth, replay_->screenHeight);
    if (!options_.record.empty()) {
        InputRecording header;
        header.seed = seed;
        header.scene = scene;
        const Vec2 px = rt.canvas.pixelSize();
        // A replay refuses a screen of no size; a window shrunk to nothing still starts at one pixel.
        header.screenWidth = std::max(1, static_cast<int>(std::lround(px.x)));
        header.screenHeight = std::max(1, static_cast<int>(std::lround(px.y)));
        record_.emplace(header, options_.recordingLimit);
    }
}

float PlaySession::frameSeconds(float real) const {
    // Only looks at the next frame; replayFrame() moves next_ on. Ask before that frame's poll, or
    // the time belongs to the frame after. Once the frames run out, real time is used.
    if (replay_ && next_ < replay_->frames.size()) return replay_->frames[next_].seconds;
    return real;
}

void PlaySession::attach(EventPump& devices) {
    devices.setInputMuted(replaying());
    if (!record_) return;
    // The taps hold `this`, so the session must stay in place for as long as the pump may send
    // strokes.
    devices.pointers().setTap([this](const PointerStroke& s) { current_.strokes.push_back(s); });
    devices.setPauseTap([this](bool paused) { current_.paused = paused; });
}

void PlaySession::attach(TapScript& taps) {
    if (record_) taps.pointers().setTap([this](const PointerStroke& s) { current_.strokes.push_back(s); });
}

void PlaySession::replayFrame(Runtime& rt) {
    if (next_ >= replay_->frames.size()) return;
    // Moves on before the frame is applied, so next_ counts the frames handed out, the figure
    // finish() reports.
    const RecordedFrame& f = replay_->frames[next_++];
    if (f.paused) rt.applicationPaused(*f.paused);
    for (const PointerStroke& s : f.strokes) scripted_.apply(rt.scene(), s);
    // Last, because recordFrame() notes the readings after the frame's strokes: what the strokes
    // changed in the input ends as it was recorded.
    rt.input.restore(f.readings);
}

void PlaySession::poll(Runtime& rt) {
    if (scene_ != &rt.scene()) {  // pointers pressed in the old scene are gone with it
        scripted_.reset();
        scene_ = &rt.scene();
    }
    if (replay_) {
        replayFrame(rt);
        return;
    }
    // Set before the driver acts, so its first stroke is kept as well. The recorder exists only
    // after begin(), which is why this waits for a poll.
    if (record_ && !scripted_.hasTap()) scripted_.setTap([this](const PointerStroke& s) { current_.strokes.push_back(s); });
    if (driver_) driver_->drive(rt, scripted_);
    if (record_) recordFrame(rt);
}

void PlaySession::recordFrame(Runtime& rt) {
    current_.seconds = rt.time.unscaledDeltaTime;
    current_.readings = rt.input.readings();
    // Once the recorder has stopped, add() is no longer called, so the message is not repeated
    // every frame.
    if (!record_->stopped() && !record_->add(current_)) sayRecordingStopped();
    // Cleared even after the recording has stopped; otherwise strokes would pile up, and a pause
    // change would be repeated in the next frame.
    current_ = {};
}

// The recording ends where a replay can still read it; the run itself goes on.
void PlaySession::sayRecordingStopped() const {
    say("recording stopped after " + std::to_string(record_->frames()) + " frames (" + record_->stopReason() +
        "); the run goes on unrecorded");
}

void PlaySession::afterFrame(Runtime& rt) {
    if (report_) report_->watch(rt);
    // Near its limit, the hash after each kept frame: a frame that does not fit ends the
    // recording before it, at the world as that frame found it.
    if (record_ && record_->wantsHash()) record_->noteHash(hashWorld(rt));
}

// A replay counts as finished once its last frame has been handed out, so ask after the frame has
// run, not between its poll and its end.
bool PlaySession::finished() const {
    if (replay_) return next_ >= replay_->frames.size();
    return driver_ && driver_->outcome().has_value();
}

int PlaySession::finish(Runtime& rt) {
    const bool anyOfOurs = driver_ || replay_ || record_;
    // A plain run with the devices alone says nothing and ends with 0, even when a report was
    // made.
    if (!anyOfOurs) return 0;
    if (report_) say(report_->summary(rt));
    const std::string hash = hashWorld(rt);
    int code = 0;
    if (driver_) {
        // A recording's or a replay's own line carries the hash; a plain bot run says it here.
        say(driver_->verdict() + (record_ || replay_ ? "" : ", world hash " + hash));
        // A driver without an outcome was cut off, for instance by closing the window, and that
        // counts as a failure.
        code = driver_->outcome().value_or(1);
    }
    if (record_) {
        record_->noteHash(hash);  // kept only while the recording goes on
        std::string error;
        if (!record_->save(options_.record, error)) {
            say(error);
            return 1;
        }
        say("recorded " + std::to_string(record_->frames()) + " frames to " + options_.record + ", world hash " + record_->finalHash() +
            (record_->stopped() ? " (where the recording stopped; the run ended at " + hash + ")" : ""));
    }
    if (replay_) {
        // A replay cut short is not compared, since finalHash belongs to the recording's end, and
        // it leaves the exit code alone. Only a whole replay with another hash sets it to 1.
        const bool whole = next_ >= replay_->frames.size();
        if (!whole) {
            say("replay stopped after " + std::to_string(next_) + " of " + std::to_string(replay_->frames.size()) + " frames, world hash " + hash);
        } else if (hash == replay_->finalHash) {
            say("replay: " + std::to_string(next_) + " frames, world hash " + hash + ", as recorded");
        } else {
            say("replay: " + std::to_string(next_) + " frames, world hash " + hash + ", but the recording ended at " + replay_->finalHash);
            code = 1;
        }
    }
    return code;
}

}  // namespace engine
