#include "engine/audio/FieldSound.h"

#include "engine/core/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void FieldSound::bind(Binding<FieldSound>& b) {
    b.field("source", &FieldSound::source)
        .field("field", &FieldSound::field)
        .field("atMost", &FieldSound::atMost)
        .field("clip", &FieldSound::clip)
        .field("volume", &FieldSound::volume);
}

void FieldSound::start() {
    const auto v = readNumberField(gameObject(), source, field, this);
    if (!v) warningLog("FieldSound on " + gameObject().name + ": no number field '" + field + "'; silent");
    above_ = v && *v > atMost;
}

// Read after the game's own per-frame steps of earlier components, and again each frame: a
// value that drops in a message handler is heard in the frame after.
void FieldSound::update() {
    const auto v = readNumberField(gameObject(), source, field, this);
    if (!v) return;
    const bool above = *v > atMost;
    if (above_ && !above && clip) {
        voice_.clip = clip;
        voice_.volume = volume;
        voice_.play(runtime().sound);
    }
    above_ = above;
}

}  // namespace engine
