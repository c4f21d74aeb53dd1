// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running instance per data folder (and executable name): two instances
// with two folders can still play co-op on one machine. The running instance
// listens on a local socket in the folder; a later start asks it there to
// bring its window to the front, and then ends.
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>

namespace parvek {

class SingleInstance {
 public:
  SingleInstance(const QString& dataDir, const QString& baseName);

  // True when another live instance holds the folder. A folder that cannot
  // hold a lock at all does not stop the program.
  bool anotherRuns() const { return anotherRuns_; }

  // Another instance runs: asks it to raise its window, serving events
  // meanwhile. True when it answered within `ms`.
  bool AskFirstToRaise(int ms) const;

  // This instance holds the folder: `raise` runs whenever a later start asks.
  void OnRaiseAsked(std::function<void()> raise) { raise_ = std::move(raise); }

 private:
  void Answer();

  QString socketPath_;
  QLockFile lock_;
  bool anotherRuns_ = false;
  QLocalServer server_;
  std::function<void()> raise_;
};

// What a second start says when the first does not answer.
QString AlreadyRunningText();

}  // namespace parvek
