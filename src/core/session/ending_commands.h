// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu commands that can end a game: giving up, and a reshuffle without a
// life to spend. A game with points is not thrown away by one key: the player
// is asked first, and the box's default is no. The question does not hold up
// the partner's play: it is asked outside any input under way, so the
// partner's presses and messages are served while it is open.
namespace parvek {

struct Game;

// 放棄: after a yes (or at once in a game without points) the game ends and
// its score is offered for entry.
void GiveUpCommand(Game& g);
// 重新洗牌 from the menu: asks first when no life is left to spend.
void ReshuffleMenuCommand(Game& g);

}  // namespace parvek
