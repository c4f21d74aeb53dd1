// SPDX-License-Identifier: GPL-3.0-or-later
// The receive side of the co-op link, fed with byte streams as the socket
// delivers them.
#include "core/net/receive.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/net/board_sync.h"
#include "core/net/link_commands.h"
#include "core/net/wire.h"
#include "core/session/run_game.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// Sets up a network guest with an open link. Feed hands bytes to OnDataArrival exactly as one
// socket read would.
class ReceiveTest : public GameFixture {
 protected:
  ReceiveTest() {
    g.session.gameType = GameType::NetworkCoop;
    g.session.isHost = false;  // a guest unless a test says otherwise
    world.linkOpen = true;
  }
  void Feed(std::string_view bytes) { OnDataArrival(g, bytes); }
};

// Messages end with the *&^ terminator, and bytes before it wait in net.pending across reads. So
// nothing changes until the terminator arrives, and a terminator split over two reads still
// completes the message.
TEST_F(ReceiveTest, MessagesSplitAcrossReadsArriveWhole) {
  Feed("sendSc");
  Feed("ore,1200,3");
  EXPECT_EQ(g.score(), 0);
  Feed("00,,,*&^sendScore,5");
  // sendScore carries the sender's own score first, stored here as score2, then ours.
  EXPECT_EQ(g.score2(), 1200);  // the sender's own score is our partner's
  EXPECT_EQ(g.score(), 300);
  Feed(",6,,,*&");
  Feed("^");
  EXPECT_EQ(g.score2(), 5);
  EXPECT_EQ(g.score(), 6);
  EXPECT_TRUE(g.net.pending.empty());
}

TEST_F(ReceiveTest, EmptyShortAndUnknownPiecesAreSkipped) {
  // The five pieces are an empty one, sendScore with no fields, an unknown Hello, a lone comma and
  // a full sendScore; only the last changes anything.
  Feed("*&^sendScore*&^Hello,1,2*&^,*&^sendScore,7,8,,,*&^");
  EXPECT_EQ(g.score2(), 7);
  EXPECT_EQ(g.score(), 8);
  EXPECT_EQ(world.yields, 5);  // one yield after every piece
}

TEST_F(ReceiveTest, AMessageThatNeverEndsIsDroppedAsItArrives) {
  // This sends 1 MiB with no terminator. Pending stays at or below 4096 bytes, and the leading
  // terminator of the next read closes the junk so the score parses normally.
  for (int i = 0; i < 256; ++i) Feed(std::string(4096, 'x'));
  EXPECT_LE(g.net.pending.size(), 4096u);
  Feed("*&^sendScore,1,2,,,*&^");
  EXPECT_EQ(g.score2(), 1);
  EXPECT_TRUE(g.net.pending.empty());
}

// The four-field sendDiff sets only the difficulty (2 is Hard). The longer form also sets level,
// lives, hints and the clock.
TEST_F(ReceiveTest, TheShortSendDiffLeavesTheClockAlone) {
  g.session.elapsedMs = 1234;
  Feed("sendDiff,2,0,0,0*&^");
  EXPECT_EQ(g.session.difficulty, Difficulty::Hard);
  EXPECT_EQ(g.session.difficulty, Difficulty::Hard);
  EXPECT_EQ(g.session.elapsedMs, 1234);
  Feed("sendDiff,7,3,4,5,9000.6*&^");  // an unknown difficulty changes neither
  EXPECT_EQ(g.session.difficulty, Difficulty::Hard);
  EXPECT_EQ(g.session.level, 3);
  EXPECT_EQ(g.session.livesLeft, 4);
  EXPECT_EQ(g.session.hintsLeft, 5);
  EXPECT_EQ(g.session.elapsedMs, 9001);  // read as a whole number
  // The hint menu's caption and enabled state follow the received hint count.
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示:剩 5 次");
  EXPECT_TRUE(g.menus[MenuId::Hint].enabled);
}

