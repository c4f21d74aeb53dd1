#pragma once
// Traditional Chinese throughout: the Ming font the texts ask for by its
// Windows names, and Qt's own dialog buttons ("確定").
class QCoreApplication;

namespace parvek {

// "新細明體" and "PMingLiU" resolve to AR PL UMing TW (or Noto Serif CJK TC).
void InstallFontSubstitutes();

// Loads Qt's Traditional Chinese texts when the system has them.
void InstallQtTranslation(QCoreApplication& app);

}  // namespace parvek
