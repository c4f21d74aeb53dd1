// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language: each text whole in the space its widget
// has (Qt's own size hints against the widget's size), the menu bar in one
// line in the fixed-size window, each menu's access keys unique, and the
// pictures with words on the board in the language shown. With
// PARVEK_SHOTS_DIR set, the windows are also saved there as pictures, one per
// language, for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUdpSocket>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/replay/replay_folder.h"
#include "core/support/file_bytes.h"
#include "core/game.h"
#include "core/roles/null_roles.h"
#include "core/scores/score_file.h"
#include "core/session/commands.h"
#include "core/session/menu_commands.h"
#include "core/session/run_game.h"
#include "harness/test_world.h"
#include "ui/form_main.h"
#include "ui/i18n/tr.h"
#include "ui/menu_bar_mirror.h"
#include "ui/net/connection_dialog.h"
#include "ui/net/network_link.h"
#include "ui/online/leaderboard_server_dialog.h"
#include "ui/picture_box.h"
#include "ui/scores/leaderboard_dialog.h"
#include "ui/scores/name_entry_dialog.h"
#include "ui/scores/replay_list_dialog.h"
#include "ui/render/pictures.h"
#include "ui/render/screens.h"

namespace parvek {
namespace {

QString Shown(const QString& caption) {
  QString text = caption;
  return text.remove('&');
}

// The problems of one window: every text that does not fit, each named by
// its widget and its text.
QStringList TextsCut(QWidget& window) {
  QStringList cut;
  const auto note = [&](const QWidget* w, const QString& text, QSize needed) {
    cut << QString("%1 \"%2\": needs %3x%4, has %5x%6")
               .arg(w->objectName(), text)
               .arg(needed.width())
               .arg(needed.height())
               .arg(w->width())
               .arg(w->height());
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
    const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                           : label->sizeHint();
    // A one-line label may be a little shorter than its font's line: its
    // letters stay whole. Every line of a longer one must be there.
    const bool tooTall = label->text().contains('\n') || label->wordWrap() ? needed.height() > label->height() : false;
    if (needed.width() > label->width() || tooTall) note(label, label->text(), needed);
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || !button->isVisibleTo(&window)) continue;
    QSize needed = button->sizeHint();
    if (qobject_cast<QPushButton*>(button)) {
      // A push button's hint has a floor of its own; the text and the
      // button's margins are what must fit.
      const QStyle* style = button->style();
      needed.setWidth(button->fontMetrics().horizontalAdvance(Shown(button->text())) +
                      style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    }
    if (needed.width() > button->width()) note(button, button->text(), needed);
  }
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    if (group->title().isEmpty() || !group->isVisibleTo(&window)) continue;
    const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
    if (needed > group->width()) note(group, group->title(), {needed, group->height()});
  }
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!list->isVisibleTo(&window)) continue;
    if (list->sizeHint().width() > list->width()) note(list, list->currentText(), list->sizeHint());
  }
  // A list's headings and cells, each within its column beside the margins
  // (a row that spans the list, within the list).
  for (QTreeWidget* list : window.findChildren<QTreeWidget*>()) {
    if (!list->isVisibleTo(&window)) continue;
    const QFontMetrics metrics = list->fontMetrics();
    for (int c = 0; c < list->columnCount(); ++c) {
      const QString heading = list->headerItem()->text(c);
      const int needed = list->header()->fontMetrics().horizontalAdvance(heading) + 8;
      if (needed > list->header()->sectionSize(c)) note(list, heading, {needed, 0});
    }
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = list->topLevelItem(row);
      for (int c = 0; c < (item->isFirstColumnSpanned() ? 1 : list->columnCount()); ++c) {
        const int room = item->isFirstColumnSpanned() ? list->viewport()->width() : list->columnWidth(c);
        const int needed = metrics.horizontalAdvance(item->text(c)) + 8;
        if (needed > room) note(list, item->text(c), {needed, 0});
      }
    }
  }
  return cut;
}

// The access keys of a menu's visible items that more than one item uses.
QStringList SharedAccessKeys(const QList<QAction*>& items) {
  std::map<QChar, QStringList> users;
  for (const QAction* action : items) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const qsizetype mark = action->text().indexOf('&');
    if (mark >= 0 && mark + 1 < action->text().size()) users[action->text()[mark + 1].toUpper()] << action->text();
  }
  QStringList shared;
  for (const auto& [key, texts] : users)
    if (texts.size() > 1) shared << QString(key) + ": " + texts.join(", ");
  return shared;
}

