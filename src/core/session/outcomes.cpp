// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/outcomes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/game.h"
#include "core/session/menu_states.h"
#include "core/support/number_text.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// One bracket of the cleared-level bonus: the seconds left times timeFactor, plus perLife for each
// life, perLevel for each level number and perHint for each hint.
struct BonusRow {
  int timeFactor, perLife, perLevel, perHint;
};

// The bonus of a cleared level grows every three levels.
constexpr struct {
  int16_t lastLevel;
  BonusRow row;
} kBonusRows[] = {{3, {1, 40, 200, 20}}, {6, {2, 60, 300, 30}}, {9, {4, 80, 400, 40}}, {kLevelCount, {8, 100, 500, 50}}};

// Takes the first bracket whose lastLevel reaches the level, so 1 to 3 get the first and 4 to 6
// the second; a level past every bracket gets the last.
BonusRow BonusRowFor(int16_t level) {
  for (const auto& r : kBonusRows)
    if (level <= r.lastLevel) return r.row;
  return kBonusRows[std::size(kBonusRows) - 1].row;
}

// Each life left when the time runs out scores these points.
constexpr int kPointsPerLifeAtTimeUp = 50;

// Easy and Normal each announce the next difficulty; Hard and any other value get the expert text.
const char* UnlockText(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return TextId("恭喜破關!!您以後可以挑戰[Normal難度]，祝您玩的愉快。");
    case Difficulty::Normal: return TextId("恭喜破關!!您以後可以挑戰[Hard難度]，祝您玩的愉快。");
    default:
      return TextId(
          "恭喜破關!!您已經是Parvek的專家，現在可以試著成為線上排行榜的第一名!!\r\n"
             "PS:sorry,目前沒有漂亮的破關畫面，歡迎投稿喔。\r\n"
             "────────────────────────。\r\n"
             "PS:。。。。。最後，再次恭喜破關。。。。。^____^");
  }
}

bool IsNetworkGuest(const Game& g) { return g.session.gameType == GameType::NetworkCoop && !g.session.isHost; }

// Network games show their level results in the window's own box: no icon
// between levels, the information icon at the end.
MessageIcon LevelClearedIcon(const Game& g, bool final) {
  if (g.session.gameType != GameType::NetworkCoop) return MessageIcon::Exclamation;
  return final ? MessageIcon::Information : MessageIcon::None;
}

// Adds n and narrows the sum back to the 16-bit count.
void AddCount(int16_t& count, int n) { count = static_cast<int16_t>(count + n); }

void IntermediateLevelCleared(Game& g) {
  const int16_t d = RoundToInt16(LevelBonus(g.session.level, g.session.livesLeft, g.session.elapsedMs, g.session.timeLimit,
                                            g.session.hintsLeft));
  g.score() += d;
  g.score2() += d;
  ShowCounters(g);
  PlayEffect(g, Effect::Fanfare);
  const std::string text = g.texts.Tr("過關成功，請進入第 %1 關。\r\n剩餘時間、生命值和關數依照比例，可以獲得 %2 分。",
                                      {std::to_string(g.session.level), std::to_string(d)});
  // A guest gets no modal box, so ModalTime does not count it. Its board, hint and reshuffle are
  // switched off behind the pause screen, and the text goes to a non-modal message.
  if (IsNetworkGuest(g)) {
    g.boardInput.SetBoardEnabled(false);
    g.menus[MenuId::Hint].enabled = false;
    g.menus[MenuId::Reshuffle].enabled = false;
    g.menuView.MenusChanged();
    g.boardView.ShowPauseScreen();
    g.messages.ShowMessage2(text);
  } else {
    g.dialogs.ShowMessageBox(text, g.texts.Tr("成功"), LevelClearedIcon(g, false));
  }
  // Clearing levelRunning is what makes PlayLevel end the level after this outcome.
  g.session.levelRunning = false;
}

void FinalLevelCleared(Game& g) {
  const int16_t d = RoundToInt16(LevelBonus(g.session.level, g.session.livesLeft, g.session.elapsedMs, g.session.timeLimit,
                                            g.session.hintsLeft));
  g.score() += d;
  g.score2() += d;
  // The better score is taken first, so the total the box shows is the one kept.
  TakeBetterScore(g);
  // The strip is not drawn again: it has no eleventh level to show, its box
  // gives the total, and the strip is cleared with the end of the game.
  PlayEffect(g, Effect::GrandFanfare);
  const std::string text = g.texts.Tr(
      "真是厲害!!恭喜完成此難度的所有關卡!!\r\n剩餘時間、生命值和關數依照比例，可以獲得 %1 分。\r\n累計總得分為 %2 分",
      {std::to_string(d), FloatText(g.score())});
  const MessageIcon icon = LevelClearedIcon(g, true);
  g.dialogs.ShowMessageBox(text, g.texts.Tr("恭喜破關"), icon);

  const int index = DifficultyIndex(g.session.difficulty);
  // Easy gives 1, Normal 2 and Hard 3; the clamp keeps any other index within 1 to 3.
  const int16_t unlockLevel = static_cast<int16_t>(std::clamp<int>(index + 1, 1, 3));
  if (g.session.difficulty == Difficulty::Hard) PlayEffect(g, Effect::GrandFanfare);
  // The setting is stored only when it rises, so clearing Easy again after Hard leaves Advance at
  // 3.
  if (unlockLevel > g.settings.advance) StoreSetting(g, "Advance", std::to_string(unlockLevel));
  g.dialogs.ShowMessageBox(g.texts.Tr(UnlockText(g.session.difficulty)), g.texts.Tr("提示"), icon);
  g.settings.advance = std::max(g.settings.advance, unlockLevel);
  EnableDifficultiesByAdvance(g);
  g.session.levelRunning = false;
  g.session.gameOver = true;
  OfferScore(g);
  g.statusStrip.ClearBar();
}

}  // namespace

