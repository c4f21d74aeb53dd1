// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/level_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/pictures/level_pack.h"

namespace parvek {
namespace {

// Encodes a solid-colour picture as PNG bytes in memory, the form a level pack's entry holds here.
std::string Png(int w, int h, QRgb colour) {
  QImage picture(w, h, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes.toStdString();
}

class LevelPictureTest : public ::testing::Test {
 protected:
  // Writes raw bytes into the temporary folder and returns the full path; a failed open is
  // recorded as a test failure, but the path is still returned.
  QString Write(const std::string& name, const std::string& bytes) {
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  // A pack for levels 0 and 1: entries 2 and 3, each named like a path.
  std::string Pack(const std::string& level0, const std::string& level1) {
    // The two filler entries hold bytes that are never decoded. The path-like names let the first
    // test check that loading level 1 leaves no file at /tmp/level1.png.
    return FormatLevelPack({{"unused0.jpg", "x"}, {"unused1.jpg", "y"}, {"../../etc/passwd", level0},
                            {"/tmp/level1.png", level1}});
  }

  QTemporaryDir dir;
  LevelPictureHolder holder;
};

TEST_F(LevelPictureTest, LevelsReadTheirEntryFromTheSecondOn) {
  // Before any Load the holder is already a black 573 by 417 picture, and every later Load keeps
  // that size.
  EXPECT_EQ(holder.picture().size(), QSize(573, 417));
  EXPECT_EQ(holder.picture().pixel(10, 10), 0xff000000u);
  const QString pack = Write("main2.q7n", Pack(Png(573, 417, 0xff102030), Png(100, 80, 0xff405060)));
  holder.Load(pack, 0);
  EXPECT_EQ(holder.picture().pixel(0, 0), 0xff102030u);
  EXPECT_EQ(holder.picture().pixel(572, 416), 0xff102030u);
  // A smaller picture sits at the top-left corner of a black holder.
  holder.Load(pack, 1);
  // Pixel 99,79 is the last one inside the 100 by 80 picture; one step right or one step down
  // lands in the black fill.
  EXPECT_EQ(holder.picture().pixel(99, 79), 0xff405060u);
  EXPECT_EQ(holder.picture().pixel(100, 79), 0xff000000u);
  EXPECT_EQ(holder.picture().pixel(99, 80), 0xff000000u);
  EXPECT_FALSE(QFile::exists("/tmp/level1.png"));
}

TEST_F(LevelPictureTest, ALargerPictureIsCutOff) {
  // An 800 by 600 picture is cropped to 573 by 417, not scaled, because its far corner still holds
  // the fill colour.
  holder.Load(Write("main0.q7n", Pack(Png(800, 600, 0xff0000ff), "")), 0);
  EXPECT_EQ(holder.picture().size(), QSize(573, 417));
  EXPECT_EQ(holder.picture().pixel(572, 416), 0xff0000ffu);
}

TEST_F(LevelPictureTest, RejectedPacksLeaveThePreviousPicture) {
  holder.Load(Write("good.q7n", Pack(Png(10, 10, 0xff00ff00), "")), 0);
  // One extra byte after a well-formed pack makes the file one byte longer than its entries
  // account for, and Load must reject it.
  std::string offByOne = Pack(Png(10, 10, 0xffff0000), "");
  offByOne.push_back('\0');
  const struct {
    const char* why;
    QString path;
    int level;
  } cases[] = {
      {"no pack", dir.filePath("main1.q7n"), 0},
      {"no path", QString(), 0},
      {"a length one byte off", Write("off.q7n", offByOne), 0},
      {"no entry for the level", Write("short.q7n", Pack(Png(10, 10, 0xffff0000), "")), 2},
      {"a negative level", Write("neg.q7n", Pack(Png(10, 10, 0xffff0000), "")), -3},
      {"nonsense", Write("junk.q7n", "not a pack at all"), 0},
  };
  // Each case follows the green load and every earlier rejected case, so the pixel has to stay
  // green through the whole series.
  for (const auto& c : cases) {
    holder.Load(c.path, c.level);
    EXPECT_EQ(holder.picture().pixel(5, 5), 0xff00ff00u) << c.why;
  }
}

TEST_F(LevelPictureTest, AnEntryThatIsNoPictureLeavesTheHolderBlack) {
  holder.Load(Write("good.q7n", Pack(Png(10, 10, 0xff00ff00), "")), 0);
  // A pack that reads but whose entry fails to decode differs from a rejected pack: it replaces
  // the previous picture with black.
  holder.Load(Write("bad.q7n", Pack("GIF89a but not really", "")), 0);
  EXPECT_EQ(holder.picture().pixel(5, 5), 0xff000000u);
}

TEST_F(LevelPictureTest, PacksAreFoundBesideTheProgramFirst) {
  QTemporaryDir installed;
  const QString beside = Write("main1.q7n", "x");
  QFile other(installed.filePath("main1.q7n"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  // With main1.q7n in both folders, the first folder wins. The second folder is used only when the
  // first lacks the file, and with neither folder holding it an empty string comes back.
  EXPECT_EQ(LevelPackPath(1, dir.path(), installed.path()), beside);
  EXPECT_EQ(LevelPackPath(1, dir.path() + "/", installed.path()), beside);  // one separator only
  EXPECT_EQ(LevelPackPath(1, "/nonexistent", installed.path()), installed.filePath("main1.q7n"));
  EXPECT_EQ(LevelPackPath(2, dir.path(), installed.path()), QString());
}

}  // namespace
}  // namespace parvek
