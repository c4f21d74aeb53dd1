// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/commands.h"

#include <optional>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/net/board_sync.h"
#include "core/net/send.h"
#include "core/session/menu_states.h"
#include "core/session/outcomes.h"

namespace parvek {
namespace {

constexpr const char* kPauseCaption = TextId("暫停(&P)");
constexpr const char* kResumeCaption = TextId("取消暫停(&P)");

bool IsNetworkGame(const Game& g) { return g.session.gameType == GameType::NetworkCoop; }
bool IsHost(const Game& g) { return g.session.isHost; }

}  // namespace

void HintCommand(Game& g) {
  GameSession& s = g.session;
  // A hint would show the board over the pause picture.
  if (s.paused) return;
  if (s.hintsLeft <= 0) {
    g.menus[MenuId::Hint].caption = HintCaption(0);
    g.menus[MenuId::Hint].enabled = false;
    g.menuView.MenusChanged();
    return;
  }
  --s.hintsLeft;
  ShowHintsLeft(g);
  ShowCounters(g);
  const std::optional<CellPair> pair = FindHintPair(g);
  if (!pair) return;
  if (IsNetworkGame(g) && !IsHost(g)) {
    // The host decides; its answer marks the pair and spends the hint here.
    ++s.hintsLeft;
    sendCnData(g, HintAskedMessage{*pair});
    return;
  }
  PlayEffect(g, Effect::Hint);
  g.hintPair = *pair;
  g.boardView.DrawMjCard();
  if (IsNetworkGame(g)) sendCnData(g, HintShownMessage{*pair});
}

void ReshuffleCommand(Game& g) {
  // Nothing to reshuffle in the moment after the last pair, nor in a game
  // that has ended or is paused.
  if (g.session.tilesLeft <= 0 || g.session.gameOver || g.session.paused) return;
  if (!IsNetworkGame(g)) return NoMovesLeft(g, ReshuffleCause::Command);
  if (!IsHost(g)) {
    sendCnData(g, ReshuffleAskedMessage{});
    return;
  }
  sendCnData(g, ReshuffledMessage{});
  NoMovesLeft(g, ReshuffleCause::Command);
  // A lost link has made this single play by now: nobody to send the board to.
  if (IsNetworkGame(g)) SendBoard(g);
}

void PauseCommand(Game& g) {
  MenuItem& pause = g.menus[MenuId::Pause];
  if (IsNetworkGame(g)) {
    pause.enabled = false;
    g.menuView.MenusChanged();
    return;
  }
  PlayEffect(g, Effect::Doorbell);
  if (!g.session.paused) {
    g.session.paused = true;
    g.boardInput.SetBoardEnabled(false);
    pause.caption = kResumeCaption;
    SetPausedMenus(g);
    g.boardView.ShowPauseScreen();
  } else {
    g.boardInput.SetBoardEnabled(true);
    ClearPause(g);
    g.boardView.DrawMjCard();
  }
}

void ClearPause(Game& g) {
  g.session.paused = false;
  g.menus[MenuId::Pause].caption = kPauseCaption;
  SetPausedMenus(g);
}

}  // namespace parvek
