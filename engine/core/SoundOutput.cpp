/*
 * Counts nested mutes and tells the installed output only when the game becomes muted or unmuted.
 */
#include "engine/core/SoundOutput.h"

#include <algorithm>

namespace engine {

void SoundOutput::setMuted(bool muted) {
    const bool before = muteCount_ > 0;
    muteCount_ = muted ? muteCount_ + 1 : std::max(0, muteCount_ - 1);
    if (before != (muteCount_ > 0) && output_) output_->muteChanged(muteCount_ > 0);
}

} // namespace engine