// Each field is parsed on its own: the non-numeric level keeps level 1, while lives still becomes
// 4.
TEST_F(ReceiveTest, ABadFieldSkipsOnlyItsOwnStep) {
  g.session.level = 1;
  Feed("sendDiff,1,x,4,99999,*&^");
  EXPECT_EQ(g.session.difficulty, Difficulty::Normal);
  EXPECT_EQ(g.session.level, 1);
  EXPECT_EQ(g.session.livesLeft, 4);
  EXPECT_EQ(g.session.hintsLeft, 0);  // 99999 is no 16-bit number
}

// StartDataSet opens a transfer. Each DataSetMj gives column, row, present flag, face and group.
// Messages are dropped here for column 18, face 42, group 36 or a missing group.
TEST_F(ReceiveTest, CellsAreWrittenOnlyInsideTheArrayWithKnownFacesAndGroups) {
  Feed("StartDataSet,1,17,12,0*&^");
  Feed("DataSetMj,1,3,2,1,5,5*&^DataSetMj,1,4,2,0,6,6*&^DataSetMj,1,18,2,-1,5,5*&^DataSetMj,1,5,2,-1,42,5*&^"
       "DataSetMj,1,6,2,-1,5,36*&^DataSetMj,1,7,2,-1,5*&^");
  EXPECT_TRUE(g.board.grid[3][2].present);  // any flag but 0 means present
  EXPECT_EQ(g.board.grid[3][2].face, 5);
  EXPECT_FALSE(g.board.grid[4][2].present);
  EXPECT_EQ(g.board.grid[4][2].face, 6);
  EXPECT_EQ(g.board.grid[5][2].face, 4);  // left as SetupLevel laid it
  EXPECT_EQ(g.board.grid[6][2].group, 4);
  // Only the two cells actually written are counted.
  EXPECT_EQ(g.net.cellsReceived.count(), 2u);  // only the cells written count toward a whole board
}

// The host deals a hard board and then an easy level 4 over it, clears six cells of row 3 and
// sends. The guest must then match every cell, including the stale hard ones. It must also take
// level 4, the swapped scores and a tile count rebuilt from present cells.
TEST_F(ReceiveTest, AWholeTransferMakesTheGuestsBoardTheHosts) {
  TestWorld hostPort;
  Game host(hostPort);
  host.session.difficulty = Difficulty::Hard;
  DealLevel(host);
  host.session.difficulty = Difficulty::Easy;
  host.session.difficulty = Difficulty::Easy;
  host.session.level = 4;
  DealLevel(host);  // stale hard cells remain beyond the easy board
  for (int c = 1; c <= 6; ++c) host.board.grid[c][3].present = false;
  host.score() = 1200;
  host.score2() = 300;
  SendBoard(host);

  // A second message is already showing; a completed transfer must hide it.
  world.messages2.push_back("過關成功");
  Feed(hostPort.SentStream());
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      EXPECT_EQ(g.board.grid[c][r].present, host.board.grid[c][r].present) << c << "," << r;
      EXPECT_EQ(g.board.grid[c][r].face, host.board.grid[c][r].face) << c << "," << r;
      EXPECT_EQ(g.board.grid[c][r].group, host.board.grid[c][r].group) << c << "," << r;
    }
  EXPECT_EQ(g.session.level, 4);
  EXPECT_EQ(g.score(), 300);
  EXPECT_EQ(g.score2(), 1200);
  EXPECT_EQ(g.session.tilesLeft, 84 - 6);  // counted from the cells received
  EXPECT_TRUE(g.session.peerReady);
  EXPECT_TRUE(g.menus[MenuId::Reshuffle].enabled);
  EXPECT_NE(std::find(world.calls.begin(), world.calls.end(), "HideMessage2"), world.calls.end());
  // Redrawing the board is the last step of accepting it.
  EXPECT_EQ(world.calls.back(), "DrawMjCard");
}

