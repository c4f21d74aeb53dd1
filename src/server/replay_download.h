// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a verified row's replay is reached: its address, the file a browser
// saves, the type the desktop opens with the game; and the query item that
// shows verified rows only.
#include <QByteArray>
#include <QString>
#include <QUrlQuery>

namespace parvek {

inline constexpr const char* kReplayContentType = "application/x-parvek-replay";

// "/replay?key=" and the key in hexadecimal.
QString ReplayPath(const QByteArray& replayKey);
// "parvek-" and the key's first 12 hexadecimal digits, with the extension
// the game's own replay files have.
QByteArray ReplayFileName(const QByteArray& replayKey);

// "verified=1" (or "true"): the page and the API show verified rows only.
bool VerifiedOnly(const QUrlQuery& query);

}  // namespace parvek
