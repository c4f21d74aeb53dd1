// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the server does for each call of its API, apart from HTTP transport:
// takes uploads through the limits and the validator into the store, and
// answers the page and the JSON rows from the best rows of each difficulty,
// kept in memory between changes.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrlQuery>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "server/accept_language.h"
#include "server/replay_checks.h"
#include "server/reply.h"
#include "server/score_store.h"
#include "server/upload_limits.h"

namespace parvek {

class LeaderboardService {
 public:
  // `clockMs` gives the wall-clock time in milliseconds since the epoch;
  // `noteFault` receives a line for the operator whenever the store starts
  // failing (with the driver's words) or works again; `later` runs a call
  // once the requests that arrived with this one are in, and the uploads
  // waiting for it are stored in one commit (without it each is stored at
  // once). An upload's replay is played again on `checks` (without them, at
  // once on the caller's thread); with `requireReplay` an upload without one
  // is refused, else it is stored as unverified.
  LeaderboardService(ScoreStore& store, int uploadsPerMinute, std::function<int64_t()> clockMs,
                     std::function<void(const QString&)> noteFault = {},
                     std::function<void(std::function<void()>)> later = {}, ReplayChecks* checks = nullptr,
                     bool requireReplay = false);

  // The descriptions in every answer, and the page, are in `language`.
  void Upload(const QByteArray& body, const QString& client, Language language, const Answer& answer);
  Reply Page(const QUrlQuery& query, Language language);
  Reply Rows(const QUrlQuery& query, Language language);
  // The replay file of a verified row, by its key (the row's replayKey in
  // hexadecimal), as a download.
  void Replay(const QUrlQuery& query, Language language, const Answer& answer);
  Reply Health();
  // Whether no upload waits for its check or its commit, and no download for
  // its replay.
  bool Idle() const { return waiting_.empty() && storing_ == 0 && inFlight_ == 0; }

 private:
  struct Board {
    std::vector<LeaderboardRow> rows;
    bool loaded = false;  // the rows are there, maybe no longer fresh
    int64_t loadedAtMs = 0;
    // Answers made from the rows, kept until the rows change.
    QHash<int, QByteArray> json;      // by row limit
    QHash<QString, QByteArray> pages;  // by the page's language and query
  };
  bool Fresh(const Board& board, int64_t nowMs);
  // The best rows of `d` that pass `filter`, read again after a while because another server
  // may share the database; the rows read last while the store fails, and
  // nothing when it never answered.
  const std::vector<LeaderboardRow>* Best(Difficulty d, RowFilter filter);
  Board& BoardOf(Difficulty d, RowFilter filter);
  // Whether uploads can be stored: what the last write found, written again
  // by the health check when that is a second old.
  StoreFault UploadsFault();
  // Remembers what the last write found, and tells the operator when that
  // changes.
  void Noted(StoreFault fault, int64_t nowMs);
  Reply StoreFailed(Language language);
  // An upload that passed its checks: stored, or answered as a repeat.
  void Take(const ScoreEntry& entry, int64_t nowMs, Language language, const Answer& answer);
  struct Waiting;
  // Hands the uploads waiting to the store; they are answered once it has
  // stored them, or could not.
  void StoreWaiting();
  void Stored(const std::vector<std::shared_ptr<Waiting>>& batch, bool stored);
  // Puts a stored entry among the best rows (and the best verified ones when
  // it is verified); its rank among all when it is there.
  std::optional<int> Place(const ScoreEntry& entry, int64_t uploadedAtMs);
  std::optional<int> PlaceIn(Difficulty d, RowFilter filter, const LeaderboardRow& row);

  ScoreStore& store_;
  UploadRateLimiter limiter_;
  RepeatFilter repeats_;
  std::function<int64_t()> clockMs_;
  std::function<void(const QString&)> noteFault_;
  std::function<void(std::function<void()>)> later_;
  ReplayChecks* checks_;
  bool requireReplay_;
  // Uploads whose replay is being played again, and downloads waiting for
  // the store.
  int inFlight_ = 0;
  struct Waiting {
    NewEntry stored;
    QByteArray fingerprint;
    Language language;
    Answer answer;
    // The same as one waiting before it, answered in its turn with that
    // one's outcome.
    bool repeat = false;
    bool handedOver = false;  // to the store
    // The same upload again, sent after this one was handed to the store,
    // each answered in its own language.
    std::vector<std::pair<Language, Answer>> repeats;
  };
  std::vector<std::shared_ptr<Waiting>> waiting_;
  // The uploads waiting or being stored, by their fingerprint.
  QHash<QByteArray, std::shared_ptr<Waiting>> pending_;
  // Batches handed to the store and not yet answered.
  int storing_ = 0;
  // For each difficulty, all rows and the verified ones, at BoardIndex.
  std::array<Board, kBoards> boards_;
  StoreFault writeFault_ = StoreFault::None;
  int64_t writtenAtMs_ = 0;
  bool written_ = false;
};

}  // namespace parvek
