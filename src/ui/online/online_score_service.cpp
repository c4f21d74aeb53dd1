// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/online_score_service.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/support/texts.h"
#include "ui/i18n/tr.h"
#include "ui/online/leaderboard_http.h"

namespace parvek {
namespace {

// The upload is aborted when no data moves for fifteen seconds.
constexpr int kUploadTimeoutMs = 15000;
// The failure code given when the leaderboard page could not be opened in a browser.
constexpr int32_t kCodeNoBrowser = 100;
// The count of our uploads under way, kept on the transfer object that every
// instance is handed, as the transfer control itself knows it is busy.
constexpr const char* kUploadsUnderWay = "parvekUploadsUnderWay";

// Adds one to the transfer object's counter on construction and takes it away on destruction, so
// the count falls again on every path out of UploadScore. A property never set reads as 0.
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

// True when any interface other than loopback is both up and running.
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

// Gives the base URL or the failure to return. With no URL configured, the result is a
// description-only message naming the action `what`, translated here. A URL LeaderboardBase
// rejects is quoted in its message.
std::variant<QUrl, OnlineResult> OnlineScoreService::Base(const char* what) const {
  if (!access_.baseUrl) {
    return OnlineResult::Failed(
        kCodeDescriptionOnly,
        Tr("沒有設定網路排行榜伺服器，無法%1。\n(請在「設定」→「網路排行榜伺服器」設定伺服器，或用 --leaderboard 網址 "
           "或環境變數 PARVEK_LEADERBOARD_URL.)")
            .arg(Tr(what))
            .toStdString());
  }
  if (auto base = LeaderboardBase(*access_.baseUrl)) return *base;
  return OnlineResult::Failed(kCodeDescriptionOnly, TrUtf8("網路排行榜伺服器的網址無效: ") + *access_.baseUrl);
}

OnlineResult OnlineScoreService::UploadScore(const ScoreUpload& upload) {
  const auto base = Base(TextId("上傳分數"));
  if (const auto* failed = std::get_if<OnlineResult>(&base)) return *failed;

  QNetworkRequest request(UploadUrl(std::get<QUrl>(base)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
  request.setRawHeader("Accept", "application/json");
  request.setRawHeader("Accept-Language", access_.languageTag);
  request.setTransferTimeout(kUploadTimeoutMs);

  QNetworkAccessManager& transfer = *access_.transfer;
  // The counter covers the nested loop below, so CheckStatus called while it serves events sees an
  // upload under way.
  const UploadUnderWay underWay(transfer);
  ScoreUpload sent = upload;
  // When a replay source is set, the replay is fetched at upload time and replaces any replay
  // already in `upload`.
  if (access_.gameReplay) sent.replay = access_.gameReplay();
  QNetworkReply* reply = transfer.post(request, UploadBody(sent));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The finished guard avoids waiting for a signal that has already been emitted.
  if (!reply->isFinished()) loop.exec();
  reply->deleteLater();

  // The status attribute is present only when an HTTP answer arrived, whatever its code.
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const ServerAnswer answer = ReadServerAnswer(reply->readAll());
  if (!status.isValid()) {
    // No answer at all: the transport's error number, from 1 to 199. The
    // transfer timeout aborts the request.
    const bool timedOut =
        reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
    return OnlineResult::Failed(
        reply->error(), timedOut ? TrUtf8("網路排行榜伺服器沒有回應.") : TrUtf8("無法連上網路排行榜伺服器: ") + Text(reply->errorString()));
  }
  // A 2xx answer is done, with the server's description or the default text. Anything else fails
  // with the server's code if it gave one, else the HTTP status. For example, a 409 whose body has
  // only a description fails with code 409 and that description.
  const int http = status.toInt();
  if (http >= 200 && http < 300) return OnlineResult::Done(answer.description.value_or(TrUtf8("分數已上傳到網路排行榜.")));
  return OnlineResult::Failed(
      answer.code.value_or(http),
      answer.description.value_or(Tr("網路排行榜伺服器不接受這次上傳 (HTTP %1).").arg(http).toStdString()));
}

OnlineResult OnlineScoreService::ShowLeaderboard(const LeaderboardQuery& query) {
  const auto base = Base(TextId("觀看網路排行榜"));
  if (const auto* failed = std::get_if<OnlineResult>(&base)) return *failed;
  const QUrl page = LeaderboardPageUrl(std::get<QUrl>(base), query);
  // The page opens through the access's openUrl; success carries no description.
  if (access_.openUrl(page)) return OnlineResult::Done();
  return OnlineResult::Failed(kCodeNoBrowser, TrUtf8("無法開啟瀏覽器顯示網路排行榜: ") + Text(page.toString()));
}

OnlineState OnlineScoreService::CheckStatus() {
  // The service counts as busy while the counter kept on the shared transfer object is above zero,
  // whichever instance started the upload.
  return OnlineStatus(access_.transfer->property(kUploadsUnderWay).toInt() > 0, AnyNetworkUp());
}

}  // namespace parvek
