#include "scores/score_file.h"

#include <filesystem>
#include <system_error>

#include "game.h"
#include "scores/score_record_codec.h"
#include "support/file_bytes.h"

namespace parvek {
namespace {

void EmptyPlaces(ScoreTables& tables) {
  for (ScoreTable& table : tables) {
    for (ScoreRecord& r : table) {
      r.name.clear();
      r.score = 0;
      r.gender = "noChoose";
      r.email.clear();
      r.memo.clear();
    }
  }
}

}  // namespace

void OpenScoreFile(Game& g) {
  std::error_code error;
  if (std::filesystem::exists(g.scoreFile.path, error)) {
    LoadScoreFile(g);
  } else {
    ResetScoreTables(g);
  }
}

bool LoadScoreFile(Game& g) {
  const auto bytes = ReadFileBytes(g.scoreFile.path);
  if (!bytes) {
    g.scoreTables = {};
    EmptyPlaces(g.scoreTables);
    return false;
  }
  DecodedScoreTables decoded = DecodeScoreTables(*bytes);
  g.scoreTables = std::move(decoded.tables);
  g.scoreFile.damaged = !decoded.intact;
  return decoded.intact;
}

void ResetScoreTables(Game& g) {
  EmptyPlaces(g.scoreTables);
  g.scoreFile.damaged = false;
  SaveScoreFile(g);
}

bool SaveScoreFile(Game& g) {
  if (!ReplaceFileBytes(g.scoreFile.path, EncodeScoreTables(g.scoreTables))) return false;
  g.scoreFile.damaged = false;
  return true;
}

}  // namespace parvek
