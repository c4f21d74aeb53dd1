// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box with an OK button and the program's title, modal: it serves
// the event loop until it is closed.
#include <QMessageBox>
#include <string>

class QWidget;

namespace parvek {

inline constexpr const char* kProgramTitle = "Parvek";

void ShowProgramMessage(QWidget* parent, const std::string& text, QMessageBox::Icon icon = QMessageBox::Warning);

}  // namespace parvek
