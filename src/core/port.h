#pragma once
// Everything the core asks of the world outside it: time, randomness, the
// event loop, the screen, dialogs, sound and the link to a partner. The Qt and
// SDL adapters implement it for the real program; tests use a scripted port.
#include <cstdint>
#include <string>
#include <string_view>

namespace parvek {

using SoundId = int16_t;

enum class MessageIcon { None, Exclamation, Information };

class Port {
 public:
  virtual ~Port() = default;

  // Time. The tick counter counts milliseconds and wraps at 2^32.
  virtual uint32_t TickCount() = 0;
  // Wall-clock time in seconds.
  virtual double Now() = 0;

  // Randomness: uniform values in [0, 1); Reseed seeds from the clock.
  virtual float NextRandom() = 0;
  virtual void Reseed() = 0;

  // Event loop: serve the events that are waiting and return at once, or
  // serve events until `ms` have passed.
  virtual void YieldOnce() = 0;
  virtual void WaitYielding(int16_t ms) = 0;

  // Screen.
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

  // Dialogs, all modal: they serve events until closed.
  virtual void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  virtual void ShowNameEntry() = 0;
  // Ends the program at once.
  virtual void EndProgram() = 0;

  // Sound.
  virtual void PlaySoundEffect(SoundId id) = 0;
  // True when the machine has a sound output device.
  virtual bool HasSoundDevice() = 0;
  // True when music can play: a sound device and a General MIDI SoundFont.
  virtual bool CanPlayMusic() = 0;
  // The bytes of the MIDI track carried under `id`; empty when there is none.
  virtual std::string_view MidiResource(int16_t id) = 0;
  // One media command ("open PATH alias NAME", "play NAME", "status NAME
  // mode", "close NAME"); the reply text, empty when the command failed.
  virtual std::string MediaCommand(const std::string& command) = 0;
  // Starts or stops the window's music timer, which calls PollMusic every
  // 100 ms.
  virtual void SetMusicTimer(bool enabled) = 0;

  // The link to a network partner. SendText returns false when the send failed.
  virtual bool SendText(const std::string& bytes) = 0;
  // Listening, connecting or connected; false once either side has closed.
  virtual bool IsLinkOpen() = 0;
  virtual void CloseLink() = 0;
  // The connection dialog, modal; closing it from a handler ends its wait.
  virtual void ShowConnectionDialog() = 0;
  virtual void CloseConnectionDialog() = 0;
  // Queues a call of RunGuestGame on the event loop, to run after the
  // receive handler that took the host's hello.
  virtual void StartGuestGame() = 0;
  // The online score service's status: 0 offline, 2 uploading, 1 otherwise.
  virtual int16_t OnlineStatus() = 0;
};

}  // namespace parvek
