#pragma once
// What the help command opens: the document "Tesmo30.chm" when the current
// folder holds it, else our own manual, a Traditional Chinese HTML page that
// ships with the game (this platform has no viewer of its own for the former,
// and the game does not carry it).
#include <QString>

namespace parvek {

inline constexpr char kHelpDocumentName[] = "Tesmo30.chm";
inline constexpr char kManualFileName[] = "parvek-manual.html";

// The absolute path of the document to open; empty when there is none.
QString HelpDocumentPath(const QString& currentDir, const QString& programDir, const QString& installedDir);

}  // namespace parvek
