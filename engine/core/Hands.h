// engine/core/Hands.h — several hands on the same input names. A button reads held while any
// hand holds it (Shift, the pad's right shoulder, a finger on "J"), so letting go with one
// does not let go for the others; a controller's axes follow the hand that pushed the stick
// last and fall back to another one still pushing when it lets go. Scripted runs may still
// write the Input directly; a hand only writes when its own state changes. Each runtime has
// its own, over its own Input.
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Hands {
public:
    explicit Hands(Input& input) : input_(input) {}
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    Input& input() { return input_; }

    /// `hand` holds (`held` true) or lets go of `button`.
    void hold(std::string_view button, const void* hand, bool held);

    /// `hand` pushes `controller`'s axes to `value`; (0, 0) lets go of the stick.
    void steer(std::string_view controller, std::string_view horizontal, std::string_view vertical,
               const void* hand, Vec2 value);

    /// Lets go of everything `hand` holds or pushes.
    void letGo(const void* hand);

    /// Drops `hand` without writing to the input: for a hand that ends.
    void forget(const void* hand);

    /// Whether any hand holds or pushes anything.
    bool empty() const { return holding_.empty() && sticks_.empty(); }

private:
    struct Stick {
        std::string horizontal, vertical;
        std::vector<std::pair<const void*, Vec2>> pushing;  // oldest first; the last one is read
    };
    void publish(const std::string& controller, const Stick& s);

    Input& input_;
    std::map<std::string, std::set<const void*>, std::less<>> holding_;
    std::map<std::string, Stick, std::less<>> sticks_;
};

}  // namespace engine
