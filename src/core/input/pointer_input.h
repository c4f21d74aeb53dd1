#pragma once
// Pointer presses, pointer moves and the keyboard cursor turned into cell
// choices. Player 1 chooses with the pointer; player 2 with the keyboard on
// this machine or with the partner's pointer over the network. `fromPeer` is
// true for an event received from the partner, false for local input.
#include <cstdint>

namespace parvek {

struct Game;

// Virtual key codes the keyboard player uses.
inline constexpr int16_t kKeySpace = 32;
inline constexpr int16_t kKeyLeft = 37;
inline constexpr int16_t kKeyUp = 38;
inline constexpr int16_t kKeyRight = 39;
inline constexpr int16_t kKeyDown = 40;

// Player 1's press at (x, y) of the board surface. Button 1 chooses, any
// other button cancels. In a network game every local press is relayed.
void PointerDown(Game& g, int16_t button, float x, float y, bool fromPeer);

// Player 2's key, (x, y) being the board point under the cursor picture.
void CursorKeyDown(Game& g, int16_t keyCode, int16_t x, int16_t y, bool fromPeer);

// A key pressed on this machine. In a game of two players on this machine
// every key is player 2's: it acts at the cursor picture's corner while the
// game runs and is not paused, and is taken (true). Otherwise the key is left
// to the window (false).
bool PlayerTwoKeyDown(Game& g, int16_t keyCode);

// In a network game: a local move is relayed in window pixels; a partner's
// move places the cursor picture at (x, y).
void PointerMove(Game& g, int16_t button, float x, float y, bool fromPeer);

// The partner's press, received as "MouseDown", for player 2's choices.
void PartnerPointerDown(Game& g, int16_t button, float x, float y);

}  // namespace parvek
