// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_clock.h"

#include <QDateTime>

namespace parvek {

// Milliseconds since the epoch as seconds with a fraction, e.g. 1500 ms gives 1.5.
double ProgramClock::Now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

}  // namespace parvek
