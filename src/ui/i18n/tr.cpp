// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/i18n/tr.h"

#include <QCoreApplication>

namespace parvek {

// Looks the text up in the one program-wide context; Qt gives back the source text itself when no
// catalogue translates it.
QString Tr(const char* source) { return QCoreApplication::translate(kTextContext, source); }

// toStdString converts to UTF-8.
std::string TrUtf8(const char* source) { return Tr(source).toStdString(); }

}  // namespace parvek
