// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/score_file.h"

#include <filesystem>
#include <system_error>

#include "core/app/save_failure.h"
#include "core/game.h"
#include "core/scores/score_record_codec.h"
#include "core/support/file_bytes.h"

namespace parvek {

void OpenScoreFile(Game& g) {
  std::error_code error;
  // The error_code overload of exists reports a failed check as false instead of throwing, so a
  // path that cannot be checked is treated like a missing file: the tables are reset and a new
  // file is written.
  if (std::filesystem::exists(g.scoreFile.path, error)) {
    LoadScoreFile(g);
  } else {
    ResetScoreTables(g);
  }
}

bool LoadScoreFile(ProgramState& program) {
  const auto bytes = ReadFileBytes(program.scoreFile.path);
  if (!bytes) {
    // Emptying every place when the file cannot be read keeps no records from an earlier load in
    // memory.
    for (ScoreTable& table : program.scoreTables) table.fill(EmptyScoreRecord());
    return false;
  }
  DecodedScoreTables decoded = DecodeScoreTables(*bytes);
  program.scoreTables = std::move(decoded.tables);
  return decoded.intact;
}

void ResetScoreTables(Game& g) {
  for (ScoreTable& table : g.scoreTables) {
    for (ScoreRecord& r : table) {
      r.name.clear();
      r.score = 0;
      // Gender gets the same no-choice word as EmptyScoreRecord, while the age code, time, frame
      // style, level and game type keep whatever they held.
      r.gender = kNoChoiceWord;
      r.email.clear();
      r.memo.clear();
    }
  }
  SaveScoreFile(g);
}

std::error_code SaveScoreFile(Game& g) {
  // NoteSave receives every outcome, success included, so the player hears of a failed write.
  const std::error_code error = ReplaceFileBytes(g.scoreFile.path, EncodeScoreTables(g.scoreTables));
  NoteSave(g, g.scoreFile.path, error);
  return error;
}

}  // namespace parvek
