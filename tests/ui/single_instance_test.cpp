// SPDX-License-Identifier: GPL-3.0-or-later
// One instance per data folder: a second start asks the first to raise its
// window, and hears whether it did.
#include "ui/single_instance.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/i18n/translation.h"

namespace parvek {
namespace {

TEST(SingleInstanceTest, ASecondStartAsksTheFirstToRaiseItsWindow) {
  QTemporaryDir folder;
  SingleInstance first(folder.path(), "TesmoV3.0");
  ASSERT_FALSE(first.anotherRuns());
  int raised = 0;
  first.OnRaiseAsked([&raised] { ++raised; });

  const SingleInstance second(folder.path(), "TesmoV3.0");
  ASSERT_TRUE(second.anotherRuns());
  EXPECT_TRUE(second.AskFirstToRaise(20000));
  EXPECT_EQ(raised, 1);
  // Another executable name is another program.
  EXPECT_FALSE(SingleInstance(folder.path(), "OtherV3.0").anotherRuns());
}

TEST(SingleInstanceTest, AFirstThatDoesNotAnswerIsNoticed) {
  QTemporaryDir folder;
  // Holds the folder as a first instance that hangs would: no one listens.
  QLockFile held(folder.filePath("TesmoV3.0.lock"));
  ASSERT_TRUE(held.tryLock(0));
  const SingleInstance second(folder.path(), "TesmoV3.0");
  ASSERT_TRUE(second.anotherRuns());
  EXPECT_FALSE(second.AskFirstToRaise(300));
}

// The box comes before the window, in the language the start has installed
// (the command line's, the settings file's or the desktop's).
TEST(SingleInstanceTest, TheAlreadyRunningTextIsInTheLanguageShown) {
  const struct {
    Language language;
    const char* words;
  } cases[] = {{Language::English, "Parvek is already running but does not answer."},
               {Language::Simplified, "Parvek 已经在运行中，但没有回应。"},
               {Language::Traditional, "Parvek 已經在執行中，但沒有回應。"}};
  Translation translation;
  for (const auto& c : cases) {
    ASSERT_TRUE(translation.Apply(c.language));
    EXPECT_TRUE(AlreadyRunningText().startsWith(QString::fromUtf8(c.words))) << AlreadyRunningText().toStdString();
    // The way to a second game names the option, whatever the language.
    EXPECT_TRUE(AlreadyRunningText().contains("--data-dir")) << LanguageTag(c.language);
  }
}

TEST(SingleInstanceTest, AFolderTooDeepForASocketStillGetsOne) {
  QTemporaryDir top;
  const QString deep = top.filePath(QString(120, 'd'));
  ASSERT_TRUE(QDir().mkpath(deep));
  SingleInstance first(deep, "TesmoV3.0");
  int raised = 0;
  first.OnRaiseAsked([&raised] { ++raised; });
  EXPECT_TRUE(SingleInstance(deep, "TesmoV3.0").AskFirstToRaise(20000));
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace parvek
