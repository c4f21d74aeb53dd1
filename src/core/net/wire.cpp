// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/wire.h"

#include <limits>
#include <vector>

#include "core/board/board.h"
#include "core/support/cp950.h"
#include "core/support/number_text.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// A flag travels as a 16-bit number: -1 for true, 0 for false; a receiver
// takes any number but 0 for true.
constexpr const char* kWireTrue = "-1";
constexpr const char* kWireFalse = "0";

using Fields = std::vector<std::string_view>;

// ---- Encoding ----

std::string Text(const std::optional<int16_t>& n) { return n ? std::to_string(*n) : std::string(); }
// An absent value becomes an empty field instead of being left out, so the fields after it keep
// the positions the decoder reads them at.
std::string Text(const std::optional<float>& v) { return v ? FloatText(*v) : std::string(); }

// Always four fields, empty without a pair, so a Tip line has six fields either way: "Tip,1,,,,".
std::vector<std::string> PairFields(const std::optional<CellPair>& pair) {
  if (!pair) return {"", "", "", ""};
  return {std::to_string(pair->c1), std::to_string(pair->r1), std::to_string(pair->c2), std::to_string(pair->r2)};
}

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The elapsed time is the only field left out when absent, so this line has five or six fields; it
// goes out as a float but is decoded through Int32Field, so a fraction is rounded away on arrival.
std::vector<std::string> FieldsOf(const LevelFiguresMessage& m) {
  std::vector<std::string> f{"sendDiff", Text(m.difficultyIndex), Text(m.level), Text(m.livesLeft),
                             Text(m.hintsLeft)};
  if (m.elapsedMs) f.push_back(FloatText(*m.elapsedMs));
  return f;
}
std::vector<std::string> FieldsOf(const ScoresMessage& m) {
  return {"sendScore", Text(m.senderScore), Text(m.receiverScore), "", "", ""};
}
std::vector<std::string> FieldsOf(const BoardStartMessage&) {
  return {"StartDataSet", "1", std::to_string(kGridColumns - 1), std::to_string(kGridRows - 1), "0"};
}
// This order is the one BoardCell decodes: column, row, flag, face and group from index 2; index 1
// is not read.
std::vector<std::string> FieldsOf(const BoardCellMessage& m) {
  return {"DataSetMj",
          "1",
          std::to_string(m.column),
          std::to_string(m.row),
          m.present ? kWireTrue : kWireFalse,
          std::to_string(m.face),
          std::to_string(m.group)};
}
std::vector<std::string> FieldsOf(const BoardEndMessage&) { return {"FinishDataSet", "1", "0", "0", "0"}; }
std::vector<std::string> FieldsOf(const HintAskedMessage& m) { return With({"Tip", "1"}, PairFields(m.pair)); }
std::vector<std::string> FieldsOf(const HintShownMessage& m) { return With({"Tip", "2"}, PairFields(m.pair)); }
std::vector<std::string> FieldsOf(const ReshuffleAskedMessage&) { return {"Reflesh", "1", "", "", ""}; }
std::vector<std::string> FieldsOf(const ReshuffledMessage&) { return {"Reflesh", "2", "", "", ""}; }
std::vector<std::string> FieldsOf(const PressMessage& m) {
  return {"MouseDown", "1", std::to_string(m.button), FloatText(m.x), FloatText(m.y)};
}
std::vector<std::string> FieldsOf(const PointerMoveMessage& m) {
  return {"MouseMove", "1", std::to_string(m.button), FloatText(m.x), FloatText(m.y)};
}
std::vector<std::string> FieldsOf(const KeyMessage& m) {
  return {"KeyDown", "1", std::to_string(m.keyCode), std::to_string(m.x), std::to_string(m.y)};
}
// Written with FloatText but decoded by Int16Field, so a fraction does not survive the trip, and a
// number RoundToInt16Checked rejects makes the message BadField.
std::vector<std::string> FieldsOf(const PrizeMessage& m) { return {"extraPrize", FloatText(m.number), "", "", ""}; }
std::vector<std::string> FieldsOf(const GoodbyeMessage&) { return {"BreakConn", "1", "", "", ""}; }
// An absent name goes out as an empty field, but the decoder sets a name whenever a third field
// exists, so it arrives as a name converted from that empty field rather than absent.
std::vector<std::string> FieldsOf(const HelloMessage& m) {
  return {"Connection", m.fromHost ? "1" : "0", m.name ? WireName(*m.name) : std::string(), "", ""};
}

// ---- Decoding ----

