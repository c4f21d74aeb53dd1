#include "server_calls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace parvek {

QByteArray GameUploadBody(const QString& name) {
  const QJsonObject o{{"category", "益智"}, {"product", "Q7N"},        {"major", "3"},     {"minor", "0"},
                      {"name", name},       {"score", 100},            {"gender", "male"}, {"ageLabel", "noChoose"},
                      {"email", ""},        {"memo", ""},              {"difficulty", "hard"}, {"level", "5"},
                      {"playCount", "1"},   {"gameTypeText", "單人"}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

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
