// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output starts after the main window's first frame: nothing of it
// is loaded or opened before, so the window is not held up by the sound
// libraries and the device. It is made on a thread of its own, which the
// window's event loop does not wait for, and handed to the game on the
// window's thread; the window then does the load's sound step, which starts
// the title's music.
#include <QObject>
#include <functional>
#include <thread>

#include "audio/late_sound.h"
#include "audio/sound_module_loader.h"

namespace parvek {

class Form_Main;

class SoundStart : public QObject {
 public:
  // `open` makes the output (off the window's thread); `sound` receives it.
  // A start that gives no output is told on stderr and leaves the game
  // silent. Both `window` and `sound` must outlive this object.
  SoundStart(Form_Main& window, LateSound& sound, std::function<LoadedSound()> open);
  // Waits for a start under way; its output is then closed unused.
  ~SoundStart() override;
  SoundStart(const SoundStart&) = delete;
  SoundStart& operator=(const SoundStart&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Start();
  void HandOver();

  Form_Main& window_;
  LateSound& sound_;
  std::function<LoadedSound()> open_;
  std::thread opener_;
  LoadedSound opened_;  // written by opener_, read once it has ended
};

}  // namespace parvek
