/*
 * Repaints the button on the same object every frame, in marked or ordinary colours, according to
 * the running quality level.
 */
#include "engine/ui/QualityMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace engine {

void QualityMark::bind(Binding<QualityMark>& b) {
    b.field("level", &QualityMark::level)
        .field("markedColor", &QualityMark::markedColor)
        .field("markedTextColor", &QualityMark::markedTextColor);
}

void QualityMark::start() {
    Button* button = gameObject().getComponent<Button>();
    if (!button) {
        warningLog("QualityMark on " + gameObject().name + ": no button on its object to mark");
        return;
    }
    // The ordinary colours must be saved before the first update() paints over them, or unmarking
    // would bring back the marked ones. Without a button, update() does nothing.
    color_ = button->color;
    textColor_ = button->textColor;
    update();
}

void QualityMark::update() {
    Button* button = gameObject().getComponent<Button>();
    if (!button) return;
    marked_ = runtime().quality() == level;
    button->color = marked_ ? markedColor : color_;
    button->textColor = marked_ ? markedTextColor : textColor_;
}

}  // namespace engine
