#include "core/net/send.h"

#include <initializer_list>

#include "core/game.h"
#include "core/net/wire.h"
#include "core/session/menu_states.h"

namespace parvek {
namespace {

bool Send(Game& g, std::initializer_list<std::string> fields) {
  if (SendWithoutFallBack(g, fields)) return true;
  FallBackToSingle(g, kLinkLostText);
  return false;
}

}  // namespace

bool SendWithoutFallBack(Game& g, std::initializer_list<std::string> fields) {
  std::string text;
  const char* separator = "";
  for (const std::string& f : fields) {
    text += separator;
    text += f;
    separator = ",";
  }
  text += "*&^";
  return g.link.SendText(text);
}

bool sendCnData(Game& g, const std::string& eventName, const std::string& action, const std::string& data1,
                const std::string& data2, const std::string& data3) {
  return Send(g, {eventName, action, data1, data2, data3});
}

bool sendCnData2(Game& g, const std::string& eventName, const std::string& action, const std::string& data1,
                 const std::string& data2, const std::string& data3, const std::string& data4) {
  return Send(g, {eventName, action, data1, data2, data3, data4});
}

bool sendCnData1(Game& g, const std::string& eventName, const std::string& action, int16_t column, int16_t row,
                 int16_t presentFlag, int16_t face, int16_t group) {
  return Send(g, {eventName, action, std::to_string(column), std::to_string(row),
                  presentFlag == kWireTrue ? "-1" : "0", std::to_string(face), std::to_string(group)});
}

void FallBackToSingle(Game& g, const std::string& text) {
  if (g.net.fallingBack) return;
  g.net.fallingBack = true;
  PlayEffect(g, Effect::LinkLost);
  g.dialogs.ShowMessageBox(text, "Parvek", MessageIcon::None);
  g.net.fallingBack = false;
  g.session.gameType = kSinglePlayer;
  g.session.isHost = true;
  g.session.peerReady = true;
  SetInGameMenus(g);
  g.screen.SetPartnerCursorVisible(false);
}

void LinkLost(Game& g) {
  if (g.gameRunning && g.session.gameType == kNetworkCoop) FallBackToSingle(g, kLinkLostText);
}

}  // namespace parvek
