// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal windows that open while a test runs, in the order the
// test expects them. A modal window that is not the next one expected is
// closed and recorded, so a test fails instead of hanging.
#include <QAbstractButton>
#include <QMessageBox>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

namespace parvek {

class ModalAnswers : public QObject {
 public:
  ModalAnswers();

  // The next modal window is a message box; `answer` reads it and presses a
  // button with Press.
  void ExpectBox(std::function<void(QMessageBox*)> answer);
  // The next modal window is the dialog named `objectName`.
  void ExpectWindow(const QString& objectName, std::function<void(QWidget*)> answer);

  // Presses the button once the answer has returned, so that what the press
  // opens runs outside the answer.
  static void Press(QAbstractButton* button);
  static void Close(QWidget* window);

  bool AllAnswered() const { return steps_.empty(); }
  QStringList unexpected;

 private:
  struct Step {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> answer;
  };
  void Poll();

  std::deque<Step> steps_;
  QSet<QWidget*> seen_;
  QTimer timer_;
};

// What a message box showed.
struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QAbstractButton*> buttons;
  QAbstractButton* defaultButton = nullptr;
};
BoxSeen Seen(QMessageBox* box);

}  // namespace parvek
