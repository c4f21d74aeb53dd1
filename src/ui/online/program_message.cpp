// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/program_message.h"

namespace parvek {

void ShowProgramMessage(QWidget* parent, const std::string& text, QMessageBox::Icon icon) {
  // Built on the stack and run with exec, which returns only once the player closes it.
  QMessageBox box(icon, kProgramTitle, QString::fromStdString(text), QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace parvek
