// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running game and the two player records.
#include <cstdint>
#include <string>

#include "core/session/vocabulary.h"

namespace parvek {

// A game has eleven levels; clearing the last one completes the difficulty.
inline constexpr int16_t kLevelCount = 11;

// What the last pair or the clock left the level in.
enum class SessionState : int16_t { Playing = 0, LevelCleared = 1, NoMovesLeft = 2, TimeUp = 3 };

// Also the layout of one score-table entry.
struct ScoreRecord {
  std::string name;
  float score = 0;
  std::string gender;
  std::string ageCode;
  std::string email;
  std::string memo;
  float elapsedMs = 0;
  int16_t tileFrameStyle = 0;
  int16_t level = 0;
  std::string gameTypeText;
  // A score-table entry loaded from the score file keeps the bytes it was read
  // from: a save writes them back unchanged while the entry still holds what
  // they read as, so text that is not CP950 (shown as U+FFFD) is not lost.
  // Its initializer lets entries written as {name, score, ...} leave it out.
  std::string fileBytes{};

  bool operator==(const ScoreRecord&) const = default;
};

// `score` and `score2` are the fields of the player records (player1.score,
// player2.score), reached through Game. The level's clock is the session's;
// player 1's record takes it when the record is written into a score table.
struct GameSession {
  Difficulty difficulty = Difficulty::Easy;
  GameType gameType = GameType::Single;
  bool isHost = false;
  bool peerReady = false;
  int16_t level = 0;
  float timeLimit = 200;
  float elapsedMs = 0;
  int16_t hintsLeft = 0;
  int16_t livesLeft = 0;
  SessionState state = SessionState::Playing;
  bool paused = false;
  bool levelRunning = false;
  bool gameOver = false;
  int16_t tilesLeft = 0;
};

struct DifficultyParameters {
  int16_t cols;
  int16_t rows;
  float timeLimit;
  int16_t hints;
  int16_t lives;
};

// A value outside the three gets the easy parameters.
DifficultyParameters ParametersFor(Difficulty difficulty);

}  // namespace parvek
