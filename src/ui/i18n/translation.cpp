// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/i18n/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "core/app/data_paths.h"

namespace parvek {
namespace {

// Qt's catalogue of its own texts for a language.
const char* QtCatalogue(Language language) {
  switch (language) {
    case Language::Simplified: return "qtbase_zh_CN";
    case Language::English: return "qtbase_en";
    default: return "qtbase_zh_TW";
  }
}

}  // namespace

QString CatalogueResource(Language language) {
  return QStringLiteral(":/i18n/parvek_%1.qm").arg(QString(LanguageTag(language)).replace('-', '_'));
}

bool Translation::Apply(Language language) {
  if (language_ == language) return true;
  QCoreApplication::removeTranslator(&ours_);
  QCoreApplication::removeTranslator(&qts_);
  language_ = language;
  // Qt's English texts are its source texts: its file may hold nothing.
  if (qts_.load(QtCatalogue(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qts_);
  if (language == Language::Traditional) {
    // Without a catalogue of ours Qt would send no LanguageChange event for
    // the switch back when Qt's own catalogue is missing too.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    return true;
  }
  if (!ours_.load(CatalogueResource(language))) return false;
  QCoreApplication::installTranslator(&ours_);
  return true;
}

Language StartLanguage(std::optional<Language> commandLine, std::optional<Language> chosen) {
  if (commandLine) return *commandLine;
  if (chosen) return *chosen;
  return DesktopLanguage(ProcessEnvironment);
}

}  // namespace parvek
