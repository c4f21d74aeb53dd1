#pragma once
// The score file: loading it, starting the tables afresh and saving them. The
// file is written whole through a temporary file, so it is always either the
// old file or the new one. Failures to read or write are not reported to the
// player; the tables in memory stay as they are.
namespace parvek {

struct Game;

// Start-up: loads the tables when the file exists, otherwise resets them,
// which writes a new file.
void OpenScoreFile(Game& g);

// Reads the thirty records into the tables. A broken file loads what its bytes
// give and sets `scoreFile.damaged`; a file that cannot be read leaves the
// tables empty. Returns true when the tables hold the whole file.
bool LoadScoreFile(Game& g);

// Empties every place (name, score, gender "noChoose", email and memo; the
// other fields keep what they held), clears `scoreFile.damaged`, then saves.
void ResetScoreTables(Game& g);

// Writes all three tables; false when the write failed. A file written whole
// is no longer broken, so `scoreFile.damaged` is cleared: an entry made after a
// broken load is kept.
bool SaveScoreFile(Game& g);

}  // namespace parvek
