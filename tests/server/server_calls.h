#pragma once
// What the tests of the real server send it, and how they wait for it.
#include <QByteArray>
#include <QString>
#include <functional>

namespace parvek {

// The game's upload of a hard game at level 5, scored 100, under `name`.
QByteArray GameUploadBody(const QString& name);

// Runs the event loop until `condition` holds; false after `deadlineMs`.
bool ProcessUntil(const std::function<bool()>& condition, int deadlineMs);

}  // namespace parvek
