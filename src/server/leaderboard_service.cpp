#include "server/leaderboard_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "server/json_api.h"
#include "server/leaderboard_page.h"
#include "server/server_texts.h"
#include "server/upload_validator.h"

namespace parvek {
namespace {

constexpr int64_t kBestRowsLifetimeMs = 1000;
constexpr qsizetype kMostCachedPages = 32;

// How long what a write found stands for the health check.
constexpr int64_t kWriteCheckLifetimeMs = 1000;

Reply RepeatReply(Language language) {
  return AcceptedReply(200, Phrase(language, "這筆分數剛才已經上傳過了，排行榜上只會記一次。"), std::nullopt, language);
}

}  // namespace

LeaderboardService::LeaderboardService(ScoreStore& store, int uploadsPerMinute, std::function<int64_t()> clockMs,
                                       std::function<void(const QString&)> noteFault,
                                       std::function<void(std::function<void()>)> later)
    : store_(store),
      limiter_(uploadsPerMinute),
      clockMs_(std::move(clockMs)),
      noteFault_(std::move(noteFault)),
      later_(std::move(later)) {
  // A restarted server still knows the uploads of the last minute.
  const int64_t now = clockMs_();
  for (const auto& [at, fingerprint] : store_.StoredSince(now - kLimitWindowMs).value_or(StoredFingerprints{}))
    repeats_.Remember(fingerprint, at);
}

Reply LeaderboardService::StoreFailed(Language language) {
  Reply r = ErrorReply(503, Phrase(language, "網路排行榜暫時無法使用，請稍後再試。"), language);
  r.reason = FaultKey(store_.lastFault());
  return r;
}

void LeaderboardService::Noted(StoreFault fault, int64_t nowMs) {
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
  if (!written_ || now < writtenAtMs_ || now - writtenAtMs_ >= kWriteCheckLifetimeMs)
    Noted(store_.Probe(now) ? StoreFault::None : store_.lastFault(), now);
  return writeFault_;
}

void LeaderboardService::Upload(const QByteArray& body, const QString& client, Language language,
                                const Answer& answer) {
  const int64_t now = clockMs_();
  if (!limiter_.Allow(client, now)) {
    Reply r = ErrorReply(429, Phrase(language, "上傳太頻繁了，請過一分鐘再試。"), language);
    r.headers.emplace_back("Retry-After", QByteArray::number(kLimitWindowMs / 1000));
    return answer(std::move(r));
  }
  auto checked = ValidateUpload(body, language);
  if (const auto* refusal = std::get_if<Refusal>(&checked))
    return answer(ErrorReply(refusal->status, refusal->description, language));
  const ScoreEntry& entry = std::get<ScoreEntry>(checked);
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
  if (waiting_.size() > 1) return;
  if (later_)
    later_([this] { StoreWaiting(); });
  else
    StoreWaiting();
}

void LeaderboardService::StoreWaiting() {
  std::vector<std::shared_ptr<Waiting>> batch;
  batch.swap(waiting_);
  std::vector<NewEntry> entries;
  for (const auto& w : batch) {
    w->handedOver = true;
    if (!w->repeat) entries.push_back(w->stored);
  }
  ++storing_;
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
    pending_.remove(w->fingerprint);
    if (!stored) {
      w->answer(StoreFailed(w->language));
      for (const auto& [language, repeat] : w->repeats) repeat(StoreFailed(language));
      continue;
    }
    repeats_.Remember(w->fingerprint, w->stored.uploadedAtMs);
    const ScoreEntry& e = w->stored.entry;
    const std::optional<int> rank = Place(e, w->stored.uploadedAtMs);
    const Language language = w->language;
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
  const Difficulty shown =
      DifficultyFromText(query.queryItemValue(QStringLiteral("difficulty"))).value_or(Difficulty::Normal);
  const std::vector<LeaderboardRow>* rows = Best(shown);
  if (!rows) return StoreFailed(language);
  Board& board = boards_[static_cast<size_t>(shown)];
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
  int limit = kLeaderboardRows;
  if (query.hasQueryItem(QStringLiteral("limit"))) {
    bool ok = false;
    limit = query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    if (!ok || limit < 1 || limit > kLeaderboardRows)
      return ErrorReply(400, Phrase(language, "limit 參數必須是 1 到 %1 的整數。").arg(kLeaderboardRows), language);
  }
  const std::vector<LeaderboardRow>* rows = Best(*difficulty);
  if (!rows) return StoreFailed(language);
  Board& board = boards_[static_cast<size_t>(*difficulty)];
  auto cached = board.json.find(limit);
  if (cached == board.json.end()) {
    const std::vector<LeaderboardRow> shown(rows->begin(), rows->begin() + std::min<size_t>(rows->size(), limit));
    cached = board.json.insert(limit, LeaderboardJson(*difficulty, shown));
  }
  return {200, "application/json; charset=utf-8", *cached, {}, {}};
}

Reply LeaderboardService::Health() {
  const StoreFault uploads = UploadsFault();
  if (uploads == StoreFault::None) return JsonReply(200, {{"status", "ok"}, {"uploads", FaultKey(uploads)}});
  Reply r = JsonReply(503, {{"status", "unavailable"}, {"uploads", FaultKey(uploads)}});
  r.reason = FaultKey(uploads);
  return r;
}

bool LeaderboardService::Fresh(const Board& board, int64_t nowMs) {
  return board.loaded && nowMs >= board.loadedAtMs && nowMs - board.loadedAtMs < kBestRowsLifetimeMs;
}

const std::vector<LeaderboardRow>* LeaderboardService::Best(Difficulty d) {
  Board& board = boards_[static_cast<size_t>(d)];
  const int64_t now = clockMs_();
  if (Fresh(board, now)) return &board.rows;
  std::optional<std::vector<LeaderboardRow>> rows = store_.Top(d, kLeaderboardRows);
  if (!rows) return board.loaded ? &board.rows : nullptr;
  board = Board{std::move(*rows), true, now, {}, {}};
  return &board.rows;
}

std::optional<int> LeaderboardService::Place(const ScoreEntry& e, int64_t uploadedAtMs) {
  Board& board = boards_[static_cast<size_t>(e.difficulty)];
  board.json.clear();
  board.pages.clear();
  const LeaderboardRow row{e.name, e.score, e.level, e.gameType, e.memo, uploadedAtMs};
  if (!Fresh(board, clockMs_())) {
    // Read again, the new row among them.
    const std::vector<LeaderboardRow>* best = Best(e.difficulty);
    if (!best) return std::nullopt;
    const auto found = std::find(best->begin(), best->end(), row);
    if (found == best->end()) return std::nullopt;
    return static_cast<int>(found - best->begin()) + 1;
  }
  return PlaceNewest(board.rows, row);
}

}  // namespace parvek