// The game's own texts give 遊戲文字說明 and 遊戲圖片說明 the same key, P,
// and they stay exactly as they are written; the other languages tell them
// apart.
bool IsTheSourcesOwnPair(Language language, const QStringList& shared) {
  return language == Language::Traditional && shared == QStringList{"P: 遊戲文字說明(&P), 遊戲圖片說明(&P)"};
}

void SaveShot(QWidget& window, Language language, const char* name) {
  const char* folder = std::getenv("PARVEK_SHOTS_DIR");
  if (!folder) return;
  QApplication::processEvents();
  const QString file = QString("%1/%2-%3.png").arg(folder, name, LanguageTag(language));
  EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
}

quint16 FreeUdpPort() {
  QUdpSocket probe;
  probe.bind(QHostAddress::LocalHost, 0);
  return probe.localPort();
}

class LanguageFitTest : public ::testing::TestWithParam<Language> {
 protected:
  // The real pictures: the screenshots show the game as it is.
  LanguageFitTest() : window(LoadPictures(1), sound), g(window.roles()) {
    g.settingsFile = {"TesmoV3.0", dir.filePath("TesmoV3.0.tmp").toStdString()};
    g.scoreFile.path = dir.filePath("TesmoV3.0.hst").toStdString();
    LoadSettings(g);
    OpenScoreFile(g);
    window.Load(g, {dir.path(), QString(), dir.path(), std::nullopt, std::nullopt, false, GetParam()});
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    online.transfer = &transfer;
  }
  ~LanguageFitTest() override { window.close(); }

  QTemporaryDir dir;
  NullSound sound;
  Form_Main window;
  Game g;
  QNetworkAccessManager transfer;
  OnlineAccess online;
};

TEST_P(LanguageFitTest, TheMenuBarFitsInOneLineAndEachMenuHasUniqueKeys) {
  const Language language = GetParam();
  QMenuBar* bar = window.menuBar();
  ASSERT_EQ(window.width(), 768);
  std::set<int> rows;
  for (QAction* top : bar->actions()) {
    const QRect place = bar->actionGeometry(top);
    EXPECT_FALSE(place.isEmpty()) << Shown(top->text()).toStdString() << " has no room in the bar";
    EXPECT_LE(place.right(), bar->width()) << Shown(top->text()).toStdString();
    rows.insert(place.top());
  }
  EXPECT_EQ(rows.size(), 1u) << "the menu bar takes more than one line";
  EXPECT_EQ(bar->sizeHint().height(), bar->height());
  EXPECT_TRUE(SharedAccessKeys(bar->actions()).isEmpty()) << SharedAccessKeys(bar->actions()).join("; ").toStdString();
  for (QMenu* menu : bar->findChildren<QMenu*>()) {
    const QStringList shared = SharedAccessKeys(menu->actions());
    if (IsTheSourcesOwnPair(language, shared)) continue;
    EXPECT_TRUE(shared.isEmpty()) << Shown(menu->title()).toStdString() << ": " << shared.join("; ").toStdString();
  }
  // The language's own item is checked, and the items name each language in
  // its own words whatever the language shown.
  EXPECT_TRUE(window.menus()->Action(LanguageItem(language))->isChecked());
  EXPECT_EQ(window.menus()->Action(MenuId::LanguageSimplified)->text(), "简体中文(&C)");
}

