// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/upload_validator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>
#include <optional>

#include "core/online/online_score.h"
#include "core/scores/score_bound.h"
#include "core/session/vocabulary.h"
#include "server/server_texts.h"

namespace parvek {
namespace {

// One text field of the upload: its key, what the player calls it, its
// longest length in characters, and the values it may take (any when empty).
struct TextField {
  const char* key;
  const char* label;
  int maxChars;
  QStringList allowed;
};

// The game's own words, with `first` and `last` around them when given.
template <size_t N>
QStringList Words(const std::array<const char*, N>& words, const char* first = nullptr, const char* last = nullptr) {
  QStringList list;
  if (first) list << QString::fromUtf8(first);
  for (const char* w : words) list << QString::fromUtf8(w);
  if (last) list << QString::fromUtf8(last);
  return list;
}

// Category and product each take exactly one value, the online constants, so an upload from
// another game or product is refused here.
const TextField kCategory{"category", "類別", 20, {QString::fromUtf8(kOnlineCategory)}};
const TextField kProduct{"product", "產品", 20, {QString::fromUtf8(kOnlineProduct)}};
// Major and minor have no word list: ValidateUpload checks them as decimal numbers up to
// kLargestVersion once every text has been read.
const TextField kMajor{"major", "主版本", 10, {}};
const TextField kMinor{"minor", "次版本", 10, {}};
// The largest major or minor version number taken.
constexpr int kLargestVersion = 999;
const TextField kName{"name", "名字", 50, {}};
// The no-choice word comes last among genders and first among ages; the order shows only in a
// refusal, which joins the list, because contains ignores it.
const TextField kGender{"gender", "性別", 10, Words(kGenderWords, nullptr, kNoChoiceWord)};
const TextField kAgeLabel{"ageLabel", "年齡", 10, Words(kAgeWords, kNoChoiceWord)};
const TextField kEmail{"email", "電子郵件", 100, {}};
const TextField kMemo{"memo", "留言", 50, {}};
// Difficulty, level and play count are read as text here and turned into numbers only after every
// field has been read.
const TextField kDifficultyField{"difficulty", "難度", 10, {}};
const TextField kLevel{"level", "關卡", 10, {}};
const TextField kPlayCount{"playCount", "遊戲次數", 10, {}};
const TextField kGameType{"gameTypeText", "遊戲類型", 10, Words(kGameTypeWords)};

// Builds the name a refusal shows: the label in `language`, with the JSON key in brackets so the
// player can find the field in the body.
QString Named(const TextField& f, Language language) {
  return Phrase(language, "「%1」(%2)").arg(Phrase(language, f.label), f.key);
}

// Every refusal built here has status 400; only UploadTooLarge gives 413.
Refusal Refuse(QString description) { return {400, std::move(description)}; }

// Tab and line breaks are refused too, since every unit below 0x20 counts.
bool HasControlCharacter(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  return false;
}

// Embeddings, overrides and isolates: shown on the page they would turn the
// text after them around.
bool HasDirectionControl(const QString& text) {
  for (QChar c : text)
    if ((c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069)) return true;
  return false;
}

// The four hexadecimal digits of a \u escape at `at`, or -1.
int EscapedUnit(const QByteArray& body, qsizetype at) {
  if (at + 6 > body.size() || body[at] != '\\' || body[at + 1] != 'u') return -1;
  bool ok = false;
  const int unit = body.mid(at + 2, 4).toInt(&ok, 16);
  return ok ? unit : -1;
}

bool IsHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Text that is not UTF-8, or a \u escape of half a surrogate pair: the JSON
// reader would take another character in its place.
bool HasInvalidCharacter(const QByteArray& body) {
  // Stateless decoding judges the whole body in one call, so a UTF-8 sequence cut off at the end
  // also counts as an error.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(body);
  if (utf8.hasError()) return true;
  // No byte of a UTF-8 multibyte sequence is 0x5C, so every backslash found here is one the JSON
  // text wrote.
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] != '\\') continue;
    const int unit = EscapedUnit(body, i);
    if (unit < 0) {
      ++i;  // another escape, such as \\, is two bytes
      continue;
    }
    // A low half with no high half before it is refused.
    if (IsLowSurrogate(unit)) return true;
    if (IsHighSurrogate(unit)) {
      if (!IsLowSurrogate(EscapedUnit(body, i + 6))) return true;
      i += 6;
    }
    // Together with the loop's ++i this steps over the six bytes of one escape; after a pair, i
    // has moved 12 in all.
    i += 5;
  }
  return false;
}

