// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Game on a test world with its settings file in a fresh folder.
#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : g(world) {
    g.settingsFile = {"TesmoV3.0", (temp.path() / "TesmoV3.0.tmp").string()};
    g.settings.sound = true;
  }
  std::string Setting(const std::string& key) const;
  // Empties the board as the last pair would: the driver sees a cleared level.
  void ClearBoardNow();
  // Resolves the first joinable pair for player 1, as a player would.
  void PlayOnePair();
  const TestWorld::Box* BoxTitled(const std::string& title) const;

  TempDir temp;
  TestWorld world;
  Game g;
};

}  // namespace parvek
