// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_fixture.h"

#include "core/app/settings.h"
#include "core/board/rules.h"

namespace parvek {

// Reads the value back from the settings file on disk, so it shows what the game saved rather than
// what it holds in memory.
std::string GameFixture::Setting(const std::string& key) const {
  return ReadSetting(g.settingsFile.section, key, g.settingsFile.path);
}

// Only the present flags are cleared. Faces and groups stay, while tilesLeft and the state are set
// together as a cleared level has them.
void GameFixture::ClearBoardNow() {
  for (auto& column : g.board.grid)
    for (BoardCell& cell : column) cell.present = false;
  g.session.tilesLeft = 0;
  g.session.state = SessionState::LevelCleared;
}

void GameFixture::PlayOnePair() {
  ClearSelection(g, Selection::Hint);
  const auto pair = FindHintPair(g);
  // A failed ASSERT returns only from this helper; a caller that goes on must check
  // HasFatalFailure().
  ASSERT_TRUE(pair.has_value());
  g.firstPick = Cell{pair->c1, pair->r1};
  g.secondPick = Cell{pair->c2, pair->r2};
  ResolvePicks(g);
}

const TestWorld::Box* GameFixture::BoxTitled(const std::string& title) const {
  for (const TestWorld::Box& box : world.boxes)
    if (box.title == title) return &box;
  // The pointer refers into world.boxes and is null when no box has that title.
  return nullptr;
}

}  // namespace parvek
