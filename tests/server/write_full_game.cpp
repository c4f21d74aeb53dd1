// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the replay of a whole recorded game, and the game's upload of it, for
// the page's tests in the browser: write_full_game FOLDER [REPLAY] makes
// FOLDER/full-game.pvrp and FOLDER/full-game-upload.json, of the replay file
// REPLAY when one is given (a game played in the window).
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>
#include <string_view>
#include <variant>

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
  if (argc != 2 && argc != 3) {
    std::fputs("usage: write_full_game FOLDER [REPLAY]\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QByteArray file;
  if (argc == 3) {
    QFile given(QString::fromLocal8Bit(argv[2]));
    if (!given.open(QIODevice::ReadOnly)) {
      std::fputs("write_full_game: cannot read the replay\n", stderr);
      return 1;
    }
    file = given.readAll();
  } else {
    file = QByteArray::fromStdString(parvek::EncodeReplay(parvek::AFullGame()));
  }
  const auto decoded = parvek::DecodeReplay(std::string_view(file.constData(), static_cast<size_t>(file.size())));
  if (!std::holds_alternative<parvek::Replay>(decoded)) {
    std::fputs("write_full_game: not a replay file\n", stderr);
    return 1;
  }
  const QByteArray upload = QJsonDocument(parvek::ReplayUpload(std::get<parvek::Replay>(decoded).header, file))
                                .toJson(QJsonDocument::Compact);
  if (!Write(folder + "/full-game.pvrp", file) || !Write(folder + "/full-game-upload.json", upload)) {
    std::fputs("write_full_game: cannot write into the folder\n", stderr);
    return 1;
  }
  return 0;
}
