// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "audio/late_sound.h"
#include "audio/sound_fonts.h"
#include "audio/sound_module_loader.h"
#include "common/signal_events.h"
#include "core/app/data_paths.h"
#include "core/app/settings.h"
#include "core/game.h"
#include "core/online/online_score.h"
#include "core/pictures/sprite_layout.h"
#include "core/replay/replay_list.h"
#include "core/roles/null_roles.h"
#include "core/session/menu_states.h"
#include "core/scores/score_file.h"
#include "ui/chinese_text.h"
#include "ui/form_main.h"
#include "ui/game_start.h"
#include "ui/music_font.h"
#include "ui/i18n/translation.h"
#include "ui/online/leaderboard_http.h"
#include "ui/online/program_message.h"
#include "ui/render/pictures.h"
#include "ui/single_instance.h"
#include "ui/small_windows.h"
#include "ui/sound_start.h"

namespace parvek {
namespace {

// Every argument refused, and a game the menus do not allow yet.
constexpr int kArgumentRefused = 2;
// How long a second start waits for the first to answer: the first may
// still be loading.
constexpr int kFirstAnswerMs = 5000;

[[noreturn]] void Refuse(const QString& why) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
  std::exit(kArgumentRefused);
}

// Qt's own options, which QApplication takes out of the arguments itself
// (with one dash or two); whether each takes a value.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"reverse", false}, {"widgetcount", false},
};

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    const QString name = arg.startsWith("--") ? arg.mid(2) : arg.mid(1);
    const auto qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions), [&](const QtOption& o) {
      return arg.startsWith('-') && (name == QLatin1String(o.name) || (o.takesValue && name.startsWith(QString(o.name) + "=")));
    });
    if (qt == std::end(kQtOptions)) {
      kept.push_back(arg);
    } else if (qt->takesValue && !name.contains('=')) {
      ++i;
    }
  }
  return kept;
}

std::optional<std::string> TakeNameOption(int& argc, char** argv) {
  std::optional<std::string> name;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--name" && i + 1 < argc) {
      name = argv[++i];
    } else if (arg.starts_with("--name=")) {
      name = std::string(arg.substr(7));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argv[kept] = nullptr;
  argc = kept;
  return name;
}

// Whether the start's menu item is open with the saved settings, as the
// window's load will leave it.
bool MenuItemOpen(const FileLocations& files, const GameStart& start) {
  NullRoles nobody;
  const auto g = std::make_unique<Game>(nobody);
  g->settingsFile = {files.baseName, files.settingsFilePath};
  LoadSettings(*g);
  SetIdleMenus(*g);
  return StartItemOpen(g->menus, start);
}

// The replay in `file`, played through once without a window.
Replay ReadReplayArgument(const QString& file) {
  // A device or a pipe is no replay file: it could be read without end.
  if (!QFileInfo(file).isFile()) Refuse("--replay: cannot read " + file);
  auto read = ReadPlayableReplay(file.toStdString());
  if (const auto* reason = std::get_if<std::string>(&read))
    Refuse("--replay: " + file + ": " + QString::fromStdString(*reason));
  return std::move(std::get<Replay>(read));
}

}  // namespace

// What --version says after the program's name and version.
constexpr const char* kLicenceNotice =
    "Copyright 2026 the Parvek developers.\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

