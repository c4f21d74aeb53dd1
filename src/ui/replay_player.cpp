// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay_player.h"

#include <algorithm>
#include <utility>

namespace parvek {
namespace {

// The longest single wait while pacing: the viewer's keys are served at
// least this often.
constexpr double kLongestWaitMs = 50;

}  // namespace

ReplayPlayer::ReplayPlayer(const Replay& replay, const Roles& window, EventWaits& waits,
                           std::function<bool()> viewerSoundOn)
    : journal_(replay.journal),
      waits_(waits),
      messages_(window.messages),
      windowEffects_(window.effects),
      viewerSoundOn_(std::move(viewerSoundOn)),
      playback_(journal_, Others(window)),
      game_(playback_.PlaybackRoles()) {
  playback_.PaceWith([this](uint32_t tick) { return Pace(tick); });
}

Roles ReplayPlayer::Others(const Roles& window) {
  // The journal answers the clock, the waits, the music and the link; the
  // window draws.
  return {window.clock,     window.random,      window.loop,          *this,       *this,        *this,
          window.boardView, window.statusStrip, window.messages,      window.boardInput, window.partnerCursor, *this,
          *this,            *this,              window.music,         window.tracks,     window.link,          window.online};
}

bool ReplayPlayer::Pace(uint32_t tick) {
  if (!paceStarted_) {
    paceStarted_ = true;
    lastTick_ = tick;
    sinceStart_.start();
    return !stopped_;
  }
  // Unsigned: the counter's wrap-around is taken in its stride.
  dueMs_ += static_cast<double>(tick - lastTick_) / speed_;
  lastTick_ = tick;
  for (;;) {
    if (stopped_ || waits_.ended()) return false;
    const double ahead = dueMs_ - static_cast<double>(sinceStart_.elapsed());
    if (!paused_ && ahead <= 0) return true;
    // Paused, nothing is due: the longest wait keeps an idle viewer idle.
    waits_.WaitYielding(static_cast<int16_t>(paused_ ? kLongestWaitMs : std::clamp(ahead, 1.0, kLongestWaitMs)));
    // A pause stops the replay's time: what was still to wait is waited after.
    if (paused_) dueMs_ = static_cast<double>(sinceStart_.elapsed()) + std::max(ahead, 0.0);
  }
}

void ReplayPlayer::ShowMessageBox(const std::string& text, const std::string&, MessageIcon) {
  messages_.ShowMessage(text);
}

bool ReplayPlayer::AskYesNo(const std::string& text, const std::string&) {
  messages_.ShowMessage(text);
  return false;
}

void ReplayPlayer::PlaySoundEffect(Effect effect) {
  if (viewerSoundOn_()) windowEffects_.PlaySoundEffect(effect);
}

}  // namespace parvek
