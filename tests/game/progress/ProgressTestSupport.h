// tests/game/progress/ProgressTestSupport.h — byte helpers and a fresh folder per test.
#pragma once

#include "support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace progress_test {

using Bytes = std::vector<std::uint8_t>;

/// A length-prefixed string whose length fits one prefix byte.
inline Bytes str(std::string_view s) {
    // The extra byte holds the length prefix, so an empty string still gives one byte, a zero.
    Bytes b(s.size() + 1);
    // The cast would silently drop high bits. The format also carries only seven bits of length in
    // each prefix byte, so s may be at most 127 bytes long.
    b[0] = static_cast<std::uint8_t>(s.size());
    std::copy(s.begin(), s.end(), b.begin() + 1);
    return b;
}

inline Bytes le32(std::int32_t v) {
    // Shifting the unsigned copy keeps negatives exact: -3 becomes 0xFFFFFFFD and gives FD FF FF
    // FF.
    const auto u = static_cast<std::uint32_t>(v);
    return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

// Bytes is only an alias of a std::vector, so argument lookup won't find this operator from
// another namespace; callers need a using directive.
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// `bytes` with `erase` bytes at `at` replaced by `insert`.
inline Bytes splice(Bytes bytes, std::size_t at, std::size_t erase, const Bytes& insert) {
    // at + erase must not pass the end of bytes.
    bytes.erase(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + erase));
    bytes.insert(bytes.begin() + std::ptrdiff_t(at), insert.begin(), insert.end());
    return bytes;
}

// A file that cannot be opened reads as empty, just like a file of no bytes.
inline Bytes readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

using testing_support::TempFolder;

}  // namespace progress_test
