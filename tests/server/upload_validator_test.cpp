// SPDX-License-Identifier: GPL-3.0-or-later
// The upload validator: the game's own upload is taken whole, and every kind
// of bad input is refused with a status and a description in Chinese.
#include "server/upload_validator.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/scores/score_bound.h"

namespace parvek {
namespace {

// Every case starts from this upload and changes one key, so a refusal comes from that key alone.
// Level, play count and the versions are sent as text and the score as a number; the refusals
// below check both types.
QJsonObject GameUpload() {
  return QJsonDocument::fromJson(R"({"category":"益智","product":"Q7N","major":"3","minor":"0","name":"王小明",
      "score":12345,"gender":"male","ageLabel":"18 ~ 25","email":"","memo":"加油",
      "difficulty":"hard","level":"7","playCount":"23","gameTypeText":"單人"})")
      .object();
}

// The raw-byte cases below edit this serialised text, so they rely on it holding the score as
// 12345 and the memo's characters as plain UTF-8.
QByteArray Body(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

TEST(UploadValidatorTest, TakesTheGamesUploadWhole) {
  const auto result = ValidateUpload(Body(GameUpload()), Language::Traditional);
  // The streamed message is built only when the assertion fails, so std::get<Refusal> is reached
  // only when the result holds a Refusal and cannot throw here.
  ASSERT_TRUE(std::holds_alternative<ScoreEntry>(result)) << std::get<Refusal>(result).description.toStdString();
  const ScoreEntry& e = std::get<ScoreEntry>(result);
  EXPECT_EQ(e.name, "王小明");
  EXPECT_EQ(e.score, 12345);
  EXPECT_EQ(e.difficulty, Difficulty::Hard);
  EXPECT_EQ(e.level, 7);
  EXPECT_EQ(e.playCount, 23);
  EXPECT_EQ(e.gameType, "單人");
  EXPECT_EQ(e.memo, "加油");
  EXPECT_EQ(e.ageLabel, "18 ~ 25");
}

// One key set to one value; `why` names the case in a failure message.
struct Accepted {
  const char* why;
  const char* key;
  QJsonValue value;
};

// Each case sits at an edge the game can reach. 50 name or memo characters and 100 e-mail
// characters are the longest that pass; the next test refuses 51 and 101. Fifty emoji take 100
// UTF-16 units, so the limit counts characters, not QChars. Levels 0 and 11 are both ends of the
// range.
TEST(UploadValidatorTest, TakesEveryValueTheGameCanSend) {
  const Accepted cases[] = {
      {"difficulty in any case", "difficulty", "Normal"},
      {"a fractional score", "score", 37.5},
      {"a zero score", "score", 0},
      {"50 Chinese characters of name", "name", QString(50, QChar(u'王'))},
      {"50 characters outside the BMP", "memo", QString::fromUcs4(std::u32string(50, U'😀').c_str())},
      {"100 characters of e-mail", "email", QString(100, 'a')},
      {"the last level", "level", "11"},
      {"the first level", "level", "0"},
      {"two players", "gameTypeText", "雙人連線"},
      {"no gender", "gender", "noChoose"},
      {"an age", "ageLabel", "41 歲以上"},
      {"a name with markup", "name", "<script>alert(1)</script>"},
  };
  for (const Accepted& c : cases) {
    // A fresh copy for each case keeps earlier overrides from leaking into later ones.
    QJsonObject o = GameUpload();
    o[c.key] = c.value;
    EXPECT_TRUE(std::holds_alternative<ScoreEntry>(ValidateUpload(Body(o), Language::Traditional))) << c.why;
  }
}

struct Refused {
  const char* why;
  // QJsonValue::Undefined cannot be stored in an object, so it serves as the mark for removing the
  // key to test a missing field.
  const char* key;  // removed when value is undefined
  QJsonValue value;
  const char* inDescription;
};

// Only a fragment of each description is checked, so the wording around it may change. The bound
// case uses ScoreBound(Hard, 7) + 1, which is one past what level 7 allows, so the refusal must
// name that level.
TEST(UploadValidatorTest, RefusesBadFieldsWithAChineseDescription) {
  const Refused cases[] = {
      {"missing name", "name", QJsonValue::Undefined, "缺少「名字」"},
      {"missing score", "score", QJsonValue::Undefined, "缺少「分數」"},
      {"missing game type", "gameTypeText", QJsonValue::Undefined, "缺少「遊戲類型」"},
      {"score as text", "score", "12345", "應該是數字"},
      {"level as number", "level", 7, "應該是文字"},
      {"name as object", "name", QJsonObject{}, "應該是文字"},
      {"name too long", "name", QString(51, QChar(u'王')), "最多 50 個字"},
      {"memo too long", "memo", QString(51, 'x'), "最多 50 個字"},
      {"email too long", "email", QString(101, 'a'), "最多 100 個字"},
      {"empty name", "name", "   ", "請輸入名字"},
      {"control character", "memo", QString("a") + QChar(0) + "b", "控制字元"},
      {"unknown difficulty", "difficulty", "insane", "easy、normal 或 hard"},
      {"unknown game type", "gameTypeText", "三人", "單人、雙人合作、雙人連線"},
      {"unknown gender", "gender", "other", "性別"},
      {"unknown age", "ageLabel", "99", "年齡"},
      {"level above 11", "level", "12", "0 到 11"},
      {"negative level", "level", "-1", "0 到 11"},
      {"level with a fraction", "level", "7.5", "0 到 11"},
      {"play count not a number", "playCount", "many", "遊戲次數"},
      {"play count beyond an int", "playCount", "9999999999", "遊戲次數"},
      {"negative score", "score", -1, "負數"},
      {"score beyond the level's bound", "score", ScoreBound(Difficulty::Hard, 7) + 1, "第 7 關"},
      {"another category", "category", "休閒", "「類別」"},
      {"another product", "product", "Q7N2", "「產品」"},
      {"a major version in words", "major", "three", "「主版本」"},
      {"a minor version too large", "minor", "1000", "「次版本」"},
      {"a signed major version", "major", "-3", "「主版本」"},
      {"a right-to-left override", "name", QString("abc") + QChar(0x202E) + "def", "文字方向"},
      {"a left-to-right embedding", "memo", QString(QChar(0x202A)) + "x", "文字方向"},
      {"a right-to-left isolate", "name", QString(QChar(0x2067)) + "x", "文字方向"},
      {"a pop directional isolate", "memo", QString("x") + QChar(0x2069), "文字方向"},
      // The replay's bytes are checked when it is played; here only its
      // encoding and its size.
      {"a replay that is a number", "replay", 5, "「重播」"},
      {"a replay that is not base64", "replay", "PVRP!", "base64"},
      {"an empty replay", "replay", "", "base64"},
      {"a replay past its bound", "replay", QString::fromLatin1(QByteArray(kMaxReplayBytes + 1, 'r').toBase64()),
       "太大"},
  };
  for (const Refused& c : cases) {
    QJsonObject o = GameUpload();
    // Undefined removes the key, since assigning it would not leave the key missing.
    if (c.value.isUndefined())
      o.remove(c.key);
    else
      o[c.key] = c.value;
    const auto result = ValidateUpload(Body(o), Language::Traditional);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << c.why;
    const Refusal& r = std::get<Refusal>(result);
    // Every field-level fault is a 400; only an oversized body gets a different status (413 in the
    // next test).
    EXPECT_EQ(r.status, 400) << c.why;
    EXPECT_TRUE(r.description.contains(QString::fromUtf8(c.inDescription))) << c.why << ": " << r.description.toStdString();
  }
}

// Faults of the body as a whole: its size, its syntax and its encoding, checked before any field.
TEST(UploadValidatorTest, RefusesBodiesThatAreNotOneSmallJsonObject) {
  struct Case {
    const char* why;
    QByteArray body;
    int status;
    const char* inDescription;
  };
  QByteArray padded = Body(GameUpload());
  // Spaces inserted just after the opening brace keep the JSON valid while making the body exceed
  // kMaxUploadBytes by the original body's length. A 413 therefore comes from the size check and
  // not from a parse failure.
  padded.insert(1, QByteArray(kMaxUploadBytes, ' '));
  const Case cases[] = {
      {"over the body limit", padded, 413, "太大"},
      {"not JSON", "name=王小明", 400, "JSON"},
      {"cut short", Body(GameUpload()).left(40), 400, "JSON"},
      {"an array", "[1,2]", 400, "JSON"},
      {"empty", "", 400, "JSON"},
      // JSON has no infinity or NaN; a number too large for a double is not
      // taken for one.
      {"an infinite score", QByteArray(Body(GameUpload())).replace("12345", "1e400"), 400, "JSON"},
      {"a NaN score", QByteArray(Body(GameUpload())).replace("12345", "NaN"), 400, "JSON"},
      // Decoders would put another character in place of these.
      {"a lone high surrogate", QByteArray(Body(GameUpload())).replace("加油", "\\ud800"), 400, "無效的字元"},
      {"a lone low surrogate", QByteArray(Body(GameUpload())).replace("加油", "a\\udc00b"), 400, "無效的字元"},
      {"surrogates the wrong way round", QByteArray(Body(GameUpload())).replace("加油", "\\ude00\\ud83d"), 400,
       "無效的字元"},
      {"a surrogate in UTF-8", QByteArray(Body(GameUpload())).replace("加油", "\xed\xa0\x80"), 400, "無效的字元"},
      {"bytes that are not UTF-8", QByteArray(Body(GameUpload())).replace("加油", "\xff\xfe"), 400, "無效的字元"},
  };
  // The expected status varies here: 413 for size and 400 for everything else.
  for (const Case& c : cases) {
    const auto result = ValidateUpload(c.body, Language::Traditional);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << c.why;
    EXPECT_EQ(std::get<Refusal>(result).status, c.status) << c.why;
    EXPECT_TRUE(std::get<Refusal>(result).description.contains(QString::fromUtf8(c.inDescription)))
        << c.why << ": " << std::get<Refusal>(result).description.toStdString();
  }
}

TEST(UploadValidatorTest, EscapedCharactersAreTakenAsTheyStand) {
  const QByteArray body = QByteArray(Body(GameUpload())).replace("加油", "\\ud83d\\ude00 \\\\ud800 \\u00e9");
  const auto result = ValidateUpload(body, Language::Traditional);
  ASSERT_TRUE(std::holds_alternative<ScoreEntry>(result)) << std::get<Refusal>(result).description.toStdString();
  EXPECT_EQ(std::get<ScoreEntry>(result).memo, QString::fromUtf8("😀 \\ud800 é"));
}

// The bound itself passes at level 7, but the same score at level 0 is refused, so the bound
// depends on the level.
TEST(UploadValidatorTest, AScoreAtTheBoundOfItsLevelIsTaken) {
  QJsonObject o = GameUpload();
  o["score"] = ScoreBound(Difficulty::Hard, 7);
  EXPECT_TRUE(std::holds_alternative<ScoreEntry>(ValidateUpload(Body(o), Language::Traditional)));
  o["level"] = "0";
  EXPECT_TRUE(std::holds_alternative<Refusal>(ValidateUpload(Body(o), Language::Traditional)));
}

}  // namespace
}  // namespace parvek
