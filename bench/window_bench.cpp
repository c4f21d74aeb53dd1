// SPDX-License-Identifier: GPL-3.0-or-later
// The board's redraw in the real window, offscreen: DrawMjCard on a full hard
// board (16 x 9 tiles with their frames, a choice and a hint highlighted),
// alone and with the repaint of the surface it asks for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/roles/null_roles.h"
#include "core/session/run_game.h"
#include "ui/form_main.h"
#include "ui/render/pictures.h"

namespace parvek {
namespace {

class HardBoardWindow {
 public:
  HardBoardWindow() : window_(LoadPictures(), sound_), g_(window_.roles()) {
    window_.Load(g_, {dir_.path(), QString(), dir_.path(), std::nullopt, std::nullopt, false, Language::Traditional});
    window_.show();
    SetDifficulty(g_, Difficulty::Hard);
    g_.session.gameType = GameType::Single;
    DealLevel(g_);
    g_.session.levelRunning = true;
    g_.firstPick = Cell{1, 1};
    g_.hintPair = FindHintPair(g_);
    QCoreApplication::processEvents();
  }
  Form_Main& window() { return window_; }
  int tiles() const { return g_.session.tilesLeft; }

 private:
  QTemporaryDir dir_;
  NullSound sound_;
  Form_Main window_;
  Game g_;
};

void BM_DrawMjCardFullHardBoard(benchmark::State& state) {
  HardBoardWindow board;
  for (auto _ : state) board.window().DrawMjCard();
  state.counters["tiles"] = board.tiles();
}
BENCHMARK(BM_DrawMjCardFullHardBoard)->Unit(benchmark::kMillisecond);

void BM_DrawMjCardFullHardBoardShown(benchmark::State& state) {
  HardBoardWindow board;
  for (auto _ : state) {
    board.window().DrawMjCard();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_DrawMjCardFullHardBoardShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parvek

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
