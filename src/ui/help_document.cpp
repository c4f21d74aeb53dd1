#include "ui/help_document.h"

#include <QDir>
#include <QFileInfo>

#include "ui/shipped_files.h"

namespace parvek {

QString HelpDocumentPath(const QString& currentDir, const QString& programDir, const QString& installedDir) {
  const QString document = QDir(currentDir).absoluteFilePath(kHelpDocumentName);
  if (QFileInfo(document).isFile()) return document;
  const QString manual = ShippedFilePath(kManualFileName, programDir, installedDir);
  return manual.isEmpty() ? manual : QFileInfo(manual).absoluteFilePath();
}

}  // namespace parvek