// Counted in characters as the player typed them, not in UTF-16 units.
qsizetype CharacterCount(const QString& text) { return text.toUcs4().size(); }

// Checks run in a fixed order (missing, not text, too long, control characters, direction
// controls, word list), and the first that fails gives the refusal.
std::variant<QString, Refusal> ReadText(const QJsonObject& o, const TextField& f, Language language) {
  const QString named = Named(f, language);
  const auto said = [language](const char* text) { return Phrase(language, text); };
  // A key present with null is not undefined, so it is refused as not text rather than as missing.
  const QJsonValue v = o.value(QLatin1String(f.key));
  if (v.isUndefined()) return Refuse(said("上傳的資料缺少%1。").arg(named));
  if (!v.isString()) return Refuse(said("%1應該是文字。").arg(named));
  const QString text = v.toString();
  // For example, a 51-character name is refused against kName's 50.
  if (CharacterCount(text) > f.maxChars) return Refuse(said("%1太長了，最多 %2 個字。").arg(named).arg(f.maxChars));
  if (HasControlCharacter(text)) return Refuse(said("%1含有不能使用的控制字元。").arg(named));
  if (HasDirectionControl(text)) return Refuse(said("%1含有不能使用的文字方向控制字元。").arg(named));
  // The values themselves are the game's own words, the same in every
  // language.
  if (!f.allowed.isEmpty() && !f.allowed.contains(text))
    return Refuse(said("%1必須是 %2 其中之一。").arg(named, f.allowed.join(said("、"))));
  return text;
}

// Decimal digits only, as the game writes its numbers.
std::optional<int> ReadDecimal(const QString& text) {
  // An empty text, a sign or a space gives nullopt.
  if (text.isEmpty()) return std::nullopt;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return std::nullopt;
  bool ok = false;
  // toInt fails beyond the int range, so a ten-digit play count such as 9999999999 gives nullopt.
  const int n = text.toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// Reads fields one after another and keeps only the first refusal, so ValidateUpload can read
// every field in a row and check once at the end.
class Reader {
 public:
  // Keeps a reference to `o`, which must outlive the Reader.
  Reader(const QJsonObject& o, Language language) : o_(o), language_(language) {}

  // The text of `f`; after the first refusal every read gives the empty text.
  QString Text(const TextField& f) {
    if (refusal_) return {};
    auto r = ReadText(o_, f, language_);
    if (auto* refused = std::get_if<Refusal>(&r)) {
      refusal_ = *refused;
      return {};
    }
    return std::get<QString>(r);
  }
  // A later refusal never replaces an earlier one.
  void Refuse(QString description) {
    if (!refusal_) refusal_ = parvek::Refuse(std::move(description));
  }
  const std::optional<Refusal>& refusal() const { return refusal_; }

 private:
  const QJsonObject& o_;
  Language language_;
  std::optional<Refusal> refusal_;
};

// The caller must already have set e.score, e.difficulty and e.level, since the bound depends on
// all three; `v` is used only for its type.
std::optional<Refusal> CheckScore(const QJsonValue& v, const ScoreEntry& e, Language language) {
  const auto said = [language](const char* text) { return Phrase(language, text); };
  const QString named = said("「%1」(%2)").arg(said("分數"), QStringLiteral("score"));
  if (v.isUndefined()) return Refuse(said("上傳的資料缺少%1。").arg(named));
  if (!v.isDouble()) return Refuse(said("%1應該是數字。").arg(named));
  if (!std::isfinite(e.score)) return Refuse(said("分數必須是有限的數字。"));
  if (e.score < 0) return Refuse(said("分數不可以是負數。"));
  if (e.score > ScoreBound(e.difficulty, static_cast<int16_t>(e.level)))
    return Refuse(said("這個分數比玩到第 %1 關所能得到的最高分數還高，無法接受。").arg(e.level));
  return std::nullopt;
}

// The optional base64 replay file; an empty array when the upload has none.
std::variant<QByteArray, Refusal> ReadReplay(const QJsonValue& v, Language language) {
  const auto said = [language](const char* text) { return Phrase(language, text); };
  const QString named = said("「重播」(replay)");
  if (v.isUndefined()) return QByteArray();
  if (!v.isString()) return Refuse(said("%1應該是 base64 文字。").arg(named));
  const auto decoded =
      QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // An empty string decodes to nothing and is refused, so an empty result from here always means
  // the key was absent.
  if (!decoded || decoded.decoded.isEmpty()) return Refuse(said("%1不是正確的 base64 文字。").arg(named));
  // The limit applies to the decoded bytes, not to the base64 text.
  if (decoded.decoded.size() > kMaxReplayBytes)
    return Refuse(said("%1太大了，最多 %2 位元組。").arg(named).arg(kMaxReplayBytes));
  return decoded.decoded;
}

}  // namespace