// The guest takes a board only when its transfer wrote every cell of the
// array: otherwise its board would differ from the host's.
TEST_F(ReceiveTest, ATransferThatLeavesACellUnwrittenIsNotTaken) {
  TestWorld hostPort;
  Game host(hostPort);
  DealLevel(host);
  SendBoard(host);
  const std::vector<std::string>& whole = hostPort.sent;
  // Cells are sent column by column, so cell (3,1) follows three whole columns of kGridRows cells.
  const size_t cell3x1 = 3 + 3 * kGridRows + 1;  // after sendDiff, sendScore and StartDataSet
  // Rebuilds the host's stream with message skip replaced by instead, or removed when instead is
  // empty.
  auto joined = [&](size_t skip, const std::string& instead) {
    std::string stream;
    for (size_t i = 0; i < whole.size(); ++i) stream += i == skip ? instead : whole[i];
    return stream;
  };
  const struct {
    const char* why;
    std::string stream;
  } cases[] = {
      {"a finish without its start", "FinishDataSet,1,0,0,0*&^"},
      {"a cell missing", joined(cell3x1, "")},
      {"a cell that cannot be written", joined(cell3x1, "DataSetMj,1,3,1,-1,42,5*&^")},
  };
  // Each broken stream must leave the guest not ready with the second message still shown. Calls
  // are cleared so each case checks only its own.
  for (const auto& c : cases) {
    world.calls.clear();
    Feed(c.stream);
    EXPECT_FALSE(g.session.peerReady) << c.why;
    EXPECT_EQ(std::find(world.calls.begin(), world.calls.end(), "HideMessage2"), world.calls.end()) << c.why;
  }
  // The intact stream is still accepted afterwards, so a failed transfer leaves nothing that
  // blocks a later one.
  Feed(hostPort.SentStream());
  EXPECT_TRUE(g.session.peerReady);
  EXPECT_TRUE(g.board.grid == host.board.grid);
}

// As host, this side ignores sendScore, a board transfer and Tip,2. As guest, it ignores the
// requests Reflesh,1 and Tip,1 and sends nothing.
TEST_F(ReceiveTest, EachSideActsOnlyOnWhatItsPartnersRoleSends) {
  g.session.isHost = true;
  g.session.difficulty = Difficulty::Easy;
  SetupLevel(g);
  Feed("sendScore,1200,300,,,*&^StartDataSet,1,17,12,0*&^DataSetMj,1,1,1,0,0,0*&^Tip,2,1,1,2,1*&^");
  EXPECT_EQ(g.score(), 0);
  EXPECT_TRUE(g.board.grid[1][1].present);
  EXPECT_FALSE(g.hintPair);

  g.session.isHost = false;
  g.session.livesLeft = 2;
  Feed("Reflesh,1,,,*&^Tip,1,1,1,2,1*&^");
  EXPECT_TRUE(world.sent.empty());  // a guest never answers requests
  EXPECT_EQ(g.session.livesLeft, 2);
}

// The host answers Tip,1 with a Tip,2 carrying its pair and spends a hint. Reflesh,1 costs a life
// and is answered by Reflesh,2 plus 238 messages, the same count as a host's opening in the
// StartHostGame test.
TEST_F(ReceiveTest, TheHostAnswersAGuestsRequests) {
  g.session.isHost = true;
  g.session.difficulty = Difficulty::Easy;
  DealLevel(g);
  g.session.hintsLeft = 2;
  g.session.livesLeft = 2;
  Feed("Tip,1,4,1,9,6*&^");
  ASSERT_EQ(world.sent.size(), 1u);
  EXPECT_EQ(world.sent[0].rfind("Tip,2,", 0), 0u);
  EXPECT_EQ(g.session.hintsLeft, 1);
  Feed("Reflesh,1,,,*&^");
  EXPECT_EQ(world.sent[1], "Reflesh,2,,,*&^");
  EXPECT_EQ(world.sent.size(), 2u + 238u);
  EXPECT_EQ(g.session.livesLeft, 1);
}

