// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_document.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "ui/i18n/tr.h"
#include "ui/shipped_files.h"

namespace parvek {
namespace {

QString NoViewerText(const QString& document) {
  return Tr("桌面沒有程式能打開遊戲說明。\n請用瀏覽器打開這個檔案：\n%1").arg(QDir::toNativeSeparators(document));
}

}  // namespace

// Traditional keeps kManualFileName; every other language uses a file name carrying its language
// tag.
QString ManualFileName(Language language) {
  if (language == Language::Traditional) return kManualFileName;
  return QStringLiteral("parvek-manual.%1.html").arg(LanguageTag(language));
}

// Lookup order: the language's own shipped manual, then kHelpDocumentName in currentDir, then the
// shipped Traditional manual. The result is empty when none of them is found.
QString HelpDocumentPath(const QString& currentDir, const QString& programDir, const QString& installedDir,
                         Language language) {
  const auto shipped = [&](Language manualLanguage) {
    const QString manual = ShippedFilePath(ManualFileName(manualLanguage), programDir, installedDir);
    // An empty result from ShippedFilePath stays empty instead of being turned into an absolute
    // path.
    return manual.isEmpty() ? manual : QFileInfo(manual).absoluteFilePath();
  };
  if (language != Language::Traditional) {
    const QString own = shipped(language);
    if (!own.isEmpty()) return own;
  }
  const QString document = QDir(currentDir).absoluteFilePath(kHelpDocumentName);
  if (QFileInfo(document).isFile()) return document;
  return shipped(Language::Traditional);
}

QProcess* OpenHelpDocument(const QString& document, QObject* owner, std::function<void(const QString&)> tell,
                           const QString& opener) {
  if (document.isEmpty()) {
    // After the menu's event, as the opener's answer would come.
    QTimer::singleShot(0, owner, [tell] { tell(Tr("找不到遊戲說明檔 %1。").arg(kManualFileName)); });
    return nullptr;
  }
  auto* process = new QProcess(owner);
  // The opener's output goes to the program's own standard output and error.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  auto failed = [process, tell, document] {
    process->deleteLater();
    tell(NoViewerText(document));
  };
  // Only a failure to start is told here; every other outcome is judged by the finished handler
  // below.
  QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) failed();
  });
  QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
    // A killed opener has said nothing about the document: the window kills
    // one still running when it goes, and a box then would hold up its end.
    if (status == QProcess::CrashExit || code == 0) {
      process->deleteLater();
    } else {
      // A normal exit with a non-zero code means the opener could not show the document, so the
      // path is told for a browser.
      failed();
    }
  });
  process->start(opener, {document});
  return process;
}

}  // namespace parvek
