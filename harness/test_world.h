// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test double that plays every role: a virtual clock that only moves when the core waits or
// yields, scripted events delivered when their time falls due, random numbers
// from a script (then from a fixed-seed generator), and a record of
// everything drawn, shown, played and sent.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/roles/roles.h"

namespace parvek {

struct ProgramEndedInTest {};

class TestWorld : public Clock,
                 public Randomness,
                 public EventLoop,
                 public MusicTimer,
                 public GuestStart,
                 public ProgramExit,
                 public BoardView,
                 public StatusStrip,
                 public Messages,
                 public BoardInput,
                 public PartnerCursor,
                 public MenuView,
                 public Dialogs,
                 public SoundEffects,
                 public MusicPlayer,
                 public MusicTracks,
                 public Link,
                 public OnlineService {
 public:
  struct Box {
    std::string text;
    std::string title;
    MessageIcon icon;
  };

  // Runs `event` at the first wait or yield that reaches virtual time `ms`.
  void At(uint32_t ms, std::function<void()> event) { events_.emplace(ms, std::move(event)); }
  // Random numbers handed out before the fixed-seed generator takes over.
  std::deque<float> randomScript;
  // Makes every send fail, as a closed link does.
  bool sendFails = false;
  // When not negative, this many sends go out and every later one fails.
  int sendsBeforeFailure = -1;
  // Virtual milliseconds that one YieldOnce lasts, and wall-clock seconds
  // every yield or wait adds on top (to reach long waits on the calendar
  // without the tick).
  uint32_t yieldMs = 0;
  double wallSecondsPerYield = 0;

  uint32_t tick = 0;
  double wallSeconds = 0;

  std::vector<Effect> sounds;
  std::vector<std::string> messages;   // ShowMessage
  std::vector<std::string> messages2;  // ShowMessage2
  std::vector<Box> boxes;
  std::vector<std::string> sent;
  std::vector<std::string> calls;  // names of the drawing, input and dialog calls, in order
  int yields = 0;
  int reseeds = 0;

  uint32_t TickCount() override { return tick; }
  double Now() override { return wallSeconds; }
  float NextRandom() override;
  void Reseed() override { ++reseeds; }
  void YieldOnce() override;
  void WaitYielding(int16_t ms) override;
  void DrawMjCard() override { calls.push_back("DrawMjCard"); }
  void Draw_Line() override { calls.push_back("Draw_Line"); }
  // The strip is recorded as "DrawBar", followed by what `barText` says it
  // shows when a test sets it.
  void DrawBar() override { calls.push_back(barText ? "DrawBar " + barText() : "DrawBar"); }
  std::function<std::string()> barText;
  void ClearBar() override { calls.push_back("ClearBar"); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowMessage2(const std::string& text) override { messages2.push_back(text); }
  void HideMessage2() override { calls.push_back("HideMessage2"); }
  void ShowTitleScreen() override { calls.push_back("ShowTitleScreen"); }
  void ShowPauseScreen() override { calls.push_back("ShowPauseScreen"); }
  void PrepareLevelBackground() override { calls.push_back("PrepareLevelBackground"); }
  void SetBoardEnabled(bool enabled) override { calls.push_back(enabled ? "EnableBoard" : "DisableBoard"); }
  void FocusBoard() override { calls.push_back("FocusBoard"); }
  void ClearBoard() override { calls.push_back("ClearBoard"); }
  void SetPartnerCursorVisible(bool visible) override { calls.push_back(visible ? "ShowCursor" : "HideCursor"); }
  void MovePartnerCursor(int16_t left, int16_t top) override {
    calls.push_back("MoveCursor " + std::to_string(left) + "," + std::to_string(top));
  }
  void MenusChanged() override {}
  // Each box and question stays open for `modalMs` of virtual time, serving
  // the events that fall due; a question is answered from `answers`, or with
  // its default, no.
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  uint32_t modalMs = 0;
  std::deque<bool> answers;
  std::vector<Box> questions;
  void ShowNameEntry() override { calls.push_back("ShowNameEntry"); }
  void EndProgram() override { throw ProgramEndedInTest{}; }
  void PlaySoundEffect(Effect effect) override { sounds.push_back(effect); }
  bool HasSoundDevice() override { return soundDevice; }
  bool CanPlayMusic() override { return soundDevice && soundFont; }
  std::string_view MidiResource(int16_t id) override;
  // The music player's calls are recorded by name ("open BYTES", "play",
  // "status", "close"); every open succeeds, and the status is the next
  // scripted state, or Playing when none is left.
  bool OpenMusic(std::string_view midi) override;
  void PlayMusic() override { musicCalls.push_back("play"); }
  MusicState MusicStatus() override;
  void CloseMusic() override { musicCalls.push_back("close"); }
  void SetMusicTimer(bool enabled) override { musicTimer = enabled; }
  bool soundDevice = true;
  bool soundFont = true;
  // Tracks 101 to 117 hold "track N"; tests may remove or replace them.
  std::map<int16_t, std::string> midiTracks = NumberedTracks();
  std::deque<MusicState> musicStates;
  std::vector<std::string> musicCalls;
  bool musicTimer = false;
  bool SendText(const std::string& bytes) override;
  // Every message sent from the `from`th on, as one stream for a partner.
  std::string SentStream(size_t from = 0) const;
  bool IsLinkOpen() override { return linkOpen; }
  void CloseLink() override { linkOpen = false; }
  bool linkOpen = false;
  // The connection dialog runs `onConnectionDialog` while it is "open".
  void ShowConnectionDialog() override {
    calls.push_back("ShowConnectionDialog");
    if (onConnectionDialog) onConnectionDialog();
  }
  void CloseConnectionDialog() override { calls.push_back("CloseConnectionDialog"); }
  void StartGuestGame() override { calls.push_back("StartGuestGame"); }
  OnlineState OnlineStatus() override { return onlineStatus; }
  std::function<void()> onConnectionDialog;
  OnlineState onlineStatus = OnlineState::Ready;

 private:
  static std::map<int16_t, std::string> NumberedTracks();
  void Advance(uint32_t ms);
  std::multimap<uint32_t, std::function<void()>> events_;
  uint64_t seed_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace parvek
