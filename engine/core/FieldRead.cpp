/*
 * Looks up a number by name through the bound field tables: the outer function picks the
 * components, the inner one follows the dotted path a record at a time.
 */
#include "engine/core/FieldRead.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {
namespace {

std::optional<float> numberAt(const RecordType& fields, void* owner, std::string_view path) {
    const std::size_t dot = path.find('.');
    // Without a dot, `dot` is npos and substr takes the whole path.
    const FieldInfo* f = fields.find(path.substr(0, dot));
    if (!f) return std::nullopt;
    // The field's address serves as the owner for the next step: in "EstadoIA.Vida", the record
    // found first is where "Vida" is located.
    void* slot = f->locate(owner);
    if (dot != std::string_view::npos) {
        if (f->type->kind != FieldKind::Record || !f->type->record) return std::nullopt;
        return numberAt(*f->type->record, slot, path.substr(dot + 1));
    }
    switch (f->type->kind) {
    case FieldKind::Real: return *static_cast<float*>(slot);
    // Integers beyond 16,777,216 may be rounded, as a float cannot hold them all.
    case FieldKind::Int: return static_cast<float>(*static_cast<std::int32_t*>(slot));
    case FieldKind::Bool: return *static_cast<bool*>(slot) ? 1.0f : 0.0f;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<float> readNumberField(const GameObject& object, std::string_view source, std::string_view path,
                                     const Component* except) {
    for (const auto& c : object.components()) {
        if (c.get() == except || c->destroyed()) continue;
        if (!source.empty() && c->type().name != source) continue;
        // A component without a number at this path does not end the search; the next match is
        // tried.
        if (auto v = numberAt(c->type().fields, static_cast<Component*>(c.get()), path)) return v;
    }
    return std::nullopt;
}

}  // namespace engine
