#include "start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <optional>

#include "app/data_paths.h"
#include "app/settings.h"
#include "chinese_text.h"
#include "form_main.h"
#include "game.h"
#include "quit_signals.h"
#include "render/pictures.h"
#include "single_instance.h"
#include "small_windows.h"

namespace parvek {
namespace {

std::optional<std::string> DataDirOption(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Parvek, a tile-pairing puzzle game");
  parser.addHelpOption();
  const QCommandLineOption dataDir("data-dir", "Keep settings and scores in DIR.", "DIR");
  parser.addOption(dataDir);
  parser.process(app);
  if (!parser.isSet(dataDir)) return std::nullopt;
  return QDir(parser.value(dataDir)).absolutePath().toStdString();
}

}  // namespace

int RunProgram(QApplication& app, const WindowHooks& hooks) {
  const FileLocations files = LocateFiles(QCoreApplication::applicationFilePath().toStdString(),
                                          DataDirOption(app), ProcessEnvironment);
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
  if (hooks.scores.loadScoreFile) hooks.scores.loadScoreFile(game, files.scoreFilePath);
  game.settingsFile = {files.baseName, files.settingsFilePath};
  LoadSettings(game);
  window.Load(game, {QCoreApplication::applicationDirPath(), PARVEK_INSTALLED_DATA_DIR,
                     QString::fromStdString(files.dataDir)});
  splash->close();
  window.show();
  CloseOnQuitSignals(window);

  // The program ends only through the window's close sequence.
  app.setQuitOnLastWindowClosed(false);
  QObject::connect(&window, &Form_Main::programEnded, &app, &QCoreApplication::quit);
  return app.exec();
}

}  // namespace parvek
