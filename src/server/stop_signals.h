#pragma once
// SIGTERM and SIGINT end the event loop: the request under way is answered
// first, since each request is handled whole within one turn of the loop.
class QObject;

namespace parvek {

// Quits the application's event loop on SIGTERM or SIGINT; false when the
// handlers could not be set up.
bool QuitOnStopSignals(QObject* parent);

}  // namespace parvek