// The guest takes the hint pair from Tip,2, spending a hint and playing its sound. On Reflesh,2 it
// spends a life but does not reshuffle its own faces.
TEST_F(ReceiveTest, TheGuestFollowsTheHostsHintsAndReshuffles) {
  g.session.difficulty = Difficulty::Easy;
  DealLevel(g);
  g.session.hintsLeft = 3;
  g.session.livesLeft = 2;
  const BoardGrid before = g.board.grid;
  Feed("Tip,2,1,1,2,1*&^Reflesh,2,,,*&^");
  EXPECT_EQ(g.hintPair.value().c1, 1);
  EXPECT_EQ(g.hintPair.value().r2, 1);
  EXPECT_EQ(g.session.hintsLeft, 2);
  EXPECT_EQ(world.sounds.front(), Effect::Hint);
  EXPECT_EQ(g.session.livesLeft, 1);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(g.board.grid[c][r].face, before[c][r].face);  // the host's board follows
}

// extraPrize adds a life without a reseed and without any reply.
TEST_F(ReceiveTest, APartnersPrizeIsAppliedWithoutADrawOrAReply) {
  g.session.livesLeft = 1;
  Feed("extraPrize,7,,,*&^");
  EXPECT_EQ(g.session.livesLeft, 2);
  EXPECT_EQ(world.reseeds, 0);
  EXPECT_TRUE(world.sent.empty());
}

// The host's hello makes the guest answer with Connection,0 and its WireName-encoded name. The
// guest also rings, stores PlayCount 1, closes the dialog and asks to start its game.
TEST_F(ReceiveTest, TheHelloStartsTheGuestsGame) {
  g.player1.name = "王小明,*&^";
  Feed("Connection,1,Host,,*&^");
  ASSERT_EQ(world.sent.size(), 1u);
  EXPECT_EQ(world.sent[0], "Connection,0," + WireName("王小明,*&^") + ",,*&^");
  EXPECT_EQ(world.sent[0].find(",*&^"), world.sent[0].size() - 4);  // the name cannot cut the message
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::Doorbell});
  EXPECT_EQ(Setting("PlayCount"), "1");
  EXPECT_EQ(world.calls, (std::vector<std::string>{"CloseConnectionDialog", "StartGuestGame"}));

  g.session.isHost = true;  // the host stores the guest's answer
  // WireName turns the ASCII comma into a full-width one, so the name cannot add fields.
  Feed("Connection,0," + WireName("陳, 大文") + ",,*&^");
  EXPECT_EQ(g.player2.name, "陳， 大文");
}

// Inside the receive side, RunGuestGame only requests another start rather than running. The
// sendScore behind the hello is still handled here, no game is left running, and a later feed
// requests nothing more.
TEST_F(ReceiveTest, AGuestGameStartedInsideTheReceiveSideWaitsUntilItHasReturned) {
  // The queued start is served by the yield after the hello, before the
  // message behind it; the game must not swallow that message.
  world.At(0, [this] { RunGuestGame(g); });
  Feed("Connection,1,Host,,*&^sendScore,1,2,,,*&^");
  EXPECT_EQ(g.score2(), 1);
  EXPECT_FALSE(g.gameRunning);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"CloseConnectionDialog", "StartGuestGame", "StartGuestGame"}));
  Feed("sendScore,3,4,,,*&^");
  EXPECT_EQ(world.calls.size(), 3u);  // asked for once more, not again
}

// The outcome the guest is in when the board arrives, with the host's level and lives that the
// guest must end with.
struct OutcomeCase {
  SessionState outcome;
  int16_t hostLevel, hostLives;  // after the host applied the outcome
  bool newLevel;
};
// Lets gtest name a case by its outcome's numeric value.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << "outcome " << static_cast<int>(c.outcome); }

