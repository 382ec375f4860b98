// engine/input/Hands.h — several hands on the same input names. A button reads held while any
// hand holds it (Shift, the pad's right shoulder, a finger on "J"), so letting go with one
// does not let go for the others; a controller's axes follow the hand that pushed the stick
// last and fall back to another one still pushing when it lets go. Scripted runs may still
// write the Input directly; a hand only writes when its own state changes.
#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

class Input;

namespace hands {

/// `hand` holds (`held` true) or lets go of `button`.
void hold(Input& input, std::string_view button, const void* hand, bool held);

/// `hand` pushes `controller`'s axes to `value`; (0, 0) lets go of the stick.
void steer(Input& input, std::string_view controller, std::string_view horizontal, std::string_view vertical,
           const void* hand, Vec2 value);

/// Lets go of everything `hand` holds or pushes, on every input.
void letGo(const void* hand);

/// Drops `hand` without writing to any input: for a hand that ends, maybe after its input.
void forget(const void* hand);

} // namespace hands
} // namespace engine
