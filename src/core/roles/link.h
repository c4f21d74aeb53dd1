// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link to a network partner.
#include <string>

namespace parvek {

class Link {
 public:
  virtual ~Link() = default;
  // False when the send failed.
  virtual bool SendText(const std::string& bytes) = 0;
  // Listening, connecting or connected; false once either side has closed.
  virtual bool IsLinkOpen() = 0;
  virtual void CloseLink() = 0;
};

}  // namespace parvek