class OutcomeBeforeBoardTest : public ReceiveTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeBeforeBoardTest, TheGuestAppliesAPairsOutcomeOnceBeforeTheBoardBehindIt) {
  // The partner's pair that ends the level (or leaves no move) and the host's
  // board dealt after it come in before the guest's driver has had its pass.
  const OutcomeCase c = GetParam();
  TestWorld hostPort;
  Game host(hostPort);
  host.session.level = c.hostLevel;
  host.session.livesLeft = c.hostLives;
  host.session.elapsedMs = 50000;
  DealLevel(host);
  SendBoard(host);

  SetDifficulty(g, Difficulty::Easy);
  DealLevel(g);
  g.session.peerReady = true;
  // At tick 1000, inside the running game, the guest enters the outcome and then receives the
  // host's whole board in one read.
  world.At(1000, [&] {
    g.session.state = c.outcome;
    Feed(hostPort.SentStream());
  });
  float elapsedLater = 0;
  // Samples the clock at 2000; game over at 3000 makes RunGame return.
  world.At(2000, [&] { elapsedLater = g.session.elapsedMs; });
  world.At(3000, [this] { g.session.gameOver = true; });
  RunGame(g, GameType::NetworkCoop);
  EXPECT_EQ(g.session.level, c.hostLevel);
  EXPECT_EQ(g.session.livesLeft, c.hostLives);
  EXPECT_EQ(g.session.tilesLeft, host.session.tilesLeft);
  // A new level starts its own clock; a board dealt again brings the host's.
  if (c.newLevel)
    EXPECT_LT(elapsedLater, 1000);
  else
    EXPECT_GT(elapsedLater, 50000);
}

// A cleared level matches host level 1 with 3 lives and a fresh clock. No moves left matches level
// 0 with one life and the host's 50000 ms clock.
INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeBeforeBoardTest,
                         ::testing::Values(OutcomeCase{SessionState::LevelCleared, 1, 3, true},
                                           OutcomeCase{SessionState::NoMovesLeft, 0, 1, false}));

// Of the complete moves waiting, only the latest, 120,220, is drawn, even with a sendScore among
// them. The incomplete last move stays pending and is drawn once its rest arrives.
TEST_F(ReceiveTest, OfThePartnersPointerMovesWaitingOnlyTheLatestIsShown) {
  auto moves = [this] {
    std::vector<std::string> shown;
    for (const std::string& call : world.calls)
      if (call.starts_with("MoveCursor")) shown.push_back(call);
    return shown;
  };
  Feed("MouseMove,1,1,100,200*&^MouseMove,1,1,110,210*&^sendScore,5,6,,,*&^MouseMove,1,1,120,220*&^MouseMove,1,1,1");
  EXPECT_EQ(moves(), std::vector<std::string>{"MoveCursor 120,220"});  // the last one is not whole yet
  EXPECT_EQ(g.score(), 6);
  EXPECT_EQ(world.yields, 2);
  Feed("30,230*&^");
  EXPECT_EQ(moves(), (std::vector<std::string>{"MoveCursor 120,220", "MoveCursor 130,230"}));
}

// BreakConn from the partner shows one box, drops to single play and leaves this side as host.
TEST_F(ReceiveTest, BreakConnEndsNetworkPlay) {
  Feed("BreakConn,1,,,*&^");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.");
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_TRUE(g.session.isHost);
}

// With yieldMs at 1, each yield advances the clock so the callbacks fire. The nested read at tick
// 0 is queued, the sample at tick 1 sees only the first score, and 5,6 is applied after 3,4.
TEST_F(ReceiveTest, BytesArrivingDuringAMessageAreHandledAfterItInOrder) {
  // A read that comes in while a message is being handled (its yield serves
  // events) waits its turn behind the messages already received.
  std::vector<float> seen;
  world.At(0, [this] { Feed("sendScore,5,6,,,*&^"); });
  world.At(1, [&] { seen.push_back(g.score2()); });
  world.yieldMs = 1;
  Feed("sendScore,1,2,,,*&^sendScore,3,4,,,*&^");
  EXPECT_EQ(g.score2(), 5);
  EXPECT_EQ(g.score(), 6);
  EXPECT_EQ(seen, std::vector<float>{1});
}

