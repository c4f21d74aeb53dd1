// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/replay_download.h"

#include "core/replay/replay_folder.h"

namespace parvek {

QString ReplayPath(const QByteArray& replayKey) {
  return QStringLiteral("/replay?key=") + QString::fromLatin1(replayKey.toHex());
}

QByteArray ReplayFileName(const QByteArray& replayKey) {
  return "parvek-" + replayKey.toHex().left(12) + kReplayExtension;
}

bool VerifiedOnly(const QUrlQuery& query) {
  const QString value = query.queryItemValue(QStringLiteral("verified"));
  return value == QLatin1String("1") || value == QLatin1String("true");
}

}  // namespace parvek