Fields SplitFields(std::string_view piece) {
  // Every comma splits, with no quoting: n commas give n+1 fields, and an empty piece gives one
  // empty field.
  Fields fields;
  size_t start = 0;
  for (size_t comma = piece.find(','); comma != std::string_view::npos; comma = piece.find(',', start)) {
    fields.push_back(piece.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(piece.substr(start));
  return fields;
}

std::optional<double> NumberField(const Fields& f, size_t i) {
  if (i >= f.size()) return std::nullopt;
  return ParseDecimal(f[i]);
}

std::optional<int16_t> Int16Field(const Fields& f, size_t i) {
  const auto v = NumberField(f, i);
  return v ? RoundToInt16Checked(*v) : std::nullopt;
}

// Bounded with half a unit of margin at each end, so only numbers that round into int32 reach
// RoundToInt32.
std::optional<int32_t> Int32Field(const Fields& f, size_t i) {
  const auto v = NumberField(f, i);
  if (!v || *v < std::numeric_limits<int32_t>::min() - 0.5 || *v >= std::numeric_limits<int32_t>::max() + 0.5)
    return std::nullopt;
  return RoundToInt32(*v);
}

// The double is bounded before narrowing: 1e39 reads as absent rather than becoming an infinite
// float.
std::optional<float> FloatField(const Fields& f, size_t i) {
  const auto v = NumberField(f, i);
  if (!v || *v < -std::numeric_limits<float>::max() || *v > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}

DecodedMessage Decoded(WireMessage message) { return {std::move(message), WireError::None}; }
DecodedMessage Refused(WireError error) { return {std::nullopt, error}; }

// Fields 2 to 5; if any one is absent the whole pair is, matching the four empty fields PairFields
// writes for no pair.
std::optional<CellPair> PairField(const Fields& f) {
  const auto c1 = Int16Field(f, 2), r1 = Int16Field(f, 3), c2 = Int16Field(f, 4), r2 = Int16Field(f, 5);
  if (!c1 || !r1 || !c2 || !r2) return std::nullopt;
  return CellPair{*c1, *r1, *c2, *r2};
}

DecodedMessage LevelFigures(const Fields& f) {
  const auto elapsed = Int32Field(f, 5);
  return Decoded(LevelFiguresMessage{Int16Field(f, 1), Int16Field(f, 2), Int16Field(f, 3), Int16Field(f, 4),
                                     elapsed ? std::optional<float>(static_cast<float>(*elapsed)) : std::nullopt});
}

DecodedMessage Scores(const Fields& f) { return Decoded(ScoresMessage{FloatField(f, 1), FloatField(f, 2)}); }
DecodedMessage BoardStart(const Fields&) { return Decoded(BoardStartMessage{}); }

// All five fields are required or the message is BadField; only their int16 range is checked here,
// and board bounds are left to SetBoardCell.
DecodedMessage BoardCell(const Fields& f) {
  const auto column = Int16Field(f, 2), row = Int16Field(f, 3), flag = Int16Field(f, 4);
  const auto face = Int16Field(f, 5), group = Int16Field(f, 6);
  if (!column || !row || !flag || !face || !group) return Refused(WireError::BadField);
  return Decoded(BoardCellMessage{*column, *row, *flag != 0, *face, *group});
}

DecodedMessage BoardEnd(const Fields&) { return Decoded(BoardEndMessage{}); }

// "Tip" and "Reflesh" mean one thing with action 1 and another with 2.
template <class AskedBy1, class AnsweredBy2>
DecodedMessage ByAction(const Fields& f, AskedBy1 asked, AnsweredBy2 answered) {
  // Both messages are built before the action is read; an absent action fails both comparisons and
  // is refused as UnknownAction, like any value other than 1 or 2.
  const auto action = Int16Field(f, 1);
  if (action == int16_t{1}) return Decoded(asked);
  if (action == int16_t{2}) return Decoded(answered);
  return Refused(WireError::UnknownAction);
}

DecodedMessage Hint(const Fields& f) {
  return ByAction(f, HintAskedMessage{PairField(f)}, HintShownMessage{PairField(f)});
}
DecodedMessage Reshuffle(const Fields& f) { return ByAction(f, ReshuffleAskedMessage{}, ReshuffledMessage{}); }

template <class Pointer>
DecodedMessage PointerAt(const Fields& f) {
  const auto button = Int16Field(f, 2);
  const auto x = FloatField(f, 3), y = FloatField(f, 4);
  if (!button || !x || !y) return Refused(WireError::BadField);
  return Decoded(Pointer{*button, *x, *y});
}

DecodedMessage KeyDown(const Fields& f) {
  const auto key = Int16Field(f, 2), x = Int16Field(f, 3), y = Int16Field(f, 4);
  if (!key || !x || !y) return Refused(WireError::BadField);
  return Decoded(KeyMessage{*key, *x, *y});
}

DecodedMessage Prize(const Fields& f) {
  const auto number = Int16Field(f, 1);
  if (!number) return Refused(WireError::BadField);
  return Decoded(PrizeMessage{static_cast<float>(*number)});
}

DecodedMessage Goodbye(const Fields&) { return Decoded(GoodbyeMessage{}); }

// The hello's action tells the roles apart: 1 from the host, anything else
// from the guest.
DecodedMessage Hello(const Fields& f) {
  HelloMessage hello{Int16Field(f, 1) == int16_t{1}, std::nullopt};
  if (f.size() > 2) hello.name = Cp950ToUtf8(f[2]);
  return Decoded(hello);
}

struct Keyword {
  std::string_view text;
  DecodedMessage (*decode)(const Fields&);
};

// Searched in order for an exact, case-sensitive match of the first field; a keyword not listed is
// UnknownKeyword.
constexpr Keyword kKeywords[] = {
    {"sendDiff", LevelFigures},    {"sendScore", Scores},    {"StartDataSet", BoardStart},
    {"DataSetMj", BoardCell},      {"FinishDataSet", BoardEnd}, {"Tip", Hint},
    {"Reflesh", Reshuffle},        {"MouseDown", PointerAt<PressMessage>},
    {"MouseMove", PointerAt<PointerMoveMessage>}, {"KeyDown", KeyDown},
    {"extraPrize", Prize},         {"BreakConn", Goodbye},   {"Connection", Hello},
};

// The search resumes after the inserted text, so a replacement that contains what is not replaced
// again and the loop cannot run forever.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// std::visit picks the FieldsOf overload for the message held; fields are joined by commas without
// escaping, which is why names pass through WireName first.
std::string EncodeMessage(const WireMessage& message) {
  const std::vector<std::string> fields = std::visit([](const auto& m) { return FieldsOf(m); }, message);
  std::string text;
  const char* separator = "";
  for (const std::string& f : fields) {
    text += separator;
    text += f;
    separator = ",";
  }
  text += kWireTerminator;
  return text;
}

// A keyword alone, such as "BreakConn", is refused as TooFewFields even though its decoder reads
// nothing past the keyword.
DecodedMessage DecodeMessage(std::string_view piece) {
  const Fields fields = SplitFields(piece);
  if (fields.size() < 2) return Refused(WireError::TooFewFields);
  for (const Keyword& keyword : kKeywords)
    if (keyword.text == fields[0]) return keyword.decode(fields);
  return Refused(WireError::UnknownKeyword);
}

int16_t ButtonCode(PointerButton button) {
  switch (button) {
    case PointerButton::Primary: return 1;
    case PointerButton::Secondary: return 2;
    case PointerButton::Middle: return 4;
    case PointerButton::Other: break;
  }
  return 0;
}

// Only an exact single-button code maps back: 3, two buttons at once, and 0 both give Other.
PointerButton ButtonOfCode(int16_t code) {
  for (PointerButton b : {PointerButton::Primary, PointerButton::Secondary, PointerButton::Middle})
    if (ButtonCode(b) == code) return b;
  return PointerButton::Other;
}

int16_t HeldButtonsCode(HeldButtons held) {
  return static_cast<int16_t>((held.primary ? ButtonCode(PointerButton::Primary) : 0) +
                              (held.secondary ? ButtonCode(PointerButton::Secondary) : 0) +
                              (held.middle ? ButtonCode(PointerButton::Middle) : 0));
}

// Tests each bit and ignores the rest: 5 gives primary and middle, and -1, with every bit set,
// gives all three.
HeldButtons HeldButtonsOfCode(int16_t code) {
  const auto held = [code](PointerButton b) { return (code & ButtonCode(b)) != 0; };
  return {held(PointerButton::Primary), held(PointerButton::Secondary), held(PointerButton::Middle)};
}

// Only these five codes are recognised; every other one, 0 included, is Other.
Key KeyOfCode(int16_t code) {
  switch (code) {
    case 32: return Key::Choose;
    case 37: return Key::Left;
    case 38: return Key::Up;
    case 39: return Key::Right;
    case 40: return Key::Down;
    default: return Key::Other;
  }
}

// The terminator is replaced first, then commas by a full-width comma, so a name can neither end
// the message nor split a field; the CP950 conversion comes last so the replacements are converted
// too.
std::string WireName(const std::string& utf8Name) {
  std::string name = utf8Name;
  ReplaceAll(name, kWireTerminator, "＊&^");
  ReplaceAll(name, ",", "，");
  return Utf8ToCp950(name);
}

}  // namespace parvek
