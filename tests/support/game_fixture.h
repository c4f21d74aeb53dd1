#pragma once
// A Game on a test port with its settings file in a fresh folder.
#include <gtest/gtest.h>

#include "game.h"
#include "support/temp_dir.h"
#include "support/test_port.h"

namespace parvek {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : g(port) {
    g.settingsFile = {"TesmoV3.0", (temp.path() / "TesmoV3.0.tmp").string()};
    g.soundOn = true;
  }
  std::string Setting(const std::string& key) const;
  // Empties the board as the last pair would: the driver sees a cleared level.
  void ClearBoardNow();
  // Resolves the first joinable pair for player 1, as a player would.
  void PlayOnePair();
  const TestPort::Box* BoxTitled(const std::string& title) const;

  TempDir temp;
  TestPort port;
  Game g;
};

}  // namespace parvek
