// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form_Main, the main window and the roles of the core it plays (the event
// loop's waits, the music timer, the guest's start, the program's end, the
// board view, the status strip, the messages, the board's input, the
// partner's cursor, the menus, dialogs, link, online service): the board
// surface, the status strip, the message labels, the partner's cursor
// picture, the menu bar mirrored from the menu model, and the waits, dialogs
// and timers the core asks for.
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/language.h"
#include "core/replay/input.h"
#include "core/replay/playback.h"
#include "core/replay/game_journals.h"
#include "core/roles/roles.h"
#include "core/session/menu_model.h"
#include "ui/common/event_waits.h"
#include "ui/game_start.h"
#include "ui/i18n/translation.h"
#include "ui/net/connection_dialog.h"
#include "ui/net/network_link.h"
#include "ui/online/online_score_service.h"
#include "ui/program_clock.h"
#include "ui/program_random.h"
#include "ui/render/level_picture.h"
#include "ui/render/pictures.h"

class QLabel;

namespace parvek {

struct Game;
class MenuBarMirror;
class PictureBox;
class ReplayPlayer;

class Form_Main : public QMainWindow,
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
                  public Link,
                  public OnlineService {
  Q_OBJECT

 public:
  // Builds the window and its surfaces; nothing is shown or loaded yet.
  // `sound` must outlive the window.
  Form_Main(Pictures pictures, SoundOutput sound);
  ~Form_Main() override;

  // What the window is told at its load: the level packs and the manual are
  // looked for beside the program, then in the installed data folder; the
  // music file goes to the data folder; the online leaderboard is at the URL
  // the command line or the environment gives, else at the one saved in the
  // settings.
  struct Setup {
    QString programDir;
    QString installedDataDir;
    QString dataDir;
    std::optional<std::string> leaderboardUrl;
    std::optional<RelayAddress> relay = {};
    // The sound output starts after the window's first frame: the load's
    // sound step then waits for SoundOutputReady.
    bool soundAfterFirstFrame = false;
    // The language the command line asks for; none: the one chosen in the
    // menu, else the desktop's.
    std::optional<Language> language;
  };

  // The load sequence: sound, random seed, placement, title screen and the
  // idle menus. `game` must outlive the window.
  void Load(Game& game, Setup setup);
  // The sound output started after the first frame is ready: the load's
  // sound step, which starts the title's music, as an input of the game (one
  // may be running). A replay playing has it wait for the replay's end.
  // Nothing once the window is closing.
  void SoundOutputReady();
  // Runs `run` once the load's sound step has been done: a game or a replay
  // the command line starts begins with its sound.
  void AfterSoundStep(std::function<void()> run);

  // The roles of the game: the window's own, the program's clock and
  // random numbers, and the sound it was given, all recorded: the window
  // keeps a replay of each game played to its end.
  Roles roles() { return recorder_.RecordingRoles(); }

  // Plays `replay` in the window from its journal and returns when it has
  // ended or been stopped: Space pauses and resumes it, 1, 2 and 8 set its
  // speed, Esc stops it. The window's own game and every input for it wait
  // meanwhile. Nothing while a game runs.
  PlaybackEnd PlayReplay(const Replay& replay);

  // Hands the input to the core, as the window does with everything it
  // receives for the game; the game an input starts is recorded.
  InputOutcome Deliver(const Input& input);

  // EventLoop.
  void YieldOnce() override;
  void WaitYielding(int16_t ms) override;
  // MusicTimer.
  void SetMusicTimer(bool enabled) override;
  // GuestStart.
  void StartGuestGame() override;
  // ProgramExit.
  void EndProgram() override;
  // BoardView.
  void DrawMjCard() override;
  void Draw_Line() override;
  void ClearBoard() override;
  void ShowTitleScreen() override;
  void ShowPauseScreen() override;
  void PrepareLevelBackground() override;
  // StatusStrip.
  void DrawBar() override;
  void ClearBar() override;
  // Messages.
  void ShowMessage(const std::string& text) override;
  void ShowMessage2(const std::string& text) override;
  void HideMessage2() override;
  // BoardInput.
  void SetBoardEnabled(bool enabled) override;
  void FocusBoard() override;
  // PartnerCursor.
  void SetPartnerCursorVisible(bool visible) override;
  void MovePartnerCursor(int16_t left, int16_t top) override;
  // MenuView.
  void MenusChanged() override;
  // Dialogs.
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void ShowNameEntry() override;
  void ShowConnectionDialog() override;
  void CloseConnectionDialog() override;
  // Link.
  bool SendText(const std::string& bytes) override;
  bool IsLinkOpen() override;
  void CloseLink() override;
  // OnlineService.
  OnlineState OnlineStatus() override;

  // Shows every text in `language`: the menus at once (through the check
  // marks' change), the core's texts and the dialogs from now on.
  void ShowLanguage(Language language);

  // Whether the menu item of the game the start asks for is open now.
  bool CanStart(const GameStart& start) const;
  // Runs that item's command as its menu would; a network game's dialog
  // listens or connects at once. An item not open starts nothing.
  void StartGame(const GameStart& start);

  // The surfaces and controls, for the window's own tests.
  PictureBox* boardSurface() const { return boardSurface_; }
  PictureBox* statusStrip() const { return statusStrip_; }
  QWidget* partnerCursor() const;
  QLabel* messageLabel() const { return messageLabel_; }
  QLabel* messageLabel2() const { return message2Label_; }
  MenuBarMirror* menus() const { return menuMirror_; }
  NetworkLink& link() const { return *link_; }
  Form_Connection* connectionDialog() const { return connection_; }

 signals:
  // The program has ended: every wait and dialog has been closed.
  void programEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LayoutMainWindow();
  void WireInput();
  void OnMenu(MenuId id);
  void CloseSequence();
  // The roles without the recording.
  Roles WindowRoles();
  // The replays' folder in the data folder; empty without a data folder.
  std::string ReplaysFolder() const;
  // Writes the replay of the game just ended into the data folder, linked to
  // the score-table entry the game made when `enteredTable`; a failed write
  // is told as the other saves' are.
  void KeepReplayOfGame(bool enteredTable);
  // The list of kept replays; the one chosen plays in the window.
  void ShowReplayList();
  // Plays the replay in the file at `path`, or tells why it cannot; nothing
  // for an empty path.
  void PlayKeptReplay(const std::string& path);
  // Runs one of the window's own modal windows: the level clock stands
  // while it is open.
  template <class Run>
  void WithModalOpen(Run run);
  // Runs a modal dialog; it is closed when the program ends.
  int RunModal(class QDialog& dialog);
  bool KeyForPlayerTwo(QKeyEvent* event);
  // The keys of a replay playing; false for any other key.
  bool ReplayKey(int key);
  // The replay's keys as a menu at `at`, on the screen.
  void ShowReplayMenu(const QPoint& at);
  void ShowReplayState();
  Game& game() const { return *game_; }
  // The picture of the level asked for `request`th has come: it goes under
  // the tiles, at once if the board is showing.
  void LevelPictureArrived(int request, LevelPictureHolder picture);

  Pictures pictures_;
  SoundOutput sound_;
  Game* game_ = nullptr;

  PictureBox* statusStrip_ = nullptr;  // the visible status strip
  PictureBox* boardSurface_ = nullptr;     // the visible board surface
  PictureBox* partnerCursor_ = nullptr;    // the partner's cursor picture
  QLabel* messageLabel_ = nullptr;
  QLabel* message2Label_ = nullptr;
  QImage boardPicture_;  // under the tiles: levelPicture_'s own, shared, or null while the board is black
  LevelPictureHolder levelPicture_;
  int levelPictureRequest_ = 0;  // the level pictures asked for so far
  // What the board's surface shows: the board as DrawMjCard drew it, the
  // pause picture, or anything else.
  enum class Showing { kOther, kBoard, kPause };
  Showing showing_ = Showing::kOther;
  // While a path stands: whether the board took presses and had the focus
  // before, to be given back when DrawMjCard draws the board again.
  struct BoardBeforePath {
    bool enabled;
    bool focused;
  };
  std::optional<BoardBeforePath> boardBeforePath_;
  Setup setup_;
  Translation translation_;
  OnlineAccess online_;  // the window's access to the online leaderboard
  QTimer messageTimer_;
  QTimer musicTimer_;
  MenuBarMirror* menuMirror_ = nullptr;
  NetworkLink* link_ = nullptr;
  QPointer<Form_Connection> connection_;
  // What the command line asked the next connection dialog to do.
  std::optional<GameStart> networkStart_;

  EventWaits waits_;
  ProgramClock clock_{waits_};
  ProgramRandom random_;
  JournalRecorder recorder_{WindowRoles()};
  GameJournals journals_{recorder_, [this](bool scoreEntered) { KeepReplayOfGame(scoreEntered); }};
  // The replay playing, if any.
  ReplayPlayer* replay_ = nullptr;
  // The window was closed while a replay played: it closes once the replay
  // has stopped and the viewer's own game is back.
  bool closeAfterReplay_ = false;
  bool closing_ = false;
  bool soundStepDone_ = false;
  // The sound output came while a replay played.
  bool soundOutputDue_ = false;
  std::vector<std::function<void()>> afterSoundStep_;
  // Reads and decodes level pictures, one at a time, off the window's
  // thread. Last, so that it goes first: its destruction waits for a load
  // under way, whose answer then never arrives.
  QThreadPool levelPictureLoader_;
};

}  // namespace parvek
