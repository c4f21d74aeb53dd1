#pragma once
// The drawing the core asks for: the board, the status strip, the messages
// over the board, the whole-screen pictures and the partner's cursor.
#include <cstdint>
#include <string>

namespace parvek {

class Screen {
 public:
  virtual ~Screen() = default;
  virtual void DrawMjCard() = 0;
  // Shows the connection path over the board and holds it for about 100 ms.
  virtual void Draw_Line() = 0;
  virtual void DrawBar() = 0;
  virtual void ClearBar() = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowMessage2(const std::string& text) = 0;
  virtual void HideMessage2() = 0;
  virtual void ShowTitleScreen() = 0;
  virtual void ShowPauseScreen() = 0;
  // Loads and composes the current level's background picture.
  virtual void PrepareLevelBackground() = 0;
  virtual void SetBoardEnabled(bool enabled) = 0;
  virtual void FocusBoard() = 0;
  virtual void ClearBoard() = 0;
  virtual void SetPartnerCursorVisible(bool visible) = 0;
  // Places the partner's cursor picture with its top-left corner at (left,
  // top) of the window.
  virtual void MovePartnerCursor(int16_t left, int16_t top) = 0;
  // The menu model changed; the window mirrors it.
  virtual void MenusChanged() = 0;
};

}  // namespace parvek
