// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/run_game.h"

#include <cmath>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/game.h"
#include "core/net/board_sync.h"
#include "core/net/receive.h"
#include "core/net/link_lifecycle.h"
#include "core/session/commands.h"
#include "core/session/menu_states.h"
#include "core/session/outcomes.h"

namespace parvek {
namespace {

// Seconds, not milliseconds: about five and a half hours. The limit is the
// game's own and meant as it stands; do not shorten it to 20 s.
constexpr double kGuestWaitLimitSeconds = 20000;
constexpr int16_t kGuestWaitStepMs = 10;
constexpr const char* kGuestWaitTooLongText = TextId("等待時間太久,連線中斷,變成單人過關模式.");

void StartOfGame(Game& g, GameType gameType) {
  GameSession& s = g.session;
  s.level = 0;
  g.score() = 0;
  g.score2() = 0;
  const DifficultyParameters p = ParametersFor(s.difficulty);
  s.timeLimit = p.timeLimit;
  s.hintsLeft = p.hints;
  s.livesLeft = p.lives;
  s.gameOver = false;
  g.menus[MenuId::Hint].caption = HintCaption(s.hintsLeft);
  SetInGameMenus(g);
  ClearSelection(g, Selection::Player1);
  ClearSelection(g, Selection::Player2);
  ClearSelection(g, Selection::Hint);
  const bool known = gameType == GameType::TwoPlayersLocal || gameType == GameType::NetworkCoop;
  s.gameType = known ? gameType : GameType::Single;
  g.partnerCursor.SetPartnerCursorVisible(known);
  // The pause command cannot resume a network game: a pause left by the last
  // game would freeze this one for good.
  if (s.gameType == GameType::NetworkCoop) ClearPause(g);
}

// The guest plays the boards the host deals: it waits (serving events) until
// a whole board has arrived, or gives up after more than 20000 seconds. A game
// given up or a program ending meanwhile ends the wait too, and so does a link
// the host has closed: a waiting guest sends nothing, so no failed send would
// ever tell it. It waits in short steps rather than yields, which return at
// once: the wait can last as long as the host's level box stays open. A guest
// that fell back meanwhile, here or in a handler (the socket's report of a
// lost link, the host's goodbye), plays alone on a board of its own.
void WaitForHostBoard(Game& g) {
  const double t0 = std::floor(g.clock.Now());
  do {
    const double now = std::floor(g.clock.Now());
    g.loop.WaitYielding(kGuestWaitStepMs);
    if (g.session.peerReady || g.session.gameOver) break;
    if (!g.link.IsLinkOpen()) {
      FallBackToSingle(g, kLinkLostText);
    } else if (now - t0 > kGuestWaitLimitSeconds) {
      FallBackToSingle(g, kGuestWaitTooLongText);
    }
  } while (!g.session.peerReady && !g.session.gameOver);
  // A link that closed after the board came in but before this game began
  // was reported to nobody (no game was running): found here, it ends
  // network play as a close in play does.
  if (g.session.gameType == GameType::NetworkCoop && !g.session.gameOver && !g.link.IsLinkOpen())
    FallBackToSingle(g, kLinkLostText);
  g.session.peerReady = false;
  if (g.session.gameType != GameType::NetworkCoop && !g.session.gameOver) DealLevel(g);
}

void ObtainBoard(Game& g) {
  if (g.session.gameType != GameType::NetworkCoop) {
    DealLevel(g);
  } else if (g.session.isHost) {
    DealLevel(g);
    SendBoard(g);
  } else {
    WaitForHostBoard(g);
  }
}

void Dispatch(Game& g) {
  switch (g.session.state) {
    case SessionState::LevelCleared: LevelCleared(g); break;
    case SessionState::NoMovesLeft:
      NoMovesLeft(g);
      // Both machines find the deadlock after the same pair; only the host
      // reshuffles, so the guest needs the new board.
      if (g.session.gameType == GameType::NetworkCoop && g.session.isHost && !g.session.gameOver) SendBoard(g);
      break;
    case SessionState::TimeUp: TimeUp(g); break;
    default: break;
  }
}

void PlayLevel(Game& g) {
  GameSession& s = g.session;
  g.statusStrip.DrawBar();
  g.boardView.DrawMjCard();
  g.boardInput.SetBoardEnabled(true);
  g.boardInput.FocusBoard();
  s.state = SessionState::Playing;
  g.session.elapsedMs = 0;
  uint32_t lastTick = g.clock.TickCount();
  // The clock stands while a modal window is open, as during a pause: the
  // time windows stood open since the last reading is not the level's.
  uint32_t lastStood = g.modalTime.StoodMs(lastTick);
  bool levelOver = false;
  do {
    g.loop.WaitYielding(100);
    const uint32_t reading = g.clock.TickCount();
    const uint32_t stood = g.modalTime.StoodMs(reading);
    if (s.paused || g.modalTime.IsOpen()) {
      lastTick = reading;
      lastStood = stood;
    } else {
      // Unsigned subtraction takes the counter's wrap-around in its stride.
      g.session.elapsedMs = g.session.elapsedMs + static_cast<float>((reading - lastTick) - (stood - lastStood));
      lastTick = reading;
      lastStood = stood;
      ShowCounters(g);
      if (g.session.elapsedMs >= s.timeLimit * 1000.0f) s.state = SessionState::TimeUp;
      Dispatch(g);
      // The outcome decides whether the level is over. Then a guest handles
      // the messages held back for it, which may bring the next level's
      // board and set the level running again.
      levelOver = !s.levelRunning;
      OnDataArrival(g, {});
    }
    g.loop.YieldOnce();
  } while (!levelOver && !s.gameOver);
}

void EndOfGame(Game& g) {
  if (g.link.IsLinkOpen()) g.link.CloseLink();
  g.boardInput.SetBoardEnabled(false);
  g.boardView.ClearBoard();
  g.partnerCursor.SetPartnerCursorVisible(false);
  SetEndOfGameMenus(g);
  g.boardView.ShowTitleScreen();
}

}  // namespace

void RunGame(Game& g, GameType gameType) {
  if (g.gameRunning) return;
  g.gameRunning = true;
  StartOfGame(g, gameType);
  while (!g.session.gameOver) {
    ObtainBoard(g);
    PlayLevel(g);
    g.loop.YieldOnce();
  }
  EndOfGame(g);
  g.gameRunning = false;
  ++g.gamesPlayed;
}

void SetDifficulty(PlayState& play, Difficulty difficulty) { play.session.difficulty = difficulty; }

void StartLocalGame(Game& g, Difficulty difficulty, GameType gameType) {
  // A start queued behind the one that began the running game.
  if (g.gameRunning) return;
  SetDifficulty(g, difficulty);
  CountPlay(g);
  RunGame(g, gameType);
}

}  // namespace parvek
