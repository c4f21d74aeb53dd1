// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/replay_worlds.h"

#include "core/board/rules.h"
#include "core/net/wire.h"
#include "core/replay/verify.h"
#include "harness/cell_centre.h"

namespace parvek {

// A shift-xor step on the 64-bit state, then a multiply whose top 24 bits are taken modulo
// `below`. Results are deterministic from the seed, and `below` must be non-zero.
uint32_t ReplayWorld::Jitter(uint32_t below) {
  jitter_ ^= jitter_ >> 12;
  jitter_ ^= jitter_ << 25;
  jitter_ ^= jitter_ >> 27;
  return static_cast<uint32_t>((jitter_ * 2685821657736338717ull) >> 40) % below;
}

void ReplayWorld::WaitYielding(int16_t ms) {
  // A music timer is delivered before every wait, so track changes go through the same input path
  // the recorder sees.
  if (deliver && musicTimer) deliver({.kind = InputKind::MusicTimer});
  // Each wait lasts 0 to 15 ms longer than asked, so recordings do not depend on exact timings.
  TestWorld::WaitYielding(static_cast<int16_t>(ms + static_cast<int16_t>(Jitter(16))));
}

void ReplayWorld::YieldOnce() {
  // Each yield takes 0, 1 or 2 ms.
  yieldMs = Jitter(3);
  TestWorld::YieldOnce();
}

void ReplayWorld::DrawMjCard() {
  TestWorld::DrawMjCard();
  if (whileDrawing) whileDrawing();
  if (!game) return;
  // One snapshot per draw, column by column: "face/group " for a present cell and ". " for an
  // empty one.
  std::string board;
  for (const auto& column : game->board.grid)
    for (const BoardCell& cell : column)
      board += cell.present ? std::to_string(cell.face) + "/" + std::to_string(cell.group) + " " : ". ";
  boards.push_back(std::move(board));
}

void ReplayWorld::ShowNameEntry() {
  TestWorld::ShowNameEntry();
  if (onNameEntry) onNameEntry();
}

// Sound, music and the music timer are all enabled so recordings exercise the audio paths, with
// the settings and music files kept inside `folder`.
void PrepareGame(Game& g, const TempDir& folder) {
  g.settingsFile = {"TesmoV3.0", (folder.path() / "TesmoV3.0.tmp").string()};
  g.audio.musicFilePath = (folder.path() / "music.mid").string();
  g.settings.sound = true;
  g.settings.music = true;
  g.audio.soundDevice = true;
  g.audio.musicAvailable = true;
  g.audio.musicTimerEnabled = true;
}

Recording::Recording(size_t journalCap) : recorder(EveryRoleOf(world), journalCap) {
  PrepareGame(g, folder);
  world.game = &g;
  world.musicTimer = true;
  // A track ends now and then, and the next one is drawn at random, between
  // the board's draws.
  for (int track = 0; track < 40; ++track) {
    // Forty tracks of 400 Playing states, each followed by Stopped, give 16,040 states in all.
    world.musicStates.insert(world.musicStates.end(), 400, MusicState::Playing);
    world.musicStates.push_back(MusicState::Stopped);
  }
  // The lambda captures `this`, so a Recording must stay at one address for its whole life.
  world.deliver = [this](const Input& input) { Deliver(input); };
  recorder.Begin(g);
}

// The callback reschedules itself every paceMs until the game is over. Each turn presses both
// cells of the hint pair at their centres; in a local two-player game it also sends one player-two
// key, cycling through seven keys.
void Recording::PlayPairs(uint32_t paceMs) {
  world.At(world.tick + paceMs, [this, paceMs] {
    if (g.session.levelRunning && !g.session.paused) {
      if (const auto pair = FindHintPair(g)) {
        for (const auto& [c, r] : {std::pair{pair->c1, pair->r1}, std::pair{pair->c2, pair->r2}})
          Deliver({.kind = InputKind::PointerDown,
                   .button = PointerButton::Primary,
                   .x = CellCentreX(g, c),
                   .y = CellCentreY(g, r)});
      }
      if (g.session.gameType == GameType::TwoPlayersLocal) {
        constexpr Key kKeys[] = {Key::Right, Key::Down, Key::Choose, Key::Left, Key::Right, Key::Choose, Key::Up};
        Deliver({.kind = InputKind::PlayerTwoKey, .key = kKeys[keysPressed++ % std::size(kKeys)]});
      }
    }
    if (!g.session.gameOver) PlayPairs(paceMs);
  });
}

void PlayAFullGame(Recording& recording) {
  recording.PlayPairs(2800);
  recording.Deliver(MenuInput(MenuId::Diff0Easy));
}

const Replay& AFullGame() {
  // Recorded once, on the first call, and then shared by every caller.
  static const Replay replay = [] {
    Recording recording;
    PlayAFullGame(recording);
    return recording.Finish();
  }();
  return replay;
}

// g is built from playback's roles, so playback must be declared before g.
Playing::Playing(std::string_view journal) : playback(journal, EveryRoleOf(world)), g(playback.PlaybackRoles()) {
  world.game = &g;
}

void Recording::QuitAt(uint32_t ms) {
  world.answers.push_back(true);
  world.At(ms, [this] { Deliver(MenuInput(MenuId::QuitGame)); });
}

std::vector<JournalEntry> EntriesOf(std::string_view journal) {
  std::vector<JournalEntry> entries;
  JournalReader reader(journal);
  // Peek returns null at the end of the journal; each entry is copied before Take moves on.
  while (const JournalEntry* entry = reader.Peek()) {
    entries.push_back(*entry);
    reader.Take();
  }
  return entries;
}

// `keep` receives a copy that it may edit, together with the entry's position in the original
// journal.
std::string Rewrite(std::string_view journal, const std::function<bool(JournalEntry&, size_t index)>& keep) {
  JournalWriter writer;
  const std::vector<JournalEntry> entries = EntriesOf(journal);
  for (size_t i = 0; i < entries.size(); ++i) {
    JournalEntry entry = entries[i];
    if (keep(entry, i)) writer.Append(entry);
  }
  return writer.Bytes();
}

Replay WithAPartnersScore(const Replay& replay, float score) {
  JournalWriter writer;
  bool slippedIn = false;
  for (const JournalEntry& entry : EntriesOf(replay.journal)) {
    // The partner's score arrives just before the first pointer press, followed by the yield the
    // receiving side makes.
    if (!slippedIn && entry.type == JournalEntry::Type::Input && entry.input.kind == InputKind::PointerDown) {
      writer.Deliver({.kind = InputKind::DataArrival, .bytes = EncodeMessage(ScoresMessage{0.0f, score})});
      // The receive side yields after each message it handles.
      writer.WaitBegins(WaitKind::YieldOnce);
      writer.WaitEnds();
      slippedIn = true;
    }
    writer.Append(entry);
  }
  Replay forged{replay.header, writer.Bytes()};
  // The header is rebuilt from what verification plays back, but the original date is kept.
  forged.header = VerifyReplay(forged).played;
  forged.header.date = replay.header.date;
  return forged;
}

Input MenuInput(MenuId id) { return {.kind = InputKind::MenuCommand, .menu = id}; }

}  // namespace parvek
