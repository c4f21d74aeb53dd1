// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that ship with the game (the level packs, the manual) are looked for
// beside the program first, so that a build tree runs as it stands, then in
// the installed data folder.
#include <QString>

namespace parvek {

// The path of `name` in the first of the two folders that holds it as a
// file; empty when neither does. An empty folder is skipped.
QString ShippedFilePath(const QString& name, const QString& programDir, const QString& installedDir);

}  // namespace parvek
