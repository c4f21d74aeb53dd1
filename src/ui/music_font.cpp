// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/music_font.h"

#include <QCoreApplication>

#include "ui/shipped_files.h"

namespace parvek {

// The shipped font goes first when ShippedFilePath finds one; the system fonts follow in the order
// given, with no check for duplicates. The list is empty only when neither exists.
std::vector<std::string> MusicSoundFonts(const QString& programDir, const QString& installedDir,
                                         const std::vector<std::string>& systemFonts) {
  std::vector<std::string> fonts;
  const QString shipped = ShippedFilePath(kMusicFontFileName, programDir, installedDir);
  if (!shipped.isEmpty()) fonts.push_back(shipped.toStdString());
  fonts.insert(fonts.end(), systemFonts.begin(), systemFonts.end());
  return fonts;
}

std::vector<std::string> MusicSoundFonts(const std::vector<std::string>& systemFonts) {
  // Uses the running program's folder and the data folder that PARVEK_INSTALLED_DATA_DIR names at
  // build time.
  return MusicSoundFonts(QCoreApplication::applicationDirPath(), PARVEK_INSTALLED_DATA_DIR, systemFonts);
}

}  // namespace parvek
