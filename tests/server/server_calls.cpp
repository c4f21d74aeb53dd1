// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_calls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace parvek {

// Score goes as a JSON number, while level and playCount go as strings. Email and memo are empty.
QByteArray GameUploadBody(const QString& name) {
  const QJsonObject o{{"category", "益智"}, {"product", "Q7N"},        {"major", "3"},     {"minor", "0"},
                      {"name", name},       {"score", 100},            {"gender", "male"}, {"ageLabel", "noChoose"},
                      {"email", ""},        {"memo", ""},              {"difficulty", "hard"}, {"level", "5"},
                      {"playCount", "1"},   {"gameTypeText", "單人"}};
  // Compact output, so no whitespace is added between fields.
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonObject ReplayUpload(const ReplayHeader& header, const QByteArray& file) {
  QJsonObject o{{"category", "益智"},
                {"product", "Q7N"},
                {"major", "3"},
                {"minor", "0"},
                {"name", "甲"},
                {"score", static_cast<double>(header.score)},
                {"gender", "female"},
                {"ageLabel", "noChoose"},
                {"email", "a@b.tw"},
                {"memo", ""},
                {"difficulty", QString::fromLatin1(DifficultyWord(header.difficulty))},
                {"level", QString::number(header.level)},
                {"playCount", "3"},
                {"gameTypeText", QString::fromUtf8(GameTypeWord(header.gameType).value_or(""))}};
  // Without a file the "replay" key is left out entirely rather than sent empty.
  if (!file.isEmpty()) o.insert("replay", QString::fromLatin1(file.toBase64()));
  return o;
}

// The condition is checked before the deadline, so one that already holds returns true even with a
// deadline of 0. Each pass handles events for up to 20 ms, so the deadline can be overshot by
// about that much.
bool ProcessUntil(const std::function<bool()>& condition, int deadlineMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > deadlineMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace parvek
