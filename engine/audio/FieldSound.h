// engine/audio/FieldSound.h — a sound played when a number another component keeps falls to a
// mark: a weapon's uses left reaching 0 as it breaks. It watches the field by its scene name
// (see engine/core/FieldRead.h), so the moment is heard without game code playing it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class FieldSound : public Component {
public:
    std::string source;  ///< component type that holds the field; empty: the first that has it
    std::string field;   ///< field name, or record.field
    float atMost = 0;    ///< plays as the value comes down to this or below
    AudioClipRef clip;
    float volume = 1;

    const AudioSource& voice() const { return voice_; }

    static void bind(Binding<FieldSound>& b);

private:
    void start() override;
    void update() override;
    void onDestroy() override { voice_.stop(runtime().sound); }

    AudioSource voice_;
    bool above_ = false;  // the value was above the mark when last seen
};

}  // namespace engine
