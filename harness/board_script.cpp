// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/board_script.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <algorithm>
#include <string>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/support/number_text.h"
#include "core/support/rounding.h"
#include "harness/script_world.h"

namespace parvek {
namespace {

// A line that is not understood: the run of this script stops there.
struct Malformed {
  // Message printed after the script name and the number of the line being read; Run catches it,
  // so one bad line ends the whole script.
  std::string what;
};

// Drops everything from the first '#' on, then splits on spaces, tabs and carriage returns. A
// blank or comment-only line gives no words. For example, "path 1 2 # note" gives {"path", "1",
// "2"}.
std::vector<std::string> Words(std::string_view line) {
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) words.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// Joins words from index from on with single spaces, so spacing in a result line does not matter;
// from at or past the end gives "".
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string s;
  for (size_t i = from; i < words.size(); ++i) s += (i > from ? " " : "") + words[i];
  return s;
}

// The whole word must be a base-10 number inside [lo, hi]. "3x" fails because from_chars stops
// early, and "+3" fails because from_chars takes no plus sign; a minus sign is accepted.
long Integer(const std::string& word, long lo, long hi) {
  long v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size() || v < lo || v > hi)
    throw Malformed{"'" + word + "' is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)};
  return v;
}

// The parsed double is narrowed to float, so a long decimal may compare equal to a nearby float.
float Real(const std::string& word) {
  const std::optional<double> v = ParseDecimal(word);
  if (!v || word.find_first_of(" \t") != std::string::npos) throw Malformed{"'" + word + "' is not a number"};
  return static_cast<float>(*v);
}

std::string CellText(CellPos p) { return "(" + FloatText(p.x) + "," + FloatText(p.y) + ")"; }

// A face must be written with two digits ("05", not "5") and lie in 0 to kFaceCount - 1. Faces
// below 34 are their own group, 34 to 37 share group 34, and 38 up share group 35; for example,
// face 36 gives group 34 and face 40 gives group 35.
BoardCell CellFromWord(const std::string& word) {
  if (word == "..") return {};
  if (word.size() != 2) throw Malformed{"'" + word + "' is neither '..' nor a face 00 to 41"};
  const auto face = static_cast<int16_t>(Integer(word, 0, kFaceCount - 1));
  const int16_t group = face < 34 ? face : face < 38 ? int16_t{34} : int16_t{35};
  return {true, face, group};
}


// Checks one line of a drawn grid: cols + 2 words, each '..' or a face, the
// ring empty.
void CheckGridRow(const Game& g, int r, const std::vector<std::string>& words) {
  // Every word is parsed, so a bad face anywhere throws, not just a tile on the ring (row 0, row
  // rows + 1, column 0, column cols + 1).
  if (static_cast<int>(words.size()) != g.board.cols + 2)
    throw Malformed{"a grid line needs " + std::to_string(g.board.cols + 2) + " words"};
  for (int c = 0; c < g.board.cols + 2; ++c) {
    const bool ring = r == 0 || c == 0 || r == g.board.rows + 1 || c == g.board.cols + 1;
    if (CellFromWord(words[c]).present && ring) throw Malformed{"the ring must be empty"};
  }
}

// Lays rows + 2 checked grid lines on the board, as a new position.
void LayGrid(Game& g, const std::vector<std::vector<std::string>>& rows) {
  // Lines are indexed rows[r][c] while the board is grid[c][r]. The caller must have checked every
  // line with CheckGridRow, or the indexing runs past the vectors. The tile count becomes
  // tilesLeft, and all selections are cleared.
  int tiles = 0;
  for (int r = 0; r < g.board.rows + 2; ++r) {
    for (int c = 0; c < g.board.cols + 2; ++c) {
      g.board.grid[c][r] = CellFromWord(rows[r][c]);
      tiles += g.board.grid[c][r].present;
    }
  }
  g.session.tilesLeft = static_cast<int16_t>(tiles);
  ClearSelection(g, Selection::Player1);
  ClearSelection(g, Selection::Player2);
  ClearSelection(g, Selection::Hint);
  g.session.levelRunning = true;
  g.session.state = SessionState::Playing;
}

// Runs one script, keeping the current case's Game, the pass and fail tally, and next_ (the next
// unread line) apart from current_ (the line errors are reported against).
class ScriptRun {
 public:
  // The lines are views into text, so text must outlive the run. A final newline adds no empty
  // last line.
  ScriptRun(std::string_view name, std::string_view text, std::ostream& out) : name_(name), out_(out) {
    std::string_view rest = text;
    while (!rest.empty()) {
      const size_t nl = rest.find('\n');
      lines_.push_back(rest.substr(0, nl));
      rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    }
  }

