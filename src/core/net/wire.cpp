#include "core/net/wire.h"

#include <limits>

#include "core/support/cp950.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

std::optional<double> NumberField(const std::vector<std::string_view>& fields, size_t i) {
  if (i >= fields.size()) return std::nullopt;
  return ParseDecimal(fields[i]);
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view piece) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t comma = piece.find(','); comma != std::string_view::npos; comma = piece.find(',', start)) {
    fields.push_back(piece.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(piece.substr(start));
  return fields;
}

std::optional<int16_t> Int16Field(const std::vector<std::string_view>& fields, size_t i) {
  const auto v = NumberField(fields, i);
  return v ? RoundToInt16Checked(*v) : std::nullopt;
}

std::optional<int32_t> Int32Field(const std::vector<std::string_view>& fields, size_t i) {
  const auto v = NumberField(fields, i);
  if (!v || *v < std::numeric_limits<int32_t>::min() - 0.5 || *v >= std::numeric_limits<int32_t>::max() + 0.5)
    return std::nullopt;
  return RoundToInt32(*v);
}

std::optional<float> FloatField(const std::vector<std::string_view>& fields, size_t i) {
  const auto v = NumberField(fields, i);
  if (!v || *v < -std::numeric_limits<float>::max() || *v > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}

std::string WireName(const std::string& utf8Name) {
  std::string name = utf8Name;
  ReplaceAll(name, "*&^", "＊&^");
  ReplaceAll(name, ",", "，");
  return Utf8ToCp950(name);
}

}  // namespace parvek
