// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a request's Accept-Language header gets, and the texts in
// each: every translated text keeps its original's placeholders, and a
// refusal in English or Simplified Chinese is translated whole.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <utility>

#include "core/replay/replay_file.h"
#include "core/session/vocabulary.h"
#include "server/accept_language.h"
#include "server/replay_check.h"
#include "server/request_head.h"
#include "server/server_texts.h"
#include "server/upload_validator.h"
#include "server_calls.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

TEST(AcceptLanguageTest, TheBestOfOurLanguagesWinsAndAnythingElseIsTraditional) {
  constexpr auto T = Language::Traditional;
  constexpr auto S = Language::Simplified;
  constexpr auto E = Language::English;
  const struct {
    std::string header;
    Language expected;
  } cases[] = {
      {"", T},
      {"zh-TW", T},
      {"zh-HK", T},
      {"zh-MO", T},
      {"zh-Hant", T},
      {"zh", T},  // no script or region: the game's own
      {"zh-CN", S},
      {"zh-SG", S},
      {"zh-Hans", S},
      {"ZH-hans-tw", S},  // the script decides before the region
      {"zh-Hant-CN", T},
      {"en", E},
      {"en-US", E},
      {"EN-gb", E},
      {"english", T},  // not a range of en
      {"zhx", T},
      {"fr-FR", T},
      {"*", T},
      {"de-DE,de;q=0.9,en;q=0.8", E},  // the best of what we have
      {"en;q=0.5, zh-CN", S},            // q=1 without a q
      {"zh-TW;q=0.8, en;q=0.8", T},      // a tie goes to the first
      {"en;q=0, zh-CN;q=0.1", S},        // q=0 is "not this"
      {"en;q=0", T},
      {"en ; q=0.700 , zh-CN ; q=0.699", E},
      {"zh-CN;level=1;q=0.3, en;q=0.2", S},
      {"zh-CN;q=1.5, en;q=0.1", E},  // a malformed q drops its member
      {"zh-CN;q=0.1234, en;q=0.1", E},
      {"zh-CN;q=abc, en;q=0.1", E},
      {"zh-CN;q=, en;q=0.1", E},
      {",,, ;;; ,", T},
      {"zh-CN" + std::string(kMostAcceptLanguageBytes, ' '), T},  // too long to read
      {std::string(kMostAcceptLanguageBytes - 6, ' ') + ",zh-CN", S},
  };
  for (const auto& c : cases) EXPECT_EQ(PreferredLanguage(c.header), c.expected) << '"' << c.header << '"';
}

TEST(ServerTextsTest, EveryTranslationKeepsItsOriginalsPlaceholders) {
  const QRegularExpression placeholder(QStringLiteral("%\\d"));
  const auto placeholders = [&](const char* text) {
    QStringList found;
    for (const auto& m : placeholder.globalMatch(QString::fromUtf8(text))) found << m.captured();
    found.sort();
    return found;
  };
  for (const PhraseTranslations& p : PhraseTable()) {
    EXPECT_EQ(placeholders(p.simplified), placeholders(p.traditional)) << p.traditional;
    EXPECT_EQ(placeholders(p.english), placeholders(p.traditional)) << p.traditional;
    EXPECT_EQ(Phrase(Language::Traditional, p.traditional), QString::fromUtf8(p.traditional));
  }
}

bool HasHan(const QString& text) {
  for (char32_t c : text.toUcs4())
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  return false;
}

