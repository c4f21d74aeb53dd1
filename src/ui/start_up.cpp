#include "ui/start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <csignal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/signal_events.h"
#include "core/app/data_paths.h"
#include "core/app/settings.h"
#include "core/game.h"
#include "core/online/online_score.h"
#include "core/pictures/sprite_layout.h"
#include "core/scores/score_file.h"
#include "ui/chinese_text.h"
#include "ui/form_main.h"
#include "ui/game_start.h"
#include "ui/render/pictures.h"
#include "ui/single_instance.h"
#include "ui/small_windows.h"

namespace parvek {
namespace {

// The exit status of a start the menus do not allow yet; bad options end
// with EXIT_FAILURE.
constexpr int kGameRefused = 2;

struct Options {
  std::optional<std::string> dataDir;
  std::optional<std::string> leaderboardUrl;
  std::optional<GameStart> start;
};

// --data-dir DIR, --leaderboard URL, --name NAME, --version and a game
// (--play LEVEL, --host [PORT] --play LEVEL, --join HOST[:PORT]); anything
// else ends the program with a usage message.
Options ReadCommandLine(const QCoreApplication& app) {
  QCoreApplication::setApplicationVersion(PARVEK_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription("Parvek, a tile-pairing puzzle game");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption dataDir("data-dir", "Keep settings and scores in DIR.", "DIR");
  const QCommandLineOption leaderboard("leaderboard", "The online leaderboard's server.", "URL");
  // Taken out before the parser runs; listed for --help.
  const QCommandLineOption name("name", "Play as NAME in this run.", "NAME");
  const QCommandLineOption host("host", "Host a network game, listening on PORT (default 13967).");
  const QCommandLineOption play("play", "Start a game at once: easy, normal or hard (with --host: the hosted game's).",
                                "LEVEL");
  const QCommandLineOption join("join", "Join the network game hosted at HOST (port 13967 unless given).",
                                "HOST[:PORT]");
  parser.addOptions({dataDir, leaderboard, name, host, play, join});
  parser.addPositionalArgument("PORT", "With --host: the port to listen on.", "[PORT]");
  parser.process(app);
  Options options;
  if (parser.isSet(dataDir)) options.dataDir = QDir(parser.value(dataDir)).absolutePath().toStdString();
  QString error;
  options.start = ReadGameStart(parser.isSet(host), parser.positionalArguments(), parser.value(play),
                                parser.value(join), &error);
  if (!error.isEmpty()) {
    // As the parser itself ends on a bad option.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(error));
    std::exit(EXIT_FAILURE);
  }
  std::vector<std::string> arguments;
  for (const QString& a : QCoreApplication::arguments()) arguments.push_back(a.toStdString());
  options.leaderboardUrl = LeaderboardUrl(arguments, ProcessEnvironment);
  return options;
}

}  // namespace

void AnswerTextOptions(int argc, char** argv) {
  const bool textOnly = std::any_of(argv + 1, argv + argc, [](const char* arg) {
    const std::string_view a = arg;
    return a == "--version" || a == "-v" || a == "--help" || a == "-h" || a == "--help-all";
  });
  if (!textOnly) return;
  QCoreApplication app(argc, argv);
  // The parser prints the text and ends the program.
  ReadCommandLine(app);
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

int RunProgram(QApplication& app, Sound& sound, const std::optional<std::string>& playerName) {
  const Options options = ReadCommandLine(app);
  const FileLocations files =
      LocateFiles(QCoreApplication::applicationFilePath().toStdString(), options.dataDir, ProcessEnvironment);
  CreateDataDir(files);
  const SingleInstance instance(QString::fromStdString(files.dataDir), QString::fromStdString(files.baseName));
  if (instance.anotherRuns()) return 0;

  QGuiApplication::setDesktopFileName("org.parvek.Parvek");
  InstallFontSubstitutes();
  InstallQtTranslation(app);
  // A screen of twice the usual pixel density (or more) gets the pictures
  // drawn at 2x; Qt keeps every position in the window's own pixels.
  Pictures pictures = LoadPictures(app.devicePixelRatio() > 1 ? sprites::kHighDensity : 1);
  std::unique_ptr<QSplashScreen> splash = ShowSplash(pictures.splash);
  // The splash holds its own copy; the about window makes the picture again.
  pictures.splash.Forget();

  Form_Main window(std::move(pictures), sound);
  Game game(window.roles());
  game.scoreFile.path = files.scoreFilePath;
  OpenScoreFile(game);
  game.settingsFile = {files.baseName, files.settingsFilePath};
  LoadSettings(game);
  if (playerName) game.player1.name = *playerName;
  window.Load(game, {QCoreApplication::applicationDirPath(), PARVEK_INSTALLED_DATA_DIR,
                     QString::fromStdString(files.dataDir), options.leaderboardUrl});
  if (options.start && !window.CanStart(*options.start)) {
    std::fprintf(stderr, "%s: This game cannot be started yet: its menu item is not open.\n",
                 qPrintable(QCoreApplication::applicationName()));
    // The close sequence removes the music file the load wrote.
    window.close();
    return kGameRefused;
  }
  splash.reset();
  window.show();
  // A terminal's Ctrl+C, kill and the end of the session close the window like
  // its close box, so that the close sequence stops the music and removes its
  // file.
  OnSignals(&window, {SIGINT, SIGTERM, SIGHUP}, [&window] { window.close(); });

  // The program ends only through the window's close sequence.
  app.setQuitOnLastWindowClosed(false);
  QObject::connect(&window, &Form_Main::programEnded, &app, &QCoreApplication::quit);
  if (options.start) {
    QMetaObject::invokeMethod(
        &window, [&window, start = *options.start] { window.StartGame(start); }, Qt::QueuedConnection);
  }
  return app.exec();
}

}  // namespace parvek