  // next_ moves on before Line runs, so commands that read further lines (grid, expect grid,
  // result lines) can move it again. Counts made before a malformed line or ProgramEnded are still
  // returned.
  ScriptTally Run() {
    try {
      while (next_ < lines_.size()) {
        const size_t lineNo = next_++;
        const std::vector<std::string> w = Words(lines_[lineNo]);
        if (!w.empty()) Line(lineNo, w);
      }
    } catch (const Malformed& m) {
      out_ << name_ << ":" << current_ + 1 << ": " << m.what << "\n";
      tally_.malformed = true;
    } catch (const ProgramEnded& e) {
      out_ << name_ << ":" << current_ + 1 << ": " << e.what() << "\n";
      tally_.malformed = true;
    }
    return tally_;
  }

 private:
  // A bare "=" is an error here because Result takes result lines itself. Arity throws before the
  // comma's right side runs, so no field changes on a wrong argument count. gametype casts any
  // int16_t value to GameType unchecked.
  void Line(size_t lineNo, const std::vector<std::string>& w) {
    current_ = lineNo;
    const std::string& cmd = w[0];
    if (cmd == "=") throw Malformed{"a result line must follow a command that gives one"};
    if (cmd == "size") return StartCase(w);
    if (!game_) throw Malformed{"'" + cmd + "' before the first 'size' line"};
    GameSession& s = game_->session;
    if (cmd == "level") return Arity(w, 1), void(s.level = static_cast<int16_t>(Integer(w[1], -32768, 32767)));
    if (cmd == "elapsed") return Arity(w, 1), void(game_->session.elapsedMs = Real(w[1]));
    if (cmd == "lives") return Arity(w, 1), void(s.livesLeft = static_cast<int16_t>(Integer(w[1], -32768, 32767)));
    if (cmd == "hints") return Arity(w, 1), void(s.hintsLeft = static_cast<int16_t>(Integer(w[1], -32768, 32767)));
    if (cmd == "gametype") return Arity(w, 1), void(s.gameType = static_cast<GameType>(Integer(w[1], -32768, 32767)));
    if (cmd == "random") return Arity(w, 1), SetRandom(w[1]);
    if (cmd == "grid") return Arity(w, 0), ReadGrid();
    if (cmd == "path") return Path(w);
    if (cmd == "moves") return Arity(w, 0), Result(HasAnyMove(*game_) ? "yes" : "no");
    if (cmd == "hint") return Arity(w, 0), Hint();
    if (cmd == "shift") return Arity(w, 0), ApplyLevelShift(game_->board, s.level);
    if (cmd == "pick" || cmd == "pick2") return Pick(w);
    if (cmd == "expect") return Expect(w);
    throw Malformed{"unknown command '" + cmd + "'"};
  }

