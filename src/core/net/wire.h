#pragma once
// Reading the fields of a received message, and writing names into one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvek {

// A flag travels as a 16-bit number: -1 for true, 0 for false.
inline constexpr int16_t kWireTrue = -1;
inline constexpr int16_t kWireFalse = 0;
inline constexpr int16_t WireFlag(bool flag) { return flag ? kWireTrue : kWireFalse; }

// A message's fields, split at ","; field 0 is the keyword.
std::vector<std::string_view> SplitFields(std::string_view piece);

// A field read as a number; nothing when it is missing, not a number, or out
// of the type's range. Fractions go to the nearest integer, halves to even.
std::optional<int16_t> Int16Field(const std::vector<std::string_view>& fields, size_t i);
std::optional<int32_t> Int32Field(const std::vector<std::string_view>& fields, size_t i);
std::optional<float> FloatField(const std::vector<std::string_view>& fields, size_t i);

// A player's name as it travels: CP950, with "," and the terminator replaced
// by full-width look-alikes so that no name can cut or forge a message.
std::string WireName(const std::string& utf8Name);

}  // namespace parvek
