#pragma once
// OnlineScoreService: the game's way to the online leaderboard, a server
// reached over HTTP (the API is in README.md beside this file). Each command
// makes an instance, makes its calls and drops it. Calls that wait for the
// server serve the event loop meanwhile, as every modal wait does.
#include <QUrl>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/online/online_score.h"

class QNetworkAccessManager;

namespace parvek {

// What every command needs to reach the leaderboard: the server's base URL
// (LeaderboardUrl), the main window's network access (the transfer control
// handed to every call; never null) and the way to open a page in the
// desktop's browser.
struct OnlineAccess {
  std::optional<std::string> baseUrl;
  QNetworkAccessManager* transfer = nullptr;
  std::function<bool(const QUrl&)> openUrl = DesktopOpenUrl;

  static bool DesktopOpenUrl(const QUrl& url);
};

class OnlineScoreService {
 public:
  explicit OnlineScoreService(const OnlineAccess& access) : access_(access) {}

  // Each returns 1 on success. On a failure `code` and `description` say
  // why; code 99 means the description says all there is to say.
  int16_t UploadScore(int32_t& code, std::string& description, const ScoreUpload& upload);
  int16_t ShowLeaderboard(int32_t& code, std::string& description, const LeaderboardQuery& query);
  // 0 when no network interface but loopback is up, 2 while one of our
  // uploads is under way, 1 otherwise.
  OnlineState CheckStatus();

 private:
  // The base URL, or a failure with code 99 when there is none or it is not
  // an http or https URL.
  std::optional<QUrl> Base(int32_t& code, std::string& description, const char* what);

  const OnlineAccess& access_;
};

}  // namespace parvek
