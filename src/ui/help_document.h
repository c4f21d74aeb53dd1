// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the help command opens: our own manual in the player's language, an
// HTML page that ships with the game; for Traditional Chinese, and when the
// language's own manual is missing, the document "Tesmo30.chm" first when the
// current folder holds it (a Traditional Chinese document: this platform has
// no viewer of its own for it, and the game does not carry it), then the
// Traditional Chinese manual. And what the player is told when the desktop
// cannot open it.
#include <QString>
#include <functional>

#include "core/app/language.h"

class QObject;
class QProcess;

namespace parvek {

inline constexpr char kHelpDocumentName[] = "Tesmo30.chm";
// The Traditional Chinese manual; the others carry their language's tag.
inline constexpr char kManualFileName[] = "parvek-manual.html";
// The desktop's opener of documents and web pages.
inline constexpr char kDesktopOpener[] = "xdg-open";

// The manual's file name in `language`: "parvek-manual.html",
// "parvek-manual.zh-CN.html", "parvek-manual.en.html".
QString ManualFileName(Language language);

// The absolute path of the document to open for a player of `language`;
// empty when there is none.
QString HelpDocumentPath(const QString& currentDir, const QString& programDir, const QString& installedDir,
                         Language language);

// Asks `opener` to open `document` and returns its process (owned by
// `owner`, gone once it has ended). When there is no document, the opener
// cannot start, or it ends saying it could not open the document, `tell` is
// called with what to say to the player: the manual's path, to open by hand.
// The opener may run as long as the viewer it started; one killed (as the
// owner's end kills it) tells nothing.
QProcess* OpenHelpDocument(const QString& document, QObject* owner, std::function<void(const QString&)> tell,
                           const QString& opener = kDesktopOpener);

}  // namespace parvek
