#include "engine/physics/bullet/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace engine::bullet {

namespace {

constexpr int kDigitBits = 11;
constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
constexpr std::size_t kRadixFrom = 512;  // keys

/// One stable counting pass on the digit of `id` at `shift`, from `in` into `out`.
template <class Id>
void countingPass(const std::vector<ContactKey>& in, std::vector<ContactKey>& out, int shift, Id id) {
    std::array<std::size_t, kDigits> start{};
    for (const ContactKey& k : in) ++start[(id(k) >> shift) & (kDigits - 1)];
    std::size_t at = 0;
    for (std::size_t& s : start) at += std::exchange(s, at);
    out.resize(in.size());
    for (const ContactKey& k : in) out[start[(id(k) >> shift) & (kDigits - 1)]++] = k;
}

}  // namespace

// Thousands of keys a step, with ids of a few thousand: a radix sort over the bits the ids
// actually use is several times faster than a comparison sort. Below a few hundred keys its
// counting tables cost more than they save.
void TriggerTracker::sortKeys(std::vector<ContactKey>& keys) {
    if (keys.size() < kRadixFrom) return std::sort(keys.begin(), keys.end());
    ColliderId largest = 0;
    for (const ContactKey& k : keys) largest = std::max({largest, k.first, k.second});
    const int bits = std::bit_width(largest);
    const auto second = [](const ContactKey& k) { return k.second; };
    const auto first = [](const ContactKey& k) { return k.first; };
    // The minor id first, then the major one: each pass keeps the order of the one before.
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        countingPass(keys, scratch_, shift, second);
        keys.swap(scratch_);
    }
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        countingPass(keys, scratch_, shift, first);
        keys.swap(scratch_);
    }
}

void TriggerTracker::update(std::vector<ContactKey>& touching, const Resolve& resolve, std::vector<TriggerEvent>& out) {
    sortKeys(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    // Contacts move from one step's list to the next: a street has thousands of stays a step.
    next_.clear();
    exits_.clear();
    auto before = contacts_.begin();
    for (const ContactKey& key : touching) {
        for (; before != contacts_.end() && before->key < key; ++before)
            exits_.push_back({TriggerPhase::Exit, before->a.get(), before->b.get()});
        if (before != contacts_.end() && before->key == key) {
            next_.push_back(std::move(*before++));
            next_.back().fresh = false;
            continue;
        }
        next_.push_back({key, resolve(key.first), resolve(key.second), true});
        out.push_back({TriggerPhase::Enter, next_.back().a.get(), next_.back().b.get()});
    }
    for (; before != contacts_.end(); ++before) exits_.push_back({TriggerPhase::Exit, before->a.get(), before->b.get()});
    contacts_.swap(next_);
    for (const Contact& c : contacts_)
        if (!c.fresh) out.push_back({TriggerPhase::Stay, c.a.get(), c.b.get()});
    out.insert(out.end(), exits_.begin(), exits_.end());
}

void TriggerTracker::forget(ColliderId collider, std::vector<TriggerEvent>& out) {
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.key.first != collider && c.key.second != collider) return false;
        out.push_back({TriggerPhase::Exit, c.a.get(), c.b.get()});
        return true;
    });
}

namespace {
bool canReceive(const Collider& receiver) {
    const GameObject& o = receiver.gameObject();
    return !receiver.destroyed() && !o.destroyed() && o.activeInHierarchy();
}

void deliver(TriggerPhase phase, Collider& receiver, Collider& other) {
    // The other side may have been destroyed by an earlier handler of this step: it still
    // touched, and its exit follows.
    if (!canReceive(receiver)) return;
    GameObject& o = receiver.gameObject();
    const std::size_t n = o.components().size();  // components added by handlers wait
    for (std::size_t i = 0; i < n; ++i) {
        // A handler may have hidden or destroyed the receiver.
        if (i > 0 && !canReceive(receiver)) return;
        Component& c = *o.components()[i];
        if (c.destroyed()) continue;
        switch (phase) {
        case TriggerPhase::Enter: c.onTriggerEnter(other); break;
        case TriggerPhase::Stay: c.onTriggerStay(other); break;
        case TriggerPhase::Exit: c.onTriggerExit(other); break;
        }
    }
}
}  // namespace

void dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        if (!e.a || !e.b) continue;
        deliver(e.phase, *e.a, *e.b);
        deliver(e.phase, *e.b, *e.a);
    }
}

}  // namespace engine::bullet