// Example: level 4, 3 lives, 65432 ms, limit 300 and 2 hints give 65 seconds and the second
// bracket, so 2*(300-65) + 3*60 + 5*300 + 2*30 = 2210.
int32_t LevelBonus(int16_t level, int16_t livesLeft, float elapsedMs, float timeLimit, int16_t hintsLeft) {
  if (level < 1 || level > kLevelCount) return 0;
  // Whole seconds come from the rounded milliseconds by truncating division, so 65999 ms counts as
  // 65 s; past the limit the time term turns negative.
  const int32_t seconds = RoundToInt32(elapsedMs) / 1000;
  const BonusRow row = BonusRowFor(level);
  return RoundToInt32(row.timeFactor * (static_cast<double>(timeLimit) - seconds)) + livesLeft * row.perLife +
         (level + 1) * row.perLevel + hintsLeft * row.perHint;
}

void TakeBetterScore(PlayState& play) {
  // Only the first score is raised; score2 is left as it was.
  if (play.score2() > play.score()) play.score() = play.score2();
}

void OfferScore(Game& g) {
  const std::optional<size_t> index = KnownDifficultyIndex(g.session.difficulty);
  if (!index) return;
  // The score is compared with the last place, at index kTablePlaces - 1, so a tie does not
  // qualify; an unknown difficulty offers nothing.
  if (g.score() > g.scoreTables[*index][kTablePlaces - 1].score) {
    g.scoreQualified = true;
    g.dialogs.ShowNameEntry();
  }
}

void LevelCleared(Game& g) {
  // Level, lives and hints all rise before the bonus is worked out, so LevelBonus gets the raised
  // level and counts the extra life and hint.
  AddCount(g.session.level, 1);
  AddCount(g.session.livesLeft, 1);
  AddCount(g.session.hintsLeft, 1);
  g.menus[MenuId::Hint].enabled = true;
  g.menus[MenuId::Hint].caption = HintCaption(g.session.hintsLeft);
  g.menuView.MenusChanged();
  // A level that has reached kLevelCount means the last level was just cleared.
  if (g.session.level < kLevelCount)
    IntermediateLevelCleared(g);
  else
    FinalLevelCleared(g);
  // Resetting the state keeps Dispatch from handling the same outcome again on PlayLevel's next
  // pass.
  g.session.state = SessionState::Playing;
}

void NoMovesLeft(Game& g, ReshuffleCause cause) {
  // A board without tiles (a command in the moment after the last pair) has
  // nothing to reshuffle and costs nothing; a pending outcome stays pending.
  if (g.session.tilesLeft <= 0) return;
  PlayEffect(g, Effect::NoMoves);
  // Each deadlock costs a life; with 0 lives left the count falls to -1 and the game ends.
  AddCount(g.session.livesLeft, -1);
  if (g.session.livesLeft < 0) {
    PlayEffect(g, Effect::GameOver);
    // A reshuffle asked for without a life ends the game for that reason.
    const std::string text = cause == ReshuffleCause::NoMoves ? g.texts.Tr("已無牌可消除，遊戲結束。")
                                                               : g.texts.Tr("沒有生命可以重新洗牌，遊戲結束。");
    g.dialogs.ShowMessageBox(text, g.texts.Tr("殘局"), MessageIcon::Exclamation);
    g.session.gameOver = true;
    TakeBetterScore(g);
    OfferScore(g);
    g.statusStrip.ClearBar();
  } else {
    ShowCounters(g);
    // Without sound the player would not know where the life went.
    if (cause == ReshuffleCause::NoMoves) g.messages.ShowMessage(g.texts.Tr("已無牌可消除，扣一條生命，重新洗牌。"));
    // A guest keeps its board: the host reshuffles, and Dispatch then sends it the new one.
    if (!IsNetworkGuest(g)) {
      ReshuffleUntilPlayable(g);
      g.boardView.DrawMjCard();
    }
  }
  g.session.state = SessionState::Playing;
}

void TimeUp(Game& g) {
  // A time-up that comes outside a running level, or after the game has ended, adds no life
  // points.
  if (!g.session.levelRunning || g.session.gameOver) return;
  PlayEffect(g, Effect::GameOver);
  // Example: 3 lives left give 150 points, which go to the first score only before the better of
  // the two is taken.
  const float lifePoints = static_cast<float>(g.session.livesLeft * kPointsPerLifeAtTimeUp);
  g.score() += lifePoints;
  ShowCounters(g);
  g.dialogs.ShowMessageBox(g.texts.Tr("時間能量用盡，遊戲結束。\r\n剩餘生命能量可以獲得 %1 分\r\n累計總得分為 %2 分",
                                      {FloatText(lifePoints), FloatText(g.score())}),
                           g.texts.Tr("殘局"), MessageIcon::Exclamation);
  g.session.gameOver = true;
  TakeBetterScore(g);
  OfferScore(g);
  g.statusStrip.ClearBar();
  g.session.state = SessionState::Playing;
}

}  // namespace parvek
