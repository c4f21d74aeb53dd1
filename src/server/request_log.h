// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line per request: when, from where, method, path, status, how long the
// answer took, and why the server could not do it when it could not.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace parvek {

// "2024-06-11T10:00:00.123Z 127.0.0.1 POST /scores 201 0.42ms", and
// "... POST /scores 503 0.42ms disk-full" with a reason.
QByteArray RequestLogLine(const QDateTime& when, const QString& client, const QByteArray& method, const QString& path,
                          int status, double elapsedMs, const QByteArray& reason = {});

}  // namespace parvek
