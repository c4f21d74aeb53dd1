// SPDX-License-Identifier: GPL-3.0-or-later
// What each menu item does: a game command the core runs, or what only the
// window can do, handed back to it.
#include "core/session/menu_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/board/rules.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// Adds nothing to GameFixture. The tests use its g, world, temp and Setting.
class MenuCommandsTest : public GameFixture {};

// Pairs every MenuId with the WindowCommand that RunMenuCommand must return. None covers both
// commands the core ran itself and items that do nothing.
TEST_F(MenuCommandsTest, EveryItemIsRunByTheCoreOrHandedToTheWindow) {
  const struct {
    MenuId id;
    WindowCommand command;
  } cases[] = {
      {MenuId::Game, WindowCommand::None},        {MenuId::GameType0, WindowCommand::None},
      {MenuId::Diff0Easy, WindowCommand::None},   {MenuId::Diff0Normal, WindowCommand::None},
      {MenuId::Diff0Hard, WindowCommand::None},   {MenuId::GameType1, WindowCommand::None},
      {MenuId::Diff1Easy, WindowCommand::None},   {MenuId::Diff1Normal, WindowCommand::None},
      {MenuId::Diff1Hard, WindowCommand::None},   {MenuId::GameType2, WindowCommand::None},
      {MenuId::NetHost, WindowCommand::None},        {MenuId::Diff2Easy, WindowCommand::None},
      {MenuId::Diff2Normal, WindowCommand::None}, {MenuId::Diff2Hard, WindowCommand::None},
      {MenuId::NetJoin, WindowCommand::None},        {MenuId::QuitSeparator, WindowCommand::None},
      {MenuId::QuitGame, WindowCommand::None},    {MenuId::ExitSeparator, WindowCommand::None},
      {MenuId::Exit, WindowCommand::Exit},        {MenuId::Setup, WindowCommand::None},
      {MenuId::Hint, WindowCommand::None},         {MenuId::Reshuffle, WindowCommand::None},
      {MenuId::Pause, WindowCommand::None},       {MenuId::SwitchesSeparator, WindowCommand::None},
      {MenuId::Music, WindowCommand::None},       {MenuId::Sound, WindowCommand::None},
      {MenuId::LeaderboardServer, WindowCommand::LeaderboardServer},
      {MenuId::LanguageMenu, WindowCommand::None},
      {MenuId::LanguageTraditional, WindowCommand::Language},
      {MenuId::LanguageSimplified, WindowCommand::Language},
      {MenuId::LanguageEnglish, WindowCommand::Language},
      {MenuId::AboutRecord, WindowCommand::None}, {MenuId::Record, WindowCommand::Leaderboard},
      {MenuId::OnlineSeparator, WindowCommand::None},       {MenuId::LookOnline, WindowCommand::LookOnline},
      {MenuId::About, WindowCommand::None},       {MenuId::Help, WindowCommand::Help},
      {MenuId::Explain, WindowCommand::Explain},  {MenuId::Author, WindowCommand::About},
      {MenuId::HiddenTest2, WindowCommand::None},       {MenuId::HiddenTest, WindowCommand::None},
      {MenuId::ReplayList, WindowCommand::ReplayList},
  };
  // The row count must equal MenuId::Count, so adding or removing an item without updating this
  // table breaks the build.
  static_assert(std::size(cases) == static_cast<std::size_t>(MenuId::Count));
  // A game runs, so that the starts return at once.
  g.gameRunning = true;
  // MenuId has no printer, so a failing id is shown as its integer value.
  for (const auto& c : cases) EXPECT_EQ(RunMenuCommand(g, c.id), c.command) << static_cast<int>(c.id);
}

// Items the window handles (plus the Game menu itself) must leave the board and gameOver alone,
// make no world calls, open no boxes and start no game.
TEST_F(MenuCommandsTest, TheWindowsItemsChangeNothingInTheGame) {
  SetupLevel(g);
  // Cleared after SetupLevel, so that only calls made by the menu items are counted.
  world.calls.clear();
  // A copy taken before the loop; each item's result is compared with it.
  const BoardGrid board = g.board.grid;
  for (MenuId id : {MenuId::Exit, MenuId::Record, MenuId::ReplayList, MenuId::LookOnline, MenuId::Help, MenuId::Explain, MenuId::Author,
                    MenuId::HiddenTest, MenuId::HiddenTest2, MenuId::Game}) {
    RunMenuCommand(g, id);
    EXPECT_TRUE(g.board.grid == board) << static_cast<int>(id);
    EXPECT_FALSE(g.session.gameOver) << static_cast<int>(id);
  }
  EXPECT_TRUE(world.calls.empty());
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_FALSE(g.gameRunning);
}

