// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window hands the core, as one value: the recorder journals it and
// playback hands it to the core again the same way.
#include <cstdint>
#include <string>

#include "core/input/pointer_input.h"
#include "core/net/connection_form.h"
#include "core/session/menu_commands.h"
#include "core/session/menu_model.h"

namespace parvek {

struct Game;

enum class InputKind : uint8_t {
  PointerDown,    // player 1's press (or the partner cursor's) on the board surface
  PointerMove,    // a pointer move over the board surface
  PlayerTwoKey,   // a key pressed on this machine
  MenuCommand,    // a menu item chosen
  DataArrival,    // bytes the link received
  MusicTimer,     // the music timer's tick
  LinkLost,       // the socket reported a lost link
  HostAccepted,   // a partner connected to this host
  GuestGame,      // the queued start of a guest's game
  // One of the window's own modal windows (help, scores...) opened or
  // closed: the level clock stands while it is open.
  WindowModalOpened,
  WindowModalClosed,
  ConnectionForm,  // the connection dialog's answer, checked by the core
  SoundOutput,     // the sound output, started late, is ready
};
inline constexpr uint8_t kInputKindCount = 13;

struct Input {
  InputKind kind = InputKind::MenuCommand;
  PointerButton button = PointerButton::Other;
  HeldButtons held{};
  Key key = Key::Other;
  MenuId menu = MenuId::Game;
  float x = 0, y = 0;
  bool fromPeer = false;
  // Whether the sound output that came has a device.
  bool soundDevice = false;
  std::string bytes{};
  ConnectionForm form{};

  bool operator==(const Input&) const = default;
};

// What the window does next: a key the core did not take is the window's, a
// menu command may need a window of its own, and the connection dialog
// listens, connects or shows why not.
struct InputOutcome {
  bool keyTaken = false;
  WindowCommand window = WindowCommand::None;
  ConnectionAnswer connection{};
};

// Hands `input` to the core procedure that takes it.
InputOutcome DeliverInput(Game& g, const Input& input);

}  // namespace parvek
