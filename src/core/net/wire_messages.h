// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of the co-op link as values: one type per keyword, and per
// action where the action changes who sends it and what it means. Only the
// wire codec (wire.h) knows their text; everything else sends and handles
// these. A field a receiver may find missing or unreadable, and still act on
// the rest, is optional.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/board/rules.h"

namespace parvek {

// "sendDiff", host: the level's figures before its board. The hello that
// opens a link carries the difficulty alone (zeros beside it, no clock).
struct LevelFiguresMessage {
  std::optional<int16_t> difficultyIndex, level, livesLeft, hintsLeft;
  std::optional<float> elapsedMs;
  bool operator==(const LevelFiguresMessage&) const = default;
};

// "sendScore", host: its own score and its partner's.
struct ScoresMessage {
  std::optional<float> senderScore, receiverScore;
  bool operator==(const ScoresMessage&) const = default;
};

// "StartDataSet", "DataSetMj" (one a cell, every cell of the array) and
// "FinishDataSet", host: a whole board.
struct BoardStartMessage {
  bool operator==(const BoardStartMessage&) const = default;
};
struct BoardCellMessage {
  int16_t column = 0, row = 0;
  bool present = false;
  int16_t face = 0, group = 0;
  bool operator==(const BoardCellMessage&) const = default;
};
struct BoardEndMessage {
  bool operator==(const BoardEndMessage&) const = default;
};

// "Tip": the guest asks for a hint (with the pair it found, which the host
// does not read); the host shows the pair it chose and spends a hint.
struct HintAskedMessage {
  std::optional<CellPair> pair;
  bool operator==(const HintAskedMessage&) const = default;
};
struct HintShownMessage {
  std::optional<CellPair> pair;
  bool operator==(const HintShownMessage&) const = default;
};

// "Reflesh": the guest asks for a reshuffle; the host has reshuffled (its
// board follows).
struct ReshuffleAskedMessage {
  bool operator==(const ReshuffleAskedMessage&) const = default;
};
struct ReshuffledMessage {
  bool operator==(const ReshuffledMessage&) const = default;
};

// "MouseDown" and "MouseMove", either side: a press on the board surface, a
// pointer move in window pixels.
struct PressMessage {
  int16_t button = 0;
  float x = 0, y = 0;
  bool operator==(const PressMessage&) const = default;
};
struct PointerMoveMessage {
  int16_t button = 0;
  float x = 0, y = 0;
  bool operator==(const PointerMoveMessage&) const = default;
};

// "KeyDown", either side: the keyboard player's key at a board point.
struct KeyMessage {
  int16_t keyCode = 0, x = 0, y = 0;
  bool operator==(const KeyMessage&) const = default;
};

// "extraPrize", either side: the lottery number drawn.
struct PrizeMessage {
  float number = 0;
  bool operator==(const PrizeMessage&) const = default;
};

// "BreakConn", either side: the player gave up.
struct GoodbyeMessage {
  bool operator==(const GoodbyeMessage&) const = default;
};

// "Connection": the host's hello and the guest's answer, with the sender's
// name (UTF-8 here; CP950 on the wire). A received answer may lack it.
struct HelloMessage {
  bool fromHost = false;
  std::optional<std::string> name;
  bool operator==(const HelloMessage&) const = default;
};

using WireMessage =
    std::variant<LevelFiguresMessage, ScoresMessage, BoardStartMessage, BoardCellMessage, BoardEndMessage,
                 HintAskedMessage, HintShownMessage, ReshuffleAskedMessage, ReshuffledMessage, PressMessage,
                 PointerMoveMessage, KeyMessage, PrizeMessage, GoodbyeMessage, HelloMessage>;

// Why a received piece is not a message.
enum class WireError {
  None,
  TooFewFields,    // no "," after the keyword
  UnknownKeyword,
  UnknownAction,   // a keyword whose action must be 1 or 2 had another
  BadField,        // a field the message needs is missing or not a number in range
};

}  // namespace parvek
