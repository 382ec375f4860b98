/*
 * Merges the button holds and stick pushes of several hands into writes on one Input. Two maps
 * record who holds each button and who pushes each stick, and an entry lives only while some hand
 * is in it, which empty() relies on. hold and steer update the maps and write the result; letGo
 * works through those two, while forget edits the maps alone.
 */
#include "engine/core/Hands.h"

#include <algorithm>
#include <iterator>

namespace engine {

void Hands::publish(const std::string& controller, const Stick& s) {
    const Vec2 v = s.pushing.empty() ? Vec2{0} : s.pushing.back().second;
    input_.setAxis(controller, s.horizontal, v.x);
    input_.setAxis(controller, s.vertical, v.y);
}

void Hands::hold(std::string_view button, const void* hand, bool held) {
    auto it = holding_.find(button);
    if (held) {
        if (it == holding_.end()) it = holding_.emplace(std::string(button), std::set<const void*>{}).first;
        it->second.insert(hand);
        input_.setButtonHeld(button, true);
    } else if (it != holding_.end() && it->second.erase(hand) && it->second.empty()) {
        // Only the last holder's release reaches the input: with two hands on a button, the first
        // release just shrinks the set.
        holding_.erase(it);
        input_.setButtonHeld(button, false);
    }
}

void Hands::steer(std::string_view controller, std::string_view horizontal, std::string_view vertical,
                  const void* hand, Vec2 value) {
    auto it = sticks_.find(controller);
    if (it == sticks_.end())
        it = sticks_.emplace(std::string(controller), Stick{std::string(horizontal), std::string(vertical), {}}).first;
    Stick& s = it->second;
    const bool wasPushing = !s.pushing.empty();
    // Taking out the hand's earlier push before appending the new one moves it to the back, where
    // publish reads.
    std::erase_if(s.pushing, [&](const auto& p) { return p.first == hand; });
    if (value != Vec2{0}) s.pushing.emplace_back(hand, value);
    // Letting go of a stick nobody pushes writes nothing, so axes set directly on the Input stay
    // as they are. Publishing comes before the erase because it reads the entry.
    if (!s.pushing.empty() || wasPushing) publish(it->first, s);
    if (s.pushing.empty()) sticks_.erase(it);
}

void Hands::letGo(const void* hand) {
    // The names are copied because hold erases map entries and still reads its button argument
    // after the erase.
    std::vector<std::string> buttons;
    std::vector<std::pair<std::string, Stick>> sticks;
    for (auto& [b, holders] : holding_)
        if (holders.contains(hand)) buttons.push_back(b);
    for (auto& [c, s] : sticks_)
        if (std::any_of(s.pushing.begin(), s.pushing.end(), [&](const auto& p) { return p.first == hand; }))
            sticks.emplace_back(c, s);  // a copy: steer may erase the entry
    for (const std::string& b : buttons) hold(b, hand, false);
    for (const auto& [c, s] : sticks) steer(c, s.horizontal, s.vertical, hand, Vec2{0});
}

void Hands::forget(const void* hand) {
    for (auto b = holding_.begin(); b != holding_.end();) {
        b->second.erase(hand);
        b = b->second.empty() ? holding_.erase(b) : std::next(b);
    }
    for (auto s = sticks_.begin(); s != sticks_.end();) {
        std::erase_if(s->second.pushing, [&](const auto& p) { return p.first == hand; });
        s = s->second.pushing.empty() ? sticks_.erase(s) : std::next(s);
    }
}

}  // namespace engine
