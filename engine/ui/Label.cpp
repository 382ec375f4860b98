/*
 * Binds the label's scene fields and compares its text with the previous frame's copy, so that a
 * difference can set off the change sound.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::bind(Binding<Label>& b) {
    b.field("text", &Label::text)
        .field("fontSize", &Label::fontSize)
        .field("color", &Label::color)
        .field("alignment", &Label::alignment)
        .field("shadow", &Label::shadow)
        .field("changeSound", &Label::changeSound);
}

void Label::update() {
    sound_.frame(runtime().sound, changeSound, text != last_);
    last_ = text;
}

}  // namespace engine
