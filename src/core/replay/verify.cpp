// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/verify.h"

#include "core/game.h"
#include "core/replay/figures.h"
#include "core/replay/playback.h"
#include "core/roles/null_roles.h"

namespace parvek {
namespace {

// Maps each way playback can end to one verdict, one to one, with Stopped becoming OverTime. The
// return after the switch only covers a value outside the enum.
Verdict VerdictOf(PlaybackEnd end) {
  switch (end) {
    case PlaybackEnd::Played: return Verdict::Agrees;
    case PlaybackEnd::Disagrees: return Verdict::Disagrees;
    case PlaybackEnd::EndsEarly: return Verdict::EndsEarly;
    case PlaybackEnd::Damaged: return Verdict::Damaged;
    case PlaybackEnd::TooLong: return Verdict::TooLong;
    case PlaybackEnd::Stopped: return Verdict::OverTime;
  }
  return Verdict::Disagrees;
}

// Checks run in a fixed order and only the first mismatch is reported. A game at another
// difficulty with another score reads DifficultyDiffers. Both players' scores must match.
Verdict Compare(const ReplayHeader& claimed, const ReplayHeader& played) {
  if (played.difficulty != claimed.difficulty) return Verdict::DifficultyDiffers;
  if (played.gameType != claimed.gameType) return Verdict::GameTypeDiffers;
  if (played.level != claimed.level) return Verdict::LevelDiffers;
  if (played.score != claimed.score || played.score2 != claimed.score2) return Verdict::ScoreDiffers;
  return Verdict::Agrees;
}

}  // namespace

// NullRoles plays every role, and the Game runs on the roles playback hands out. The check
// therefore needs no window, sound or real clock.
Verification VerifyReplay(const Replay& replay, uint64_t maxSteps, WithinTime withinTime) {
  NullRoles nobody;
  JournalPlayback playback(replay.journal, EveryRoleOf(nobody), maxSteps);
  // The callback's tick argument is ignored; only the caller's yes or no decides whether playback
  // goes on.
  if (withinTime) playback.PaceWith([&withinTime](uint32_t) { return withinTime(); });
  Game g(playback.PlaybackRoles());
  Verification result;
  try {
    result.verdict = VerdictOf(playback.Play(g));
  } catch (const ProgramEnded&) {
    result.verdict = Verdict::EndedTheProgram;
  }
  result.steps = playback.Steps();
  result.played = FiguresOf(g, replay.header.date);
  result.tookPartnersWord = g.net.partnersWordTaken != 0;
  // Only a playback that agreed to its end is held against the header; any earlier verdict stands.
  // The played figures and steps are filled in either way.
  if (result.verdict == Verdict::Agrees) result.verdict = Compare(replay.header, result.played);
  return result;
}

std::string VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Agrees: return "重播與成績相符。";
    case Verdict::Disagrees: return "重播的紀錄與遊戲的進行不一致。";
    case Verdict::EndsEarly: return "重播的紀錄在遊戲結束前就中斷了。";
    case Verdict::Damaged: return "重播的紀錄已經損壞。";
    case Verdict::TooLong: return "重播的紀錄長得不合理，已停止驗證。";
    case Verdict::OverTime: return "重播的驗證超過時限，已停止。";
    case Verdict::EndedTheProgram: return "重播的遊戲要求結束程式，無法驗證。";
    case Verdict::DifficultyDiffers: return "重播的難度與上傳的難度不同。";
    case Verdict::GameTypeDiffers: return "重播的遊戲模式與上傳的模式不同。";
    case Verdict::LevelDiffers: return "重播到達的關數與上傳的關數不同。";
    case Verdict::ScoreDiffers: return "重播得到的分數與上傳的分數不同。";
  }
  return {};
}

}  // namespace parvek
