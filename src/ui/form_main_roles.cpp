// SPDX-License-Identifier: GPL-3.0-or-later
// The roles Form_Main plays for the core: the waits and timers of the event
// loop, the drawing on the board, the strip, the messages and the cursor,
// the dialogs, the link and the online service.
#include <QLabel>
#include <QMessageBox>
#include <utility>

#include "core/game.h"
#include "core/net/link_commands.h"
#include "ui/form_main.h"
#include "ui/menu_bar_mirror.h"
#include "ui/picture_box.h"
#include "ui/render/board_painter.h"
#include "ui/render/screens.h"
#include "ui/render/status_bar_painter.h"
#include "ui/scores/score_windows.h"

namespace parvek {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

void Form_Main::YieldOnce() { waits_.YieldOnce(); }

void Form_Main::WaitYielding(int16_t ms) { waits_.WaitYielding(ms); }

// The board and the strip are drawn straight into the pictures their
// surfaces show, which are theirs alone: a frame copies no picture and
// allocates nothing.
void Form_Main::DrawMjCard() {
  if (boardBeforePath_) {
    const BoardBeforePath before = *std::exchange(boardBeforePath_, std::nullopt);
    boardSurface_->setEnabled(before.enabled);
    if (before.focused) boardSurface_->setFocus();
  }
  PaintBoard(boardSurface_->image(), boardPicture_, game(), pictures_.tiles);
  boardSurface_->Refresh();
  showing_ = Showing::kBoard;
}

void Form_Main::Draw_Line() {
  // The board takes no presses while the pair is shown; DrawMjCard gives it
  // back as it was (a paused board stays disabled).
  if (!boardBeforePath_) boardBeforePath_ = BoardBeforePath{boardSurface_->isEnabled(), boardSurface_->hasFocus()};
  boardSurface_->setEnabled(false);
  // Before the refresh, which serves events: a level picture that comes in
  // then must not paint the board over the path.
  showing_ = Showing::kOther;
  PaintPath(boardSurface_->image(), boardPicture_, game(), pictures_.tiles);
  // On the screen for the whole of the core's wait, not from the first paint
  // inside it.
  boardSurface_->RefreshNow();
}

void Form_Main::DrawBar() {
  PaintStatusBar(statusStrip_->image(), game(), pictures_.interface);
  statusStrip_->Refresh();
}

void Form_Main::ClearBar() { statusStrip_->Clear(); }

void Form_Main::ShowMessage(const std::string& text) {
  messageLabel_->setText(QString::fromStdString(text));
  messageLabel_->show();
  messageTimer_.start();
}

void Form_Main::ShowMessage2(const std::string& text) {
  message2Label_->setText(QString::fromStdString(text));
  message2Label_->show();
}

void Form_Main::HideMessage2() { message2Label_->hide(); }

void Form_Main::ShowTitleScreen() {
  PaintTitleScreen(boardSurface_->image(), pictures_.title, pictures_.interface);
  boardSurface_->Refresh();
  showing_ = Showing::kOther;
  // Shown again only when a game ends: made again then.
  pictures_.title.Forget();
}

void Form_Main::ShowPauseScreen() {
  PaintPauseScreen(boardSurface_->image(), pictures_.pause);
  boardSurface_->Refresh();
  showing_ = Showing::kPause;
  pictures_.pause.Forget();
}

// The picture is read from its pack and decoded off the window's thread: the
// level's first frames draw without it rather than later, and it comes in
// under the tiles a moment after. A pack that cannot be read keeps the
// picture before it, as the holder does.
void Form_Main::PrepareLevelBackground() {
  const GameSession& s = game().session;
  boardPicture_ = QImage();
  const int request = ++levelPictureRequest_;
  levelPictureLoader_.start([this, request, holder = levelPicture_,
                             pack = LevelPackPath(DifficultyIndex(s.difficulty), setup_.programDir, setup_.installedDataDir),
                             level = s.level]() mutable {
    holder.Load(pack, level);
    QMetaObject::invokeMethod(
        this, [this, request, holder] { LevelPictureArrived(request, holder); }, Qt::QueuedConnection);
  });
}

void Form_Main::LevelPictureArrived(int request, LevelPictureHolder picture) {
  // A later level, or the end of the program, has asked since.
  if (request != levelPictureRequest_) return;
  levelPicture_ = std::move(picture);
  boardPicture_ = levelPicture_.picture();
  if (showing_ == Showing::kBoard) DrawMjCard();
}

void Form_Main::SetBoardEnabled(bool enabled) {
  boardSurface_->setEnabled(enabled);
  partnerCursor_->setEnabled(enabled);
}

void Form_Main::FocusBoard() { boardSurface_->setFocus(); }

void Form_Main::ClearBoard() {
  boardSurface_->Clear();
  showing_ = Showing::kOther;
}

void Form_Main::SetPartnerCursorVisible(bool visible) {
  partnerCursor_->setVisible(visible);
  if (visible) partnerCursor_->raise();
}

void Form_Main::MovePartnerCursor(int16_t left, int16_t top) { partnerCursor_->move(left, top); }

void Form_Main::MenusChanged() { menuMirror_->Sync(game().menus); }

void Form_Main::ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, this);
  RunModal(box);
}

bool Form_Main::AskYesNo(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return RunModal(box) == QMessageBox::Yes;
}


void Form_Main::SetMusicTimer(bool enabled) {
  if (enabled && !waits_.ended())
    musicTimer_.start();
  else
    musicTimer_.stop();
}

bool Form_Main::SendText(const std::string& bytes) { return link_->Send(bytes); }

bool Form_Main::IsLinkOpen() { return link_->InUse(); }

void Form_Main::CloseLink() { link_->Close(); }

void Form_Main::ShowConnectionDialog() {
  if (waits_.ended()) return;
  Form_Connection dialog(game(), *link_, [this](const Input& input) { return Deliver(input); }, this);
  connection_ = &dialog;
  dialog.UseRelay(setup_.relay ? setup_.relay : RelayOfLeaderboard(online_.baseUrl));
  if (networkStart_) {
    const GameStart start = *std::exchange(networkStart_, std::nullopt);
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog, start] {
          if (start.throughRelay)
            dialog.ConnectThroughRelay(start.roomCode);
          else
            dialog.ConnectAtOnce(start.address, start.port);
        },
        Qt::QueuedConnection);
  }
  RunModal(dialog);
  // A program ending while the dialog was open starts no game.
  if (waits_.ended()) link_->Close();
}

void Form_Main::CloseConnectionDialog() {
  if (connection_) connection_->accept();
}

void Form_Main::StartGuestGame() {
  // From the event loop, after the receive handler that took the host's
  // hello: the guest's whole game must not run inside it.
  QMetaObject::invokeMethod(
      this, [this] { Deliver({.kind = InputKind::GuestGame}); }, Qt::QueuedConnection);
}

OnlineState Form_Main::OnlineStatus() { return OnlineScoreService(online_).CheckStatus(); }

}  // namespace parvek
