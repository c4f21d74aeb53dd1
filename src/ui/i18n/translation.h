// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program shows: our catalogue of the chosen language
// (compiled into the program from i18n/*.ts) and Qt's own texts for its
// dialog buttons. Installing them makes Qt send every widget a
// LanguageChange event, which is how open windows translate themselves again.
#include <QObject>
#include <QTranslator>
#include <optional>

#include "core/app/language.h"

namespace parvek {

class Translation : public QObject {
 public:
  explicit Translation(QObject* parent = nullptr) : QObject(parent) {}
  // Shows `language` from now on; Traditional Chinese needs no catalogue of
  // ours. Returns false when our catalogue of that language is missing.
  bool Apply(Language language);
  std::optional<Language> language() const { return language_; }

 private:
  QTranslator ours_;
  QTranslator qts_;
  std::optional<Language> language_;
};

// The resource path of our compiled catalogue of a language other than
// Traditional Chinese, e.g. ":/i18n/parvek_zh_CN.qm".
QString CatalogueResource(Language language);

// The language the program starts in: the command line's, else the one the
// player chose in the menu, else the desktop's.
Language StartLanguage(std::optional<Language> commandLine, std::optional<Language> chosen);

}  // namespace parvek
