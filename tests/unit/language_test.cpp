// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the player reads: the desktop's locale, the menu's choice
// kept in the settings file, and the core's texts through the installed
// lookup.
#include "core/app/language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/app/settings.h"
#include "core/session/menu_commands.h"
#include "core/support/texts.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

TEST(LanguageTest, TheDesktopsLocaleChoosesTheLanguage) {
  const struct {
    std::map<std::string, std::string> environment;
    Language expected;
  } cases[] = {
      {{}, Language::Traditional},
      {{{"LANG", "C"}}, Language::Traditional},
      {{{"LANG", "POSIX"}}, Language::Traditional},
      {{{"LANG", "C.UTF-8"}}, Language::Traditional},
      {{{"LANG", "zh_TW.UTF-8"}}, Language::Traditional},
      {{{"LANG", "zh_HK.Big5-HKSCS"}}, Language::Traditional},
      {{{"LANG", "zh_MO"}}, Language::Traditional},
      {{{"LANG", "zh_CN.UTF-8"}}, Language::Simplified},
      {{{"LANG", "zh_SG.GB2312"}}, Language::Simplified},
      {{{"LANG", "en_US.UTF-8"}}, Language::English},
      {{{"LANG", "de_DE@euro"}}, Language::English},
      // The first one set and not empty wins, in the order LANGUAGE, LC_ALL,
      // LC_MESSAGES, LANG.
      {{{"LANGUAGE", "zh_CN:en"}, {"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_TW.UTF-8"}}, Language::Simplified},
      {{{"LANGUAGE", ""}, {"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_TW.UTF-8"}}, Language::English},
      {{{"LC_MESSAGES", "zh_SG.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::Simplified},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "zh_TW.UTF-8"}}, Language::English},
  };
  for (const auto& c : cases) {
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(DesktopLanguage(lookup), c.expected) << shown;
  }
}

TEST(LanguageTest, ATagNamesOneLanguageExactly) {
  for (Language language : kLanguages) EXPECT_EQ(LanguageFromTag(LanguageTag(language)), language);
  for (const char* other : {"", "zh_TW", "ZH-TW", "en-US", "fr"}) EXPECT_EQ(LanguageFromTag(other), std::nullopt) << other;
}

TEST(FillTextTest, NumberedPlacesTakeTheirArguments) {
  EXPECT_EQ(FillText("第 %1 關，%2 分", {"3", "120"}), "第 3 關，120 分");
  // A translation may put the arguments in another order.
  EXPECT_EQ(FillText("%2 points on level %1", {"3", "120"}), "120 points on level 3");
  // A percent sign that names no argument stays.
  EXPECT_EQ(FillText("100% %3 %", {"a"}), "100% %3 %");
  // An argument's own %1 is not filled again.
  EXPECT_EQ(FillText("%1%2", {"%2", "x"}), "%2x");
}

class LanguageMenuTest : public GameFixture {};

TEST_F(LanguageMenuTest, AChoiceIsKeptInAKeyOfOurOwnAndReadBack) {
  LoadSettings(g);
  EXPECT_EQ(g.settings.language, std::nullopt);  // an older file lacks the key: follow the desktop
  EXPECT_EQ(RunMenuCommand(g, MenuId::LanguageEnglish), WindowCommand::Language);
  EXPECT_EQ(ReadSetting(g.settingsFile.section, kLanguageKey, g.settingsFile.path), "en");
  g.settings.language.reset();
  LoadSettings(g);
  EXPECT_EQ(g.settings.language, Language::English);
  // An unknown value follows the desktop again.
  ASSERT_FALSE(WriteSetting(g.settingsFile.section, kLanguageKey, "klingon", g.settingsFile.path));
  LoadSettings(g);
  EXPECT_EQ(g.settings.language, std::nullopt);
}

TEST_F(LanguageMenuTest, OnlyTheShownLanguageIsChecked) {
  for (Language language : kLanguages) {
    ShowLanguage(g, language);
    for (Language other : kLanguages) EXPECT_EQ(g.menus[LanguageItem(other)].checked, other == language);
    EXPECT_EQ(LanguageOfItem(LanguageItem(language)), language);
  }
}

TEST_F(LanguageMenuTest, TheCoresTextsGoThroughTheInstalledLookup) {
  g.texts.Install([](const char* source) { return std::string("[") + source + "]"; });
  EXPECT_EQ(g.texts.Tr("殘局"), "[殘局]");
  // The pattern is translated before its numbers go in.
  EXPECT_EQ(g.texts.Tr("累計總得分為 %1 分。", {"12"}), "[累計總得分為 12 分。]");
  g.texts.Install(nullptr);
  EXPECT_EQ(g.texts.Tr("殘局"), "殘局");
}

}  // namespace
}  // namespace parvek
