#include "core/net/receive.h"

#include <string>
#include <utility>
#include <vector>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/bonus/lottery.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/net/send.h"
#include "core/net/wire.h"
#include "core/session/commands.h"
#include "core/session/menu_states.h"
#include "core/session/outcomes.h"
#include "core/session/run_game.h"
#include "core/support/cp950.h"

namespace parvek {
namespace {

constexpr std::string_view kTerminator = "*&^";
constexpr size_t kLongestMessage = 4096;
constexpr const char* kPartnerLeftText = "對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.";

using Fields = std::vector<std::string_view>;

// Who may send a message: the receiver acts only on what its partner's role
// sends.
enum class Sender { Host, Guest, Either };

struct MessageKind {
  std::string_view keyword;
  std::string_view action;  // empty: any
  Sender sender;
  void (*act)(Game&, const Fields&);
};

bool IsHost(const Game& g) { return g.session.isHost; }

// A guest's driver applies the outcome of a pair (a cleared level, a board
// without moves) on its next pass. Until then nothing more is handled: the
// host's next board may already be here, and the outcome would be applied to
// it as well, counting the level or the lost life twice.
bool OutcomeAwaitsDriver(const Game& g) {
  const int16_t state = g.session.state;
  return g.session.gameType == kNetworkCoop && !IsHost(g) && (state == kLevelCleared || state == kNoMovesLeft);
}

void SendDiff(Game& g, const Fields& f) {
  GameSession& s = g.session;
  if (auto index = Int16Field(f, 1)) SetDifficulty(g, *index);
  if (auto level = Int16Field(f, 2)) s.level = *level;
  if (auto lives = Int16Field(f, 3)) s.livesLeft = *lives;
  if (auto hints = Int16Field(f, 4)) s.hintsLeft = *hints;
  if (auto elapsed = Int32Field(f, 5)) s.elapsedMs = static_cast<float>(*elapsed);
  ShowHintsLeft(g);
}

void SendScore(Game& g, const Fields& f) {
  if (auto theirs = FloatField(f, 1)) g.score2() = *theirs;
  if (auto ours = FloatField(f, 2)) g.score() = *ours;
}

void StartDataSet(Game& g, const Fields&) {
  g.session.peerReady = false;
  g.net.cellsReceived.reset();
  SetupLevel(g);
}

void DataSetMj(Game& g, const Fields& f) {
  const auto column = Int16Field(f, 2), row = Int16Field(f, 3), presentFlag = Int16Field(f, 4);
  const auto face = Int16Field(f, 5), group = Int16Field(f, 6);
  if (column && row && presentFlag && face && group && SetBoardCell(g, *column, *row, *presentFlag, *face, *group))
    g.net.cellsReceived.set(static_cast<size_t>(*column * kGridRows + *row));
}

void FinishDataSet(Game& g, const Fields&) {
  // A transfer that left a cell unwritten (a cell that could not be written,
  // or a finish without its start) would make this board differ from the
  // host's: it is not taken, as if it had never finished.
  if (!g.net.cellsReceived.all()) return;
  g.screen.HideMessage2();
  g.screen.SetBoardEnabled(true);
  g.menus[MenuId::Tip].enabled = true;
  g.menus[MenuId::Reflesh].enabled = true;
  g.screen.MenusChanged();
  // The board's own count replaces the full board that SetupLevel assumed, so
  // a transfer in mid-level leaves a board that still ends when it is empty.
  int16_t tiles = 0;
  for (int c = 1; c <= g.board.cols; ++c)
    for (int r = 1; r <= g.board.rows; ++r) tiles = static_cast<int16_t>(tiles + g.board.grid[c][r].present);
  g.session.tilesLeft = tiles;
  g.session.peerReady = true;
  g.screen.DrawMjCard();
}

void MouseDown(Game& g, const Fields& f) {
  const auto button = Int16Field(f, 2);
  const auto x = FloatField(f, 3), y = FloatField(f, 4);
  if (button && x && y) PartnerPointerDown(g, *button, *x, *y);
}

void MouseMove(Game& g, const Fields& f) {
  const auto button = Int16Field(f, 2);
  const auto x = FloatField(f, 3), y = FloatField(f, 4);
  if (button && x && y) PointerMove(g, *button, *x, *y, true);
}

void KeyDown(Game& g, const Fields& f) {
  const auto key = Int16Field(f, 2), x = Int16Field(f, 3), y = Int16Field(f, 4);
  if (key && x && y) CursorKeyDown(g, *key, *x, *y, true);
}

void ExtraPrize(Game& g, const Fields& f) {
  if (auto number = Int16Field(f, 1)) DrawBonusPrize(g, true, *number);
}

void HostReshuffles(Game& g, const Fields&) { NoMovesLeft(g, ReshuffleCause::Command); }
void GuestAsksReshuffle(Game& g, const Fields&) { ReshuffleCommand(g); }
void GuestAsksHint(Game& g, const Fields&) { HintCommand(g); }

void HostShowsHint(Game& g, const Fields& f) {
  const auto c1 = Int16Field(f, 2), r1 = Int16Field(f, 3), c2 = Int16Field(f, 4), r2 = Int16Field(f, 5);
  if (c1 && r1 && c2 && r2) g.hintPair = {float(*c1), float(*r1), float(*c2), float(*r2)};
  g.session.hintsLeft = static_cast<int16_t>(g.session.hintsLeft - 1);
  ShowHintsLeft(g);
  ShowCounters(g);
  PlayEffect(g, Effect::Hint);
  g.screen.DrawMjCard();
}

// The host's hello reaches the guest: answer, and start the guest's game.
void HostHello(Game& g, const Fields&) {
  sendCnData(g, "Connection", g.session.isHost ? "1" : "0", WireName(g.player1.name), "", "");
  g.dialogs.CloseConnectionDialog();
  PlayEffect(g, Effect::Doorbell);
  // A repeated hello during a game must not start a second one inside it.
  if (g.gameRunning) return;
  CountPlay(g);
  g.loop.StartGuestGame();
}

// The guest's answer reaches the host.
void GuestHello(Game& g, const Fields& f) {
  PlayEffect(g, Effect::Doorbell);
  if (f.size() > 2) g.player2.name = Cp950ToUtf8(f[2]);
}

void BreakConn(Game& g, const Fields&) { FallBackToSingle(g, kPartnerLeftText); }

constexpr MessageKind kMessages[] = {
    {"sendDiff", "", Sender::Host, SendDiff},
    {"sendScore", "", Sender::Host, SendScore},
    {"StartDataSet", "", Sender::Host, StartDataSet},
    {"DataSetMj", "", Sender::Host, DataSetMj},
    {"FinishDataSet", "", Sender::Host, FinishDataSet},
    {"Tip", "2", Sender::Host, HostShowsHint},
    {"Reflesh", "2", Sender::Host, HostReshuffles},
    {"Tip", "1", Sender::Guest, GuestAsksHint},
    {"Reflesh", "1", Sender::Guest, GuestAsksReshuffle},
    {"MouseDown", "", Sender::Either, MouseDown},
    {"MouseMove", "", Sender::Either, MouseMove},
    {"KeyDown", "", Sender::Either, KeyDown},
    {"extraPrize", "", Sender::Either, ExtraPrize},
    {"BreakConn", "", Sender::Either, BreakConn},
};

bool SentByPartner(const Game& g, Sender sender) {
  return sender == Sender::Either || (sender == Sender::Host) != IsHost(g);
}

// The action field as the receiver reads it: a number ("1", " 1", "1.0").
bool ActionMatches(std::string_view wanted, const Fields& f) {
  if (wanted.empty()) return true;
  const auto action = Int16Field(f, 1);
  return action && std::to_string(*action) == wanted;
}

void HandleMessage(Game& g, std::string_view piece) {
  const Fields fields = SplitFields(piece);
  if (fields.size() < 2) return;
  if (fields[0] == "Connection") {
    // The hello's action tells the roles apart: 1 from the host, else the guest.
    const bool fromHost = Int16Field(fields, 1) == int16_t{1};
    if (fromHost && !IsHost(g)) HostHello(g, fields);
    if (!fromHost && IsHost(g)) GuestHello(g, fields);
    return;
  }
  for (const MessageKind& kind : kMessages) {
    if (kind.keyword != fields[0] || !ActionMatches(kind.action, fields)) continue;
    if (SentByPartner(g, kind.sender)) kind.act(g, fields);
    return;
  }
}

constexpr std::string_view kMoveKeyword = "MouseMove,";

// The partner's pointer moves only place its cursor picture, and they come
// with every move of its pointer: of those waiting, only the latest is shown,
// so that a backlog of them (a slow read, a link that delivers in bursts) is
// caught up at once instead of one yield at a time.
bool SupersededMove(std::string_view piece, std::string_view rest) {
  if (!piece.starts_with(kMoveKeyword)) return false;
  for (size_t start = 0, end = rest.find(kTerminator); end != std::string_view::npos;
       start = end + kTerminator.size(), end = rest.find(kTerminator, start)) {
    if (rest.substr(start, end - start).starts_with(kMoveKeyword)) return true;
  }
  return false;
}

}  // namespace

bool SetBoardCell(Game& g, int16_t column, int16_t row, int16_t presentFlag, int16_t face, int16_t group) {
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return false;
  if (face < 0 || face >= kFaceCount || group < 0 || group >= kGroupCount) return false;
  g.board.grid[column][row] = {presentFlag != kWireFalse, face, group};
  return true;
}

void OnDataArrival(Game& g, std::string_view bytes) {
  std::string& pending = g.net.pending;
  pending.append(bytes);
  // No message of the partner's comes near this length: a longer one is
  // dropped as it arrives, so that a partner that never ends a message cannot
  // fill the memory. Its last two bytes stay, in case they begin the
  // terminator; what remains of it ends as a piece that is skipped.
  const size_t lastEnd = pending.rfind(kTerminator);
  const size_t tail = lastEnd == std::string::npos ? 0 : lastEnd + kTerminator.size();
  if (pending.size() - tail > kLongestMessage) pending.erase(tail, pending.size() - tail - 2);
  if (g.net.receiving) return;
  g.net.receiving = true;
  for (size_t end = g.net.pending.find(kTerminator); end != std::string::npos && !OutcomeAwaitsDriver(g);
       end = g.net.pending.find(kTerminator)) {
    const std::string piece = g.net.pending.substr(0, end);
    g.net.pending.erase(0, end + kTerminator.size());
    if (SupersededMove(piece, g.net.pending)) continue;
    HandleMessage(g, piece);
    g.loop.YieldOnce();
  }
  g.net.receiving = false;
  if (std::exchange(g.net.guestGameDue, false)) g.loop.StartGuestGame();
}

}  // namespace parvek
