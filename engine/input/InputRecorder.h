// engine/input/InputRecorder.h — a recording made while the run goes on. Each frame becomes its
// text at once, so the recorder holds what a replay will read (never more than a replay takes),
// and it stops at the first frame that would take the file past a replay's limit. What it saves
// is then a whole recording of the frames before, ending at the world's hash after the last of
// them; the caller hands it that hash after each frame once the end is near.
#pragma once

#include "engine/input/InputRecording.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class InputRecorder {
public:
    /// `limit`: the most bytes the saved file may take (a replay's limit unless a test asks less).
    explicit InputRecorder(const InputRecording& header, std::size_t limit = InputRecording::kLargestFile);

    /// Adds the frame. False, with nothing added, once the recording has stopped, or when this
    /// frame would not fit; the recording then stops before it (`stopReason` says why).
    bool add(const RecordedFrame& frame);
    /// The end is near enough that the next frame may not fit: hand over the world's hash
    /// after each frame from now on.
    bool wantsHash() const;
    /// The world's hash after the latest frame added: the recording's end.
    void noteHash(std::string hash);

    bool stopped() const { return stopped_; }
    const std::string& stopReason() const { return why_; }
    std::size_t frames() const { return frames_; }
    const std::string& finalHash() const { return hash_; }
    /// The whole file: header, frames and end line.
    std::string text() const;
    /// Writes the file through a temporary; never over something that is no regular file, and
    /// not at all without the hash of its last frame.
    bool save(const std::string& path, std::string& error) const;

private:
    void stop(std::string why);

    std::size_t limit_;
    std::string text_;  // header and frame lines so far
    std::size_t frames_ = 0;
    std::string hash_;
    std::size_t hashedFrames_ = 0;  // the frame count hash_ belongs to
    bool stopped_ = false;
    std::string why_;
};

}  // namespace engine
