// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the replay of a whole recorded game, and the game's upload of it, for
// the page's test in the browser: write_full_game FOLDER makes
// FOLDER/full-game.pvr and FOLDER/full-game-upload.json.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>

#include "server_calls.h"
#include "support/replay_worlds.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: write_full_game FOLDER\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QByteArray file = QByteArray::fromStdString(parvek::EncodeReplay(parvek::AFullGame()));
  const QByteArray upload =
      QJsonDocument(parvek::ReplayUpload(parvek::AFullGame().header, file)).toJson(QJsonDocument::Compact);
  if (!Write(folder + "/full-game.pvr", file) || !Write(folder + "/full-game-upload.json", upload)) {
    std::fputs("write_full_game: cannot write into the folder\n", stderr);
    return 1;
  }
  return 0;
}
