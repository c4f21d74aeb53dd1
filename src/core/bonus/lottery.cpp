// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bonus/lottery.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/net/send.h"
#include "core/session/menu_states.h"

namespace parvek {
namespace {

enum class Prize { TwoLives, ThreeHints, OneLife, Points2500, Points1000, TwoHints, OneHint, TimeGain, TimeLoss,
                   HintLoss, LifeLoss };

struct PrizeRow {
  int last;  // the row holds prize numbers up to this one
  Prize prize;
  Effect sound;
  const char* onePlayer;
  const char* twoPlayers;
};

// RowFor takes the first row whose last is at least the number, so each row covers the numbers
// after the previous row's last. For example, 0 and 1 give TwoLives, 2 to 4 give ThreeHints, and
// 90 to 97 give HintLoss.
constexpr PrizeRow kPrizes[] = {
    {1, Prize::TwoLives, Effect::BigPrize, TextId("哇  ***超級大獎***    送您生命點數 二 點^O^"), TextId("哇  ***超級大獎***    送你們生命點數 二 點^O^")},
    {4, Prize::ThreeHints, Effect::BigPrize, TextId("~~頭獎~~,送您提示點數 三 點^O^"), TextId("~~頭獎~~,送你們提示點數 三 點^O^")},
    {10, Prize::OneLife, Effect::GoodPrize, TextId("~~二獎~~,送您生命點數 一 點!"), TextId("~~二獎~~,送你們生命點數 一 點!")},
    {19, Prize::Points2500, Effect::GoodPrize, TextId("~~三獎~~,送您分數 2500 點!"), TextId("~~三獎~~,送你們分數 2500 點!")},
    {33, Prize::Points1000, Effect::SmallPrize, TextId("~~普獎~~,送您分數 1000 點!"), TextId("~~普獎~~,送你們分數 1000 點!")},
    {47, Prize::TwoHints, Effect::GoodPrize, TextId("不錯喔~~~送您提示點數 二 點!"), TextId("不錯喔~~~送你們提示點數 二 點!")},
    {65, Prize::OneHint, Effect::SmallPrize, TextId("~~普獎~~~送您提示點數 一 點!"), TextId("~~普獎~~~送你們提示點數 一 點!")},
    {83, Prize::TimeGain, Effect::SmallPrize, TextId("~~安慰獎~~,送您時間 七秒!"), TextId("~~安慰獎~~,送你們時間 七秒!")},
    {89, Prize::TimeLoss, Effect::SmallPrize, TextId("喔喔，~~~倒扣時間　七　秒-_-"), TextId("喔喔，~~~倒扣時間　七　秒-_-")},
    {97, Prize::HintLoss, Effect::Loss, TextId("喔喔，~~~倒扣提示點數 一 點-_-"), TextId("喔喔，~~~倒扣提示點數 一 點-_-")},
    {99, Prize::LifeLoss, Effect::Loss, TextId("喔喔，運氣不好喔，~~~倒扣生命點數 一 點>_<"), TextId("喔喔，運氣不好喔，~~~倒扣生命點數 一 點>_<")},
};

constexpr const char* kNoLifeToTake = TextId("因為生命點數已經用盡，所以不倒扣生命點數，不知道該高興還是難過...");

// Rows run in ascending last, so the scan stops at the row that encloses the number. Above 99 it
// returns nullptr. A negative number would match the first row, which is why DrawBonusPrize checks
// the sign first.
const PrizeRow* RowFor(float number) {
  for (const PrizeRow& row : kPrizes)
    if (number <= static_cast<float>(row.last)) return &row;
  return nullptr;
}

void AddLives(Game& g, int n) { g.session.livesLeft = static_cast<int16_t>(g.session.livesLeft + n); }
void AddHints(Game& g, int n) { g.session.hintsLeft = static_cast<int16_t>(g.session.hintsLeft + n); }
// Points go to both players' scores, whichever player matched.
void AddPoints(Game& g, float n) {
  g.score() += n;
  g.score2() += n;
}

// Applies the prize; returns the source text to show.
const char* Apply(Game& g, const PrizeRow& row, bool onePlayerWording) {
  switch (row.prize) {
    case Prize::TwoLives: AddLives(g, 2); break;
    case Prize::ThreeHints: AddHints(g, 3); break;
    case Prize::OneLife: AddLives(g, 1); break;
    case Prize::Points2500: AddPoints(g, 2500); break;
    case Prize::Points1000: AddPoints(g, 1000); break;
    case Prize::TwoHints: AddHints(g, 2); break;
    case Prize::OneHint: AddHints(g, 1); break;
    // elapsedMs counts the time used toward the limit, so subtracting gives time back and adding
    // takes it away.
    case Prize::TimeGain: g.session.elapsedMs -= 7000; break;
    case Prize::TimeLoss: g.session.elapsedMs += 7000; break;
    case Prize::HintLoss: AddHints(g, -1); break;
    case Prize::LifeLoss:
      // With no lives left nothing is taken, and kNoLifeToTake replaces the row's wording.
      if (g.session.livesLeft < 1) return kNoLifeToTake;
      AddLives(g, -1);
      break;
  }
  return onePlayerWording ? row.onePlayer : row.twoPlayers;
}

}  // namespace

float DrawBonusPrize(Game& g, bool fromPartner, int16_t partnerNumber) {
  // Every game type but network co-op speaks to one player ("您"): two
  // players on one machine read the same words.
  const bool onePlayerWording = g.session.gameType != GameType::NetworkCoop;
  // Outside co-op every call draws its own number. In co-op only a local call draws, and a
  // partner's report keeps partnerNumber.
  const bool drawnHere = onePlayerWording || !fromPartner;
  float prizeNumber = partnerNumber;
  if (drawnHere) {
    g.random.Reseed();
    // Truncating 100 times the draw yields a whole number from 0 to 99 for draws below 1.
    prizeNumber = std::trunc(100.0f * g.random.NextRandom());
  }
  // A partner's number outside 0 to 99 matches no row and changes nothing.
  const PrizeRow* row = prizeNumber >= 0 ? RowFor(prizeNumber) : nullptr;
  // With no row, nothing is applied, played or shown, yet the caller still gets the number.
  if (!row) return prizeNumber;
  const char* text = Apply(g, *row, onePlayerWording);
  // The prize is applied before the number goes to the partner.
  if (!onePlayerWording && drawnHere) sendCnData(g, PrizeMessage{prizeNumber});
  PlayEffect(g, row->sound);
  g.messages.ShowMessage(g.texts.Tr(text));
  ShowHintsLeft(g);
  // The message, hint count and bar are refreshed after the prize, so they show its effect.
  g.statusStrip.DrawBar();
  return prizeNumber;
}

}  // namespace parvek
