#pragma once
// The running game and the two player records.
#include <cstdint>
#include <string>

namespace parvek {

enum GameType : int16_t { kSinglePlayer = 0, kTwoPlayersLocal = 1, kNetworkCoop = 2 };

enum SessionState : int16_t { kPlaying = 0, kLevelCleared = 1, kNoMovesLeft = 2, kTimeUp = 3 };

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
  std::string difficulty = "easy";
  int16_t difficultyIndex = 0;
  int16_t gameType = kSinglePlayer;
  bool isHost = false;
  bool peerReady = false;
  int16_t level = 0;
  float timeLimit = 200;
  float elapsedMs = 0;
  int16_t hintsLeft = 0;
  int16_t livesLeft = 0;
  int16_t state = kPlaying;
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

// Any text other than "normal" or "hard" gets the easy parameters.
DifficultyParameters ParametersFor(const std::string& difficulty);

}  // namespace parvek
