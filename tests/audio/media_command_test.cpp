/*
 * Checks ParseMediaCommand against the commands it accepts and those it refuses. Each accepted
 * text must give back its verb, alias and path. Each refused text must come back not ok and with a
 * non-empty error. The accepted cases show that verbs and the word alias match in any case, that a
 * path may hold spaces or be quoted, and that surrounding spaces are ignored.
 */
#include "media_command.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

using Verb = MediaCommand::Verb;

TEST(MediaCommandTest, ReadsTheFourCommands) {
  struct Case {
    const char* text;
    Verb verb;
    const char* alias;
    const char* path;
  };
  // The second case keeps the path's spaces and case as written even though OPEN and ALIAS are
  // upper case. The third has "alias" inside the quoted path, where it must not be read as the
  // keyword.
  const Case cases[] = {
      {"open /data/Q7N30.MID alias MyMidi", Verb::Open, "MyMidi", "/data/Q7N30.MID"},
      {"OPEN /my music/Q7N30.MID ALIAS MyMidi", Verb::Open, "MyMidi", "/my music/Q7N30.MID"},
      {"open \"/my alias dir/a.mid\" alias MyMidi", Verb::Open, "MyMidi", "/my alias dir/a.mid"},
      {"play MyMidi", Verb::Play, "MyMidi", ""},
      {"  Status MyMidi Mode ", Verb::Status, "MyMidi", ""},
      {"close MyMidi", Verb::Close, "MyMidi", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedMediaCommand parsed = ParseMediaCommand(c.text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.command.verb, c.verb);
    EXPECT_EQ(parsed.command.alias, c.alias);
    EXPECT_EQ(parsed.command.path, c.path);
  }
}

TEST(MediaCommandTest, RefusesOtherCommandsWithAReason) {
  // Status is accepted only with Mode, and play and close take the alias and nothing after it.
  // Open needs both a path and an alias, and verbs such as stop or seek are refused outright.
  const char* cases[] = {"",         "stop MyMidi",          "play",          "play MyMidi from 0",
                         "close",    "status MyMidi length", "status MyMidi", "open alias MyMidi",
                         "open a.mid", "open a.mid alias",    "seek MyMidi to start"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const ParsedMediaCommand parsed = ParseMediaCommand(text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_FALSE(parsed.error.empty());
  }
}

}  // namespace
}  // namespace parvek
