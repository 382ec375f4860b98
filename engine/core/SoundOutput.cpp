/*
 * Keeps a nested mute count and two clamped volumes, and passes changes on to the installed
 * output, if there is one.
 */
#include "engine/core/SoundOutput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SoundOutput::setMuted(bool muted) {
    const bool before = muteCount_ > 0;
    muteCount_ = muted ? muteCount_ + 1 : std::max(0, muteCount_ - 1);
    // Only crossing zero is reported: counts 1, 2, 1, 0 tell the output of the first and last step
    // alone.
    if (before != (muteCount_ > 0) && output_) output_->muteChanged(muteCount_ > 0);
}

namespace {
float asVolume(float v) { return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void SoundOutput::setVolumes(float music, float effects) {
    music_ = asVolume(music);
    effects_ = asVolume(effects);
    if (output_) output_->volumesChanged(music_, effects_);
}

}  // namespace engine
