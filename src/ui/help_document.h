// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the help command opens: the document "Tesmo30.chm" when the current
// folder holds it, else our own manual, a Traditional Chinese HTML page that
// ships with the game (this platform has no viewer of its own for the former,
// and the game does not carry it); and what the player is told when the
// desktop cannot open it.
#include <QString>
#include <functional>

class QObject;
class QProcess;

namespace parvek {

inline constexpr char kHelpDocumentName[] = "Tesmo30.chm";
inline constexpr char kManualFileName[] = "parvek-manual.html";
// The desktop's opener of documents and web pages.
inline constexpr char kDesktopOpener[] = "xdg-open";

// The absolute path of the document to open; empty when there is none.
QString HelpDocumentPath(const QString& currentDir, const QString& programDir, const QString& installedDir);

// Asks `opener` to open `document` and returns its process (owned by
// `owner`, gone once it has ended). When there is no document, the opener
// cannot start, or it ends saying it could not open the document, `tell` is
// called with what to say to the player: the manual's path, to open by hand.
// The opener may run as long as the viewer it started.
QProcess* OpenHelpDocument(const QString& document, QObject* owner, std::function<void(const QString&)> tell,
                           const QString& opener = kDesktopOpener);

}  // namespace parvek
