// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/net/relay_texts.h"

#include "ui/i18n/tr.h"

namespace parvek {

// Each refusal the switch names gets its own message. A value outside those cases falls out of the
// switch.
QString RelayRefusalText(RelayRefusal why) {
  switch (why) {
    case RelayRefusal::UnknownCode: return Tr("找不到這個房間代碼，請確認後再輸入.");
    case RelayRefusal::RoomFull: return Tr("這個房間已經有人加入了.");
    case RelayRefusal::Busy: return Tr("中繼站目前太忙，請稍後再試.");
    case RelayRefusal::TooManyRooms: return Tr("您開的房間太多了，請先關閉其他房間.");
    case RelayRefusal::TooManyTries: return Tr("輸入錯誤的房間代碼太多次，請十分鐘後再試.");
    case RelayRefusal::Version: return Tr("中繼站的版本與遊戲不同，請更新遊戲.");
    case RelayRefusal::BadHello: return Tr("中繼站無法辨識連線要求.");
    case RelayRefusal::SlowHello: return Tr("與中繼站的連線逾時.");
    case RelayRefusal::RoomExpired: return Tr("房間等候太久，已經關閉，請重新開房間.");
  }
  // A refusal value none of the cases match reads to the player as an answer the relay could not
  // recognise.
  return RelayGarbageText();
}

QString RelayLostText() { return Tr("與中繼站的連線已經中斷."); }

QString RelayGarbageText() { return Tr("中繼站的回應無法辨識."); }

}  // namespace parvek
