#include "start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <optional>
#include <string>
#include <vector>

#include "app/data_paths.h"
#include "app/settings.h"
#include "chinese_text.h"
#include "form_main.h"
#include "game.h"
#include "online/online_score.h"
#include "scores/score_file.h"
#include "quit_signals.h"
#include "render/pictures.h"
#include "single_instance.h"
#include "small_windows.h"

namespace parvek {
namespace {

struct Options {
  std::optional<std::string> dataDir;
  std::optional<std::string> leaderboardUrl;
};

// --data-dir DIR and --leaderboard URL; anything else ends the program with
// a usage message.
Options ReadCommandLine(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Parvek, a tile-pairing puzzle game");
  parser.addHelpOption();
  const QCommandLineOption dataDir("data-dir", "Keep settings and scores in DIR.", "DIR");
  const QCommandLineOption leaderboard("leaderboard", "The online leaderboard's server.", "URL");
  parser.addOption(dataDir);
  parser.addOption(leaderboard);
  parser.process(app);
  Options options;
  if (parser.isSet(dataDir)) options.dataDir = QDir(parser.value(dataDir)).absolutePath().toStdString();
  std::vector<std::string> arguments;
  for (const QString& a : QCoreApplication::arguments()) arguments.push_back(a.toStdString());
  options.leaderboardUrl = LeaderboardUrl(arguments, ProcessEnvironment);
  return options;
}

}  // namespace

int RunProgram(QApplication& app, const WindowHooks& hooks) {
  const Options options = ReadCommandLine(app);
  const FileLocations files =
      LocateFiles(QCoreApplication::applicationFilePath().toStdString(), options.dataDir, ProcessEnvironment);
  CreateDataDir(files);
  const SingleInstance instance(QString::fromStdString(files.dataDir), QString::fromStdString(files.baseName));
  if (instance.anotherRuns()) return 0;

  QGuiApplication::setDesktopFileName("org.parvek.Parvek");
  InstallFontSubstitutes();
  InstallQtTranslation(app);
  Pictures pictures = LoadPictures();
  const std::unique_ptr<QSplashScreen> splash = ShowSplash(pictures.splash);

  Form_Main window(std::move(pictures), hooks);
  Game game(window);
  game.scoreFile.path = files.scoreFilePath;
  OpenScoreFile(game);
  game.settingsFile = {files.baseName, files.settingsFilePath};
  LoadSettings(game);
  window.Load(game, {QCoreApplication::applicationDirPath(), PARVEK_INSTALLED_DATA_DIR,
                     QString::fromStdString(files.dataDir), options.leaderboardUrl});
  splash->close();
  window.show();
  CloseOnQuitSignals(window);

  // The program ends only through the window's close sequence.
  app.setQuitOnLastWindowClosed(false);
  QObject::connect(&window, &Form_Main::programEnded, &app, &QCoreApplication::quit);
  return app.exec();
}

}  // namespace parvek
