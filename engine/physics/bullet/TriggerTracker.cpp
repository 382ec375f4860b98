#include "engine/physics/bullet/TriggerTracker.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine::bullet {

namespace {

constexpr int kMostDigitBits = 13;       // a counting table of 64 KB at most
constexpr std::size_t kRadixFrom = 512;  // keys

/// One stable counting pass on the `digitBits` wide digit of `id` at `shift`, from `in` into
/// `out`, with `start` as the counting table.
template <class Id>
void countingPass(const std::vector<ContactKey>& in, std::vector<ContactKey>& out, std::vector<std::size_t>& start,
                  int shift, int digitBits, Id id) {
    const ColliderId mask = (ColliderId{1} << digitBits) - 1;
    start.assign(std::size_t{1} << digitBits, 0);
    for (const ContactKey& k : in) ++start[(id(k) >> shift) & mask];
    std::size_t at = 0;
    for (std::size_t& s : start) at += std::exchange(s, at);
    out.resize(in.size());
    for (const ContactKey& k : in) out[start[(id(k) >> shift) & mask]++] = k;
}

}  // namespace

// Thousands of keys a step, with ids of a few thousand: a radix sort over the bits the ids
// actually use is several times faster than a comparison sort, and with ids below 8192 it
// takes one pass per id. Below a few hundred keys its counting tables cost more than they save.
void TriggerTracker::sortKeys(std::vector<ContactKey>& keys) {
    if (keys.size() < kRadixFrom) return std::sort(keys.begin(), keys.end());
    ColliderId largest = 0;
    for (const ContactKey& k : keys) largest = std::max({largest, k.first, k.second});
    const int bits = std::max(1, static_cast<int>(std::bit_width(largest)));
    const int passes = (bits + kMostDigitBits - 1) / kMostDigitBits;
    const int digitBits = (bits + passes - 1) / passes;
    const auto second = [](const ContactKey& k) { return k.second; };
    const auto first = [](const ContactKey& k) { return k.first; };
    // The minor id first, then the major one: each pass keeps the order of the one before.
    for (int shift = 0; shift < bits; shift += digitBits) {
        countingPass(keys, scratch_, counts_, shift, digitBits, second);
        keys.swap(scratch_);
    }
    for (int shift = 0; shift < bits; shift += digitBits) {
        countingPass(keys, scratch_, counts_, shift, digitBits, first);
        keys.swap(scratch_);
    }
}

bool TriggerTracker::unchanged(const std::vector<ContactKey>& touching) const {
    if (touching.size() != contacts_.size()) return false;
    for (std::size_t i = 0; i < touching.size(); ++i)
        if (touching[i] != contacts_[i].key) return false;
    return true;
}

void TriggerTracker::update(std::vector<ContactKey>& touching, const Resolve& resolve, std::vector<TriggerEvent>& out) {
    sortKeys(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    if (unchanged(touching)) {  // a crowd standing still
        for (Contact& c : contacts_) {
            c.fresh = false;
            out.push_back({TriggerPhase::Stay, c.a, c.b});
        }
        return;
    }
    // Contacts move from one step's list to the next: a street has thousands of stays a step.
    next_.clear();
    exits_.clear();
    auto before = contacts_.begin();
    for (const ContactKey& key : touching) {
        for (; before != contacts_.end() && before->key < key; ++before) exits_.push_back({TriggerPhase::Exit, before->a, before->b});
        if (before != contacts_.end() && before->key == key) {
            next_.push_back(*before++);
            next_.back().fresh = false;
            continue;
        }
        next_.push_back({key, resolve(key.first), resolve(key.second), true});
        out.push_back({TriggerPhase::Enter, next_.back().a, next_.back().b});
    }
    for (; before != contacts_.end(); ++before) exits_.push_back({TriggerPhase::Exit, before->a, before->b});
    contacts_.swap(next_);
    for (const Contact& c : contacts_)
        if (!c.fresh) out.push_back({TriggerPhase::Stay, c.a, c.b});
    out.insert(out.end(), exits_.begin(), exits_.end());
}

void TriggerTracker::forget(ColliderId collider, const Resolve& resolve, std::vector<TriggerEvent>& out) {
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.key.first != collider && c.key.second != collider) return false;
        out.push_back({TriggerPhase::Exit, resolve(c.key.first), resolve(c.key.second)});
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
    GameObject& o = receiver.gameObject();
    const int slot = static_cast<int>(phase);
    // Most of a crowd's objects answer no stays: their components are not even looked at.
    if (o.triggerHearers(slot) == 0 || !canReceive(receiver)) return;
    const std::size_t n = o.components().size();  // components added by handlers wait
    bool heard = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component& c = *o.components()[i];
        if (c.destroyed() || !c.type().hearsTrigger[slot]) continue;
        // A handler may have hidden or destroyed the receiver.
        if (std::exchange(heard, true) && !canReceive(receiver)) return;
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
