// engine/core/FieldRead.h — reads a number a component keeps, by the field's scene name, so an
// engine component can watch game values (a fighter's health, a weapon's uses left) from data
// alone. A path may go into records ("EstadoIA.Vida"); integers and booleans read as numbers.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Component;
class GameObject;

/// The value at `path` in the first component of `object` of type `source` (any type when
/// empty) that has it, `except` left out; empty when none has such a number.
std::optional<float> readNumberField(const GameObject& object, std::string_view source, std::string_view path,
                                     const Component* except = nullptr);

}  // namespace engine
