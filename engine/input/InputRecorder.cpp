#include "engine/input/InputRecorder.h"

#include <algorithm>

namespace engine {
namespace {

// Room kept for the end line ("end", a frame count, a 16-digit hash).
constexpr std::size_t kEndRoom = 64;
// How near the limit hashing starts: more than the largest frame play can make (a full queue
// of touches is a few MB), so the frame that does not fit always finds the hash before it.
constexpr std::size_t kHashedStretch = 8u << 20;

std::string size(std::size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

// The longest line in `text`, newlines aside.
std::size_t longestLine(const std::string& text) {
    std::size_t longest = 0, start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        longest = std::max(longest, end - start);
    return longest;
}

}  // namespace

InputRecorder::InputRecorder(const InputRecording& header, std::size_t limit) : limit_(limit), text_(header.headerText()) {}

bool InputRecorder::add(const RecordedFrame& frame) {
    if (stopped_) return false;
    const std::string lines = InputRecording::frameLine(frames_, frame);
    if (longestLine(lines) > InputRecording::kLongestLine) {
        stop("frame " + std::to_string(frames_) + " holds a name longer than a line of " + size(InputRecording::kLongestLine));
        return false;
    }
    if (text_.size() + lines.size() + kEndRoom > limit_) {
        stop("the recording reached its limit of " + size(limit_));
        return false;
    }
    text_ += lines;
    ++frames_;
    return true;
}

bool InputRecorder::wantsHash() const { return !stopped_ && text_.size() + kHashedStretch + kEndRoom > limit_; }

void InputRecorder::noteHash(std::string hash) {
    if (stopped_) return;
    hash_ = std::move(hash);
    hashedFrames_ = frames_;
}

void InputRecorder::stop(std::string why) {
    stopped_ = true;
    why_ = std::move(why);
}

std::string InputRecorder::text() const { return text_ + InputRecording::endLine(frames_, hash_); }

bool InputRecorder::save(const std::string& path, std::string& error) const {
    if (hash_.empty() || hashedFrames_ != frames_) {
        error = "the recording is not written: the world's hash after its last frame is not known (" + why_ + ")";
        return false;
    }
    return InputRecording::saveText(path, text(), error);
}

}  // namespace engine
