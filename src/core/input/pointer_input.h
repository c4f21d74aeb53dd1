// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointer presses, pointer moves and the keyboard cursor turned into cell
// choices. Player 1 chooses with the pointer; player 2 with the keyboard on
// this machine or with the partner's pointer over the network. `fromPeer` is
// true for an event received from the partner, false for local input.
#include <cstdint>

namespace parvek {

struct Game;

// The keys the keyboard player uses; every other key is `Other`.
enum class Key { Other, Choose, Left, Up, Right, Down };

// The pointer's buttons; `Other` is any button besides these three.
enum class PointerButton { Other, Primary, Secondary, Middle };

// The buttons held down while the pointer moves.
struct HeldButtons {
  bool primary = false, secondary = false, middle = false;
  bool operator==(const HeldButtons&) const = default;
};

// Player 1's press at (x, y) of the board surface. The primary button
// chooses, any other button cancels. In a network game every local press is
// relayed.
void PointerDown(Game& g, PointerButton button, float x, float y, bool fromPeer);

// Player 2's key, (x, y) being the board point under the cursor picture.
void CursorKeyDown(Game& g, Key key, int16_t x, int16_t y, bool fromPeer);

// A key pressed on this machine. In a game of two players on this machine
// every key is player 2's: it acts at the cursor picture's corner while the
// game runs and is not paused, and is taken (true). Otherwise the key is left
// to the window (false).
bool PlayerTwoKeyDown(Game& g, Key key);

// In a network game: a local move is relayed in window pixels with the
// buttons held; a partner's move
// places the cursor picture at (x, y).
void PointerMove(Game& g, HeldButtons held, float x, float y, bool fromPeer);

// The partner's press, received as "MouseDown", for player 2's choices.
void PartnerPointerDown(Game& g, PointerButton button, float x, float y);

}  // namespace parvek
