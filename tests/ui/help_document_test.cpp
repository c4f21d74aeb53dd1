// SPDX-License-Identifier: GPL-3.0-or-later
// Which document the help command opens, and the manual the build ships.
#include "ui/help_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "core/session/menu_model.h"

namespace parvek {
namespace {

enum class Place { kNowhere, kCurrent, kBesideProgram, kInstalled };

struct HelpCase {
  const char* name;
  bool documentFile;    // "Tesmo30.chm" in the current folder
  bool documentFolder;  // a folder of that name there instead
  bool manualBeside;
  bool manualInstalled;
  Place opened;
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
  if (c.manualBeside) Touch(program.filePath(kManualFileName));
  if (c.manualInstalled) Touch(installed.filePath(kManualFileName));
  const QString expected[] = {QString(), current.filePath("Tesmo30.chm"), program.filePath(kManualFileName),
                              installed.filePath(kManualFileName)};
  EXPECT_EQ(HelpDocumentPath(current.path(), program.path(), installed.path()),
            expected[static_cast<int>(c.opened)]);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HelpDocumentTest,
    ::testing::Values(HelpCase{"DocumentBeforeManual", true, false, true, true, Place::kCurrent},
                      HelpCase{"DocumentWithoutManual", true, false, false, false, Place::kCurrent},
                      HelpCase{"ManualBesideTheProgram", false, false, true, true, Place::kBesideProgram},
                      HelpCase{"InstalledManual", false, false, false, true, Place::kInstalled},
                      HelpCase{"FolderNamedLikeTheDocument", false, true, false, true, Place::kInstalled},
                      HelpCase{"Nothing", false, false, false, false, Place::kNowhere}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpDocumentPathTest, ARelativeFolderGivesAnAbsolutePath) {
  QTemporaryDir program;
  QFile(program.filePath(kManualFileName)).open(QIODevice::WriteOnly);
  const QString relative = QDir::current().relativeFilePath(program.path());
  EXPECT_EQ(HelpDocumentPath(program.path(), relative, QString()), program.filePath(kManualFileName));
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

TEST(OpenHelpDocumentTest, NoManualAtAllIsSaid) {
  QObject owner;
  QString told;
  EXPECT_EQ(OpenHelpDocument(QString(), &owner, [&told](const QString& text) { told = text; }), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 20000));
  EXPECT_TRUE(told.contains(kManualFileName));
}

// The manual the build puts beside the level packs.
class ShippedManualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = HelpDocumentPath("/nonexistent", PARVEK_PACK_DIR, QString());
    ASSERT_FALSE(path.isEmpty()) << "no manual beside the level packs in " << PARVEK_PACK_DIR;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringDecoder utf8(QStringDecoder::Utf8);
    page = utf8(file.readAll());
    ASSERT_FALSE(utf8.hasError()) << "the manual is not UTF-8";
  }
  QString page;
};

TEST_F(ShippedManualTest, IsAChinesePageForAnyScreenWithoutScripts) {
  EXPECT_TRUE(page.contains(R"(<html lang="zh-Hant">)"));
  EXPECT_TRUE(page.contains(R"(<meta charset="utf-8">)"));
  EXPECT_TRUE(page.contains(R"(<meta name="viewport" content="width=device-width, initial-scale=1">)"));
  EXPECT_FALSE(page.contains("<script", Qt::CaseInsensitive));
  EXPECT_FALSE(page.contains("javascript:", Qt::CaseInsensitive));
  EXPECT_FALSE(page.contains(QRegularExpression(R"(<[^>]*\son\w+\s*=)", QRegularExpression::CaseInsensitiveOption)));
}

// The game counts levels from 0 (Lv 0 on the strip, "請進入第 1 關" after the
// first): the manual counts them the same way and says so.
TEST_F(ShippedManualTest, CountsLevelsAsTheGameDoes) {
  EXPECT_TRUE(page.contains("關數從 0 算起"));
  EXPECT_TRUE(page.contains("Lv 0"));
  const QRegularExpression level("第 (\\d+) 關");
  QList<int> numbers;
  for (auto it = level.globalMatch(page); it.hasNext();) numbers << it.next().captured(1).toInt();
  ASSERT_FALSE(numbers.isEmpty());
  EXPECT_TRUE(numbers.contains(0));
  for (int n : numbers) EXPECT_LE(n, 10) << "第 " << n << " 關";
}

TEST_F(ShippedManualTest, NamesEveryMenuItemAndItsKey) {
  const MenuModel menus;
  for (std::size_t i = 0; i < static_cast<std::size_t>(MenuId::Count); ++i) {
    const auto id = static_cast<MenuId>(i);
    if (id == MenuId::HiddenTest || id == MenuId::HiddenTest2 || menus[id].caption == "-") continue;
    // The access key shows in brackets, as the menu bar shows it.
    const QString caption = QString::fromStdString(menus[id].caption).remove('&');
    EXPECT_TRUE(page.contains(caption)) << caption.toStdString();
    const std::string& key = menus[id].shortcut;
    if (!key.empty()) {
      EXPECT_TRUE(page.contains("<kbd>" + QString::fromStdString(key) + "</kbd>")) << key;
    }
  }
}

}  // namespace
}  // namespace parvek
