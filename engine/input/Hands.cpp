/*
 * Records, per Input, which hand holds which button and pushes which stick, and writes the
 * combined result to that Input. hold and steer look up or create the entry, change it, write the
 * outcome where needed and end in tidy, which drops an entry left empty. letGo goes through those
 * two so the inputs hear of the release, while forget edits the records alone.
 */
#include "engine/input/Hands.h"

#include "engine/core/Input.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::hands {
namespace {

struct Stick {
    std::string horizontal, vertical;
    std::vector<std::pair<const void*, Vec2>> pushing;  // oldest first; the last one is read
};

struct Hands {
    std::map<std::string, std::set<const void*>, std::less<>> holding;
    std::map<std::string, Stick, std::less<>> sticks;
    bool empty() const { return holding.empty() && sticks.empty(); }
};

// Kept only while some hand holds or pushes something, so an ended runtime leaves nothing.
std::map<Input*, Hands>& all() {
    static std::map<Input*, Hands> hands;
    return hands;
}

// With nobody pushing, the axes go to zero; otherwise the newest push decides.
void publish(Input& input, const std::string& controller, const Stick& s) {
    const Vec2 v = s.pushing.empty() ? Vec2{0} : s.pushing.back().second;
    input.setAxis(controller, s.horizontal, v.x);
    input.setAxis(controller, s.vertical, v.y);
}

// May destroy the Hands entry, so callers must not use a reference into it afterwards.
void tidy(Input& input) {
    auto it = all().find(&input);
    if (it != all().end() && it->second.empty()) all().erase(it);
}

} // namespace

// A button goes up only when its last holder leaves: with two hands on "J", the first release just
// shrinks the set. Letting go of a button the hand does not hold writes nothing.
void hold(Input& input, std::string_view button, const void* hand, bool held) {
    Hands& h = all()[&input];
    auto it = h.holding.find(button);
    if (held) {
        if (it == h.holding.end()) it = h.holding.emplace(std::string(button), std::set<const void*>{}).first;
        it->second.insert(hand);
        input.setButtonHeld(button, true);
    } else if (it != h.holding.end() && it->second.erase(hand) && it->second.empty()) {
        h.holding.erase(it);
        input.setButtonHeld(button, false);
    }
    tidy(input);
}

void steer(Input& input, std::string_view controller, std::string_view horizontal, std::string_view vertical,
           const void* hand, Vec2 value) {
    Hands& h = all()[&input];
    auto it = h.sticks.find(controller);
    if (it == h.sticks.end())
        it = h.sticks.emplace(std::string(controller), Stick{std::string(horizontal), std::string(vertical), {}}).first;
    Stick& s = it->second;
    const bool wasPushing = !s.pushing.empty();
    // Removing the old push and appending the new one makes this hand the latest and keeps one
    // entry per hand.
    std::erase_if(s.pushing, [&](const auto& p) { return p.first == hand; });
    if (value != Vec2{0}) s.pushing.emplace_back(hand, value);
    // A hand reporting (0, 0) on a stick nobody was pushing writes nothing, so values set directly
    // on the Input survive.
    if (!s.pushing.empty() || wasPushing) publish(input, it->first, s);
    if (s.pushing.empty()) h.sticks.erase(it);
    tidy(input);
}

// Collects the names first because hold and steer erase from the very maps being walked.
void letGo(const void* hand) {
    std::vector<std::pair<Input*, std::string>> buttons;
    std::vector<std::pair<Input*, std::string>> sticks;
    for (auto& [input, h] : all()) {
        for (auto& [b, holders] : h.holding)
            if (holders.contains(hand)) buttons.emplace_back(input, b);
        for (auto& [c, s] : h.sticks)
            if (std::any_of(s.pushing.begin(), s.pushing.end(), [&](const auto& p) { return p.first == hand; }))
                sticks.emplace_back(input, c);
    }
    for (auto& [input, b] : buttons) hold(*input, b, hand, false);
    for (auto& [input, c] : sticks) {
        const Stick& s = all()[input].sticks[c];
        const std::string horizontal = s.horizontal, vertical = s.vertical;  // steer may erase s
        steer(*input, c, horizontal, vertical, hand, Vec2{0});
    }
}

void forget(const void* hand) {
    // The Input pointer serves only as a map key here and is not dereferenced, as the input may be
    // gone.
    for (auto it = all().begin(); it != all().end();) {
        Hands& h = it->second;
        for (auto b = h.holding.begin(); b != h.holding.end();) {
            b->second.erase(hand);
            b = b->second.empty() ? h.holding.erase(b) : std::next(b);
        }
        for (auto s = h.sticks.begin(); s != h.sticks.end();) {
            std::erase_if(s->second.pushing, [&](const auto& p) { return p.first == hand; });
            s = s->second.pushing.empty() ? h.sticks.erase(s) : std::next(s);
        }
        it = h.empty() ? all().erase(it) : std::next(it);
    }
}

} // namespace engine::hands
