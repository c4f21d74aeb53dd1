#include "net/send.h"

#include <initializer_list>

#include "game.h"
#include "session/menu_states.h"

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

bool sendCnData(Game& g, const std::string& sEventName, const std::string& sAction, const std::string& sData1,
                const std::string& sData2, const std::string& sData3) {
  return Send(g, {sEventName, sAction, sData1, sData2, sData3});
}

bool sendCnData2(Game& g, const std::string& sEventName, const std::string& sAction, const std::string& sData1,
                 const std::string& sData2, const std::string& sData3, const std::string& sData4) {
  return Send(g, {sEventName, sAction, sData1, sData2, sData3, sData4});
}

bool sendCnData1(Game& g, const std::string& sEventName, const std::string& sAction, const std::string& /*sAryName*/,
                 int16_t X, int16_t Y, int16_t bExists, int16_t iMark, int16_t iValue) {
  return Send(g, {sEventName, sAction, std::to_string(X), std::to_string(Y), bExists == -1 ? "-1" : "0",
           std::to_string(iMark), std::to_string(iValue)});
}

void FallBackToSingle(Game& g, const std::string& text) {
  PlayEffect(g, Effect::LinkLost);
  g.dialogs.ShowMessageBox(text, "Parvek", MessageIcon::None);
  g.session.gameType = kSinglePlayer;
  g.session.isHost = 1;
  g.session.peerReady = 1;
  SetInGameMenus(g);
  g.screen.SetPartnerCursorVisible(false);
}

}  // namespace parvek
