// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/request_log.h"

#include <QUrl>

namespace parvek {

QByteArray RequestLogLine(const QDateTime& when, const QString& client, const QByteArray& method, const QString& path,
                          int status, double elapsedMs, const QByteArray& reason) {
  // The path as it travelled, so a crafted one cannot break the line apart.
  const QByteArray safePath = QUrl::toPercentEncoding(path, "/-._~!$&'()*+,;=:@");
  return when.toUTC().toString(Qt::ISODateWithMs).toUtf8() + ' ' + client.toUtf8() + ' ' + method + ' ' + safePath +
         ' ' + QByteArray::number(status) + ' ' + QByteArray::number(elapsedMs, 'f', 2) + "ms" +
         (reason.isEmpty() ? QByteArray() : ' ' + reason) + '\n';
}

}  // namespace parvek
