// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs, all modal: each serves events until it is closed, so the game
// may have changed when it returns.
#include <string>

namespace parvek {

enum class MessageIcon { None, Exclamation, Information };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // A question with the buttons yes and no, no the default; true for yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // The name entry: it hands the player's answer to AnswerNameEntry and does
  // what that says follows.
  virtual void ShowNameEntry() = 0;
  // The connection dialog: it hands what was typed to AnswerConnectionForm
  // and listens or connects as told; closing it from a handler ends its wait.
  virtual void ShowConnectionDialog() = 0;
  virtual void CloseConnectionDialog() = 0;
};

}  // namespace parvek
