// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worlds for recording a game and playing it back. The recording world's
// clock steps like a real one (each wait lasts a few milliseconds more than
// asked), a scripted player hands the core real inputs through the
// recorder, and both worlds keep every board as it is drawn.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/replay/playback.h"
#include "core/replay/recorder.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {

class ReplayWorld : public TestWorld {
 public:
  void WaitYielding(int16_t ms) override;
  void YieldOnce() override;
  void DrawMjCard() override;
  void ShowNameEntry() override;

  // Set on the recording side: where the world's own inputs (the music
  // timer) and the scripted player's go.
  std::function<void(const Input&)> deliver;
  // Runs as each board is drawn, as a window serving events while it draws.
  std::function<void()> whileDrawing;
  const Game* game = nullptr;
  std::vector<std::string> boards;
  // What the player does in the name entry of a score that qualifies.
  std::function<void()> onNameEntry;

 private:
  uint32_t Jitter(uint32_t below);
  uint64_t jitter_ = 0x2545F4914F6CDD1Dull;
};

// A game's settings as a player has them: sound and music on (the music
// timer running), the settings and music files in a fresh folder.
void PrepareGame(Game& g, const TempDir& folder);

struct Recording {
  // A journal that passes `journalCap` is dropped.
  explicit Recording(size_t journalCap = kMaxJournalBytes);
  // Chooses a matching pair every `paceMs` while a level runs, as player 1
  // with the pointer; in a game of two players, player 2 also presses keys.
  void PlayPairs(uint32_t paceMs);
  void Deliver(const Input& input) { recorder.Deliver(g, input); }
  // Gives the game up at `ms`, answering yes.
  void QuitAt(uint32_t ms);
  Replay Finish() const { return recorder.Finish(g, kReplayDate).value(); }
  static constexpr int64_t kReplayDate = 1'780'000'000;

  TempDir folder;
  ReplayWorld world;
  JournalRecorder recorder;
  Game g{recorder.RecordingRoles()};
  int keysPressed = 0;
};

// A whole easy game of eleven levels by a slow player (a pair every 2.8 s):
// about 23 minutes, the longest game this player clears.
void PlayAFullGame(Recording& recording);
// The replay of PlayAFullGame, recorded once in a program.
const Replay& AFullGame();

// A fresh Game that plays a journal back.
struct Playing {
  explicit Playing(std::string_view journal);

  ReplayWorld world;
  JournalPlayback playback;
  Game g;
};

Input MenuInput(MenuId id);

// A journal written again entry by entry: `keep` may change an entry, or
// drop it by answering false.
std::string Rewrite(std::string_view journal, const std::function<bool(JournalEntry&, size_t index)>& keep);

// The journal's entries, in order.
std::vector<JournalEntry> EntriesOf(std::string_view journal);

// `replay` with a partner's message slipped in before its first press, naming
// `score` as this side's, and its header claiming what the game then ends with.
Replay WithAPartnersScore(const Replay& replay, float score);

}  // namespace parvek
