// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The roles board scripts run against: every random number is the script's
// chosen value, and everything else is done by nobody (time stands still,
// nothing is drawn, shown or heard, the link accepts every message).
#include "core/roles/null_roles.h"

namespace parvek {

class ScriptWorld : public NullRoles {
 public:
  float random = 0.5f;

  float NextRandom() override { return random; }
};

}  // namespace parvek
