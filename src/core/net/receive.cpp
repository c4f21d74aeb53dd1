// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/receive.h"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/bonus/lottery.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/net/link_lifecycle.h"
#include "core/net/send.h"
#include "core/net/wire.h"
#include "core/session/commands.h"
#include "core/session/menu_states.h"
#include "core/session/outcomes.h"
#include "core/session/run_game.h"

namespace parvek {
namespace {

constexpr size_t kLongestMessage = 4096;
constexpr const char* kPartnerLeftText = TextId("對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.");

// Who may send a message: the receiver acts only on what its partner's role
// sends.
enum class Sender { Host, Guest, Either };

bool IsHost(const Game& g) { return g.session.isHost; }

bool SentByPartner(const Game& g, Sender sender) {
  return sender == Sender::Either || (sender == Sender::Host) != IsHost(g);
}

// A guest's driver applies the outcome of a pair (a cleared level, a board
// without moves) on its next pass. Until then nothing more is handled: the
// host's next board may already be here, and the outcome would be applied to
// it as well, counting the level or the lost life twice.
bool OutcomeAwaitsDriver(const Game& g) {
  const SessionState state = g.session.state;
  return g.session.gameType == GameType::NetworkCoop && !IsHost(g) &&
         (state == SessionState::LevelCleared || state == SessionState::NoMovesLeft);
}

constexpr Sender SenderOf(const LevelFiguresMessage&) { return Sender::Host; }
void Handle(Game& g, const LevelFiguresMessage& m) {
  GameSession& s = g.session;
  if (m.difficultyIndex)
    if (const std::optional<Difficulty> difficulty = DifficultyFromIndex(*m.difficultyIndex)) SetDifficulty(g, *difficulty);
  if (m.level) s.level = *m.level;
  if (m.livesLeft) s.livesLeft = *m.livesLeft;
  if (m.hintsLeft) s.hintsLeft = *m.hintsLeft;
  if (m.elapsedMs) s.elapsedMs = *m.elapsedMs;
  ShowHintsLeft(g);
}

// The host's own score is this side's partner score, and the other way round.
constexpr Sender SenderOf(const ScoresMessage&) { return Sender::Host; }
void Handle(Game& g, const ScoresMessage& m) {
  if (m.senderScore) g.score2() = *m.senderScore;
  if (m.receiverScore) g.score() = *m.receiverScore;
}

constexpr Sender SenderOf(const BoardStartMessage&) { return Sender::Host; }
void Handle(Game& g, const BoardStartMessage&) {
  g.session.peerReady = false;
  g.net.cellsReceived.reset();
  SetupLevel(g);
}

constexpr Sender SenderOf(const BoardCellMessage&) { return Sender::Host; }
void Handle(Game& g, const BoardCellMessage& m) {
  if (SetBoardCell(g, m.column, m.row, m.present, m.face, m.group))
    g.net.cellsReceived.set(static_cast<size_t>(m.column * kGridRows + m.row));
}

constexpr Sender SenderOf(const BoardEndMessage&) { return Sender::Host; }
void Handle(Game& g, const BoardEndMessage&) {
  // A transfer that left a cell unwritten (a cell that could not be written,
  // or a finish without its start) would make this board differ from the
  // host's: it is not taken, as if it had never finished.
  if (!g.net.cellsReceived.all()) return;
  g.messages.HideMessage2();
  g.boardInput.SetBoardEnabled(true);
  g.menus[MenuId::Hint].enabled = true;
  g.menus[MenuId::Reshuffle].enabled = true;
  g.menuView.MenusChanged();
  // The board's own count replaces the full board that SetupLevel assumed, so
  // a transfer in mid-level leaves a board that still ends when it is empty.
  int16_t tiles = 0;
  for (int c = 1; c <= g.board.cols; ++c)
    for (int r = 1; r <= g.board.rows; ++r) tiles = static_cast<int16_t>(tiles + g.board.grid[c][r].present);
  g.session.tilesLeft = tiles;
  g.session.peerReady = true;
  g.boardView.DrawMjCard();
}

constexpr Sender SenderOf(const HintAskedMessage&) { return Sender::Guest; }
void Handle(Game& g, const HintAskedMessage&) { HintCommand(g); }

constexpr Sender SenderOf(const HintShownMessage&) { return Sender::Host; }
void Handle(Game& g, const HintShownMessage& m) {
  if (m.pair) g.hintPair = CellPair{m.pair->c1, m.pair->r1, m.pair->c2, m.pair->r2};
  g.session.hintsLeft = static_cast<int16_t>(g.session.hintsLeft - 1);
  ShowHintsLeft(g);
  ShowCounters(g);
  PlayEffect(g, Effect::Hint);
  g.boardView.DrawMjCard();
}

constexpr Sender SenderOf(const ReshuffleAskedMessage&) { return Sender::Guest; }
void Handle(Game& g, const ReshuffleAskedMessage&) { ReshuffleCommand(g); }

constexpr Sender SenderOf(const ReshuffledMessage&) { return Sender::Host; }
void Handle(Game& g, const ReshuffledMessage&) { NoMovesLeft(g, ReshuffleCause::Command); }

constexpr Sender SenderOf(const PressMessage&) { return Sender::Either; }
void Handle(Game& g, const PressMessage& m) { PartnerPointerDown(g, ButtonOfCode(m.button), m.x, m.y); }

constexpr Sender SenderOf(const PointerMoveMessage&) { return Sender::Either; }
void Handle(Game& g, const PointerMoveMessage& m) { PointerMove(g, HeldButtonsOfCode(m.button), m.x, m.y, true); }

constexpr Sender SenderOf(const KeyMessage&) { return Sender::Either; }
void Handle(Game& g, const KeyMessage& m) { CursorKeyDown(g, KeyOfCode(m.keyCode), m.x, m.y, true); }

constexpr Sender SenderOf(const PrizeMessage&) { return Sender::Either; }
void Handle(Game& g, const PrizeMessage& m) { DrawBonusPrize(g, true, static_cast<int16_t>(m.number)); }

constexpr Sender SenderOf(const GoodbyeMessage&) { return Sender::Either; }
void Handle(Game& g, const GoodbyeMessage&) { FallBackToSingle(g, kPartnerLeftText); }

// The host's hello reaches the guest: answer, and start the guest's game.
// The guest's answer reaches the host: its name is the partner's.
constexpr Sender SenderOf(const HelloMessage&) { return Sender::Either; }
void Handle(Game& g, const HelloMessage& m) {
  if (m.fromHost == IsHost(g)) return;
  if (!m.fromHost) {
    PlayEffect(g, Effect::Doorbell);
    if (m.name) g.player2.name = *m.name;
    return;
  }
  sendCnData(g, HelloMessage{g.session.isHost, g.player1.name});
  g.dialogs.CloseConnectionDialog();
  PlayEffect(g, Effect::Doorbell);
  // A repeated hello during a game must not start a second one inside it.
  if (g.gameRunning) return;
  CountPlay(g);
  g.guestStart.StartGuestGame();
}

// What the host alone decides, and the number a co-op partner drew, this side
// takes as it comes: the partner's presses and keys are only inputs.
template <class Message>
constexpr bool PartnersWord(const Message& message) {
  return SenderOf(message) == Sender::Host || std::is_same_v<Message, PrizeMessage>;
}

void HandleMessage(Game& g, std::string_view piece) {
  const DecodedMessage decoded = DecodeMessage(piece);
  if (!decoded.message) return;
  std::visit(
      [&g](const auto& message) {
        if (!SentByPartner(g, SenderOf(message))) return;
        if (PartnersWord(message)) ++g.net.partnersWordTaken;
        Handle(g, message);
      },
      *decoded.message);
}

constexpr std::string_view kMoveKeyword = "MouseMove,";

// The partner's pointer moves only place its cursor picture, and they come
// with every move of its pointer: of those waiting, only the latest is shown,
// so that a backlog of them (a slow read, a link that delivers in bursts) is
// caught up at once instead of one yield at a time.
bool SupersededMove(std::string_view piece, std::string_view rest) {
  if (!piece.starts_with(kMoveKeyword)) return false;
  for (size_t start = 0, end = rest.find(kWireTerminator); end != std::string_view::npos;
       start = end + kWireTerminator.size(), end = rest.find(kWireTerminator, start)) {
    if (rest.substr(start, end - start).starts_with(kMoveKeyword)) return true;
  }
  return false;
}

}  // namespace

bool SetBoardCell(Game& g, int16_t column, int16_t row, bool present, int16_t face, int16_t group) {
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return false;
  if (face < 0 || face >= kFaceCount || group < 0 || group >= kGroupCount) return false;
  g.board.grid[column][row] = {present, face, group};
  return true;
}

void OnDataArrival(Game& g, std::string_view bytes) {
  std::string& pending = g.net.pending;
  pending.append(bytes);
  // No message of the partner's comes near this length: a longer one is
  // dropped as it arrives, so that a partner that never ends a message cannot
  // fill the memory. Its last two bytes stay, in case they begin the
  // terminator; what remains of it ends as a piece that is skipped.
  const size_t lastEnd = pending.rfind(kWireTerminator);
  const size_t tail = lastEnd == std::string::npos ? 0 : lastEnd + kWireTerminator.size();
  if (pending.size() - tail > kLongestMessage) pending.erase(tail, pending.size() - tail - 2);
  if (g.net.receiving) return;
  g.net.receiving = true;
  for (size_t end = g.net.pending.find(kWireTerminator); end != std::string::npos && !OutcomeAwaitsDriver(g);
       end = g.net.pending.find(kWireTerminator)) {
    const std::string piece = g.net.pending.substr(0, end);
    g.net.pending.erase(0, end + kWireTerminator.size());
    if (SupersededMove(piece, g.net.pending)) continue;
    HandleMessage(g, piece);
    g.loop.YieldOnce();
  }
  g.net.receiving = false;
  if (std::exchange(g.net.guestGameDue, false)) g.guestStart.StartGuestGame();
}

}  // namespace parvek
