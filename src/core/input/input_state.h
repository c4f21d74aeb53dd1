// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the input procedures keep between events: where the partner's cursor
// picture stands, and the input held back while a pair is being resolved.
#include <cstdint>
#include <deque>
#include <functional>

namespace parvek {

// The board surface's top edge in the window, its height, and the size of
// the cursor picture.
inline constexpr int16_t kBoardSurfaceTop = 45;
inline constexpr int16_t kBoardSurfaceHeight = 600;
inline constexpr int16_t kCursorPictureSize = 21;
// The cursor picture's left and top limits in the window, the same for every
// board.
inline constexpr int16_t kCursorLeftLimit = 75;
inline constexpr int16_t kCursorTopLimit = 70;

struct InputState {
  // The cursor picture's top-left corner in the window. It keeps its place
  // across levels and games.
  int16_t cursorLeft = 75;
  int16_t cursorTop = 70;
  // True while an input procedure runs; input that arrives meanwhile waits
  // in `held`.
  bool busy = false;
  std::deque<std::function<void()>> held;
};

}  // namespace parvek
