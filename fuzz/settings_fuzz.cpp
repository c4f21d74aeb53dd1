// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the settings file format: reading keys, setting one
// and formatting must never crash, and what is written must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/app/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  ProfileText profile = ParseProfile(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const char* key : {"UserName", "Advance", "PlayCount"}) CutValue(ProfileValue(profile, "TesmoV3.0", key), 510);

  SetProfileValue(profile, "TesmoV3.0", "PlayCount", "37");
  const std::string bytes = FormatProfile(profile);
  const ProfileText reread = ParseProfile(bytes);
  if (ProfileValue(reread, "TesmoV3.0", "PlayCount") != "37") std::abort();
  if (FormatProfile(reread) != bytes) std::abort();
  return 0;
}
