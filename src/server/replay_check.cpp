// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/replay_check.h"

#include <chrono>
#include <ctime>
#include <string_view>
#include <variant>

#include "core/replay/replay_file.h"
#include "core/replay/verify.h"
#include "server/server_texts.h"

namespace parvek {
namespace {

// A true game of eleven levels checks in a few milliseconds; a journal made
// to be slow is stopped here, before it holds up the uploads queued behind.
constexpr std::chrono::milliseconds kCheckCpuTime{1000};

// Told when the replay's game took figures from its co-op partner's machine.
constexpr const char* kPartnersWordText = "這局的成績有一部分來自連線對方的電腦，伺服器無法重播驗證。";

std::chrono::nanoseconds ThreadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The upload's own figures against what the replay came to, in the order a
// player reads them.
std::optional<QString> FiguresDisagreement(const ScoreEntry& e, const ReplayHeader& played, Language language) {
  const auto said = [language](const char* text) { return Phrase(language, text); };
  if (e.difficulty != played.difficulty)
    return said("上傳的難度是「%1」，重播玩的卻是「%2」。")
        .arg(said(DifficultyTitle(e.difficulty)), said(DifficultyTitle(played.difficulty)));
  const char* playedType = GameTypeWord(played.gameType).value_or("?");
  if (e.gameType != QString::fromUtf8(playedType))
    return said("上傳的遊戲類型是「%1」，重播玩的卻是「%2」。").arg(e.gameType, QString::fromUtf8(playedType));
  if (e.level != played.level) return said("上傳的關卡是第 %1 關，重播卻玩到第 %2 關。").arg(e.level).arg(played.level);
  // Exactly: the game uploads the very number its replay ends with.
  if (e.score != static_cast<double>(played.score))
    return said("上傳的分數是 %1，重播得到的分數卻是 %2。")
        .arg(QString::number(e.score, 'g', 17), QString::number(static_cast<double>(played.score), 'g', 9));
  return std::nullopt;
}

}  // namespace

std::optional<QString> ReplayDisagreement(const ScoreEntry& e, Language language) {
  const auto decoded = DecodeReplay(std::string_view(e.replay.constData(), static_cast<size_t>(e.replay.size())));
  if (const auto* refusal = std::get_if<ReplayRefusal>(&decoded))
    return Phrase(language, RefusalText(*refusal).c_str());
  const std::chrono::nanoseconds deadline = ThreadCpuTime() + kCheckCpuTime;
  const Verification checked =
      VerifyReplay(std::get<Replay>(decoded), kMaxPlaybackSteps, [deadline] { return ThreadCpuTime() < deadline; });
  if (checked.verdict != Verdict::Agrees) return Phrase(language, VerdictText(checked.verdict).c_str());
  // The score of a co-op guest is what the host's machine sent it.
  if (checked.tookPartnersWord) return Phrase(language, kPartnersWordText);
  return FiguresDisagreement(e, checked.played, language);
}

}  // namespace parvek
