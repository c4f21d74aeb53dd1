// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/online_commands.h"

#include <QApplication>
#include <QProgressDialog>
#include <QUrlQuery>

#include "scores_ui/support/score_window_fixture.h"
#include "ui/online/leaderboard_server_dialog.h"
#include "ui/online/online_score_service.h"

namespace parvek {
namespace {

using OnlineCommandsTest = ScoreWindowTest;

// The fixture's openUrl only records the address, so opened_ holds what the player would have been
// shown. The test expects the menu query built without an argument to ask for difficulty "Normal".
TEST_F(OnlineCommandsTest, LookingOnlineShowsTheNormalTable) {
  LookOnline(online_, OnlineMenuQuery(), nullptr);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(QUrlQuery(opened_[0]).queryItemValue("difficulty"), "Normal");
}

TEST_F(OnlineCommandsTest, LookingOnlineWithoutAServerShowsTheErrorMessage) {
  // With no base address, LookOnline must open nothing and show the code 99 text in a message box
  // instead.
  online_.baseUrl.reset();
  // The answer is queued before LookOnline runs because the box is modal, and ModalAnswers finds
  // it by polling while the box's own event loop runs.
  answers_.ExpectBox([](QMessageBox* box) {
    EXPECT_TRUE(box->text().startsWith("錯誤(Code=99)Des=沒有設定網路排行榜伺服器，無法觀看網路排行榜。"))
        << box->text().toStdString();
    EXPECT_EQ(box->windowTitle(), "Parvek");
    ModalAnswers::Press(box->button(QMessageBox::Ok));
  });
  LookOnline(online_, OnlineMenuQuery(), nullptr);
  EXPECT_TRUE(opened_.empty());
}

TEST_F(OnlineCommandsTest, AHostWaitsWhileAnUploadIsUnderWay) {
  // The state the core reads before it lets a host start.
  OnlineState stateDuring = OnlineState::Ready;
  // onRequest runs inside the loopback server while the reply is still held back. A second service
  // over the same OnlineAccess therefore reads the state as it is during the upload.
  server_.onRequest = [&] { stateDuring = OnlineScoreService(online_).CheckStatus(); };
  // The upload ends in a modal box with its result, and the call only returns once that box is
  // pressed.
  answers_.ExpectBox([](QMessageBox* box) { ModalAnswers::Press(box->button(QMessageBox::Ok)); });
  EXPECT_TRUE(UploadAndShowOnline(online_, MakeScoreUpload(game_), "easy", nullptr));
  EXPECT_EQ(stateDuring, OnlineState::Uploading);
}

// The server holds its answer: meanwhile the player sees that the upload is
// under way, and afterwards the notice is gone.
TEST_F(OnlineCommandsTest, AnUploadThatWaitsShowsThatItIsUnderWay) {
  // Looks through the top-level widgets for a visible progress dialog whose label carries the
  // uploading notice. It is checked once while the server holds the request and once after the
  // call has returned.
  auto noticeShown = [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const auto* notice = qobject_cast<QProgressDialog*>(w);
      if (notice && notice->isVisible() && notice->labelText().contains("正在上傳分數")) return true;
    }
    return false;
  };
  bool shownDuring = false;
  server_.onRequest = [&] { shownDuring = noticeShown(); };
  answers_.ExpectBox([](QMessageBox* box) { ModalAnswers::Press(box->button(QMessageBox::Ok)); });
  EXPECT_TRUE(UploadAndShowOnline(online_, MakeScoreUpload(game_), "easy", nullptr));
  EXPECT_TRUE(shownDuring);
  EXPECT_FALSE(noticeShown());
}

// The server's dialog keeps an address only once GET /health has answered
// that the server is well.
TEST_F(OnlineCommandsTest, AServerIsCheckedWithItsHealthBeforeItIsKept) {
  server_.answer = R"({"status":"ok"})";
  // The trailing slash on the address must still lead to GET /health. An empty QString means the
  // server was accepted.
  EXPECT_EQ(CheckLeaderboardServer(server_.url().toStdString() + "/", *online_.transfer), QString());
  ASSERT_FALSE(server_.requests.empty());
  EXPECT_EQ(server_.requests.back().method, "GET");
  EXPECT_EQ(server_.requests.back().target, "/health");

  // The same server now answers 503, so the check must return a non-empty message.
  server_.status = 503;
  server_.answer = R"({"status":"unavailable"})";
  EXPECT_FALSE(CheckLeaderboardServer(server_.url().toStdString(), *online_.transfer).isEmpty());
  // The cases are a non-HTTP scheme, text that is no URL, and a port with nothing listening. Each
  // must be refused even though no server answers it.
  const std::string elsewhere[] = {"ftp://127.0.0.1/", "not an address",
                                   "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort())};
  for (const std::string& address : elsewhere) {
    EXPECT_FALSE(CheckLeaderboardServer(address, *online_.transfer).isEmpty()) << address;
  }
}

}  // namespace
}  // namespace parvek
