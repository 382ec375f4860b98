// engine/physics/bullet/PointerMap.h — which entry speaks for an object, looked up thousands
// of times a step (every collider asks after the bodies of its object and its parents). Open
// addressing in one array, the slot from a multiplicative hash: no division and no node to
// chase per look-up, unlike std::unordered_map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::bullet {

template <class Key, class Value>
class PointerMap {
public:
    /// The value filed under `key`, or null.
    Value* find(const Key* key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (s.key == key) return s.value;
            if (!s.key && !s.gone) return nullptr;
        }
    }
    /// Files `value` under `key` unless the key is already there; true when filed.
    bool insert(const Key* key, Value* value) {
        if (find(key)) return false;
        if (2 * (used_ + 1) > slots_.size()) grow();
        std::size_t i = home(key);
        while (slots_[i].key) i = (i + 1) & mask();
        if (!slots_[i].gone) ++used_;  // a tombstone reused was counted already
        slots_[i] = {key, value, false};
        ++live_;
        return true;
    }
    /// Takes `key` out when it is filed with `value`.
    void erase(const Key* key, const Value* value) {
        if (slots_.empty()) return;
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (s.key == key) {
                if (s.value != value) return;
                s = {nullptr, nullptr, true};
                --live_;
                return;
            }
            if (!s.key && !s.gone) return;
        }
    }

private:
    struct Slot {
        const Key* key = nullptr;
        Value* value = nullptr;
        bool gone = false;  // a tombstone: look-ups go on past it
    };
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t home(const Key* key) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> shift_);
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        // Room for twice the filed keys at half load; tombstones are left behind.
        std::size_t size = 64;
        while (size < 4 * (live_ + 1)) size *= 2;
        slots_.assign(size, Slot{});
        shift_ = 64;
        for (std::size_t s = size; s > 1; s >>= 1) --shift_;
        used_ = live_;
        for (const Slot& s : old)
            if (s.key) {
                std::size_t i = home(s.key);
                while (slots_[i].key) i = (i + 1) & mask();
                slots_[i] = s;
            }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;  // filed slots and tombstones
    std::size_t live_ = 0;  // filed slots
    int shift_ = 64;
};

}  // namespace engine::bullet
