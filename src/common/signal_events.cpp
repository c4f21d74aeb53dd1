// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/signal_events.h"

#include <QObject>
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace parvek {
namespace {

// A signal handler may only write to a descriptor; the loop reads the other end.
int signalPipe[2] = {-1, -1};

// Runs inside the signal handler, where write is allowed; with the pipe full the non-blocking
// write fails and the byte is dropped, which loses nothing, since a byte already waiting wakes the
// loop.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

}  // namespace

bool OnSignals(QObject* context, std::initializer_list<int> signalNumbers, std::function<void()> action) {
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, context, [action = std::move(action)] {
    char byte;
    // Drains every queued byte, so signals arriving close together run the action once; the
    // non-blocking read ends the loop when the pipe is empty.
    while (read(signalPipe[0], &byte, 1) > 0) {
    }
    action();
  });
  struct sigaction handler = {};
  handler.sa_handler = OnSignal;
  sigemptyset(&handler.sa_mask);
  handler.sa_flags = SA_RESTART;
  bool installed = true;
  // The call comes before `&& installed`, so every signal still gets its handler after an earlier
  // one fails.
  for (int signal : signalNumbers) installed = sigaction(signal, &handler, nullptr) == 0 && installed;
  return installed;
}

}  // namespace parvek
