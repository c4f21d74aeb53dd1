// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/board_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace parvek {
namespace {

constexpr const char* kEasyGrid =
    "grid\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. 03 03 .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    ".. .. .. .. .. .. .. .. .. .. .. .. .. ..\n";

struct ScriptCase {
  const char* why;
  std::string text;
  int passed, failed;
  bool malformed;
  const char* report;  // the expected output, "" for none
};

TEST(BoardScript, CountsExpectationsAndReportsWhatIsWrong) {
  const std::string head = std::string("size easy\n") + kEasyGrid;  // the grid ends on line 11
  const ScriptCase cases[] = {
      {"all hold", head + "path 1 1 2 1\n= 1 (1,1) (2,1)\nmoves\n= yes\nexpect tiles 2\n", 3, 0, false, ""},
      {"a result that fails", head + "moves\n= no\n", 0, 1, false, "t:13: expected no, got yes\n"},
      {"a command without a result line", head + "moves\nexpect tiles 3\n", 0, 1, false,
       "t:13: expected 3, got 2\n"},
      {"a float expectation", head + "elapsed 1.5\nexpect elapsed 1.50\nexpect score 1\n", 1, 1, false,
       "t:14: expected 1, got 0\n"},
      {"a grid row that differs", head + "pick 1 1 2 1\nexpect grid\n" + std::string(kEasyGrid).substr(5), 0, 1,
       false, "t:15: expected row 1 \".. 03 03 .. .. .. .. .. .. .. .. .. .. ..\", got \".. .. .. .. .. .. .. .. "
               ".. .. .. .. .. ..\"\n"},
      {"an unknown command", head + "moves\n= yes\njump 1\nmoves\n= yes\n", 1, 0, true,
       "t:14: unknown command 'jump'\n"},
      {"a result line after no command", head + "= yes\n", 0, 0, true,
       "t:12: a result line must follow a command that gives one\n"},
      {"a command before size", "moves\n", 0, 0, true, "t:1: 'moves' before the first 'size' line\n"},
      {"a short grid line", "size easy\ngrid\n.. ..\n", 0, 0, true, "t:3: a grid line needs 14 words\n"},
      {"a tile in the ring", "size easy\ngrid\n.. 01 .. .. .. .. .. .. .. .. .. .. .. ..\n", 0, 0, true,
       "t:3: the ring must be empty\n"},
      {"a face out of range", "size easy\ngrid\n.. 42 .. .. .. .. .. .. .. .. .. .. .. ..\n", 0, 0, true,
       "t:3: '42' is not a whole number from 0 to 41\n"},
      {"a path from an empty cell", head + "path 1 2 2 1\n", 0, 0, true,
       "t:12: path needs two different cells that hold tiles\n"},
      {"a cell off the board", head + "pick 1 1 14 1\n", 0, 0, true,
       "t:12: '14' is not a whole number from 0 to 13\n"},
      {"random out of range", "size easy\nrandom 1\n", 0, 0, true, "t:2: random must lie in [0, 1)\n"},
      {"comments and blank lines", "# a comment\n\nsize hard   # sixteen by nine\n", 0, 0, false, ""},
      {"a new size starts afresh", head + "size easy\nexpect tiles 0\n", 1, 0, false, ""},
  };
  // Every case runs under the script name "t", which prefixes each report line as "t:<line>:".
  for (const ScriptCase& c : cases) {
    std::ostringstream out;
    const ScriptTally t = RunBoardScript("t", c.text, out);
    EXPECT_EQ(t.passed, c.passed) << c.why;
    EXPECT_EQ(t.failed, c.failed) << c.why;
    EXPECT_EQ(t.malformed, c.malformed) << c.why;
    EXPECT_EQ(out.str(), c.report) << c.why;
  }
}

}  // namespace
}  // namespace parvek
