// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timer that moves the music on: a timer of the event loop, not a part
// of the sound output.
namespace parvek {

class MusicTimer {
 public:
  virtual ~MusicTimer() = default;
  // Starts or stops calling PollMusic every 100 ms.
  virtual void SetMusicTimer(bool enabled) = 0;
};

}  // namespace parvek
