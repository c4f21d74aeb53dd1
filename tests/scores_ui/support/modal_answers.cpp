// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores_ui/support/modal_answers.h"

#include <QApplication>
#include <QPushButton>

namespace parvek {

ModalAnswers::ModalAnswers() {
  connect(&timer_, &QTimer::timeout, this, &ModalAnswers::Poll);
  // The 1 ms timer keeps firing inside the nested event loop of a modal dialog, which is how
  // windows opened by the code under test are noticed.
  timer_.start(1);
}

void ModalAnswers::ExpectBox(std::function<void(QMessageBox*)> answer) {
  steps_.push_back({[](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                    [answer](QWidget* w) { answer(qobject_cast<QMessageBox*>(w)); }});
}

void ModalAnswers::ExpectWindow(const QString& objectName, std::function<void(QWidget*)> answer) {
  steps_.push_back({[objectName](QWidget* w) { return w->objectName() == objectName; }, std::move(answer)});
}

void ModalAnswers::Press(QAbstractButton* button) {
  QTimer::singleShot(0, button, &QAbstractButton::click);
}

void ModalAnswers::Close(QWidget* window) { QTimer::singleShot(0, window, &QWidget::close); }

void ModalAnswers::Poll() {
  QWidget* w = QApplication::activeModalWidget();
  // Each window is handled once. Without seen_, a window still open would be answered again on
  // every tick.
  if (!w || seen_.contains(w)) return;
  // A window made later may take the address of one that has gone.
  seen_.insert(w);
  connect(w, &QObject::destroyed, this, [this, w] { seen_.remove(w); });
  // Only the front step may answer, so a window that matches a later step still counts as
  // unexpected.
  if (!steps_.empty() && steps_.front().matches(w)) {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step.answer(w);
    return;
  }
  const auto* box = qobject_cast<QMessageBox*>(w);
  unexpected << (box ? "box: " + box->text() : "window: " + w->objectName());
  // Closing the stray window lets the blocked call return, and TearDown then fails on the recorded
  // entry.
  Close(w);
}

BoxSeen Seen(QMessageBox* box) {
  return {box->windowTitle(), box->text(), box->icon(), box->buttons(), box->defaultButton()};
}

}  // namespace parvek
