// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/link_commands.h"

#include "core/app/settings.h"
#include "core/game.h"
#include "core/net/send.h"
#include "core/session/run_game.h"

namespace parvek {

void StartHostGame(Game& g, Difficulty difficulty) {
  // A start queued behind the one that began the running game.
  if (g.gameRunning) return;
  SetDifficulty(g, difficulty);
  switch (g.online.OnlineStatus()) {
    case OnlineState::Offline: return g.dialogs.ShowMessageBox(g.texts.Tr("您的電腦未連上網路."), "Parvek", MessageIcon::None);
    case OnlineState::Uploading: return g.dialogs.ShowMessageBox(g.texts.Tr("正在上傳中..."), "Parvek", MessageIcon::None);
    case OnlineState::Ready: break;
  }
  g.session.isHost = true;
  g.dialogs.ShowConnectionDialog();
  if (!g.link.IsLinkOpen()) return;
  CountPlay(g);
  RunGame(g, GameType::NetworkCoop);
}

void StartGuestJoin(Game& g) {
  // A role changed in mid-game would turn a host into a guest.
  if (g.gameRunning) return;
  g.session.isHost = false;
  g.dialogs.ShowConnectionDialog();
}

void HostAccepted(Game& g) {
  g.session.isHost = true;
  // No game runs yet to fall back from: a guest already gone is found by the
  // game's first send, which falls back once.
  if (SendWithoutFallBack(g, LevelFiguresMessage{static_cast<int16_t>(g.session.difficulty), 0, 0, 0, std::nullopt}))
    SendWithoutFallBack(g, HelloMessage{true, g.player1.name});
  g.dialogs.CloseConnectionDialog();
}

void RunGuestGame(Game& g) {
  // A queued start can be served by a yield of the receive side; the game
  // would then run inside it, and every later message would only queue up
  // behind it. The receive side starts it again once it has returned.
  if (g.net.receiving) {
    g.net.guestGameDue = true;
    return;
  }
  RunGame(g, g.session.isHost ? GameType::Single : GameType::NetworkCoop);
}

void QuitGameCommand(Game& g) {
  g.session.gameOver = true;
  if (g.session.gameType == GameType::NetworkCoop) {
    sendCnData(g, GoodbyeMessage{});
    g.session.gameType = GameType::Single;
  }
  g.statusStrip.ClearBar();
}

}  // namespace parvek
