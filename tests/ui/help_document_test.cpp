// SPDX-License-Identifier: GPL-3.0-or-later
// Which document the help command opens, and the manuals the build ships.
#include "ui/help_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/session/menu_model.h"
#include "ui/i18n/tr.h"
#include "ui/i18n/translation.h"

namespace parvek {
namespace {

enum class Place { kNowhere, kCurrent, kBesideProgram, kInstalled };

constexpr Language T = Language::Traditional, S = Language::Simplified, E = Language::English;

struct HelpCase {
  const char* name;
  Language language;    // the window's
  bool documentFile;    // "Tesmo30.chm" in the current folder
  bool documentFolder;  // a folder of that name there instead
  std::vector<Language> beside;     // manuals beside the program
  std::vector<Language> installed;  // manuals in the installed data folder
  Place opened;
  Language manual;  // the manual opened, when it is one
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HelpDocumentTest : public ::testing::TestWithParam<HelpCase> {
 protected:
  static void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir current, program, installed;
};

TEST_P(HelpDocumentTest, OpensTheFirstDocumentThatIsThere) {
  const HelpCase& c = GetParam();
  if (c.documentFile) Touch(current.filePath("Tesmo30.chm"));
  if (c.documentFolder) {
    ASSERT_TRUE(QDir(current.path()).mkdir("Tesmo30.chm"));
  }
  for (Language manual : c.beside) Touch(program.filePath(ManualFileName(manual)));
  for (Language manual : c.installed) Touch(installed.filePath(ManualFileName(manual)));
  const QString expected[] = {QString(), current.filePath("Tesmo30.chm"), program.filePath(ManualFileName(c.manual)),
                              installed.filePath(ManualFileName(c.manual))};
  EXPECT_EQ(HelpDocumentPath(current.path(), program.path(), installed.path(), c.language),
            expected[static_cast<int>(c.opened)]);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HelpDocumentTest,
    ::testing::Values(HelpCase{"DocumentBeforeManual", T, true, false, {T, S, E}, {T}, Place::kCurrent, T},
                      HelpCase{"DocumentWithoutManual", T, true, false, {}, {}, Place::kCurrent, T},
                      HelpCase{"ManualBesideTheProgram", T, false, false, {T, S, E}, {T}, Place::kBesideProgram, T},
                      HelpCase{"InstalledManual", T, false, false, {}, {T, S, E}, Place::kInstalled, T},
                      HelpCase{"FolderNamedLikeTheDocument", T, false, true, {}, {T}, Place::kInstalled, T},
                      HelpCase{"Nothing", T, false, false, {}, {}, Place::kNowhere, T},
                      // The document is in Traditional Chinese: the language's own manual comes first.
                      HelpCase{"EnglishBeforeTheDocument", E, true, false, {T, S, E}, {}, Place::kBesideProgram, E},
                      HelpCase{"SimplifiedBeforeTheDocument", S, true, false, {T, S, E}, {}, Place::kBesideProgram, S},
                      HelpCase{"InstalledSimplifiedBeforeTraditionalBeside", S, false, false, {T}, {S},
                               Place::kInstalled, S},
                      HelpCase{"NoEnglishManualGivesTheDocument", E, true, false, {T, S}, {}, Place::kCurrent, T},
                      HelpCase{"NoSimplifiedManualGivesTraditional", S, false, false, {E}, {T, E},
                               Place::kInstalled, T},
                      HelpCase{"NoManualInAnyLanguage", E, false, false, {}, {}, Place::kNowhere, T}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpDocumentPathTest, ARelativeFolderGivesAnAbsolutePath) {
  QTemporaryDir program;
  QFile(program.filePath(kManualFileName)).open(QIODevice::WriteOnly);
  const QString relative = QDir::current().relativeFilePath(program.path());
  EXPECT_EQ(HelpDocumentPath(program.path(), relative, QString(), Language::English),
            program.filePath(kManualFileName));
}

// The desktop's opener as a script that ends with `status`; "" for none.
struct OpenerCase {
  const char* name;
  const char* status;  // "" for an opener that cannot start
  bool told;
};

void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.name; }

class OpenHelpTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(OpenHelpTest, ThePlayerIsToldTheManualsPathWhenTheDesktopCannotOpenIt) {
  const OpenerCase& c = GetParam();
  QTemporaryDir dir;
  const QString manual = dir.filePath(kManualFileName);
  QFile(manual).open(QIODevice::WriteOnly);
  QString opener = dir.filePath("no-such-opener");
  if (*c.status) {
    opener = dir.filePath("opener");
    QFile script(opener);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\n[ -f \"$1\" ] && exit ") + c.status + "\nexit 9\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  }
  QObject owner;
  QStringList told;
  const QPointer<QProcess> process =
      OpenHelpDocument(manual, &owner, [&told](const QString& text) { told.push_back(text); }, opener);
  ASSERT_TRUE(QTest::qWaitFor([&] { return process.isNull(); }, 20000));
  ASSERT_EQ(told.size(), c.told ? 1 : 0);
  if (c.told) {
    EXPECT_TRUE(told[0].contains(manual)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("瀏覽器"));
  }
}

INSTANTIATE_TEST_SUITE_P(Openers, OpenHelpTest,
                         ::testing::Values(OpenerCase{"Opened", "0", false},
                                           OpenerCase{"NoOpener", "", true},
                                           // xdg-open: no viewer found (3), or it failed to start (4)
                                           OpenerCase{"NoViewer", "3", true}, OpenerCase{"ViewerRefused", "4", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An opener still running when its owner goes is killed with it: that is no
// failure to tell, and a box then would hold up the window's end.
TEST(OpenHelpDocumentTest, AnOpenerKilledWithItsOwnerTellsNothing) {
  QTemporaryDir dir;
  const QString manual = dir.filePath(kManualFileName);
  QFile(manual).open(QIODevice::WriteOnly);
  const QString opener = dir.filePath("opener");
  QFile script(opener);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nexec sleep 600\n");
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  auto owner = std::make_unique<QObject>();
  QStringList told;
  const QPointer<QProcess> process =
      OpenHelpDocument(manual, owner.get(), [&told](const QString& text) { told.push_back(text); }, opener);
  ASSERT_TRUE(QTest::qWaitFor([&] { return process && process->state() == QProcess::Running; }, 20000));
  owner.reset();
  EXPECT_TRUE(process.isNull());
  EXPECT_TRUE(told.isEmpty()) << told.join("; ").toStdString();
}

TEST(OpenHelpDocumentTest, NoManualAtAllIsSaid) {
  QObject owner;
  QString told;
  EXPECT_EQ(OpenHelpDocument(QString(), &owner, [&told](const QString& text) { told = text; }), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 20000));
  EXPECT_TRUE(told.contains(kManualFileName));
}

// The manuals the build puts beside the level packs, one a language, each in
// its language's words for what the window shows.
struct ShippedCase {
  const char* name;
  Language language;
  const char* htmlLanguage;
  const char* countedFromZero;  // the sentence saying levels count from 0
  const char* level;            // a level's number in the text
};

void PrintTo(const ShippedCase& c, std::ostream* os) { *os << c.name; }

class ShippedManualTest : public ::testing::TestWithParam<ShippedCase> {
 protected:
  void SetUp() override {
    // Only the language's own manual beside the packs: no fall-back.
    const QString path = QDir(PARVEK_PACK_DIR).filePath(ManualFileName(GetParam().language));
    ASSERT_EQ(HelpDocumentPath("/nonexistent", PARVEK_PACK_DIR, QString(), GetParam().language), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no manual " << path.toStdString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    page = utf8(file.readAll());
    ASSERT_FALSE(utf8.hasError()) << "the manual is not UTF-8";
    ASSERT_TRUE(translation.Apply(GetParam().language));
  }
  QString page;
  Translation translation;
};

TEST_P(ShippedManualTest, IsAPageInItsLanguageForAnyScreenWithoutScripts) {
  EXPECT_TRUE(page.contains(QString(R"(<html lang="%1">)").arg(GetParam().htmlLanguage)));
  EXPECT_TRUE(page.contains(R"(<meta charset="utf-8">)"));
  // The style sheet the manuals share lies beside them.
  EXPECT_TRUE(page.contains(R"(<link rel="stylesheet" href="parvek-manual.css">)"));
  EXPECT_TRUE(QFileInfo(QDir(PARVEK_PACK_DIR).filePath("parvek-manual.css")).isFile());
  EXPECT_TRUE(page.contains(R"(<meta name="viewport" content="width=device-width, initial-scale=1">)"));
  EXPECT_FALSE(page.contains("<script", Qt::CaseInsensitive));
  EXPECT_FALSE(page.contains("javascript:", Qt::CaseInsensitive));
  EXPECT_FALSE(page.contains(QRegularExpression(R"(<[^>]*\son\w+\s*=)", QRegularExpression::CaseInsensitiveOption)));
}

// The game counts levels from 0 (Lv 0 on the strip, "請進入第 1 關" after the
// first): the manual counts them the same way and says so.
TEST_P(ShippedManualTest, CountsLevelsAsTheGameDoes) {
  EXPECT_TRUE(page.contains(GetParam().countedFromZero));
  EXPECT_TRUE(page.contains("Lv 0"));
  const QRegularExpression level(GetParam().level);
  QList<int> numbers;
  for (auto it = level.globalMatch(page); it.hasNext();) numbers << it.next().captured(1).toInt();
  ASSERT_FALSE(numbers.isEmpty());
  EXPECT_TRUE(numbers.contains(0));
  for (int n : numbers) EXPECT_LE(n, 10) << "level " << n;
}

TEST_P(ShippedManualTest, NamesEveryMenuItemAndItsKeyAsTheMenuShowsThem) {
  const MenuModel menus;
  for (std::size_t i = 0; i < static_cast<std::size_t>(MenuId::Count); ++i) {
    const auto id = static_cast<MenuId>(i);
    if (id == MenuId::HiddenTest || id == MenuId::HiddenTest2 || menus[id].caption == "-") continue;
    // The access key shows in brackets, as the menu bar shows it.
    const QString caption = Tr(menus[id].caption.c_str()).remove('&');
    EXPECT_TRUE(page.contains(caption)) << caption.toStdString();
    const std::string& key = menus[id].shortcut;
    if (!key.empty()) {
      EXPECT_TRUE(page.contains("<kbd>" + QString::fromStdString(key) + "</kbd>")) << key;
    }
  }
}

// What the manual tells the player to press and tick in the connection
// dialog reads as the dialog shows it.
TEST_P(ShippedManualTest, NamesTheConnectionDialogsTextsAsTheDialogShowsThem) {
  for (const char* source : {"連線", "經由中繼站連線", "複製代碼", "房間代碼：", "區域網路上的主機："}) {
    QString text = Tr(source);
    text.remove(QRegularExpression("[:：]$"));
    EXPECT_TRUE(page.contains(text)) << text.toStdString();
  }
}

// Every manual has the same sections, under the same anchors.
TEST_P(ShippedManualTest, HasEverySectionOfTheTraditionalManual) {
  QFile traditional(QDir(PARVEK_PACK_DIR).filePath(kManualFileName));
  ASSERT_TRUE(traditional.open(QIODevice::ReadOnly));
  const QRegularExpression anchor(R"re(<h2 id="([^"]+)">)re");
  QStringList expected, found;
  for (auto it = anchor.globalMatch(QString::fromUtf8(traditional.readAll())); it.hasNext();)
    expected << it.next().captured(1);
  for (auto it = anchor.globalMatch(page); it.hasNext();) found << it.next().captured(1);
  EXPECT_GE(expected.size(), 9);
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedManualTest,
    ::testing::Values(ShippedCase{"Traditional", Language::Traditional, "zh-Hant", "關數從 0 算起", "第 (\\d+) 關"},
                      ShippedCase{"Simplified", Language::Simplified, "zh-Hans", "关数从 0 算起", "第 (\\d+) 关"},
                      ShippedCase{"English", Language::English, "en", "Levels are counted from 0",
                                  "[Ll]evel (\\d+)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parvek