TEST_P(LanguageFitTest, EveryTextOfEveryWindowIsWhole) {
  const Language language = GetParam();
  SaveShot(window, language, "title");
  // A level in play, with its status strip.
  SetDifficulty(g, Difficulty::Easy);
  SetupLevel(g);
  window.SetBoardEnabled(true);
  window.DrawMjCard();
  window.DrawBar();
  window.ShowMessage(g.texts.Tr("已無牌可消除，扣一條生命，重新洗牌。"));
  SaveShot(window, language, "level");
  EXPECT_TRUE(TextsCut(window).isEmpty()) << TextsCut(window).join("\n").toStdString();

  for (const bool host : {true, false}) {
    g.session.isHost = host;
    Form_Connection connection(
        g, window.link(), [this](const Input& input) { return DeliverInput(g, input); }, &window, FreeUdpPort());
    connection.show();
    SaveShot(connection, language, host ? "connection-host" : "connection-guest");
    EXPECT_TRUE(TextsCut(connection).isEmpty()) << TextsCut(connection).join("\n").toStdString();
  }
  NameEntryDialog nameEntry(g, online, &window);
  nameEntry.show();
  SaveShot(nameEntry, language, "name-entry");
  EXPECT_TRUE(TextsCut(nameEntry).isEmpty()) << TextsCut(nameEntry).join("\n").toStdString();

  g.scoreTables[0][0] = {"王小明", 12345, "male", "18", "", "", 0, 0, 10, "單人"};
  g.scoreTables[0][1] = {"Ann", 37.5f, "female", "26", "", "", 0, 0, 3, "雙人連線"};
  LeaderboardDialog scores(g, online, &window);
  scores.show();
  SaveShot(scores, language, "scores");
  EXPECT_TRUE(TextsCut(scores).isEmpty()) << TextsCut(scores).join("\n").toStdString();

  // The kept replays: a game of each type, and a file that does not read.
  const QTemporaryDir replays;
  for (const GameType type : {GameType::Single, GameType::TwoPlayersLocal, GameType::NetworkCoop}) {
    Replay kept;
    kept.header.programVersion = "3.0";
    kept.header.difficulty = Difficulty::Normal;
    kept.header.gameType = type;
    kept.header.score = 442038;
    kept.header.level = 11;
    kept.header.date = 1'780'000'000 + static_cast<int64_t>(type);
    kept.journal = "entries";
    std::string path;
    ASSERT_FALSE(KeepReplay(replays.path().toStdString(), kept, path));
  }
  ASSERT_FALSE(ReplaceFileBytes(replays.path().toStdString() + "/29991231-235959-00.pvrp", "PVRP broken"));
  ReplayListDialog replayList(replays.path().toStdString(), &window);
  replayList.show();
  SaveShot(replayList, language, "replays");
  ASSERT_EQ(replayList.findChild<QTreeWidget*>()->topLevelItemCount(), 4);
  EXPECT_TRUE(TextsCut(replayList).isEmpty()) << TextsCut(replayList).join("\n").toStdString();

  LeaderboardServerDialog server("http://192.0.2.7:8080", std::string("http://192.0.2.8:8080"), transfer, &window);
  server.show();
  SaveShot(server, language, "leaderboard-server");
  EXPECT_TRUE(TextsCut(server).isEmpty()) << TextsCut(server).join("\n").toStdString();
}

TEST_P(LanguageFitTest, TheLanguageMenuSwitchesEveryTextAtOnce) {
  const Language language = GetParam();
  const Language other = language == Language::English ? Language::Simplified : Language::English;
  QAction* game = window.menus()->Action(MenuId::Game);
  const QString before = game->text();
  const QImage titleBefore = window.boardSurface()->image().copy();
  window.menus()->Action(LanguageItem(other))->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return game->text() != before; }, 30000));
  // The title screen's banner is drawn again in the new language.
  EXPECT_NE(window.boardSurface()->image(), titleBefore);
  EXPECT_EQ(game->text(), other == Language::English ? "&Game" : "游戏(&G)");
  EXPECT_EQ(g.settings.language, other);
  EXPECT_EQ(ReadSetting(g.settingsFile.section, kLanguageKey, g.settingsFile.path), LanguageTag(other));
  // The core speaks the new language too, and a dialog opened now does.
  EXPECT_EQ(g.texts.Tr("殘局"), other == Language::English ? "Game over" : "残局");
  NameEntryDialog nameEntry(g, online, &window);
  EXPECT_EQ(nameEntry.findChild<QPushButton*>("cmdExit")->text(), other == Language::English ? "&No, thanks" : "不记录(&N)");
  // And back.
  window.menus()->Action(LanguageItem(language))->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return game->text() == before; }, 30000));
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The title and pause screens as the window should paint them, from the
// generated files.
QImage TitleScreen(QSize size, Language language) {
  QImage show = Surface(size, 1);
  PaintTitleScreen(show, ReadPicture(art::Picture::kTitle, 1, language),
                   ReadPicture(art::Picture::kInterface, 1, language));
  return Rgb(show);
}

QImage PauseScreen(QSize size, Language language) {
  QImage show = Surface(size, 1);
  PaintPauseScreen(show, ReadPicture(art::Picture::kPause, 1, language));
  return Rgb(show);
}