  // n counts the words after the command.
  static void Arity(const std::vector<std::string>& w, size_t n) {
    if (w.size() != n + 1)
      throw Malformed{"'" + w[0] + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s")};
  }

  // Each size line starts a new case: the previous Game is discarded, random goes back to 0.5, and
  // the board's dimensions and time limit come from the difficulty; no cells are laid until a grid
  // line.
  void StartCase(const std::vector<std::string>& w) {
    Arity(w, 1);
    const std::optional<Difficulty> difficulty = DifficultyFromWord(w[1]);
    if (!difficulty) throw Malformed{"size must be easy, normal or hard"};
    world_.random = 0.5f;
    game_ = std::make_unique<Game>(world_);
    GameSession& s = game_->session;
    s.difficulty = *difficulty;
    const DifficultyParameters p = ParametersFor(s.difficulty);
    game_->board.cols = p.cols;
    game_->board.rows = p.rows;
    s.timeLimit = p.timeLimit;
  }

  void SetRandom(const std::string& word) {
    const float r = Real(word);
    // NaN fails this test too, since every comparison with it is false.
    if (!(r >= 0 && r < 1)) throw Malformed{"random must lie in [0, 1)"};
    world_.random = r;
  }

  // The next rows + 2 lines as words, cols + 2 of them each.
  std::vector<std::vector<std::string>> GridLines() {
    // Blank lines are not skipped here: their empty word list fails CheckGridRow. current_ follows
    // each line, so an error names the grid line itself.
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < game_->board.rows + 2; ++r) {
      if (next_ >= lines_.size()) throw Malformed{"the grid ends early"};
      current_ = next_;
      std::vector<std::string> w = Words(lines_[next_++]);
      CheckGridRow(*game_, r, w);
      rows.push_back(std::move(w));
    }
    return rows;
  }

  void ReadGrid() { LayGrid(*game_, GridLines()); }

  struct Cells {
    int x1, y1, x2, y2;
  };

  // Coordinates may reach the ring (0 to cols + 1, 0 to rows + 1), which keeps every index inside
  // the grid.
  Cells FourCells(const std::vector<std::string>& w) {
    Arity(w, 4);
    const Game& g = *game_;
    return {static_cast<int>(Integer(w[1], 0, g.board.cols + 1)), static_cast<int>(Integer(w[2], 0, g.board.rows + 1)),
            static_cast<int>(Integer(w[3], 0, g.board.cols + 1)), static_cast<int>(Integer(w[4], 0, g.board.rows + 1))};
  }

  // The result is segmentCount followed by segmentCount + 1 points; for example, two segments
  // print three cells.
  void Path(const std::vector<std::string>& w) {
    const Cells c = FourCells(w);
    Game& g = *game_;
    if (!g.board.grid[c.x1][c.y1].present || !g.board.grid[c.x2][c.y2].present || (c.x1 == c.x2 && c.y1 == c.y2))
      throw Malformed{"path needs two different cells that hold tiles"};
    const std::optional<ConnectionPath> path = FindPath(g.board, c.x1, c.y1, c.x2, c.y2);
    if (!path) return Result("none");
    const ConnectionPath& p = *path;
    std::string got = std::to_string(p.segmentCount);
    for (int i = 0; i <= p.segmentCount; ++i) got += " " + CellText(p.points[i]);
    Result(got);
  }

  void Hint() {
    Game& g = *game_;
    // A found pair is stored in hintPair for later commands; "none" leaves hintPair as it was.
    const std::optional<CellPair> pair = FindHintPair(g);
    if (!pair) return Result("none");
    g.hintPair = pair;
    Result(CellText({float(pair->c1), float(pair->r1)}) + " " + CellText({float(pair->c2), float(pair->r2)}));
  }

  // Unlike path, the cells are not checked for tiles here. pick2 fills the second player's slots,
  // then ResolvePicks decides the outcome.
  void Pick(const std::vector<std::string>& w) {
    const Cells c = FourCells(w);
    Game& g = *game_;
    const bool second = w[0] == "pick2";
    std::optional<Cell>& first = second ? g.firstPick2 : g.firstPick;
    std::optional<Cell>& last = second ? g.secondPick2 : g.secondPick;
    first = Cell{c.x1, c.y1};
    last = Cell{c.x2, c.y2};
    ResolvePicks(g);
  }

  // The optional result line after a command.
  void Result(const std::string& got) {
    // The result is checked only when the very next line starts with "="; otherwise it is dropped
    // without being counted. current_ moves to that line so a mismatch points at it.
    if (next_ >= lines_.size()) return;
    const std::vector<std::string> w = Words(lines_[next_]);
    if (w.empty() || w[0] != "=") return;
    current_ = next_++;
    Check(Join(w, 1), got);
  }

