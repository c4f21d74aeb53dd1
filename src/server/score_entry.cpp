#include "server/score_entry.h"

namespace parvek {

QString DifficultyKey(Difficulty d) {
  switch (d) {
    case Difficulty::Easy: return QStringLiteral("easy");
    case Difficulty::Normal: return QStringLiteral("normal");
    case Difficulty::Hard: return QStringLiteral("hard");
  }
  return {};
}

std::optional<Difficulty> DifficultyFromText(const QString& text) {
  for (Difficulty d : kDifficulties)
    if (text.compare(DifficultyKey(d), Qt::CaseInsensitive) == 0) return d;
  return std::nullopt;
}

}  // namespace parvek
