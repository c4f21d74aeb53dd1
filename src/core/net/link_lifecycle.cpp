// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/link_lifecycle.h"

#include "core/game.h"
#include "core/session/menu_states.h"

namespace parvek {

void FallBackToSingle(Game& g, const char* text) {
  // The flag stays set while the message box is open, so a loss reported again meanwhile returns
  // here at once.
  if (g.net.fallingBack) return;
  g.net.fallingBack = true;
  PlayEffect(g, Effect::LinkLost);
  g.dialogs.ShowMessageBox(g.texts.Tr(text), "Parvek", MessageIcon::None);
  g.net.fallingBack = false;
  g.session.gameType = GameType::Single;
  g.session.isHost = true;
  // This side now runs the board alone as host, and is marked ready as after a finished board
  // transfer.
  g.session.peerReady = true;
  SetInGameMenus(g);
  g.partnerCursor.SetPartnerCursorVisible(false);
}

void LinkLost(Game& g) {
  // Only a running network game falls back; otherwise the loss changes nothing.
  if (g.gameRunning && g.session.gameType == GameType::NetworkCoop) FallBackToSingle(g, kLinkLostText);
}

}  // namespace parvek
