// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/online_commands.h"

#include <QProgressDialog>

#include "ui/i18n/tr.h"
#include "ui/online/online_score_service.h"
#include "ui/online/program_message.h"

namespace parvek {

void LookOnline(const OnlineAccess& access, const LeaderboardQuery& query, QWidget* parent) {
  const OnlineResult shown = OnlineScoreService(access).ShowLeaderboard(query);
  if (!shown.done) ShowProgramMessage(parent, OnlineErrorText(shown.code, shown.description));
}

bool UploadAndShowOnline(const OnlineAccess& access, const ScoreUpload& upload, const std::string& difficulty,
                         QWidget* parent) {
  OnlineScoreService service(access);
  OnlineResult uploaded;
  {
    // The server may take up to 15 s to answer: the player sees meanwhile
    // that the upload is under way.
    QProgressDialog notice(Tr("正在上傳分數到網路排行榜，請稍候…"), QString(), 0, 0, parent);
    notice.setWindowTitle(kProgramTitle);
    notice.setMinimumDuration(0);
    notice.show();
    uploaded = service.UploadScore(upload);
  }
  if (!uploaded.done) {
    // With kCodeDescriptionOnly the description is already the whole message, such as the one for
    // a missing server, so it is shown as it is. Any other code goes through OnlineErrorText.
    ShowProgramMessage(parent, uploaded.code == kCodeDescriptionOnly
                                   ? uploaded.description
                                   : OnlineErrorText(uploaded.code, uploaded.description));
    return false;
  }
  // A successful upload still shows the server's own words, or the default success text, before
  // the browser opens.
  ShowProgramMessage(parent, uploaded.description, QMessageBox::Information);
  // The table opened is built from `difficulty` alone, not from the uploaded game's fields.
  const OnlineResult shown = service.ShowLeaderboard(MakeLeaderboardQuery(difficulty));
  if (!shown.done) ShowProgramMessage(parent, OnlineErrorText(shown.code, shown.description));
  // True only when the upload and the opening of the table both succeeded.
  return shown.done;
}

}  // namespace parvek
