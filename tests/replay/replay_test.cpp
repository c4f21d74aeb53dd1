// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games recorded in virtual time and played back through a fresh core;
// the replay file's size; the replay reader's refusals.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/board/rules.h"
#include "core/replay/replay_file.h"
#include "core/replay/game_journals.h"
#include "core/replay/verify.h"
#include "replay/coop_replays.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

struct GameCase {
  const char* name;
  MenuId start;
  uint32_t paceMs;
  // The window's help stands open for a while (the level clock stands).
  bool helpOpened;
};

class RecordedGameTest : public ::testing::TestWithParam<GameCase> {};

TEST_P(RecordedGameTest, PlaysBackToTheSameBoardsScoresAndOutcomes) {
  const GameCase c = GetParam();
  Recording recording;
  recording.PlayPairs(c.paceMs);
  if (c.helpOpened) {
    recording.world.At(20000, [&] { recording.Deliver({.kind = InputKind::WindowModalOpened}); });
    recording.world.At(26000, [&] { recording.Deliver({.kind = InputKind::WindowModalClosed}); });
  }
  recording.Deliver(MenuInput(c.start));
  ASSERT_EQ(recording.g.session.level, 11) << "the scripted player clears every level";
  ASSERT_GT(recording.world.boards.size(), 11u);

  Playing playing(recording.recorder.Journal().Bytes());
  EXPECT_EQ(playing.playback.Play(playing.g), PlaybackEnd::Played);
  EXPECT_EQ(playing.world.boards, recording.world.boards);
  EXPECT_EQ(playing.g.score(), recording.g.score());
  EXPECT_EQ(playing.g.score2(), recording.g.score2());
  EXPECT_EQ(playing.g.session.level, recording.g.session.level);
  ASSERT_EQ(playing.world.boxes.size(), recording.world.boxes.size());
  for (size_t i = 0; i < playing.world.boxes.size(); ++i)
    EXPECT_EQ(playing.world.boxes[i].text, recording.world.boxes[i].text) << "box " << i;
  EXPECT_EQ(playing.world.sounds, recording.world.sounds);
  // A replay asks nobody for a name: it enters no score table.
  std::vector<std::string> recordedCalls = recording.world.calls;
  std::erase(recordedCalls, "ShowNameEntry");
  EXPECT_EQ(playing.world.calls, recordedCalls);
}