// StartHostGame refuses with a box when offline or uploading, and plays nothing if the dialog ends
// without a link. With a link it sends 238 messages and writes PlayCount 1 to the case's own
// temporary settings file.
TEST(LinkCommands, TheHostStartsOnlyOnlineAndWithAPartner) {
  const struct {
    OnlineState status;
    const char* box;
    bool linked;
    bool played;
  } cases[] = {{OnlineState::Offline, "您的電腦未連上網路.", true, false},
               {OnlineState::Uploading, "正在上傳中...", true, false},
               {OnlineState::Ready, "", false, false},
               {OnlineState::Ready, "", true, true}};
  for (const auto& c : cases) {
    TempDir temp;
    TestWorld world;
    Game g(world);
    g.settingsFile.path = (temp.path() / "s.tmp").string();
    world.onlineStatus = c.status;
    // The dialog stub decides whether a partner linked, then schedules game over 300 ticks later
    // so StartHostGame returns.
    world.onConnectionDialog = [&] {
      world.linkOpen = c.linked;
      world.At(world.tick + 300, [&] { g.session.gameOver = true; });
    };
    StartHostGame(g, Difficulty::Normal);
    if (*c.box) {
      ASSERT_EQ(world.boxes.size(), 1u);
      EXPECT_EQ(world.boxes[0].text, c.box);
    }
    EXPECT_EQ(g.session.difficulty, Difficulty::Normal);
    EXPECT_EQ(world.sent.size(), c.played ? 238u : 0u);
    EXPECT_EQ(ReadSetting("TesmoV3.0", "PlayCount", g.settingsFile.path), c.played ? "1" : "");
  }
}

// The first quit sends BreakConn and drops to single play. The second, now single, sends nothing
// but still clears the bar.
TEST(LinkCommands, QuittingTellsANetworkPartnerOnly) {
  TestWorld world;
  Game g(world);
  g.session.gameType = GameType::NetworkCoop;
  QuitGameCommand(g);
  EXPECT_EQ(world.sent, std::vector<std::string>{"BreakConn,1,,,*&^"});
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_TRUE(g.session.gameOver);
  QuitGameCommand(g);
  EXPECT_EQ(world.sent.size(), 1u);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"ClearBar", "ClearBar"}));
}

// HostAccepted sends the difficulty before the hello carrying the host's name, then closes the
// dialog.
TEST(LinkCommands, TheHostGreetsANewGuest) {
  TestWorld world;
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  g.player1.name = "Amy";
  HostAccepted(g);
  EXPECT_EQ(world.sent, (std::vector<std::string>{"sendDiff,2,0,0,0*&^", "Connection,1,Amy,,*&^"}));
  EXPECT_EQ(world.calls, std::vector<std::string>{"CloseConnectionDialog"});
}

// When the hello cannot be sent, HostAccepted shows no box and stays host; it only closes the
// dialog.
TEST(LinkCommands, AGuestGoneBeforeTheHelloLeavesTheFallBackToTheGame) {
  TestWorld world;
  Game g(world);
  world.sendFails = true;
  HostAccepted(g);
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_TRUE(g.session.isHost);
  EXPECT_EQ(world.calls, std::vector<std::string>{"CloseConnectionDialog"});
}

// A failed answer to the hello shows one box. The following guest game does not show it again and
// deals its own board of 112 tiles.
TEST_F(ReceiveTest, AGuestWhoseAnswerFailsFallsBackOnceAndPlaysAlone) {
  world.sendFails = true;
  Feed("sendDiff,1,0,0,0*&^Connection,1,Host,,*&^");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "連線已經中斷,目前狀態變成單人過關模式.");
  world.At(world.tick + 300, [this] { g.session.gameOver = true; });
  RunGuestGame(g);
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_EQ(g.session.tilesLeft, 112);  // a board of its own
}

}  // namespace
}  // namespace parvek