// A refusal of each kind, whose English description must hold no Chinese
// (the game's own field values aside) and whose Simplified one must differ
// from the Traditional wherever the characters do.
TEST(ServerTextsTest, RefusalsAreTranslatedWhole) {
  const auto upload = [](const char* key, const QJsonValue& value) {
    QJsonObject o = QJsonDocument::fromJson(GameUploadBody(QStringLiteral("甲"))).object();
    if (value.isUndefined())
      o.remove(QLatin1String(key));
    else
      o.insert(QLatin1String(key), value);
    return QJsonDocument(o).toJson();
  };
  const QByteArray bodies[] = {
      QByteArray(kMaxUploadBytes + 1, ' '),
      "\xff",
      "[1]",
      upload("name", QJsonValue::Undefined),
      upload("name", 5),
      upload("name", " "),
      upload("memo", QString(51, u'x')),
      upload("memo", "a\tb"),
      upload("memo", QString(QChar(0x202E))),
      upload("difficulty", "extreme"),
      upload("level", "99"),
      upload("major", "1000"),
      upload("playCount", "-1"),
      upload("score", "10"),
      upload("score", -1),
      upload("score", 1e12),
      upload("score", QJsonValue::Undefined),
  };
  for (const QByteArray& body : bodies) {
    const auto english = ValidateUpload(body, Language::English);
    ASSERT_TRUE(std::holds_alternative<Refusal>(english)) << body.left(80).constData();
    const QString said = std::get<Refusal>(english).description;
    EXPECT_FALSE(HasHan(said)) << said.toStdString();
    const QString simplified = std::get<Refusal>(ValidateUpload(body, Language::Simplified)).description;
    const QString traditional = std::get<Refusal>(ValidateUpload(body, Language::Traditional)).description;
    EXPECT_NE(simplified, traditional) << traditional.toStdString();
  }
  ASSERT_TRUE(std::holds_alternative<ScoreEntry>(ValidateUpload(upload("memo", ""), Language::English)));
  // The refusals of a request's head, before its body is read.
  for (const auto& [headBytes, contentLength] : {std::pair<size_t, const char*>{kMostHeadBytes + 1, nullptr},
                                                 std::pair<size_t, const char*>{100, "99999"}}) {
    const std::optional<Reply> refused = RefusedHead(headBytes, contentLength, Language::English);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(HasHan(QString::fromUtf8(refused->body))) << refused->body.constData();
  }
  // The game's own words in a refusal stay as the game sends them.
  const auto gameType = ValidateUpload(upload("gameTypeText", "x"), Language::English);
  EXPECT_TRUE(std::get<Refusal>(gameType).description.contains(QStringLiteral("單人, 雙人合作, 雙人連線")));
}

// What the check of an upload's replay found, said in the request's language
// as whole as the validator's refusals.
TEST(ServerTextsTest, ReplayDisagreementsAreTranslatedWhole) {
  const Replay& game = AFullGame();
  const QByteArray file = QByteArray::fromStdString(EncodeReplay(game));
  ScoreEntry truth;
  truth.difficulty = game.header.difficulty;
  truth.gameType = QString::fromUtf8(*GameTypeWord(game.header.gameType));
  truth.level = game.header.level;
  truth.score = game.header.score;
  truth.replay = file;
  ASSERT_FALSE(ReplayDisagreement(truth, Language::English));
  Replay lying = game;
  lying.header.score += 10;
  const std::pair<const char*, std::function<void(ScoreEntry&)>> changes[] = {
      {"a higher score", [](ScoreEntry& e) { e.score += 10; }},
      {"another difficulty", [](ScoreEntry& e) { e.difficulty = Difficulty::Hard; }},
      {"another level", [](ScoreEntry& e) { e.level -= 1; }},
      {"a file cut short", [&](ScoreEntry& e) { e.replay = file.left(file.size() / 2); }},
      {"a score from a partner's message", [&](ScoreEntry& e) {
         const Replay forged = WithAPartnersScore(game, 400000);
         e.replay = QByteArray::fromStdString(EncodeReplay(forged));
         e.score = forged.header.score;
       }},
      {"a header that lies", [&](ScoreEntry& e) {
         e.replay = QByteArray::fromStdString(EncodeReplay(lying));
         e.score = lying.header.score;
       }},
  };
  for (const auto& [what, change] : changes) {
    ScoreEntry e = truth;
    change(e);
    const std::optional<QString> english = ReplayDisagreement(e, Language::English);
    ASSERT_TRUE(english) << what;
    EXPECT_FALSE(HasHan(*english)) << what << ": " << english->toStdString();
    EXPECT_NE(ReplayDisagreement(e, Language::Simplified).value_or("").toStdString(),
              ReplayDisagreement(e, Language::Traditional).value_or("").toStdString())
        << what;
  }
}

}  // namespace
}  // namespace parvek
