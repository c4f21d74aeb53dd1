// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OnlineScoreService: the game's way to the online leaderboard, a server
// reached over HTTP (the API is in README.md beside this file). Each command
// makes an instance, makes its calls and drops it. Calls that wait for the
// server serve the event loop meanwhile, as every modal wait does.
#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/online/online_score.h"

class QNetworkAccessManager;

namespace parvek {

// What every command needs to reach the leaderboard: the server's base URL
// (LeaderboardUrl), the main window's network access (the transfer control
// handed to every call; never null), the way to open a page in the
// desktop's browser, and the language the game speaks.
struct OnlineAccess {
  std::optional<std::string> baseUrl;
  QNetworkAccessManager* transfer = nullptr;
  // Sent as Accept-Language, so that the server's descriptions, shown to
  // the player as they stand, are in the game's language; the window keeps
  // it at the language its texts are in.
  QByteArray languageTag = "zh-TW";
  std::function<bool(const QUrl&)> openUrl = DesktopOpenUrl;
  // The replay file of the game whose score is uploaded, sent with it;
  // empty, or no function, when the game has none.
  std::function<std::string()> gameReplay;

  static bool DesktopOpenUrl(const QUrl& url);
};

class OnlineScoreService {
 public:
  explicit OnlineScoreService(const OnlineAccess& access) : access_(access) {}

  OnlineResult UploadScore(const ScoreUpload& upload);
  OnlineResult ShowLeaderboard(const LeaderboardQuery& query);
  // Uploading while one of our uploads is under way, else Offline when no
  // network interface but loopback is up, else Ready.
  OnlineState CheckStatus();

 private:
  // The base URL, or the failure (kCodeDescriptionOnly) that there is none or
  // that it is not an http or https URL.
  std::variant<QUrl, OnlineResult> Base(const char* what) const;

  const OnlineAccess& access_;
};

}  // namespace parvek
