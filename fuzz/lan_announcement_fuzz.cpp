// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever datagram reaches the guest's port, the reader either ignores it or
// gives an announcement within its limits that survives being sent again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/net/lan_announcement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view datagram(reinterpret_cast<const char*>(data), size);
  const auto announcement = parvek::DecodeLanAnnouncement(datagram);
  if (!announcement) return 0;
  if (announcement->port == 0 || announcement->name.empty()) std::abort();
  if (parvek::DecodeLanAnnouncement(parvek::EncodeLanAnnouncement(*announcement)) != announcement) std::abort();
  return 0;
}
