// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog under 設定 that sets the online leaderboard's server: the
// address is kept only once the server has answered GET /health.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;

namespace parvek {

class LeaderboardServerDialog : public QDialog {
 public:
  // `saved` is the address in the settings; `override` the one the command
  // line or the environment gives this run, if any.
  LeaderboardServerDialog(const std::string& saved, const std::optional<std::string>& override,
                          QNetworkAccessManager& transfer, QWidget* parent);

  // The address to keep once accepted: empty turns the leaderboard off.
  std::string address() const;

  void accept() override;

 private:
  QLineEdit* addressBox_;
  QLabel* status_;
  QNetworkAccessManager& transfer_;
};

// Asks {base}/health, serving events meanwhile; the empty text when the
// server answered that it is well, else what went wrong.
QString CheckLeaderboardServer(const std::string& address, QNetworkAccessManager& transfer);

}  // namespace parvek
