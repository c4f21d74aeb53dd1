// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/leaderboard_server_dialog.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/i18n/tr.h"
#include "ui/online/leaderboard_http.h"
#include "ui/online/program_message.h"

namespace parvek {
namespace {

// If no data moves for ten seconds, the health request is aborted, and the check reports the
// server as unreachable.
constexpr int kHealthTimeoutMs = 10000;

}  // namespace

// Checks run in order: an address that is not http(s) with a host, then no HTTP answer at all,
// then a body whose "status" is not "ok". Only passing all three gives the empty text.
QString CheckLeaderboardServer(const std::string& address, QNetworkAccessManager& transfer) {
  const std::optional<QUrl> base = LeaderboardBase(address);
  if (!base) return Tr("這不是 http 或 https 的網址。");
  QNetworkRequest request(HealthUrl(*base));
  request.setTransferTimeout(kHealthTimeoutMs);
  QNetworkReply* reply = transfer.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A reply that already finished emitted finished before the connection was made, so running the
  // loop then would never return.
  if (!reply->isFinished()) loop.exec();
  // deleteLater only frees the reply once control returns to an event loop, so reading it below is
  // still valid.
  reply->deleteLater();
  // Only a failure with no HTTP status counts as unreachable. An HTTP error such as 503 falls
  // through to the body test and fails there unless its body says "ok".
  if (reply->error() != QNetworkReply::NoError && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
    return Tr("連不上這個伺服器：%1").arg(reply->errorString());
  }
  // A body that is not a JSON object reads as an empty object, so its "status" is not "ok".
  const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
  if (answer.value("status").toString() != "ok") return Tr("這個伺服器不是可以使用的網路排行榜。");
  return QString();
}

// The override is only shown as a note; the edit box always starts with `saved`.
LeaderboardServerDialog::LeaderboardServerDialog(const std::string& saved, const std::optional<std::string>& override,
                                                 QNetworkAccessManager& transfer, QWidget* parent)
    : QDialog(parent), transfer_(transfer) {
  setWindowTitle(Tr("網路排行榜伺服器"));
  setObjectName("LeaderboardServerDialog");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr("網路排行榜伺服器的網址（例如 http://192.0.2.7:8080）；\n留空就不使用網路排行榜："), this));
  addressBox_ = new QLineEdit(QString::fromStdString(saved), this);
  addressBox_->setMinimumWidth(360);
  layout->addWidget(addressBox_);
  if (override) {
    layout->addWidget(new QLabel(
        Tr("這次執行用的是命令列或環境變數指定的伺服器：\n%1\n這裡的設定從下次不指定時開始生效。")
            .arg(QString::fromStdString(*override)),
        this));
  }
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr("確定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Trimmed, so an address of spaces alone counts as empty.
std::string LeaderboardServerDialog::address() const { return addressBox_->text().trimmed().toStdString(); }

// An empty address is accepted without a check. Otherwise the dialog is disabled while the check's
// nested loop serves events, so it cannot be edited or accepted again. On failure it stays open
// and shows the reason.
void LeaderboardServerDialog::accept() {
  if (address().empty()) return QDialog::accept();
  status_->setText(Tr("正在檢查伺服器…"));
  setEnabled(false);
  const QString problem = CheckLeaderboardServer(address(), transfer_);
  setEnabled(true);
  if (problem.isEmpty()) return QDialog::accept();
  status_->setText(Tr("沒有儲存：%1").arg(problem));
}

}  // namespace parvek