CommandLine CheckCommandLine(int& argc, char** argv) {
  CommandLine line;
  line.playerName = TakeNameOption(argc, argv);
  // For the program's name and path only; the window's application comes later.
  const QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationVersion(PARVEK_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription("Parvek, a tile-pairing puzzle game");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataDir("data-dir", "Keep settings and scores in DIR.", "DIR");
  const QCommandLineOption leaderboard("leaderboard", "The online leaderboard's server.", "URL");
  // Taken out before the parser runs; listed for --help.
  const QCommandLineOption name("name", "Play as NAME in this run.", "NAME");
  const QCommandLineOption host("host", "Host a network game, listening on PORT (default 13967).");
  const QCommandLineOption play("play", "Start a game at once: easy, normal or hard (with --host: the hosted game's).",
                                "LEVEL");
  const QCommandLineOption language("language", "Show the game in LANGUAGE: zh-TW, zh-CN or en.", "LANGUAGE");
  const QCommandLineOption join("join", "Join the network game hosted at HOST (port 13967 unless given).",
                                "HOST[:PORT]");
  const QCommandLineOption relay("relay",
                                 "The co-op relay (default: the leaderboard's host, port 13968); with --host, "
                                 "host through it and print the room code.",
                                 "HOST[:PORT]");
  const QCommandLineOption joinRoom("join-room", "Join the room CODE on the relay.", "CODE");
  const QCommandLineOption replay(
      "replay", "Play the replay in FILE and hold its last screen; Esc stops it and ends the program.", "FILE");
  parser.addOptions({dataDir, leaderboard, name, host, play, join, relay, joinRoom, language, replay});
  parser.addPositionalArgument("PORT", "With --host: the port to listen on.", "[PORT]");
  parser.addPositionalArgument("FILE", "Without --host: play the replay in FILE, as --replay does.", "[FILE]");
  if (!parser.parse(WithoutQtOptions(QCoreApplication::arguments()))) Refuse(parser.errorText());
  if (parser.isSet(help) || parser.isSet("help-all")) parser.showHelp(EXIT_SUCCESS);
  if (parser.isSet(version)) {
    std::printf("%s %s\n%s", qPrintable(QCoreApplication::applicationName()), PARVEK_VERSION, kLicenceNotice);
    std::exit(EXIT_SUCCESS);
  }

  if (parser.isSet(dataDir)) {
    const QString dir = parser.value(dataDir);
    if (dir.isEmpty()) Refuse("--data-dir needs a folder.");
    if (QFileInfo::exists(dir) && !QFileInfo(dir).isDir()) Refuse("--data-dir: " + dir + " is not a folder.");
    line.dataDir = QDir(dir).absolutePath().toStdString();
  }
  if (parser.isSet(language)) {
    line.language = LanguageFromTag(parser.value(language).toStdString());
    if (!line.language) Refuse("--language takes zh-TW, zh-CN or en, not " + parser.value(language));
  }
  // An empty address turns the online leaderboard off.
  const QString server = parser.value(leaderboard);
  if (!server.isEmpty() && !LeaderboardBase(server.toStdString())) {
    Refuse("--leaderboard takes an http or https address with a host, not " + server);
  }
  std::vector<std::string> arguments;
  for (const QString& a : QCoreApplication::arguments()) arguments.push_back(a.toStdString());
  line.leaderboardUrl = LeaderboardUrl(arguments, ProcessEnvironment);

  QString error;
  if (parser.isSet(relay)) {
    line.relay = ReadRelayAddress(parser.value(relay));
    if (!line.relay) Refuse("--relay takes HOST or HOST:PORT with a port from 1 to 65535, not " + parser.value(relay));
  }
  // A file the desktop opens with the game comes as the one bare argument.
  QStringList positional = parser.positionalArguments();
  QString replayFile = parser.value(replay);
  if (!parser.isSet(host) && !parser.isSet(replay) && positional.size() == 1) replayFile = positional.takeFirst();
  line.start = ReadGameStart(parser.isSet(host), positional, parser.value(play), parser.value(join), &error,
                             parser.value(joinRoom), parser.isSet(relay));
  if (!error.isEmpty()) Refuse(error);
  if (!replayFile.isEmpty()) {
    if (line.start) Refuse("--replay starts no game.");
    line.replay = ReadReplayArgument(replayFile);
  }
  const FileLocations files =
      LocateFiles(QCoreApplication::applicationFilePath().toStdString(), line.dataDir, ProcessEnvironment);
  if (line.start && !MenuItemOpen(files, *line.start)) {
    Refuse("This game cannot be started yet: its menu item is not open.");
  }
  return line;
}

int RunProgram(QApplication& app, const CommandLine& options) {
  const FileLocations files =
      LocateFiles(QCoreApplication::applicationFilePath().toStdString(), options.dataDir, ProcessEnvironment);
  const bool replaying = options.replay.has_value();
  if (!replaying) CreateDataDir(files);
  // Before any box, so that its button speaks Chinese too.
  QGuiApplication::setDesktopFileName("org.parvek.Parvek");
  InstallFontSubstitutes();
  // The language of the boxes shown before the window: the window's load
  // shows the same one.
  const Language startLanguage = StartLanguage(
      options.language, LanguageFromTag(ReadSetting(files.baseName, kLanguageKey, files.settingsFilePath)));
  auto startTranslation = std::make_unique<Translation>();
  startTranslation->Apply(startLanguage);
  std::optional<SingleInstance> instance;
  if (!replaying) {
    instance.emplace(QString::fromStdString(files.dataDir), QString::fromStdString(files.baseName));
    if (instance->anotherRuns()) {
      if (instance->AskFirstToRaise(kFirstAnswerMs)) return EXIT_SUCCESS;
      ShowProgramMessage(nullptr, AlreadyRunningText().toStdString());
      return EXIT_FAILURE;
    }
  }
  // A replay's window keeps its music file, and whatever else it would keep,
  // out of the data folder.
  std::optional<QTemporaryDir> replayDir;
  if (replaying) replayDir.emplace();
  const QString dataDir = replaying ? replayDir->path() : QString::fromStdString(files.dataDir);

  // A screen of twice the usual pixel density (or more) gets the pictures
  // drawn at 2x; Qt keeps every position in the window's own pixels.
  const int scale = app.devicePixelRatio() > 1 ? sprites::kHighDensity : 1;
  // The splash comes first, alone: the threads that load the other pictures
  // would compete with it for the processor.
  std::unique_ptr<QSplashScreen> splash = ShowSplash(LoadSplash(scale, startLanguage));
  Pictures pictures = LoadPictures(scale, startLanguage);

  LateSound sound;
  Form_Main window(std::move(pictures), sound);
  Game game(window.roles());
  if (!replaying) game.scoreFile.path = files.scoreFilePath;
  game.settingsFile = {files.baseName, files.settingsFilePath};
  LoadSettings(game);
  // A replay's window speaks and sounds as the player's settings say, and
  // writes none of them back, whatever is played in it after the replay.
  if (replaying) game.settingsFile.path = QDir(replayDir->path()).filePath("settings").toStdString();
  if (options.playerName) game.player1.name = *options.playerName;
  window.Load(game, {QCoreApplication::applicationDirPath(), PARVEK_INSTALLED_DATA_DIR,
                     dataDir, options.leaderboardUrl, options.relay, true, options.language});
  // The module beside the program (a build tree's) comes first.
  const std::vector<std::string> soundModules = {
      (QCoreApplication::applicationDirPath() + '/' + kSoundModuleFile).toStdString(),
      std::string(PARVEK_SOUND_MODULE_DIR "/") + kSoundModuleFile};
  const SoundStart soundStart(window, sound, [soundModules] {
    return LoadSoundModule(soundModules, MusicSoundFonts(SystemSoundFonts()));
  });
  splash.reset();
  startTranslation.reset();
  window.show();
  // After the load, so that a score file that cannot be made is told over the
  // window, with the music already playing.
  if (instance) {
    OpenScoreFile(game);
    instance->OnRaiseAsked([&window] {
      window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
      window.raise();
      window.activateWindow();
    });
  }
  // A terminal's Ctrl+C, kill and the end of the session close the window like
  // its close box, so that the close sequence stops the music and removes its
  // file.
  OnSignals(&window, {SIGINT, SIGTERM, SIGHUP}, [&window] { window.close(); });

  // The program ends only through the window's close sequence.
  app.setQuitOnLastWindowClosed(false);
  QObject::connect(&window, &Form_Main::programEnded, &app, &QCoreApplication::quit);
  if (options.start) {
    window.AfterSoundStep([&window, start = *options.start] { window.StartGame(start); });
  }
  if (options.replay) {
    // A replay played to its end stays on the screen its game ended with
    // until the viewer closes the window; a stopped one ends the program.
    window.AfterSoundStep([&window, &replay = *options.replay] {
      if (window.PlayReplay(replay) != PlaybackEnd::Played) window.close();
    });
  }
  return app.exec();
}

}  // namespace parvek
