#pragma once
// The port board scripts run against: every random number is the script's
// chosen value, time stands still, and nothing is drawn, shown or heard. The
// link accepts every message.
#include <stdexcept>

#include "port.h"

namespace parvek {

// Thrown when the rules ask to end the program (the shuffle's guard).
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("the program asked to end") {}
};

class ScriptPort : public Port {
 public:
  float random = 0.5f;

  uint32_t TickCount() override { return 0; }
  double Now() override { return 0; }
  float NextRandom() override { return random; }
  void Reseed() override {}
  void YieldOnce() override {}
  void WaitYielding(int16_t) override {}
  void DrawMjCard() override {}
  void Draw_Line() override {}
  void DrawBar() override {}
  void ClearBar() override {}
  void ShowMessage(const std::string&) override {}
  void ShowMessage2(const std::string&) override {}
  void HideMessage2() override {}
  void ShowTitleScreen() override {}
  void ShowPauseScreen() override {}
  void PrepareLevelBackground() override {}
  void SetBoardEnabled(bool) override {}
  void FocusBoard() override {}
  void ClearBoard() override {}
  void SetPartnerCursorVisible(bool) override {}
  void MovePartnerCursor(int16_t, int16_t) override {}
  void MenusChanged() override {}
  void ShowMessageBox(const std::string&, const std::string&, MessageIcon) override {}
  void ShowNameEntry() override {}
  void EndProgram() override { throw ProgramEnded(); }
  void PlaySoundEffect(SoundId) override {}
  bool HasSoundDevice() override { return false; }
  bool CanPlayMusic() override { return false; }
  std::string_view MidiResource(int16_t) override { return {}; }
  std::string MediaCommand(const std::string&) override { return {}; }
  void SetMusicTimer(bool) override {}
  bool SendText(const std::string&) override { return true; }
  bool IsLinkOpen() override { return true; }
  void CloseLink() override {}
  void ShowConnectionDialog() override {}
  void CloseConnectionDialog() override {}
  void StartGuestGame() override {}
  int16_t OnlineStatus() override { return 1; }
};

}  // namespace parvek
