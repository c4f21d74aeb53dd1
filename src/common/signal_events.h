// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Process signals as events of the Qt event loop: the handler only writes a
// byte to a pipe, and the loop reads it and runs the action, where anything
// may be done.
#include <functional>
#include <initializer_list>

class QObject;

namespace parvek {

// Runs `action` from the event loop, in `context`, whenever one of `signals`
// arrives. One such set per process. False when the handlers could not be set
// up.
bool OnSignals(QObject* context, std::initializer_list<int> signalNumbers, std::function<void()> action);

}  // namespace parvek
