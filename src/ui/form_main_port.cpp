// The roles Form_Main plays for the core: the waits and timers of the event
// loop, the screen procedures, the dialogs, the link and the online service.
#include <QLabel>
#include <QMessageBox>
#include <utility>

#include "form_main.h"
#include "game.h"
#include "menu_bar_mirror.h"
#include "picture_box.h"
#include "render/board_painter.h"
#include "render/screens.h"
#include "render/status_bar_painter.h"
#include "ui/scores/score_windows.h"
#include "net/link_commands.h"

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

// Copies the whole back buffer into the picture the board surface shows and repaints it;
// DrawMjCard and Draw_Line paint into picBuffer_ first and show it only through this call.
void Form_Main::ShowBuffer() {
  picShow_->image() = picBuffer_;
  picShow_->Refresh();
}

// The board is painted over bufferBackground_, the level's picture, into the back buffer, so each
// frame starts from the background rather than from the previous frame.
void Form_Main::DrawMjCard() {
  PaintBoard(picBuffer_, bufferBackground_, game(), sprites_);
  ShowBuffer();
}

void Form_Main::Draw_Line() {
  // The board takes no presses while the pair is shown; it comes back as it
  // was (a paused board stays disabled).
  const bool wasEnabled = picShow_->isEnabled();
  const bool hadFocus = picShow_->hasFocus();
  picShow_->setEnabled(false);
  PaintPath(picBuffer_, bufferBackground_, game(), sprites_);
  ShowBuffer();
  // The path stays on screen for 100 ms while events keep being served; the disabled surface keeps
  // the presses that arrive meanwhile from reaching the core.
  WaitYielding(100);
  picShow_->setEnabled(wasEnabled);
  // Focus is given back only when the board had it, since disabling a focused widget moves Qt's
  // focus away and re-enabling does not return it.
  if (hadFocus) picShow_->setFocus();
}

// The strip has its own buffer, picBuffer2_, painted whole and then copied into the strip's
// visible picture.
void Form_Main::DrawBar() {
  PaintStatusBar(picBuffer2_, game(), pictures_.interface);
  picShowBar_->image() = picBuffer2_;
  picShowBar_->Refresh();
}

void Form_Main::ClearBar() { picShowBar_->Clear(); }

void Form_Main::ShowMessage(const std::string& text) {
  labMsg_->setText(QString::fromStdString(text));
  labMsg_->show();
  timerMsg_.start();
}

void Form_Main::ShowMessage2(const std::string& text) {
  labMsg2_->setText(QString::fromStdString(text));
  labMsg2_->show();
}

void Form_Main::HideMessage2() { labMsg2_->hide(); }

// Painted straight onto the visible picture, not the buffer; the buffer is reset to the background
// so the next board frame does not start from a stale board.
void Form_Main::ShowTitleScreen() {
  PaintTitleScreen(picShow_->image(), pictures_.title, pictures_.interface);
  picShow_->Refresh();
  picBuffer_ = bufferBackground_;
}

void Form_Main::ShowPauseScreen() {
  PaintPauseScreen(picShow_->image(), pictures_.pause);
  picShow_->Refresh();
  picBuffer_ = bufferBackground_;
}

// Loads the level's picture at once from the pack chosen by the session's difficulty index and
// level, and builds the background at the buffer's size, so it matches the board.
void Form_Main::PrepareLevelBackground() {
  const GameSession& s = game().session;
  picLevel_.Load(LevelPackPath(s.difficultyIndex, setup_.programDir, setup_.installedDataDir), s.level);
  bufferBackground_ = LevelBackground(picBuffer_.size(), picLevel_.picture());
  picBuffer_ = bufferBackground_;
}

// The partner's cursor picture is enabled and disabled together with the board.
void Form_Main::SetBoardEnabled(bool enabled) {
  picShow_->setEnabled(enabled);
  picMouse_->setEnabled(enabled);
}

void Form_Main::FocusBoard() { picShow_->setFocus(); }

void Form_Main::ClearBoard() {
  picShow_->Clear();
  picBuffer_ = bufferBackground_;
}

void Form_Main::SetPartnerCursorVisible(bool visible) {
  picMouse_->setVisible(visible);
  if (visible) picMouse_->raise();
}

void Form_Main::MovePartnerCursor(int16_t left, int16_t top) { picMouse_->move(left, top); }

void Form_Main::MenusChanged() { menuMirror_->Sync(game().menus); }

void Form_Main::ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, this);
  RunModal(box);
}

// Qualified, because the member of the same name would otherwise hide the free function passed to
// ShowScoreWindow.
void Form_Main::ShowNameEntry() { ShowScoreWindow(parvek::ShowNameEntry); }

// Once the waits have ended, the music timer stays stopped even when the core asks for it.
void Form_Main::SetMusicTimer(bool enabled) {
  if (enabled && !waits_.ended())
    timerPlayMidi_.start();
  else
    timerPlayMidi_.stop();
}

bool Form_Main::SendText(const std::string& bytes) { return link_->Send(bytes); }

bool Form_Main::IsLinkOpen() { return link_->InUse(); }

void Form_Main::CloseLink() { link_->Close(); }

// The command line's start is taken out with exchange, so only the first dialog connects by
// itself; the queued call runs once RunModal's loop is serving events, with the dialog open.
// connection_ is a QPointer, so it is null again after the dialog is destroyed.
void Form_Main::ShowConnectionDialog() {
  if (waits_.ended()) return;
  Form_Connection dialog(game(), *link_, this);
  connection_ = &dialog;
  if (networkStart_) {
    const GameStart start = *std::exchange(networkStart_, std::nullopt);
    QMetaObject::invokeMethod(
        &dialog, [&dialog, start] { dialog.ConnectAtOnce(start.address, start.port); }, Qt::QueuedConnection);
  }
  RunModal(dialog);
  // A program ending while the dialog was open starts no game.
  if (waits_.ended()) link_->Close();
}

// accept ends the dialog's modal run; with no dialog open this does nothing.
void Form_Main::CloseConnectionDialog() {
  if (connection_) connection_->accept();
}

void Form_Main::StartGuestGame() {
  // From the event loop, after the receive handler that took the host's
  // hello: the guest's whole game must not run inside it.
  QMetaObject::invokeMethod(
      this, [this] { RunGuestGame(game()); }, Qt::QueuedConnection);
}

// A service is built over online_ on each call, and its status is checked afresh each time.
OnlineState Form_Main::OnlineStatus() { return OnlineScoreService(online_).CheckStatus(); }

}  // namespace parvek
