// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the real server send it, and how they wait for it.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>

#include "core/replay/replay_file.h"

namespace parvek {

// The game's upload of a hard game at level 5, scored 100, under `name`.
QByteArray GameUploadBody(const QString& name);

// The upload the game makes of the figures in `header` under the name 甲,
// with `file` as its replay (none when empty).
QJsonObject ReplayUpload(const ReplayHeader& header, const QByteArray& file);

// Runs the event loop until `condition` holds; false after `deadlineMs`.
bool ProcessUntil(const std::function<bool()>& condition, int deadlineMs);

}  // namespace parvek
