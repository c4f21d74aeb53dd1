#include "ui/online/online_score_service.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "ui/online/leaderboard_http.h"

namespace parvek {
namespace {

constexpr int kUploadTimeoutMs = 15000;
constexpr int32_t kCodeNoBrowser = 100;
// The count of our uploads under way, kept on the transfer object that every
// instance is handed, as the transfer control itself knows it is busy.
constexpr const char* kUploadsUnderWay = "parvekUploadsUnderWay";

class UploadUnderWay {
 public:
  explicit UploadUnderWay(QObject& transfer) : transfer_(transfer) { Add(1); }
  ~UploadUnderWay() { Add(-1); }
  UploadUnderWay(const UploadUnderWay&) = delete;
  UploadUnderWay& operator=(const UploadUnderWay&) = delete;

 private:
  void Add(int n) { transfer_.setProperty(kUploadsUnderWay, transfer_.property(kUploadsUnderWay).toInt() + n); }
  QObject& transfer_;
};

bool AnyNetworkUp() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto flags = i.flags();
    if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
        !flags.testFlag(QNetworkInterface::IsLoopBack)) {
      return true;
    }
  }
  return false;
}

std::string Text(const QString& s) { return s.toStdString(); }

}  // namespace

bool OnlineAccess::DesktopOpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

std::optional<QUrl> OnlineScoreService::Base(int32_t& code, std::string& description, const char* what) {
  if (!access_.baseUrl) {
    code = kCodeDescriptionOnly;
    description = std::string("沒有設定網路排行榜伺服器，無法") + what +
                  "。\n(請在「設定」→「網路排行榜伺服器」設定伺服器，或用 --leaderboard 網址 或環境變數 PARVEK_LEADERBOARD_URL.)";
    return std::nullopt;
  }
  auto base = LeaderboardBase(*access_.baseUrl);
  if (!base) {
    code = kCodeDescriptionOnly;
    description = "網路排行榜伺服器的網址無效: " + *access_.baseUrl;
  }
  return base;
}

int16_t OnlineScoreService::UploadScore(int32_t& code, std::string& description, const ScoreUpload& upload) {
  const auto base = Base(code, description, "上傳分數");
  if (!base) return 0;

  QNetworkRequest request(UploadUrl(*base));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
  request.setRawHeader("Accept", "application/json");
  request.setTransferTimeout(kUploadTimeoutMs);

  QNetworkAccessManager& transfer = *access_.transfer;
  const UploadUnderWay underWay(transfer);
  QNetworkReply* reply = transfer.post(request, UploadBody(upload));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  reply->deleteLater();

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const ServerAnswer answer = ReadServerAnswer(reply->readAll());
  if (!status.isValid()) {
    // No answer at all: the transport's error number, from 1 to 199.
    code = reply->error();
    // The transfer timeout aborts the request.
    const bool timedOut =
        reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
    description = timedOut ? "網路排行榜伺服器沒有回應." : "無法連上網路排行榜伺服器: " + Text(reply->errorString());
    return 0;
  }
  const int http = status.toInt();
  if (http >= 200 && http < 300) {
    description = answer.description.value_or("分數已上傳到網路排行榜.");
    return 1;
  }
  code = answer.code.value_or(http);
  description = answer.description.value_or("網路排行榜伺服器不接受這次上傳 (HTTP " + std::to_string(http) + ").");
  return 0;
}

int16_t OnlineScoreService::ShowLeaderboard(int32_t& code, std::string& description, const LeaderboardQuery& query) {
  const auto base = Base(code, description, "觀看網路排行榜");
  if (!base) return 0;
  const QUrl page = LeaderboardPageUrl(*base, query);
  if (access_.openUrl(page)) return 1;
  code = kCodeNoBrowser;
  description = "無法開啟瀏覽器顯示網路排行榜: " + Text(page.toString());
  return 0;
}

OnlineState OnlineScoreService::CheckStatus() {
  return OnlineStatus(access_.transfer->property(kUploadsUnderWay).toInt() > 0, AnyNetworkUp());
}

}  // namespace parvek