Refusal UploadTooLarge(Language language) {
  return {413, Phrase(language, "上傳的資料太大了，最多 %1 位元組。").arg(kMaxUploadBytes)};
}

std::variant<ScoreEntry, Refusal> ValidateUpload(const QByteArray& body, Language language) {
  const auto said = [language](const char* text) { return Phrase(language, text); };
  // The size is checked before any decoding, so an oversized body is never scanned or parsed.
  if (body.size() > kMaxUploadBytes) return UploadTooLarge(language);
  // The byte scan must come before fromJson, because once parsed, a lone surrogate escape can no
  // longer be told apart.
  if (HasInvalidCharacter(body)) return Refuse(said("上傳的資料含有無效的字元。"));
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
  // A valid JSON array or number at the top level is refused too.
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    return Refuse(said("上傳的資料不是正確的 JSON 物件。"));
  const QJsonObject o = doc.object();

  // Every field is read even after a refusal; the refusal returned is the first, in the order of
  // these reads.
  Reader read(o, language);
  ScoreEntry e;
  e.category = read.Text(kCategory);
  e.product = read.Text(kProduct);
  e.major = read.Text(kMajor);
  e.minor = read.Text(kMinor);
  e.name = read.Text(kName);
  // A name of spaces alone passes ReadText, so it is refused here.
  if (!read.refusal() && e.name.trimmed().isEmpty()) read.Refuse(said("請輸入名字。"));
  e.gender = read.Text(kGender);
  e.ageLabel = read.Text(kAgeLabel);
  e.email = read.Text(kEmail);
  e.memo = read.Text(kMemo);
  const QString difficulty = read.Text(kDifficultyField);
  const QString level = read.Text(kLevel);
  const QString playCount = read.Text(kPlayCount);
  e.gameType = read.Text(kGameType);
  if (read.refusal()) return *read.refusal();

  // "012" passes as 12, while "1000" exceeds kLargestVersion and is refused.
  for (const auto& [text, field] : {std::pair{e.major, &kMajor}, std::pair{e.minor, &kMinor}}) {
    const auto number = ReadDecimal(text);
    if (!number || *number > kLargestVersion)
      return Refuse(said("%1必須是 0 到 %2 的整數。").arg(Named(*field, language)).arg(kLargestVersion));
  }

  const auto d = DifficultyFromText(difficulty);
  if (!d) return Refuse(said("%1必須是 easy、normal 或 hard 其中之一。").arg(Named(kDifficultyField, language)));
  e.difficulty = *d;
  const auto levelNumber = ReadDecimal(level);
  // Level 0 is accepted; the top is kLastLevelReached.
  if (!levelNumber || *levelNumber > kLastLevelReached)
    return Refuse(said("%1必須是 0 到 %2 的整數。").arg(Named(kLevel, language)).arg(kLastLevelReached));
  e.level = *levelNumber;
  const auto plays = ReadDecimal(playCount);
  // Play count has no bound beyond the field's ten characters and the int range.
  if (!plays) return Refuse(said("%1必須是不帶符號的整數。").arg(Named(kPlayCount, language)));
  e.playCount = *plays;

  const QJsonValue score = o.value(QLatin1String("score"));
  // e.score must be set before CheckScore, which reads the value from the entry and the type from
  // `score`.
  e.score = score.toDouble();
  if (auto refused = CheckScore(score, e, language)) return *refused;
  auto replay = ReadReplay(o.value(QLatin1String("replay")), language);
  if (const auto* refused = std::get_if<Refusal>(&replay)) return *refused;
  e.replay = std::get<QByteArray>(std::move(replay));
  return e;
}

}  // namespace parvek
