// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shipped_files.h"

#include <QFileInfo>

namespace parvek {

// Tries programDir before installedDir. A slash is added only when the folder lacks one, so "data"
// and "data/" both give "data/" + name. A folder or a missing path under that name is passed over.
QString ShippedFilePath(const QString& name, const QString& programDir, const QString& installedDir) {
  for (const QString& dir : {programDir, installedDir}) {
    if (dir.isEmpty()) continue;
    const QString path = dir.endsWith('/') ? dir + name : dir + '/' + name;
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

}  // namespace parvek