TEST_P(LanguageFitTest, TheTitleAndPausePicturesFollowTheLanguage) {
  const Language language = GetParam();
  const Language other = language == Language::English ? Language::Simplified : Language::English;
  const QSize board = window.boardSurface()->image().size();
  const auto shown = [&] { return Rgb(window.boardSurface()->image()); };
  // Switches with the menu and waits for the board to show `expected`.
  const auto switchAndShow = [&](Language to, const QImage& expected) {
    window.menus()->Action(LanguageItem(to))->trigger();
    return QTest::qWaitFor([&] { return shown() == expected; }, 30000);
  };
  EXPECT_EQ(shown(), TitleScreen(board, language));
  ASSERT_NE(TitleScreen(board, language), TitleScreen(board, other));
  EXPECT_TRUE(switchAndShow(other, TitleScreen(board, other)));

  // A paused level, switched back.
  SetDifficulty(g, Difficulty::Easy);
  SetupLevel(g);
  g.gameRunning = true;  // as inside RunGame
  window.DrawMjCard();
  PauseCommand(g);
  ASSERT_TRUE(g.session.paused);
  EXPECT_EQ(shown(), PauseScreen(board, other));
  EXPECT_TRUE(switchAndShow(language, PauseScreen(board, language)));
}

// The variables of the locale as the test found them, put back when it ends.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kNames) saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) value ? qputenv(name.c_str(), *value) : qunsetenv(name.c_str());
  }
  void Set(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) qunsetenv(name);
    for (const auto& [name, value] : values) qputenv(name.c_str(), QByteArray::fromStdString(value));
  }

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<QByteArray>> saved_;
};

// The window opens in the desktop's language (LANG=en_US.UTF-8 in English,
// LANG=C in Traditional Chinese) unless the menu's choice is in the settings
// file, and --language overrides both.
TEST(StartLanguageTest, TheWindowOpensInTheLanguageItIsGiven) {
  const struct {
    std::map<std::string, std::string> locale;
    const char* saved;  // the settings file's value, if any
    std::optional<Language> commandLine;
    const char* gameMenu;
  } cases[] = {
      {{{"LANG", "en_US.UTF-8"}}, nullptr, std::nullopt, "&Game"},
      {{{"LANG", "C"}}, nullptr, std::nullopt, "遊戲(&G)"},
      {{}, nullptr, std::nullopt, "遊戲(&G)"},
      {{{"LANG", "zh_CN.UTF-8"}}, nullptr, std::nullopt, "游戏(&G)"},
      {{{"LANG", "zh_HK.UTF-8"}}, nullptr, std::nullopt, "遊戲(&G)"},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "zh_TW.UTF-8"}}, nullptr, std::nullopt, "&Game"},
      {{{"LANGUAGE", "zh_SG"}, {"LANG", "en_US.UTF-8"}}, nullptr, std::nullopt, "游戏(&G)"},
      {{{"LANG", "en_US.UTF-8"}}, "zh-TW", std::nullopt, "遊戲(&G)"},
      {{{"LANG", "C"}}, "en", std::nullopt, "&Game"},
      {{{"LANG", "C"}}, "something else", std::nullopt, "遊戲(&G)"},
      {{{"LANG", "C"}}, "en", Language::Simplified, "游戏(&G)"},
  };
  LocaleVariables locale;
  for (const auto& c : cases) {
    locale.Set(c.locale);
    QTemporaryDir dir;
    NullSound sound;
    Form_Main window(LoadPictures(1), sound);
    Game g(window.roles());
    g.settingsFile = {"TesmoV3.0", dir.filePath("TesmoV3.0.tmp").toStdString()};
    if (c.saved) {
      ASSERT_FALSE(WriteSetting(g.settingsFile.section, kLanguageKey, c.saved, g.settingsFile.path));
    }
    LoadSettings(g);
    window.Load(g, {dir.path(), QString(), dir.path(), std::nullopt, std::nullopt, false, c.commandLine});
    EXPECT_EQ(window.menus()->Action(MenuId::Game)->text(), QString(c.gameMenu))
        << (c.locale.empty() ? "no locale" : c.locale.begin()->first + "=" + c.locale.begin()->second) << " saved "
        << (c.saved ? c.saved : "nothing");
    window.close();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest,
                         ::testing::Values(Language::Traditional, Language::Simplified, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           std::string name = LanguageTag(info.param);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace parvek
