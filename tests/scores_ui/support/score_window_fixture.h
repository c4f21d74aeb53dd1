// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game with its settings and score files in a fresh folder, a leaderboard
// server on loopback, a browser that only records, and the answers to the
// modal windows a test expects.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QWidget>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/game.h"
#include "core/scores/score_file.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"
#include "scores_ui/support/loopback_http_server.h"
#include "scores_ui/support/modal_answers.h"
#include "ui/online/online_score_service.h"

namespace parvek {

class ScoreWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.settingsFile = {"TesmoV3.0", (temp_.path() / "TesmoV3.0.tmp").string()};
    game_.scoreFile.path = (temp_.path() / "TesmoV3.0.hst").string();
    OpenScoreFile(game_);
    transfer_.setProxy(QNetworkProxy::NoProxy);
    online_.transfer = &transfer_;
    online_.baseUrl = server_.url().toStdString();
    online_.openUrl = [this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    };
  }

  void TearDown() override {
    EXPECT_TRUE(answers_.AllAnswered()) << "a window the test expected did not open";
    EXPECT_TRUE(answers_.unexpected.isEmpty()) << answers_.unexpected.join("; ").toStdString();
  }

  std::string FileBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  template <class T>
  static T* Find(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(name);
    if (!child) throw std::runtime_error(std::string("no control ") + name);
    return child;
  }

  TempDir temp_;
  TestWorld world_;
  Game game_{world_};
  LoopbackHttpServer server_;
  QNetworkAccessManager transfer_;
  OnlineAccess online_;
  std::vector<QUrl> opened_;
  ModalAnswers answers_;
};

}  // namespace parvek
