/*
 * Samples one health number each frame and turns it into a fill fraction and a shown-or-hidden
 * answer. start takes the first sample, update compares later ones with the one before, and
 * fraction and shown report from what was stored.
 */
#include "engine/render/HealthBar.h"

#include "engine/core/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

void HealthBar::bind(Binding<HealthBar>& b) {
    b.field("source", &HealthBar::source)
        .field("field", &HealthBar::field)
        .field("title", &HealthBar::title)
        .field("always", &HealthBar::always)
        .field("seconds", &HealthBar::seconds)
        .field("height", &HealthBar::height)
        .field("full", &HealthBar::full);
}

std::optional<float> HealthBar::read() const {
    if (auto v = readNumberField(gameObject(), source, field, this)) return v;
    // update reads every frame, so the warning is logged once per bar.
    if (!told_) {
        told_ = true;
        warningLog("HealthBar on " + gameObject().name + ": no number field '" + field + "'" +
                   (source.empty() ? "" : " on " + source) + "; no bar shown");
    }
    return std::nullopt;
}

void HealthBar::start() {
    last_ = read().value_or(0);
    if (!(full > 0)) full = last_;
}

// A missing value repeats the last one and so never counts as a loss. The timer runs down before
// the check, so a hit gets its full seconds.
void HealthBar::update() {
    const float now = read().value_or(last_);
    left_ = std::max(0.0f, left_ - runtime().time.deltaTime);
    if (now < last_) left_ = seconds;
    last_ = now;
}

float HealthBar::fraction() const { return full > 0 ? std::clamp(last_ / full, 0.0f, 1.0f) : 0.0f; }

bool HealthBar::shown() const { return always || left_ > 0; }

}  // namespace engine
