// SPDX-License-Identifier: GPL-3.0-or-later
// The co-op link between two endpoints on loopback, each in a thread of its
// own: the board transfer and a stream of the partner's pointer moves; then,
// between two network namespaces, the time to notice a vanished partner.
#include <QCoreApplication>

#include "board_transfer_bench.h"
#include "cursor_stream_bench.h"
#include "link_drop_bench.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool ok = parvek::RunBoardTransferBench(50) && parvek::RunCursorStreamBench(1000, 10) &&
                  parvek::RunLinkDropBench(10);
  return ok ? 0 : 1;
}
