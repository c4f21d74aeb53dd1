// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The holder of the current level's picture, 573 x 417, filled
// from the level picture pack of the difficulty being played.
#include <QImage>
#include <QString>

namespace parvek {

class LevelPictureHolder {
 public:
  LevelPictureHolder();

  // LoadLevelPicture: a missing pack, one whose header length is not its
  // length, or a level it has no entry for leaves the holder as it is; an
  // entry that is no picture leaves it black. The entry's bytes are decoded
  // in memory: the name stored in the pack is never used as a path.
  void Load(const QString& packPath, int level);

  // The picture at the top-left corner of a black 573 x 417 holder.
  const QImage& picture() const { return picture_; }

 private:
  QImage picture_;
};

// Where the pack of a difficulty is: beside the program, else in the
// installed data folder, else nowhere (an empty path).
QString LevelPackPath(int difficultyIndex, const QString& programDir, const QString& installedDir);

}  // namespace parvek