INSTANTIATE_TEST_SUITE_P(Games, RecordedGameTest,
                         ::testing::Values(GameCase{"single", MenuId::Diff0Easy, 2500, true},
                                           GameCase{"twoPlayers", MenuId::Diff1Easy, 2000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each side's replay plays back to the board, scores and level its game
// ended with there, and agrees with its header.
class CoopReplayTest : public ::testing::TestWithParam<bool> {};

TEST_P(CoopReplayTest, EachSidesReplayVerifiesAndEndsAsItsGameEnded) {
  const CoopSide& side = GetParam() ? ACoopGame().host : ACoopGame().guest;
  ASSERT_FALSE(side.replay.journal.empty());
  EXPECT_EQ(side.replay.header.difficulty, Difficulty::Normal);
  EXPECT_EQ(side.replay.header.score, side.end.score);
  EXPECT_EQ(side.replay.header.score2, side.end.score2);
  EXPECT_EQ(side.replay.header.level, side.end.session.level);
  EXPECT_EQ(side.replay.header.level, 1);
  const Verification verification = VerifyReplay(side.replay);
  EXPECT_EQ(verification.verdict, Verdict::Agrees) << VerdictText(verification.verdict);
  EXPECT_EQ(verification.played, side.replay.header);

  Playing playing(side.replay.journal);
  EXPECT_EQ(playing.playback.Play(playing.g), PlaybackEnd::Played);
  SideState played;
  played.grid = playing.g.board.grid;
  played.session = playing.g.session;
  EXPECT_TRUE(SameBoard(played, side.end));
  // The name typed in the connection dialog.
  EXPECT_EQ(playing.g.player1.name, "玩家");
}

INSTANTIATE_TEST_SUITE_P(Sides, CoopReplayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Host" : "Guest"; });

// A game left paused for hours: its journal passes the cap and is dropped,
// and the game keeps no replay, but it plays on exactly as a game recorded
// without a cap does; the next game is recorded again.
TEST(JournalCapTest, AGameWhoseJournalPassesTheCapPlaysOnAndKeepsNoReplay) {
  constexpr size_t kCap = 64 * 1024;
  constexpr uint32_t kPausedMs = 2 * 3600 * 1000;
  Recording capped(kCap), uncapped;
  for (Recording* recording : {&capped, &uncapped}) {
    recording->PlayPairs(1500);
    recording->world.At(10000, [recording] { recording->Deliver(MenuInput(MenuId::Pause)); });
    recording->world.At(10000 + kPausedMs, [recording] { recording->Deliver(MenuInput(MenuId::Pause)); });
    recording->QuitAt(kPausedMs + 30000);
    recording->Deliver(MenuInput(MenuId::Diff0Easy));
  }
  ASSERT_GT(uncapped.recorder.Journal().Bytes().size(), kCap) << "the pause is too short to pass the cap";
  const std::optional<Replay> whole = uncapped.recorder.Finish(uncapped.g, Recording::kReplayDate);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(VerifyReplay(*whole).verdict, Verdict::Agrees);

  EXPECT_FALSE(capped.recorder.Finish(capped.g, Recording::kReplayDate).has_value());
  EXPECT_TRUE(capped.recorder.Journal().Bytes().empty());
  EXPECT_GT(capped.g.score(), 0);
  EXPECT_EQ(capped.g.score(), uncapped.g.score());
  EXPECT_EQ(capped.world.boards, uncapped.world.boards);
  EXPECT_EQ(capped.world.boxes.size(), uncapped.world.boxes.size());

  capped.PlayPairs(1500);
  capped.QuitAt(capped.world.tick + 20000);
  capped.recorder.Begin(capped.g);
  capped.Deliver(MenuInput(MenuId::Diff0Easy));
  const std::optional<Replay> next = capped.recorder.Finish(capped.g, Recording::kReplayDate);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(VerifyReplay(*next).verdict, Verdict::Agrees);
}

// A window serves events while it draws, outside the core's waits: the music
// timer's tick that comes then is held until the core waits again, where a
// replay can serve it too.
TEST(GameJournalsTest, AnInputThatComesWhileTheCoreDrawsIsTakenInItsNextWait) {
  Recording recording;
  std::optional<Replay> kept;
  GameJournals journals(recording.recorder, [&](bool) { kept = recording.Finish(); });
  int ticksWhileDrawing = 0;
  recording.world.whileDrawing = [&] {
    if (!recording.g.gameRunning) return;
    ++ticksWhileDrawing;
    journals.Deliver(recording.g, {.kind = InputKind::MusicTimer});
  };
  recording.PlayPairs(1500);
  recording.QuitAt(30000);
  journals.Deliver(recording.g, MenuInput(MenuId::Diff0Easy));
  EXPECT_GT(ticksWhileDrawing, 10);
  ASSERT_TRUE(kept.has_value());
  const Verification verification = VerifyReplay(*kept);
  EXPECT_EQ(verification.verdict, Verdict::Agrees) << VerdictText(verification.verdict);
  EXPECT_EQ(verification.played, kept->header);
}

TEST(ReplaySizeTest, AFullElevenLevelGameFitsIn32KiB) {
  Recording recording;
  // The longer the game, the longer its journal.
  PlayAFullGame(recording);
  ASSERT_EQ(recording.g.session.level, 11);
  const Replay replay = recording.Finish();
  const std::string file = EncodeReplay(replay);
  std::cout << "full game: " << recording.world.tick / 1000 << " s, journal "
            << recording.recorder.Journal().Bytes().size() << " bytes, replay file " << file.size() << " bytes\n";
  EXPECT_LE(file.size(), 32u * 1024);
  const Verification verification = VerifyReplay(replay);
  EXPECT_EQ(verification.verdict, Verdict::Agrees);
  std::cout << "verified in " << verification.steps << " steps\n";
}

// A short game given up after half a minute: pairs played, a question
// answered, music drawn between the deals.
const Replay& AShortGame() {
  static const Replay replay = [] {
    Recording recording;
    recording.PlayPairs(1500);
    recording.QuitAt(30000);
    recording.Deliver(MenuInput(MenuId::Diff0Easy));
    return recording.Finish();
  }();
  return replay;
}

// The index of the journal's first entry that `match` picks.
size_t IndexOfFirst(const std::string& journal, bool (*match)(const JournalEntry&)) {
  const std::vector<JournalEntry> entries = EntriesOf(journal);
  for (size_t i = 0; i < entries.size(); ++i)
    if (match(entries[i])) return i;
  ADD_FAILURE() << "no such entry";
  return 0;
}

bool IsPress(const JournalEntry& e) {
  return e.type == JournalEntry::Type::Input && e.input.kind == InputKind::PointerDown;
}
bool IsQuestion(const JournalEntry& e) {
  return e.type == JournalEntry::Type::WaitBegins && e.wait == WaitKind::Question;
}
bool IsNameEntry(const JournalEntry& e) {
  return e.type == JournalEntry::Type::WaitBegins && e.wait == WaitKind::NameEntry;
}

const Replay& ACoopGuestsGame() { return ACoopGame().guest.replay; }

// The index of the journal's last entry of bytes received that hold `text`.
size_t IndexOfLastReceived(const std::string& journal, std::string_view text) {
  const std::vector<JournalEntry> entries = EntriesOf(journal);
  for (size_t i = entries.size(); i-- > 0;)
    if (entries[i].type == JournalEntry::Type::Input && entries[i].input.kind == InputKind::DataArrival &&
        entries[i].input.bytes.find(text) != std::string::npos)
      return i;
  ADD_FAILURE() << "nothing received holds " << text;
  return 0;
}

struct Forgery {
  const char* name;
  std::function<void(Replay&)> forge;
  Verdict verdict;
  const Replay& (*game)() = AShortGame;
};

class VerifyTest : public ::testing::TestWithParam<Forgery> {};

TEST_P(VerifyTest, GivesItsVerdict) {
  Replay replay = GetParam().game();
  ASSERT_GT(replay.header.score, 0);
  GetParam().forge(replay);
  const Verification verification = VerifyReplay(replay);
  EXPECT_EQ(verification.verdict, GetParam().verdict) << VerdictText(verification.verdict);
  EXPECT_FALSE(VerdictText(verification.verdict).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replays, VerifyTest,
    ::testing::Values(
        Forgery{"trueReplay", [](Replay&) {}, Verdict::Agrees},
        Forgery{"higherScore", [](Replay& r) { r.header.score += 10; }, Verdict::ScoreDiffers},
        Forgery{"playerTwosScore", [](Replay& r) { r.header.score2 += 10; }, Verdict::ScoreDiffers},
        Forgery{"otherLevel", [](Replay& r) { r.header.level += 1; }, Verdict::LevelDiffers},
        Forgery{"otherDifficulty", [](Replay& r) { r.header.difficulty = Difficulty::Hard; },
                Verdict::DifficultyDiffers},
        Forgery{"otherType", [](Replay& r) { r.header.gameType = GameType::TwoPlayersLocal; },
                Verdict::GameTypeDiffers},
        Forgery{"changedSeed",
                [](Replay& r) {
                  r.journal = Rewrite(r.journal, [](JournalEntry& e, size_t) {
                    if (e.type == JournalEntry::Type::Reseed) e.seed ^= 1;
                    return true;
                  });
                },
                Verdict::Disagrees},
        Forgery{"changedPress",
                [](Replay& r) {
                  const size_t press = IndexOfFirst(r.journal, IsPress);
                  r.journal = Rewrite(r.journal, [press](JournalEntry& e, size_t i) {
                    if (i == press) e.input.x += kCellWidth;
                    return true;
                  });
                },
                Verdict::Disagrees},
        Forgery{"droppedPress",
                [](Replay& r) {
                  const size_t press = IndexOfFirst(r.journal, IsPress);
                  r.journal = Rewrite(r.journal, [press](JournalEntry&, size_t i) { return i != press; });
                },
                Verdict::Disagrees},
        Forgery{"cutTail", [](Replay& r) { r.journal = Rewrite(r.journal, [](JournalEntry&, size_t i) { return i < 500; }); },
                Verdict::EndsEarly},
        Forgery{"damagedEntry",
                [](Replay& r) {
                  r.journal = Rewrite(r.journal, [](JournalEntry&, size_t i) { return i < 500; }) + "\x07";
                },
                Verdict::Damaged},
        // The stop unwinds the core through the open question, which reads
        // the clock as it closes.
        Forgery{"cutInsideAQuestion",
                [](Replay& r) {
                  const size_t question = IndexOfFirst(r.journal, IsQuestion);
                  r.journal = Rewrite(r.journal, [question](JournalEntry&, size_t i) { return i <= question; });
                },
                Verdict::EndsEarly},
        // The name entry's close reads the clock in a destructor, and the
        // next entry is the link's state.
        Forgery{"clockReadingDroppedAtTheNameEntrysClose",
                [](Replay& r) {
                  const size_t nameEntry = IndexOfFirst(r.journal, IsNameEntry);
                  const std::vector<JournalEntry> entries = EntriesOf(r.journal);
                  size_t reading = nameEntry;
                  while (entries[reading].type != JournalEntry::Type::Tick) ++reading;
                  r.journal = Rewrite(r.journal, [reading](JournalEntry&, size_t i) { return i != reading; });
                },
                Verdict::Disagrees},
        Forgery{"noStart", [](Replay& r) { r.journal.clear(); }, Verdict::EndsEarly},
        Forgery{"coopTrueReplay", [](Replay&) {}, Verdict::Agrees, ACoopGuestsGame},
        // The host's last word on the scores, with a digit put in front of
        // the host's own.
        Forgery{"coopReceivedScoresChanged",
                [](Replay& r) {
                  constexpr std::string_view kScores = "sendScore,";
                  const size_t received = IndexOfLastReceived(r.journal, kScores);
                  r.journal = Rewrite(r.journal, [received, kScores](JournalEntry& e, size_t i) {
                    if (i == received) e.input.bytes.insert(e.input.bytes.rfind(kScores) + kScores.size(), "1");
                    return true;
                  });
                },
                Verdict::ScoreDiffers, ACoopGuestsGame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerifyLimitTest, AJournalLongerThanTheStepBudgetIsStopped) {
  const Verification verification = VerifyReplay(AShortGame(), 1000);
  EXPECT_EQ(verification.verdict, Verdict::TooLong);
  EXPECT_EQ(verification.steps, 1000u);
}

TEST(VerifyLimitTest, ACheckWhoseTimeRunsOutIsStopped) {
  int asked = 0;
  const Verification verification = VerifyReplay(AShortGame(), kMaxPlaybackSteps, [&asked] { return ++asked < 50; });
  EXPECT_EQ(verification.verdict, Verdict::OverTime);
  EXPECT_EQ(asked, 50);
}

// A game on one machine whose journal slips in a partner's message naming its
// score plays to that score and agrees with itself: what it took on the
// partner's word is told, so that nobody counts it as checked.
TEST(VerifyPartnersWordTest, AScoreTakenFromAPartnersMessageIsTold) {
  EXPECT_FALSE(VerifyReplay(AShortGame()).tookPartnersWord);
  const Replay forged = WithAPartnersScore(AShortGame(), 110000);
  const Verification verification = VerifyReplay(forged);
  EXPECT_EQ(verification.verdict, Verdict::Agrees) << VerdictText(verification.verdict);
  EXPECT_GE(verification.played.score, 110000);
  EXPECT_TRUE(verification.tookPartnersWord);
}

}  // namespace
}  // namespace parvek
