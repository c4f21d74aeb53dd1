#pragma once
// Game: the one aggregate of the program's process-wide state. main owns the
// one instance; every core procedure takes it by reference.
#include <bitset>
#include <cstdint>
#include <string>

#include "core/app/settings.h"
#include "core/audio/audio_state.h"
#include "core/board/board.h"
#include "core/input/input_state.h"
#include "core/net/referee.h"
#include "core/roles/roles.h"
#include "core/scores/score_tables.h"
#include "core/session/game_session.h"
#include "core/session/menu_model.h"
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
struct Game : GameModalWindows, Roles {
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

  // Board and selection.
  Board board;
  CellPos firstPick, secondPick, firstPick2, secondPick2;
  HintPair hintPair;
  ConnectionPath connectionPath;
  int16_t player2FrameStyle = 1;
  int16_t hintFrameStyle = 2;
  int16_t cursorLeftLimit = 75;
  int16_t cursorTopLimit = 70;
  InputState input;

  // The running game and its players.
  GameSession session;
  ScoreRecord player1;
  ScoreRecord player2;
  float& score() { return player1.score; }
  float& score2() { return player2.score; }
  float prizeNumber = 0;

  // Settings and switches.
  SettingsFile settingsFile;
  Settings settings;
  // A failed save has been told, and no save has worked since.
  bool saveFailureTold = false;
  bool soundOn = false;
  AudioState audio;

  MenuModel menus;

  // The local score tables, their file, and whether the last finished game
  // was offered for entry.
  ScoreTables scoreTables;
  ScoreFile scoreFile;
  bool scoreQualified = false;

  // The co-op link's receive side: text waiting for its terminator, whether
  // a read is being handled, whether the guest's game is to start once it has
  // been, and the cells the board transfer under way has written (bit
  // column * kGridRows + row). Then whether the fall-back message is showing,
  // and the host's referee of pairs taken by both at once.
  struct NetState {
    std::string pending;
    bool receiving = false;
    bool guestGameDue = false;
    std::bitset<kGridColumns * kGridRows> cellsReceived;
    bool fallingBack = false;
    RefereeState referee;
  } net;

  // True while RunGame runs; it must not be entered again.
  bool gameRunning = false;
};

// Plays an effect when sound effects are on.
void PlayEffect(Game& g, Effect effect);

// A counter on the status strip (level, lives, hints, a score) has changed:
// the strip shows it at once while a level runs, paused or not.
void ShowCounters(Game& g);

}  // namespace parvek
