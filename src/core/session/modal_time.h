// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level clock stands while one of the game's modal boxes or dialogs is
// open, as it stands during a pause: a box waiting for OK must not eat the
// level's time. The core's dialogs are counted as they open and close, and so
// are the window's own modal windows; the time they stood open is kept on the
// tick counter the driver reads.
#include <cstdint>
#include <string>

#include "core/roles/clock.h"
#include "core/roles/dialogs.h"

namespace parvek {

class ModalTime {
 public:
  explicit ModalTime(Clock& clock) : clock_(clock) {}
  void Opened();
  void Closed();
  bool IsOpen() const { return depth_ > 0; }
  // The milliseconds boxes have stood open up to the tick `now`, one that is
  // open counting up to `now`; differences are taken modulo 2^32.
  uint32_t StoodMs(uint32_t now) const { return stoodMs_ + (depth_ > 0 ? now - openedAt_ : 0); }

 private:
  Clock& clock_;
  int depth_ = 0;
  uint32_t openedAt_ = 0;
  uint32_t stoodMs_ = 0;
};

// A modal window open for as long as this lives.
class ModalScope {
 public:
  explicit ModalScope(ModalTime& time) : time_(time) { time_.Opened(); }
  ~ModalScope() { time_.Closed(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  ModalTime& time_;
};

// The dialogs as the core sees them: the boxes, the question and the name
// entry are counted. The connection dialog is not: it is never open during a
// level, and the guest's whole game can run inside it.
class CountedDialogs : public Dialogs {
 public:
  CountedDialogs(Dialogs& dialogs, ModalTime& time) : dialogs_(dialogs), time_(time) {}
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
    const ModalScope open(time_);
    dialogs_.ShowMessageBox(text, title, icon);
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    const ModalScope open(time_);
    return dialogs_.AskYesNo(text, title);
  }
  void ShowNameEntry() override {
    const ModalScope open(time_);
    dialogs_.ShowNameEntry();
  }
  void ShowConnectionDialog() override { dialogs_.ShowConnectionDialog(); }
  void CloseConnectionDialog() override { dialogs_.CloseConnectionDialog(); }

 private:
  Dialogs& dialogs_;
  ModalTime& time_;
};

}  // namespace parvek
