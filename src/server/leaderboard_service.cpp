// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/leaderboard_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "server/json_api.h"
#include "server/leaderboard_page.h"
#include "server/server_texts.h"
#include "server/replay_check.h"
#include "server/replay_download.h"
#include "server/upload_validator.h"

namespace parvek {
namespace {

RowFilter FilterOf(const QUrlQuery& query) { return VerifiedOnly(query) ? RowFilter::Verified : RowFilter::All; }

// Rows read from the store serve for one second before Best reads them again; each board keeps at
// most kMostCachedPages rendered pages.
constexpr int64_t kBestRowsLifetimeMs = 1000;
constexpr qsizetype kMostCachedPages = 32;

// How long what a write found stands for the health check.
constexpr int64_t kWriteCheckLifetimeMs = 1000;

// A repeat is answered 200 with no rank, unlike the 201 a newly stored score gets.
Reply RepeatReply(Language language) {
  return AcceptedReply(200, Phrase(language, "這筆分數剛才已經上傳過了，排行榜上只會記一次。"), std::nullopt, language);
}

Reply ReplayRefused(const QString& disagreement, Language language) {
  return ErrorReply(400, Phrase(language, "伺服器重新玩過這局的重播，結果與上傳的分數不符：") + disagreement, language);
}

// A replay's key: a Fingerprint in hexadecimal.
std::optional<QByteArray> ReplayKey(const QString& text) {
  // Exactly 64 characters of 0-9 and a-f, so fromHex meets no bad character and always gives 32
  // bytes; uppercase hex is refused, so each replay has a single key text.
  if (text.size() != 64) return std::nullopt;
  for (QChar c : text)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return std::nullopt;
  return QByteArray::fromHex(text.toLatin1());
}

}  // namespace

LeaderboardService::LeaderboardService(ScoreStore& store, int uploadsPerMinute, std::function<int64_t()> clockMs,
                                       std::function<void(const QString&)> noteFault,
                                       std::function<void(std::function<void()>)> later, ReplayChecks* checks,
                                       bool requireReplay)
    : store_(store),
      limiter_(uploadsPerMinute),
      clockMs_(std::move(clockMs)),
      noteFault_(std::move(noteFault)),
      later_(std::move(later)),
      checks_(checks),
      requireReplay_(requireReplay) {
  // A restarted server still knows the uploads of the last minute.
  const int64_t now = clockMs_();
  // When the read fails, no fingerprints come back, and the server starts with none remembered
  // instead of failing.
  for (const auto& [at, fingerprint] : store_.StoredSince(now - kLimitWindowMs).value_or(StoredFingerprints{}))
    repeats_.Remember(fingerprint, at);
}

Reply LeaderboardService::StoreFailed(Language language) {
  Reply r = ErrorReply(503, Phrase(language, "網路排行榜暫時無法使用，請稍後再試。"), language);
  // The reason carries the store's fault key for the log, apart from the translated description.
  r.reason = FaultKey(store_.lastFault());
  return r;
}

void LeaderboardService::Noted(StoreFault fault, int64_t nowMs) {
  // The operator hears only of changes: a run of failing writes gives one line, and the first
  // success after them gives one more.
  if (noteFault_ && fault != writeFault_) {
    noteFault_(fault == StoreFault::None ? QStringLiteral("the database stores uploads again")
                                         : QStringLiteral("the database cannot store uploads (%1): %2")
                                               .arg(QLatin1String(FaultKey(fault)), store_.lastError().simplified()));
  }
  writeFault_ = fault;
  writtenAtMs_ = nowMs;
  written_ = true;
}

StoreFault LeaderboardService::UploadsFault() {
  const int64_t now = clockMs_();
  // The store is probed again when no write has been noted yet, when the clock went back, or when
  // the finding is 1000 ms old. A write at 5000 answers a check at 5400, but at 6000 the store is
  // probed.
  if (!written_ || now < writtenAtMs_ || now - writtenAtMs_ >= kWriteCheckLifetimeMs)
    Noted(store_.Probe(now) ? StoreFault::None : store_.lastFault(), now);
  return writeFault_;
}

void LeaderboardService::Upload(const QByteArray& body, const QString& client, Language language,
                                const Answer& answer) {
  const int64_t now = clockMs_();
  // The rate limit comes first, so a flood of uploads is refused before any body is parsed.
  // Retry-After is the limit's window in seconds.
  if (!limiter_.Allow(client, now)) {
    Reply r = ErrorReply(429, Phrase(language, "上傳太頻繁了，請過一分鐘再試。"), language);
    r.headers.emplace_back("Retry-After", QByteArray::number(kLimitWindowMs / 1000));
    return answer(std::move(r));
  }
  auto checked = ValidateUpload(body, language);
  if (const auto* refusal = std::get_if<Refusal>(&checked))
    return answer(ErrorReply(refusal->status, refusal->description, language));
  // This is a reference into checked, which lives only until Upload returns.
  ScoreEntry& entry = std::get<ScoreEntry>(checked);
  if (entry.replay.isEmpty()) {
    if (requireReplay_)
      return answer(ErrorReply(400, Phrase(language, "這個排行榜只接受附有遊戲重播的分數，請更新遊戲後再上傳。"), language));
    return Take(entry, now, language, answer);
  }
  // The lambda captures the entry by copy, because a queued check calls it after Upload has
  // returned and checked is gone.
  auto decided = [this, entry, now, language, answer](const std::optional<QString>& disagreement) {
    if (disagreement) return answer(ReplayRefused(*disagreement, language));
    Take(entry, now, language, answer);
  };
  if (!checks_) return decided(ReplayDisagreement(entry, language));
  // inFlight_ is counted before Check so that Idle stays false while the check is queued. It is
  // undone in the callback, or at once when Check refuses because its queue is full.
  ++inFlight_;
  const bool queued = checks_->Check(entry, language, [this, decided](std::optional<QString> disagreement) {
    --inFlight_;
    decided(disagreement);
  });
  if (queued) return;
  --inFlight_;
  Reply r = ErrorReply(503, Phrase(language, "伺服器正忙著驗證其他分數，請稍後再試。"), language);
  r.reason = "verifier-busy";
  answer(std::move(r));
}

// Three cases by fingerprint. If repeats_ has seen it, the upload is answered as a repeat at once.
// If the same upload was already handed to the store, this answer joins its repeats and waits for
// its outcome. If it is waiting but not yet handed over, it is queued as a repeat in the same
// batch and not stored twice. So two identical uploads in one event-loop turn give one stored
// entry: the first is answered 201 with its rank, the second 200 as a repeat.
void LeaderboardService::Take(const ScoreEntry& entry, int64_t now, Language language, const Answer& answer) {
  const QByteArray fingerprint = Fingerprint(entry);
  if (repeats_.Seen(fingerprint, now)) return answer(RepeatReply(language));
  const auto original = pending_.constFind(fingerprint);
  if (original != pending_.cend() && (*original)->handedOver) {
    (*original)->repeats.emplace_back(language, answer);
    return;
  }
  const bool repeat = original != pending_.cend();
  auto waiting = std::make_shared<Waiting>(Waiting{{entry, now}, fingerprint, language, answer, repeat, false, {}});
  if (!repeat) pending_.insert(fingerprint, waiting);
  waiting_.push_back(std::move(waiting));
  // Only the first upload of a batch schedules StoreWaiting, and later ones in the same turn join
  // it. Without later_, the batch is stored at once and waiting_ emptied, so each upload is its
  // own batch.
  if (waiting_.size() > 1) return;
  if (later_)
    later_([this] { StoreWaiting(); });
  else
    StoreWaiting();
}

void LeaderboardService::StoreWaiting() {
  std::vector<std::shared_ptr<Waiting>> batch;
  // Swapping empties waiting_, so an upload arriving while this batch is stored starts the next
  // one. handedOver sends later duplicates to repeats instead of a new batch, and repeat waitings
  // are left out of the entries to store.
  batch.swap(waiting_);
  std::vector<NewEntry> entries;
  for (const auto& w : batch) {
    w->handedOver = true;
    if (!w->repeat) entries.push_back(w->stored);
  }
  ++storing_;
  // The batch moves into the callback, which keeps every Waiting alive until it is answered;
  // storing_ keeps Idle false meanwhile.
  store_.AddAllLater(std::move(entries), [this, batch = std::move(batch)](bool stored) {
    --storing_;
    Stored(batch, stored);
  });
}

void LeaderboardService::Stored(const std::vector<std::shared_ptr<Waiting>>& batch, bool stored) {
  Noted(stored ? StoreFault::None : store_.lastFault(), clockMs_());
  for (const auto& w : batch) {
    if (w->repeat) {
      w->answer(stored ? RepeatReply(w->language) : StoreFailed(w->language));
      continue;
    }
    // The fingerprint is removed from pending_ whatever the outcome, so a failed upload sent again
    // starts a new batch instead of waiting on this one.
    pending_.remove(w->fingerprint);
    if (!stored) {
      w->answer(StoreFailed(w->language));
      for (const auto& [language, repeat] : w->repeats) repeat(StoreFailed(language));
      continue;
    }
    // It is remembered with its upload time, so a copy sent later is answered as a repeat without
    // a write.
    repeats_.Remember(w->fingerprint, w->stored.uploadedAtMs);
    const ScoreEntry& e = w->stored.entry;
    const std::optional<int> rank = Place(e, w->stored.uploadedAtMs);
    const Language language = w->language;
    // When Place gives no rank, the description asks for a place in the top kLeaderboardRows next
    // time instead of naming one.
    const QString description =
        rank ? Phrase(language, "分數已上傳到網路排行榜，目前在「%1」排第 %2 名！")
                   .arg(Phrase(language, DifficultyTitle(e.difficulty)))
                   .arg(*rank)
             : Phrase(language, "分數已上傳到網路排行榜，繼續加油，下次擠進前 %1 名！").arg(kLeaderboardRows);
    w->answer(AcceptedReply(201, description, rank, language));
    for (const auto& [repeatLanguage, repeat] : w->repeats) repeat(RepeatReply(repeatLanguage));
  }
}

Reply LeaderboardService::Page(const QUrlQuery& query, Language language) {
  // A missing or unknown difficulty shows Normal, where Rows refuses it.
  const Difficulty shown =
      DifficultyFromText(query.queryItemValue(QStringLiteral("difficulty"))).value_or(Difficulty::Normal);
  const RowFilter filter = FilterOf(query);
  const std::vector<LeaderboardRow>* rows = Best(shown, filter);
  // Best gives nothing only when the store has never answered for this board; stale rows are still
  // shown.
  if (!rows) return StoreFailed(language);
  Board& board = BoardOf(shown, filter);
  // The language tag and the full query together key the cache, so each language and each query,
  // filter included, gets its own rendering.
  const QString key = QString::fromLatin1(ContentLanguageTag(language)) + u' ' + query.toString(QUrl::FullyEncoded);
  auto cached = board.pages.find(key);
  if (cached == board.pages.end()) {
    // Queries other than the game's own are few; a flood of made-up ones
    // must not grow the memory.
    if (board.pages.size() >= kMostCachedPages) board.pages.clear();
    cached = board.pages.insert(key, RenderLeaderboardPage(shown, *rows, query, language));
  }
  Reply r{200, "text/html; charset=utf-8", *cached, {}, {}};
  SpokenIn(r, language);
  // The page changes with every upload.
  r.headers.emplace_back("Cache-Control", "no-cache");
  return r;
}

// The rows themselves are the same in every language; only a refusal's
// description follows the request's.
Reply LeaderboardService::Rows(const QUrlQuery& query, Language language) {
  const auto difficulty = DifficultyFromText(query.queryItemValue(QStringLiteral("difficulty")));
  if (!difficulty)
    return ErrorReply(400, Phrase(language, "請用 difficulty 參數指定難度：easy、normal 或 hard。"), language);
  // Without limit, all kLeaderboardRows rows are returned. With it, the value must be an integer
  // from 1 to kLeaderboardRows, so limit=0 or limit=abc is refused, and limit=5 over 3 rows gives
  // 3.
  int limit = kLeaderboardRows;
  if (query.hasQueryItem(QStringLiteral("limit"))) {
    bool ok = false;
    limit = query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    if (!ok || limit < 1 || limit > kLeaderboardRows)
      return ErrorReply(400, Phrase(language, "limit 參數必須是 1 到 %1 的整數。").arg(kLeaderboardRows), language);
  }
  const RowFilter filter = FilterOf(query);
  const std::vector<LeaderboardRow>* rows = Best(*difficulty, filter);
  if (!rows) return StoreFailed(language);
  Board& board = BoardOf(*difficulty, filter);
  // The cache is keyed by limit alone, because the difficulty and filter already pick the board.
  auto cached = board.json.find(limit);
  if (cached == board.json.end()) {
    const std::vector<LeaderboardRow> shown(rows->begin(), rows->begin() + std::min<size_t>(rows->size(), limit));
    cached = board.json.insert(limit, LeaderboardJson(*difficulty, shown));
  }
  return {200, "application/json; charset=utf-8", *cached, {}, {}};
}

void LeaderboardService::Replay(const QUrlQuery& query, Language language, const Answer& answer) {
  const auto key = ReplayKey(query.queryItemValue(QStringLiteral("key")));
  if (!key) return answer(ErrorReply(400, Phrase(language, "請用 key 參數指定重播：64 個小寫十六進位字元。"), language));
  ++inFlight_;
  // The file name is taken from the key before the read. nullopt means the store failed (503), and
  // an empty replay means no row has this key (404).
  store_.ReplayOfLater(*key, [this, name = ReplayFileName(*key), language, answer](std::optional<QByteArray> replay) {
    --inFlight_;
    if (!replay) return answer(StoreFailed(language));
    if (replay->isEmpty()) return answer(ErrorReply(404, Phrase(language, "找不到這筆重播。"), language));
    Reply r{200, kReplayContentType, *replay, {}, {}};
    r.headers.emplace_back("Content-Disposition", "attachment; filename=\"" + name + "\"");
    answer(std::move(r));
  });
}

Reply LeaderboardService::Health() {
  const StoreFault uploads = UploadsFault();
  // Status 200 comes only while uploads can be stored; otherwise 503, with the fault key both in
  // the body and as the log reason.
  if (uploads == StoreFault::None) return JsonReply(200, {{"status", "ok"}, {"uploads", FaultKey(uploads)}});
  Reply r = JsonReply(503, {{"status", "unavailable"}, {"uploads", FaultKey(uploads)}});
  r.reason = FaultKey(uploads);
  return r;
}

bool LeaderboardService::Fresh(const Board& board, int64_t nowMs) {
  // Loaded rows stay fresh for under a second; a clock that went back before loadedAtMs makes them
  // stale instead of fresh for longer.
  return board.loaded && nowMs >= board.loadedAtMs && nowMs - board.loadedAtMs < kBestRowsLifetimeMs;
}

LeaderboardService::Board& LeaderboardService::BoardOf(Difficulty d, RowFilter filter) {
  return boards_[BoardIndex(d, filter)];
}

const std::vector<LeaderboardRow>* LeaderboardService::Best(Difficulty d, RowFilter filter) {
  Board& board = BoardOf(d, filter);
  const int64_t now = clockMs_();
  if (Fresh(board, now)) return &board.rows;
  // When the read fails, rows loaded before are kept, stale, instead of nothing. A successful read
  // replaces the whole board, dropping the json and page caches made from the old rows.
  std::optional<std::vector<LeaderboardRow>> rows = store_.Top(d, kLeaderboardRows, filter);
  if (!rows) return board.loaded ? &board.rows : nullptr;
  board = Board{std::move(*rows), true, now, {}, {}};
  return &board.rows;
}

std::optional<int> LeaderboardService::Place(const ScoreEntry& e, int64_t uploadedAtMs) {
  const LeaderboardRow row = RowOf(e, uploadedAtMs);
  // A verified row changes the verified board too, whose rank goes unused; the answer's rank is
  // among all rows.
  if (row.verified()) PlaceIn(e.difficulty, RowFilter::Verified, row);
  return PlaceIn(e.difficulty, RowFilter::All, row);
}

std::optional<int> LeaderboardService::PlaceIn(Difficulty d, RowFilter filter, const LeaderboardRow& row) {
  Board& board = BoardOf(d, filter);
  // The rows change with this entry, so the answers made from them are dropped first.
  board.json.clear();
  board.pages.clear();
  // Stale rows are read again. The entry is already committed, so it is among them when it made
  // the top, and its rank is its position plus 1. Fresh rows go to PlaceNewest without a store
  // read.
  if (!Fresh(board, clockMs_())) {
    // Read again, the new row among them.
    const std::vector<LeaderboardRow>* best = Best(d, filter);
    if (!best) return std::nullopt;
    const auto found = std::find(best->begin(), best->end(), row);
    if (found == best->end()) return std::nullopt;
    return static_cast<int>(found - best->begin()) + 1;
  }
  return PlaceNewest(board.rows, row);
}

}  // namespace parvek
