#pragma once
// frmScore1: the name entry after a qualifying game. Confirming enters the
// game into its difficulty's table, saves, and opens the leaderboard;
// declining records nothing.
#include <QDialog>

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
