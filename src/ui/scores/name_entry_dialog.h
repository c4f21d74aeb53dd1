// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmScore1: the name entry after a qualifying game. Confirming and declining
// hand the player's answer to the core (AnswerNameEntry), and the window does
// what it says follows.
#include <QDialog>

#include "core/scores/name_entry.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace parvek {

struct Game;
struct OnlineAccess;

class NameEntryDialog : public QDialog {
 public:
  NameEntryDialog(Game& g, const OnlineAccess& online, QWidget* parent = nullptr);

 private:
  void Confirm();
  void Decline();
  void Follow(NameEntryNext next);

  Game& g_;
  const OnlineAccess& online_;
  QLineEdit* nameBox_;
  QRadioButton* maleOption_;
  QRadioButton* femaleOption_;
  QComboBox* ageList_;
  QLineEdit* emailBox_;
  QLineEdit* memoBox_;
};

}  // namespace parvek
