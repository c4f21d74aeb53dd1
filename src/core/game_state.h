// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's state in parts by how long each lives, as Game owns them.
// None of them refers to the world outside the core: the roles live in Game
// beside them. A procedure takes the narrowest part it needs.
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app/settings.h"
#include "core/audio/audio_state.h"
#include "core/board/board.h"
#include "core/input/input_state.h"
#include "core/net/referee.h"
#include "core/scores/score_tables.h"
#include "core/session/game_session.h"
#include "core/session/menu_model.h"
#include "core/support/texts.h"

namespace parvek {

// For the whole run: the settings and the switches, the sound and music
// state, the menus, the score tables and their files, and the input state
// (the partner's cursor keeps its place across games).
struct ProgramState {
  SettingsFile settingsFile;
  Settings settings;
  // A failed save has been told, and no save has worked since.
  bool saveFailureTold = false;
  AudioState audio;
  MenuModel menus;
  // The local score tables, their file, and whether the last finished game
  // was offered for entry.
  ScoreTables scoreTables;
  ScoreFile scoreFile;
  bool scoreQualified = false;
  // The entries confirmed into the tables in this run: the window links the
  // entry a game made to the game's replay.
  uint32_t scoresEntered = 0;
  InputState input;
  // The texts the core shows, in the player's language.
  Texts texts;
};

// For one game: the session and the players' records (their profiles are
// read from the settings at start-up; a game sets their scores).
struct PlayState {
  GameSession session;
  ScoreRecord player1;
  ScoreRecord player2;
  float& score() { return player1.score; }
  float& score2() { return player2.score; }
  // True while RunGame runs; it must not be entered again.
  bool gameRunning = false;
  // The games RunGame has played to their end in this run: the window keeps
  // the replay of each.
  uint32_t gamesPlayed = 0;
};

// For one level: the board, each player's choices, the hint shown, the last
// path found, and the frame styles the level draws with.
struct LevelState {
  Board board;
  // Each player's choices; none until a tile is chosen.
  std::optional<Cell> firstPick, secondPick, firstPick2, secondPick2;
  // The pair a hint marks, while it is shown.
  std::optional<CellPair> hintPair;
  ConnectionPath connectionPath;
  int16_t player2FrameStyle = 1;
  int16_t hintFrameStyle = 2;
};

// For one co-op link's receive side: text waiting for its terminator, whether
// a read is being handled, whether the guest's game is to start once it has
// been, and the cells the board transfer under way has written (bit
// column * kGridRows + row). Then whether the fall-back message is showing,
// and the host's referee of pairs taken by both at once. Last, how many
// messages this side has acted on by the partner's word alone (what only the
// host decides, a co-op partner's prize): a game that took one cannot be
// checked by playing it again on one machine.
struct LinkState {
  std::string pending;
  bool receiving = false;
  bool guestGameDue = false;
  std::bitset<kGridColumns * kGridRows> cellsReceived;
  bool fallingBack = false;
  RefereeState referee;
  uint32_t partnersWordTaken = 0;
};

}  // namespace parvek