  // A mismatch is counted and printed, and the script goes on.
  void Check(const std::string& expected, const std::string& got) {
    if (expected == got) {
      ++tally_.passed;
      return;
    }
    ++tally_.failed;
    out_ << name_ << ":" << current_ + 1 << ": expected " << expected << ", got " << got << "\n";
  }

  void Expect(const std::vector<std::string>& w) {
    Game& g = *game_;
    if (w.size() == 2 && w[1] == "grid") return ExpectGrid();
    if (w.size() != 3) throw Malformed{"expect takes a name and a value"};
    const std::string& what = w[1];
    // The expected word is parsed and printed again, so "007" matches 7.
    auto whole = [&](int16_t actual) { Check(std::to_string(Integer(w[2], -32768, 32767)), std::to_string(actual)); };
    auto real = [&](float actual) {
      const float expected = Real(w[2]);
      // When the floats are equal, the actual value's text is used on both sides, so "1.50" still
      // passes. Otherwise the word is shown as written.
      Check(expected == actual ? FloatText(actual) : w[2], FloatText(actual));
    };
    if (what == "tiles") return whole(g.session.tilesLeft);
    if (what == "state") return whole(static_cast<int16_t>(g.session.state));
    if (what == "lives") return whole(g.session.livesLeft);
    if (what == "hints") return whole(g.session.hintsLeft);
    if (what == "score") return real(g.score());
    if (what == "score2") return real(g.score2());
    if (what == "elapsed") return real(g.session.elapsedMs);
    throw Malformed{"unknown expectation '" + what + "'"};
  }

  void ExpectGrid() {
    const Game& g = *game_;
    // The grid line's own number, so a row's line is gridLine + 1 + r.
    const size_t gridLine = current_;
    // Expected lines go through the same checks, so an expected tile on the ring is malformed.
    // Only the first differing row is reported, as one failure.
    const auto rows = GridLines();
    for (int r = 0; r < g.board.rows + 2; ++r) {
      std::string got;
      for (int c = 0; c < g.board.cols + 2; ++c) {
        const BoardCell& cell = g.board.grid[c][r];
        char face[8];
        std::snprintf(face, sizeof face, "%02d", cell.face);
        got += (c ? " " : "") + std::string(cell.present ? face : "..");
      }
      const std::string expected = Join(rows[r], 0);
      if (expected != got) {
        current_ = gridLine + 1 + r;
        ++tally_.failed;
        out_ << name_ << ":" << current_ + 1 << ": expected row " << r << " \"" << expected << "\", got \"" << got
             << "\"\n";
        return;
      }
    }
    ++tally_.passed;
  }

  std::string name_;
  std::ostream& out_;
  std::vector<std::string_view> lines_;
  size_t next_ = 0;
  size_t current_ = 0;
  ScriptWorld world_;
  std::unique_ptr<Game> game_;
  ScriptTally tally_;
};

}  // namespace

// Unlike GridLines, this skips blank and comment-only lines. It needs exactly rows + 2 other
// lines, with the board's size already set, and it reports a bad grid as std::invalid_argument.
void LoadGridText(Game& g, std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  size_t start = 0;
  while (start <= text.size()) {
    // Capping find at the end lets a last line without a newline count; start then passes the end
    // and the loop stops.
    const size_t nl = std::min(text.find('\n', start), text.size());
    std::vector<std::string> w = Words(text.substr(start, nl - start));
    if (!w.empty()) rows.push_back(std::move(w));
    start = nl + 1;
  }
  try {
    if (static_cast<int>(rows.size()) != g.board.rows + 2) throw Malformed{"the grid needs rows + 2 lines"};
    for (int r = 0; r < g.board.rows + 2; ++r) CheckGridRow(g, r, rows[r]);
    LayGrid(g, rows);
  } catch (const Malformed& m) {
    throw std::invalid_argument(m.what);
  }
}

// The run's messages go to out, and the returned tally holds its counts and whether it stopped
// early.
ScriptTally RunBoardScript(std::string_view name, std::string_view text, std::ostream& out) {
  return ScriptRun(name, text, out).Run();
}

}  // namespace parvek
