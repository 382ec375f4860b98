#include "engine/render/HealthBar.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdint>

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

namespace {

/// Follows "record.field" from a component's own fields to a number.
std::optional<float> numberAt(const RecordType& fields, void* owner, std::string_view path) {
    const std::size_t dot = path.find('.');
    const FieldInfo* f = fields.find(path.substr(0, dot));
    if (!f) return std::nullopt;
    void* slot = f->locate(owner);
    if (dot != std::string_view::npos) {
        if (f->type->kind != FieldKind::Record || !f->type->record) return std::nullopt;
        return numberAt(*f->type->record, slot, path.substr(dot + 1));
    }
    if (f->type->kind == FieldKind::Real) return *static_cast<float*>(slot);
    if (f->type->kind == FieldKind::Int) return static_cast<float>(*static_cast<std::int32_t*>(slot));
    return std::nullopt;
}

} // namespace

std::optional<float> HealthBar::read() const {
    for (const auto& c : gameObject().components()) {
        if (c.get() == this || c->destroyed()) continue;
        if (!source.empty() && c->type().name != source) continue;
        if (auto v = numberAt(c->type().fields, static_cast<Component*>(c.get()), field)) return v;
    }
    if (!told_) {
        told_ = true;
        debugLog("HealthBar on " + gameObject().name + ": no number field '" + field + "'" +
                 (source.empty() ? "" : " on " + source) + "; no bar shown");
    }
    return std::nullopt;
}

void HealthBar::start() {
    last_ = read().value_or(0);
    if (!(full > 0)) full = last_;
}

void HealthBar::update() {
    const float now = read().value_or(last_);
    left_ = std::max(0.0f, left_ - runtime().time.deltaTime);
    if (now < last_) left_ = seconds;
    last_ = now;
}

float HealthBar::fraction() const { return full > 0 ? std::clamp(last_ / full, 0.0f, 1.0f) : 0.0f; }

bool HealthBar::shown() const { return always || left_ > 0; }

} // namespace engine
