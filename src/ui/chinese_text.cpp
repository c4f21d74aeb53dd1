#include "ui/chinese_text.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace parvek {

void InstallFontSubstitutes() {
  const QStringList ming{"AR PL UMing TW", "Noto Serif CJK TC"};
  QFont::insertSubstitutions("新細明體", ming);
  QFont::insertSubstitutions("PMingLiU", ming);
}

void InstallQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace parvek
