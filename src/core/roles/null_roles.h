// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Roles played by nobody, for tools, benchmarks and tests that use only a few
// of them: time stands still, every random number is 0, nothing is drawn,
// shown or heard, there is no sound device, the link takes every message and
// the online service is ready. NullRoles plays them all; derive from it and
// override only what you use.
#include <stdexcept>

#include "core/roles/roles.h"

namespace parvek {

// Thrown by NullProgramExit::EndProgram: there is no program to end, and the
// caller expects the call never to return.
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("the program asked to end") {}
};

class NullClock : public Clock {
 public:
  uint32_t TickCount() override { return 0; }
  double Now() override { return 0; }
};

class NullRandomness : public Randomness {
 public:
  float NextRandom() override { return 0; }
  void Reseed() override {}
};

class NullEventLoop : public EventLoop {
 public:
  void YieldOnce() override {}
  void WaitYielding(int16_t) override {}
};

class NullMusicTimer : public MusicTimer {
 public:
  void SetMusicTimer(bool) override {}
};

class NullGuestStart : public GuestStart {
 public:
  void StartGuestGame() override {}
};

class NullProgramExit : public ProgramExit {
 public:
  void EndProgram() override { throw ProgramEnded(); }
};

class NullBoardView : public BoardView {
 public:
  void DrawMjCard() override {}
  void Draw_Line() override {}
  void ClearBoard() override {}
  void ShowTitleScreen() override {}
  void ShowPauseScreen() override {}
  void PrepareLevelBackground() override {}
};

class NullStatusStrip : public StatusStrip {
 public:
  void DrawBar() override {}
  void ClearBar() override {}
};

class NullMessages : public Messages {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowMessage2(const std::string&) override {}
  void HideMessage2() override {}
};

class NullBoardInput : public BoardInput {
 public:
  void SetBoardEnabled(bool) override {}
  void FocusBoard() override {}
};

class NullPartnerCursor : public PartnerCursor {
 public:
  void SetPartnerCursorVisible(bool) override {}
  void MovePartnerCursor(int16_t, int16_t) override {}
};

class NullMenuView : public MenuView {
 public:
  void MenusChanged() override {}
};

class NullDialogs : public Dialogs {
 public:
  void ShowMessageBox(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowNameEntry() override {}
  void ShowConnectionDialog() override {}
  void CloseConnectionDialog() override {}
};

class NullSoundEffects : public SoundEffects {
 public:
  void PlaySoundEffect(Effect) override {}
  bool HasSoundDevice() override { return false; }
};

class NullMusicPlayer : public MusicPlayer {
 public:
  bool CanPlayMusic() override { return false; }
  bool OpenMusic(std::string_view) override { return false; }
  void PlayMusic() override {}
  MusicState MusicStatus() override { return MusicState::None; }
  void CloseMusic() override {}
};

class NullMusicTracks : public MusicTracks {
 public:
  std::string_view MidiResource(int16_t) override { return {}; }
};

// A sound output without a device.
class NullSound : public NullSoundEffects, public NullMusicPlayer, public NullMusicTracks {};

class NullLink : public Link {
 public:
  bool SendText(const std::string&) override { return true; }
  bool IsLinkOpen() override { return true; }
  void CloseLink() override {}
};

class NullOnlineService : public OnlineService {
 public:
  OnlineState OnlineStatus() override { return OnlineState::Ready; }
};

class NullRoles : public NullClock,
                  public NullRandomness,
                  public NullEventLoop,
                  public NullMusicTimer,
                  public NullGuestStart,
                  public NullProgramExit,
                  public NullBoardView,
                  public NullStatusStrip,
                  public NullMessages,
                  public NullBoardInput,
                  public NullPartnerCursor,
                  public NullMenuView,
                  public NullDialogs,
                  public NullSound,
                  public NullLink,
                  public NullOnlineService {};

}  // namespace parvek
