// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score file: loading it, starting the tables afresh and saving them. The
// file is written whole through a temporary file, so it is always either the
// old file or the new one. A failure to write is told to the player
// (SaveFailed); the tables in memory stay as they are.
#include <system_error>

namespace parvek {

struct Game;
struct ProgramState;

// Start-up: loads the tables when the file exists, otherwise resets them,
// which writes a new file.
void OpenScoreFile(Game& g);

// Reads the thirty records into the tables: a record that cannot be read or
// that the file holds no bytes for becomes an empty place, and every other
// record is kept; a file that cannot be read leaves every place empty. Returns
// true when every record was read.
bool LoadScoreFile(ProgramState& program);

// Empties every place (name, score, gender "noChoose", email and memo; the
// other fields keep what they held), then saves.
void ResetScoreTables(Game& g);

// Writes all three tables; why the write failed, if it did.
std::error_code SaveScoreFile(Game& g);

}  // namespace parvek
