// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/cp950.h"

#include <iconv.h>

#include <cerrno>

namespace parvek {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; on an invalid or unconvertible sequence appends
  // `replacement` and skips `skip` bytes of input.
  std::string Convert(std::string_view in, std::string_view replacement, size_t (*skip)(std::string_view)) {
    std::string out;
    if (!ok()) return out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, dst - buffer);
      if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
      out.append(replacement);
      const size_t n = skip(std::string_view(src, left));
      src += n;
      left -= n;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// One whole UTF-8 character (or one stray byte).
size_t SkipUtf8(std::string_view s) {
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFE); }

}  // namespace

std::string Utf8ToCp950(std::string_view utf8) {
  // Opening a converter costs more than most texts; many are empty.
  if (utf8.empty()) return {};
  Converter c("CP950", "UTF-8");
  return c.Convert(utf8, "?", SkipUtf8);
}

std::string Cp950ToUtf8(std::string_view cp950) {
  if (cp950.empty()) return {};
  Converter c("UTF-8", "CP950");
  // One U+FFFD for each character that does not convert (a user-defined Big5
  // character, say), so its trail byte does not show as a letter.
  return c.Convert(cp950, "\xEF\xBF\xBD", [](std::string_view s) { return Cp950CharLength(s, 0); });
}

std::size_t Cp950CharLength(std::string_view text, std::size_t i) {
  return i + 1 < text.size() && IsLeadByte(text[i]) && IsTrailByte(text[i + 1]) ? 2 : 1;
}

std::string_view Cp950Prefix(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t n = Cp950CharLength(text, end);
    if (end + n > limit) break;
    end += n;
  }
  return text.substr(0, end);
}

}  // namespace parvek
