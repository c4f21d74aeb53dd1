// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/modal_time.h"

namespace parvek {

void ModalTime::Opened() {
  // Only the outermost open stamps the tick, so nested boxes count their span once.
  if (depth_++ == 0) openedAt_ = clock_.TickCount();
}

void ModalTime::Closed() {
  if (depth_ == 0) return;
  if (--depth_ == 0) stoodMs_ += clock_.TickCount() - openedAt_;
}

}  // namespace parvek
