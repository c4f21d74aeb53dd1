#include "ui/online/online_commands.h"

#include <QProgressDialog>

#include "ui/online/online_score_service.h"
#include "ui/online/program_message.h"

namespace parvek {
namespace {

// The error message; afterwards the code and description start afresh.
void ShowOnlineError(QWidget* parent, int32_t& code, std::string& description) {
  ShowProgramMessage(parent, OnlineErrorText(code, description));
  code = 0;
  description.clear();
}

}  // namespace

void LookOnline(const OnlineAccess& access, QWidget* parent) {
  OnlineScoreService service(access);
  int32_t code = 0;
  std::string description;
  if (service.ShowLeaderboard(code, description, MakeLeaderboardQuery("Normal")) != 1) {
    ShowOnlineError(parent, code, description);
  }
}

bool UploadAndShowOnline(const OnlineAccess& access, const ScoreUpload& upload, const std::string& difficulty,
                         QWidget* parent) {
  OnlineScoreService service(access);
  int32_t code = 0;
  std::string description;
  int16_t uploaded = 0;
  {
    // The server may take up to 15 s to answer: the player sees meanwhile
    // that the upload is under way.
    QProgressDialog notice("正在上傳分數到網路排行榜，請稍候…", QString(), 0, 0, parent);
    notice.setWindowTitle(kProgramTitle);
    notice.setMinimumDuration(0);
    notice.show();
    uploaded = service.UploadScore(code, description, upload);
  }
  if (uploaded != 1) {
    if (code == kCodeDescriptionOnly) {
      ShowProgramMessage(parent, description);
    } else {
      ShowOnlineError(parent, code, description);
    }
    return false;
  }
  ShowProgramMessage(parent, description, QMessageBox::Information);
  code = 0;
  description.clear();
  if (service.ShowLeaderboard(code, description, MakeLeaderboardQuery(difficulty)) == 1) return true;
  ShowOnlineError(parent, code, description);
  return false;
}

}  // namespace parvek
