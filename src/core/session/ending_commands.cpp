// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/ending_commands.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/input/held_input.h"
#include "core/net/link_commands.h"
#include "core/session/commands.h"
#include "core/session/outcomes.h"
#include "core/support/number_text.h"

namespace parvek {
namespace {

bool GameGoesOn(const Game& g) { return g.gameRunning && !g.session.gameOver; }

float BetterScore(Game& g) { return std::max(g.score(), g.score2()); }

// True when the player lets the game end; a game without points ends without
// a question.
bool AllowsEnding(Game& g, const char* question, const char* title) {
  const float points = BetterScore(g);
  if (points <= 0) return true;
  return g.dialogs.AskYesNo(g.texts.Tr(question) + "\r\n" + g.texts.Tr("累計總得分為 %1 分。", {FloatText(points)}),
                            g.texts.Tr(title));
}

// Runs `command` after the input under way, without holding the input that
// arrives while it runs: a question must not stop a partner's presses.
void AfterInputUnderWay(Game& g, const std::function<void()>& command) {
  if (g.input.busy)
    g.input.held.push_back(command);
  else
    command();
}

}  // namespace

void GiveUpCommand(Game& g) {
  AfterInputUnderWay(g, [&g] {
    if (!GameGoesOn(g)) return;
    if (!AllowsEnding(g, TextId("確定要放棄這一局嗎？"), TextId("放棄"))) return;
    // The game may have ended while the question was open.
    if (!GameGoesOn(g)) return;
    QuitGameCommand(g);
    TakeBetterScore(g);
    OfferScore(g);
  });
}

void ReshuffleMenuCommand(Game& g) {
  AfterInputUnderWay(g, [&g] {
    if (!GameGoesOn(g) || g.session.paused) return;
    if (g.session.livesLeft <= 0 &&
        !AllowsEnding(g, TextId("已經沒有生命可以重新洗牌了，重新洗牌會結束這一局。確定要重新洗牌嗎？"),
                      TextId("重新洗牌")))
      return;
    RunInOrder(g, [&g] { ReshuffleCommand(g); });
  });
}

}  // namespace parvek
