// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The receive side of the co-op link: bytes in, the partner's messages acted
// on in arrival order.
#include <cstdint>
#include <string_view>

namespace parvek {

struct Game;

// Feeds the bytes a read delivered. Every complete message is handled in
// order, with one yield to the event loop after each; text after the last
// terminator is kept and joined to the next read. A call made while messages
// are being handled (from inside one of those yields) only queues its bytes:
// the running call handles them next, in order. On a network guest, messages
// wait while the outcome of the last pair waits for the game driver, which
// calls again (with no bytes) once it has applied it.
void OnDataArrival(Game& g, std::string_view bytes);

// Writes one received cell. Cells outside the array, faces outside 0 to 41
// and groups outside 0 to 35 are not written. Returns whether it wrote.
bool SetBoardCell(Game& g, int16_t column, int16_t row, bool present, int16_t face, int16_t group);

}  // namespace parvek
