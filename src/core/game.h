// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game: the world the core asks (the roles) and the program's state in its
// parts by lifetime. main owns the one instance; a procedure that needs the
// world takes Game, one that needs only state takes its part.
#include "core/game_state.h"
#include "core/roles/roles.h"
#include "core/session/modal_time.h"

namespace parvek {

// Made before the roles, so that the game's dialogs role can be the counting
// one.
struct GameModalWindows {
  explicit GameModalWindows(const Roles& roles) : modalTime(roles.clock), countedDialogs(roles.dialogs, modalTime) {}
  // How long the game's modal windows have stood open: the level clock does
  // not run meanwhile.
  ModalTime modalTime;
  CountedDialogs countedDialogs;
};

// The roles come first: `g.boardView`, `g.music`... are the world outside the
// core, one reference each; `g.dialogs` counts the modal windows it opens.
// The state parts follow, and the co-op link's receive state.
struct Game : GameModalWindows, Roles, ProgramState, PlayState, LevelState {
  explicit Game(const Roles& roles)
      : GameModalWindows(roles),
        Roles{roles.clock, roles.random, roles.loop, roles.musicTimer, roles.guestStart, roles.programExit,
              roles.boardView, roles.statusStrip, roles.messages, roles.boardInput, roles.partnerCursor,
              roles.menuView, countedDialogs, roles.effects, roles.music, roles.tracks, roles.link, roles.online} {}
  // One object that plays every role, as a test double does.
  template <PlaysEveryRole T>
  explicit Game(T& all) : Game(EveryRoleOf(all)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  LinkState net;
};

// Plays an effect when sound effects are on.
void PlayEffect(Game& g, Effect effect);

// The menu's check marks show the music and sound switches.
void ShowSwitches(Game& g);

// A counter on the status strip (level, lives, hints, a score) has changed:
// the strip shows it at once while a level runs, paused or not.
void ShowCounters(Game& g);

}  // namespace parvek
