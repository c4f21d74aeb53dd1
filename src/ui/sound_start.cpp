// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_start.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

#include "ui/form_main.h"

namespace parvek {

SoundStart::SoundStart(Form_Main& window, LateSound& sound, std::function<LoadedSound()> open)
    : window_(window), sound_(sound), open_(std::move(open)) {
  // Watching the window is what starts the sound. The first paint event seen here schedules Start.
  window_.installEventFilter(this);
}

SoundStart::~SoundStart() {
  // Joining here keeps the opener thread, whose lambda captures `this`, from outliving this
  // object.
  if (opener_.joinable()) opener_.join();
}

bool SoundStart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Paint) {
    // The filter is removed at the first paint, so Start is queued once only. Returning false lets
    // the window paint as usual.
    window_.removeEventFilter(this);
    // The frame is painted and shown before the queued call runs.
    QMetaObject::invokeMethod(this, &SoundStart::Start, Qt::QueuedConnection);
  }
  return false;
}

void SoundStart::Start() {
  opener_ = std::thread([this] {
    // opened_ is written on the opener thread. HandOver, queued back to this object's thread,
    // reads it only after joining.
    opened_ = open_();
    QMetaObject::invokeMethod(this, &SoundStart::HandOver, Qt::QueuedConnection);
  });
}

void SoundStart::HandOver() {
  opener_.join();
  // An empty output is reported here but still handed on, and SoundOutputReady runs either way.
  if (!opened_.output) {
    std::fprintf(stderr, "%s: no sound: %s\n", qPrintable(QCoreApplication::applicationName()),
                 opened_.error.c_str());
  }
  sound_.Attach(std::move(opened_.output));
  window_.SoundOutputReady();
}

}  // namespace parvek
