// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_support.h"

#include <QTest>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/session/run_game.h"
#include "ui/form_main.h"
#include "ui/picture_box.h"

namespace parvek {

bool RecordingSound::OpenMusic(std::string_view midi) {
  commands.push_back("open " + std::string(midi));
  return true;
}

MusicState RecordingSound::MusicStatus() {
  commands.push_back("status");
  return status;
}

void ClearFirstPairOfAnEasyLevel(Form_Main& window, Game& g) {
  SetDifficulty(g, Difficulty::Easy);
  SetupLevel(g);
  window.SetBoardEnabled(true);
  window.FocusBoard();
  window.DrawMjCard();
  QTest::mouseClick(window.boardSurface(), Qt::LeftButton, {}, QPoint(161, 75));
  QTest::mouseClick(window.boardSurface(), Qt::LeftButton, {}, QPoint(201, 75));
}

}  // namespace parvek
