// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed-size numbers in the replay file and its journal: little-endian.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace parvek {

inline void AppendLittleEndian(std::string& out, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// The `size` bytes at `at`, which the caller has checked are there.
inline uint64_t ReadLittleEndian(std::string_view bytes, size_t at, int size) {
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace parvek