// Each start item runs a whole game inside RunMenuCommand. A callback 300 ticks in records the
// game type and difficulty in effect and then ends the game through gameOver.
TEST_F(MenuCommandsTest, EachStartItemPlaysItsGameTypeAtItsDifficulty) {
  const struct {
    MenuId id;
    GameType gameType;
    const char* difficulty;
  } cases[] = {
      {MenuId::Diff0Easy, GameType::Single, "easy"},      {MenuId::Diff0Normal, GameType::Single, "normal"},
      {MenuId::Diff0Hard, GameType::Single, "hard"},      {MenuId::Diff1Easy, GameType::TwoPlayersLocal, "easy"},
      {MenuId::Diff1Normal, GameType::TwoPlayersLocal, "normal"}, {MenuId::Diff1Hard, GameType::TwoPlayersLocal, "hard"},
      {MenuId::Diff2Easy, GameType::NetworkCoop, "easy"},       {MenuId::Diff2Normal, GameType::NetworkCoop, "normal"},
      {MenuId::Diff2Hard, GameType::NetworkCoop, "hard"},
  };
  // A guest joins the host at once.
  world.onConnectionDialog = [this] { world.linkOpen = true; };
  // PlayCount must rise by one per start, so after the ninth row it reads "9".
  int plays = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    std::optional<GameType> typeDuring;
    std::string difficultyDuring;
    // Scheduled relative to the current tick and registered again on each row, since every game
    // moves the tick on.
    world.At(world.tick + 300, [&] {
      typeDuring = g.session.gameType;
      difficultyDuring = DifficultyWord(g.session.difficulty);
      g.session.gameOver = true;
    });
    EXPECT_EQ(RunMenuCommand(g, c.id), WindowCommand::None);
    EXPECT_FALSE(g.gameRunning);  // the whole game ran inside the command
    EXPECT_EQ(typeDuring, c.gameType);
    EXPECT_EQ(difficultyDuring, c.difficulty);
    // Only a network co-op start makes this side the host.
    EXPECT_EQ(g.session.isHost, c.gameType == GameType::NetworkCoop ? 1 : 0);
    EXPECT_EQ(Setting("PlayCount"), std::to_string(++plays));
  }
}

// isHost starts at 1, so the test shows that NetJoin sets it to 0. Only the connection dialog is
// called and no game runs.
TEST_F(MenuCommandsTest, TheGuestItemOpensTheConnectionDialogAsTheGuest) {
  g.session.isHost = 1;
  RunMenuCommand(g, MenuId::NetJoin);
  EXPECT_EQ(world.calls, std::vector<std::string>{"ShowConnectionDialog"});
  EXPECT_EQ(g.session.isHost, 0);
  EXPECT_FALSE(g.gameRunning);
}

// Each row reads one value before and after its command. Hint and reshuffle each use one (2 to 1),
// pause and quit set their flags, and the sound and music switches flip.
TEST_F(MenuCommandsTest, InPlayItemsRunTheirCommands) {
  using Reading = std::function<int(const Game&)>;
  const struct {
    MenuId id;
    Reading read;
    int before, after;
  } cases[] = {
      {MenuId::Hint, [](const Game& g) { return g.session.hintsLeft; }, 2, 1},
      {MenuId::Reshuffle, [](const Game& g) { return g.session.livesLeft; }, 2, 1},
      {MenuId::Pause, [](const Game& g) -> int { return g.session.paused; }, 0, 1},
      {MenuId::QuitGame, [](const Game& g) -> int { return g.session.gameOver; }, 0, 1},
      {MenuId::Sound, [](const Game& g) -> int { return g.settings.sound; }, 1, 0},
      {MenuId::Music, [](const Game& g) -> int { return g.settings.music; }, 0, 1},
  };
  for (const auto& c : cases) {
    // A fresh world and game per row keep the commands' effects apart. The fixture's settings file
    // is reused so the switches have somewhere to write.
    TestWorld fresh;
    Game game(fresh);
    game.settingsFile = g.settingsFile;
    SetupLevel(game);
    game.gameRunning = true;  // as inside RunGame
    game.session.hintsLeft = 2;
    game.session.livesLeft = 2;
    game.settings.sound = true;
    // The sound device, music availability and a music path under the temp folder are set so that
    // both switches can act.
    game.audio.soundDevice = true;
    game.audio.musicAvailable = true;
    game.audio.musicFilePath = (temp.path() / "music.mid").string();
    // An ASSERT here stops the whole test if a row's starting value is wrong, since the
    // after-value would mean nothing.
    ASSERT_EQ(c.read(game), c.before) << static_cast<int>(c.id);
    EXPECT_EQ(RunMenuCommand(game, c.id), WindowCommand::None);
    EXPECT_EQ(c.read(game), c.after) << static_cast<int>(c.id);
  }
}

// While input is busy, the three commands are held instead of run: counts and the pause flag are
// unchanged, and three entries wait in input.held.
TEST_F(MenuCommandsTest, HintReshuffleAndPauseWaitForInputUnderWay) {
  SetupLevel(g);
  g.session.hintsLeft = 2;
  g.session.livesLeft = 2;
  g.input.busy = true;
  for (MenuId id : {MenuId::Hint, MenuId::Reshuffle, MenuId::Pause}) RunMenuCommand(g, id);
  EXPECT_EQ(g.session.hintsLeft, 2);
  EXPECT_EQ(g.session.livesLeft, 2);
  EXPECT_EQ(g.session.paused, 0);
  EXPECT_EQ(g.input.held.size(), 3u);
}

// StartItem maps a difficulty index and a game type to its start item. Indexes outside 0–2, such
// as 3 and -1, give no item.
TEST(StartItem, NamesTheItemOfEachDifficultyAndGameType) {
  const struct {
    int16_t difficultyIndex;
    GameType gameType;
    std::optional<MenuId> item;
  } cases[] = {{0, GameType::NetworkCoop, MenuId::Diff2Easy}, {1, GameType::NetworkCoop, MenuId::Diff2Normal},
               {2, GameType::NetworkCoop, MenuId::Diff2Hard},  {0, GameType::Single, MenuId::Diff0Easy},
               {2, GameType::Single, MenuId::Diff0Hard}, {1, GameType::TwoPlayersLocal, MenuId::Diff1Normal},
               {3, GameType::NetworkCoop, std::nullopt},      {-1, GameType::Single, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(StartItem(static_cast<Difficulty>(c.difficultyIndex), c.gameType), c.item)
        << c.difficultyIndex << " " << static_cast<int>(c.gameType);
}

}  // namespace
}  // namespace parvek
