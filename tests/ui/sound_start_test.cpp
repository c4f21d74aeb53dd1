// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output started after the main window's first frame, offscreen,
// with a stand-in for the module: an effect asked for before the output is
// ready is dropped, the title's music starts once it is ready, a start that
// gives no output leaves a silent game that plays, and an output that comes
// in the middle of a game is part of the game's replay.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/late_sound.h"
#include "core/app/settings.h"
#include "core/game.h"
#include "core/replay/journal.h"
#include "core/replay/replay_folder.h"
#include "core/replay/verify.h"
#include "core/support/file_bytes.h"
#include "ui/form_main.h"
#include "ui/menu_bar_mirror.h"
#include "ui/sound_start.h"
#include "ui/test_pictures.h"
#include "ui/window_support.h"

namespace parvek {
namespace {

constexpr int kDeadlineMs = 30000;

class SoundStartTest : public ::testing::Test {
 protected:
  SoundStartTest() : window(TestPictures(), sound), g(window.roles()) {
    const std::string settings = dir.filePath("TesmoV3.0.tmp").toStdString();
    WriteSetting("TesmoV3.0", "Music", "1", settings);
    WriteSetting("TesmoV3.0", "Sound", "1", settings);
    g.settingsFile = {"TesmoV3.0", settings};
    LoadSettings(g);
    window.Load(g, {dir.path(), QString(), dir.path(), std::nullopt, std::nullopt, true, Language::Traditional});
  }
  QAction* Action(MenuId id) const { return window.menus()->Action(id); }

  QTemporaryDir dir;
  LateSound sound;
  Form_Main window;
  Game g;
  std::atomic<bool> opened{false};
};

TEST_F(SoundStartTest, AnEffectBeforeTheOutputIsReadyIsDroppedAndTheTitleMusicStartsOnceReady) {
  auto made = std::make_unique<RecordingSound>();
  RecordingSound& output = *made;
  output.status = MusicState::Playing;
  const SoundStart start(window, sound, [&] {
    opened = true;
    return LoadedSound{std::move(made), {}};
  });
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened) << "the output was made before the window painted";
  // Until the output is known the switches show the saved choices, greyed.
  EXPECT_TRUE(Action(MenuId::Music)->isChecked());
  EXPECT_FALSE(Action(MenuId::Music)->isEnabled());
  EXPECT_FALSE(Action(MenuId::Sound)->isEnabled());
  PlayEffect(g, Effect::FirstChoice);

  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return output.commands.size() >= 3; }, kDeadlineMs));
  EXPECT_TRUE(opened);
  // The music timer may have asked after the track since.
  EXPECT_EQ(std::vector<std::string>(output.commands.begin(), output.commands.begin() + 3),
            (std::vector<std::string>{"close", "open MThd", "play"}));
  EXPECT_TRUE(output.effects.empty()) << "an effect asked for before the output was ready was kept";
  EXPECT_TRUE(Action(MenuId::Music)->isEnabled());
  EXPECT_TRUE(Action(MenuId::Sound)->isEnabled());
  EXPECT_TRUE(Action(MenuId::Sound)->isChecked());
  PlayEffect(g, Effect::Match);
  EXPECT_EQ(output.effects, std::vector<Effect>{Effect::Match});
}

TEST_F(SoundStartTest, AStartWithoutOutputLeavesASilentGameThatPlays) {
  const SoundStart start(window, sound, [] { return LoadedSound{nullptr, "no sound module"}; });
  window.show();
  // The load's sound step finds no device: both switches go off, greyed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !g.settings.sound; }, kDeadlineMs));
  EXPECT_FALSE(g.settings.music);
  EXPECT_FALSE(Action(MenuId::Sound)->isEnabled());
  EXPECT_FALSE(Action(MenuId::Music)->isEnabled());
  EXPECT_FALSE(QFile::exists(dir.filePath("Q7N30.MID")));
  // The saved choices stay for a run with sound.
  EXPECT_EQ(ReadSetting("TesmoV3.0", "Sound", g.settingsFile.path), "1");

  ClearFirstPairOfAnEasyLevel(window, g);
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SoundStartTest, AWindowClosedBeforeTheOutputIsReadyStartsNoMusic) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto made = std::make_unique<RecordingSound>();
  RecordingSound& output = *made;
  bool handedOver = false;
  {
    const SoundStart start(window, sound, [&] {
      opened = true;
      released.wait();
      return LoadedSound{std::move(made), {}};
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.load(); }, kDeadlineMs));
    window.close();
    release.set_value();
    handedOver = QTest::qWaitFor([&] { return sound.HasSoundDevice(); }, kDeadlineMs);
  }
  EXPECT_TRUE(handedOver);
  EXPECT_TRUE(output.commands.empty());
}

// Whether the journal holds the sound output's arrival inside a wait of the
// game, and so after the game had begun.
bool SoundCameInTheGame(std::string_view journal) {
  JournalReader reader(journal);
  int waitsOpen = 0;
  while (const JournalEntry* entry = reader.Peek()) {
    if (entry->type == JournalEntry::Type::WaitBegins) ++waitsOpen;
    if (entry->type == JournalEntry::Type::WaitEnds) --waitsOpen;
    if (entry->type == JournalEntry::Type::Input && entry->input.kind == InputKind::SoundOutput && waitsOpen > 0)
      return true;
    reader.Take();
  }
  return false;
}

// F1 at once, before the output is ready: the output, with a device and
// music, comes while the first level is in play, and its start (a track drawn
// from the game's random numbers) is part of the game's replay.
TEST_F(SoundStartTest, AGameStartedBeforeTheOutputIsReadyLeavesAReplayThatVerifies) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  bool releasedYet = false;
  auto made = std::make_unique<RecordingSound>();
  made->status = MusicState::Playing;
  {
    const SoundStart start(window, sound, [&] {
      released.wait();
      return LoadedSound{std::move(made), {}};
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
      if (releasedYet || !g.session.levelRunning) return;
      releasedYet = true;
      release.set_value();
    });
    watch.start(5);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    PlayPairsThenGiveUp(window, g, 6);
    if (!releasedYet) release.set_value();
  }
  EXPECT_TRUE(g.audio.soundDevice);

  const std::optional<Replay> kept = TheOneReplayIn(dir.path());
  ASSERT_TRUE(kept.has_value());
  const Replay& replay = *kept;
  EXPECT_TRUE(SoundCameInTheGame(replay.journal)) << "the output came after the game";
  const Verification verification = VerifyReplay(replay);
  EXPECT_EQ(verification.verdict, Verdict::Agrees) << VerdictText(verification.verdict);
  EXPECT_EQ(verification.played, replay.header);
}

}  // namespace
}  // namespace parvek
