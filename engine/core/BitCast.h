// engine/core/BitCast.h — the bits of one value read as another type of the same size, for
// binary file formats. std::bit_cast is missing from some standard libraries still in use.
#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <class To, class From>
To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bitCast needs two types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>, "bitCast copies bytes");
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace engine
