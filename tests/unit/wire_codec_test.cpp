// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/wire.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace parvek {
namespace {

// The test appends "*&^" to `text` when encoding, and decodes `text` as given.
struct RoundTrip {
  const char* name;
  WireMessage message;
  std::string text;  // without the terminator
};
// Lets failure messages show the case's name instead of the raw struct bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class WireRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Each message must encode to exactly its text and decode from that text into an equal message
// with no error.
TEST_P(WireRoundTrip, EncodesToItsTextAndDecodesBack) {
  const RoundTrip& c = GetParam();
  EXPECT_EQ(EncodeMessage(c.message), c.text + "*&^");
  const DecodedMessage decoded = DecodeMessage(c.text);
  EXPECT_EQ(decoded.error, WireError::None);
  ASSERT_TRUE(decoded.message.has_value());
  EXPECT_TRUE(*decoded.message == c.message);
}

// Absent optional fields are not written, so HostHelloFigures has one field fewer than
// LevelFigures. Some keywords pad with empty fields, as in ",,,". Whole numbers are written
// without a fraction (-44400, 120) and fractions keep theirs (37.5). A cell's tile flag is written
// as -1 when set and 0 when not.
INSTANTIATE_TEST_SUITE_P(
    EveryKeyword, WireRoundTrip,
    ::testing::Values(
        RoundTrip{"LevelFigures", LevelFiguresMessage{1, 4, 2, 3, -44400.f}, "sendDiff,1,4,2,3,-44400"},
        RoundTrip{"HostHelloFigures", LevelFiguresMessage{2, 0, 0, 0, std::nullopt}, "sendDiff,2,0,0,0"},
        RoundTrip{"Scores", ScoresMessage{120.f, 37.5f}, "sendScore,120,37.5,,,"},
        RoundTrip{"BoardStart", BoardStartMessage{}, "StartDataSet,1,17,12,0"},
        RoundTrip{"TileCell", BoardCellMessage{3, 2, true, 5, 5}, "DataSetMj,1,3,2,-1,5,5"},
        RoundTrip{"EmptyCell", BoardCellMessage{17, 12, false, 0, 0}, "DataSetMj,1,17,12,0,0,0"},
        RoundTrip{"BoardEnd", BoardEndMessage{}, "FinishDataSet,1,0,0,0"},
        RoundTrip{"HintAsked", HintAskedMessage{CellPair{4, 1, 9, 6}}, "Tip,1,4,1,9,6"},
        RoundTrip{"HintShown", HintShownMessage{CellPair{7, 1, 8, 5}}, "Tip,2,7,1,8,5"},
        RoundTrip{"ReshuffleAsked", ReshuffleAskedMessage{}, "Reflesh,1,,,"},
        RoundTrip{"Reshuffled", ReshuffledMessage{}, "Reflesh,2,,,"},
        RoundTrip{"Press", PressMessage{1, 231, 130}, "MouseDown,1,1,231,130"},
        RoundTrip{"PointerMove", PointerMoveMessage{0, 100.5f, 87}, "MouseMove,1,0,100.5,87"},
        RoundTrip{"Key", KeyMessage{40, 75, 20}, "KeyDown,1,40,75,20"},
        RoundTrip{"Prize", PrizeMessage{76}, "extraPrize,76,,,"},
        RoundTrip{"Goodbye", GoodbyeMessage{}, "BreakConn,1,,,"},
        RoundTrip{"HostHello", HelloMessage{true, "AB"}, "Connection,1,AB,,"},
        RoundTrip{"GuestHello", HelloMessage{false, ""}, "Connection,0,,,"}),
    [](const auto& info) { return info.param.name; });

// What a receiver has always taken: numbers written loosely, fields it can
// do without.
struct Lenient {
  const char* name;
  std::string text;
  WireMessage message;
};
void PrintTo(const Lenient& c, std::ostream* os) { *os << c.name; }

class WireLenient : public ::testing::TestWithParam<Lenient> {};

// Only decoding is checked, because these loose forms do not re-encode to the same text.
TEST_P(WireLenient, ReadsAsTheReceiverAlwaysHas) {
  const Lenient& c = GetParam();
  const DecodedMessage decoded = DecodeMessage(c.text);
  ASSERT_TRUE(decoded.message.has_value());
  EXPECT_TRUE(*decoded.message == c.message);
}

// A blank before a field and "2.0" both read as 2. Empty or unreadable optional fields become
// absent instead of refusing the whole message. Any nonzero cell flag means a tile. Some number
// fields round half to even (1234.5 gives 1234, 2.5 gives 2), while the next MouseDown field keeps
// 3.5. The name field is read from CP950 into UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Forms, WireLenient,
    ::testing::Values(
        Lenient{"ActionWithSpaceAndFraction", "Tip, 2.0,1,2,3,4", HintShownMessage{CellPair{1, 2, 3, 4}}},
        Lenient{"HintWithoutItsPair", "Tip,2,,,,", HintShownMessage{std::nullopt}},
        Lenient{"FiguresInPart", "sendDiff,x,3", LevelFiguresMessage{std::nullopt, 3, std::nullopt, std::nullopt,
                                                                     std::nullopt}},
        Lenient{"ClockRoundedToWhole", "sendDiff,0,0,0,0,1234.5", LevelFiguresMessage{0, 0, 0, 0, 1234.f}},
        Lenient{"AnyFlagButZeroIsATile", "DataSetMj,1,1,1,7,0,0", BoardCellMessage{1, 1, true, 0, 0}},
        Lenient{"HalvesToEven", "MouseDown,1,2.5,3.5,4", PressMessage{2, 3.5f, 4}},
        Lenient{"ScoresInPart", "sendScore,,5", ScoresMessage{std::nullopt, 5.f}},
        Lenient{"AnyOtherHelloActionIsTheGuest", "Connection,7", HelloMessage{false, std::nullopt}},
        Lenient{"NameFromCp950", "Connection,0,\xA4p\xB5\xD8", HelloMessage{false, "小華"}}),
    [](const auto& info) { return info.param.name; });

// A row gives text that must be refused and the WireError reason expected.
struct Malformed {
  const char* name;
  std::string text;
  WireError error;
};
void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }

class WireMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(WireMalformed, IsRefusedWithItsReason) {
  const Malformed& c = GetParam();
  const DecodedMessage decoded = DecodeMessage(c.text);
  EXPECT_FALSE(decoded.message.has_value());
  EXPECT_EQ(decoded.error, c.error);
}

// An empty text or a lone keyword gives TooFewFields. Keywords match with their exact case. An
// action value the keyword does not know gives UnknownAction. A needed field that is missing, not
// a number, or out of range gives BadField.
INSTANTIATE_TEST_SUITE_P(
    Forms, WireMalformed,
    ::testing::Values(Malformed{"Empty", "", WireError::TooFewFields},
                      Malformed{"KeywordAlone", "BreakConn", WireError::TooFewFields},
                      Malformed{"UnknownKeyword", "Hello,1", WireError::UnknownKeyword},
                      Malformed{"KeywordCase", "mousedown,1,1,2,3", WireError::UnknownKeyword},
                      Malformed{"HintActionThree", "Tip,3,1,2,3,4", WireError::UnknownAction},
                      Malformed{"ReshuffleActionText", "Reflesh,x,,,", WireError::UnknownAction},
                      Malformed{"PressWithoutY", "MouseDown,1,1,231", WireError::BadField},
                      Malformed{"MoveButtonTooLarge", "MouseMove,1,40000,1,1", WireError::BadField},
                      Malformed{"KeyNotANumber", "KeyDown,1,a,1,1", WireError::BadField},
                      Malformed{"CellWithoutGroup", "DataSetMj,1,1,1,-1,5", WireError::BadField},
                      Malformed{"PrizeEmpty", "extraPrize,,,,", WireError::BadField}),
    [](const auto& info) { return info.param.name; });

// In an encoded name, ',' and '*' are written as the two-byte sequences shown, so a name can
// neither add fields nor complete the "*&^" terminator. Decoding turns those sequences into the
// full-width comma and asterisk, not back into ',' and '*'.
TEST(WireName, NoNameCanCutOrForgeAMessage) {
  EXPECT_EQ(EncodeMessage(HelloMessage{true, "A,B*&^C"}), "Connection,1,A\xA1\x41" "B\xA1\xAF&^C,,*&^");
  const DecodedMessage back = DecodeMessage("Connection,1,A\xA1\x41" "B\xA1\xAF&^C,,");
  ASSERT_TRUE(back.message.has_value());
  EXPECT_TRUE(*back.message == WireMessage(HelloMessage{true, "A，B＊&^C"}));
}

}  // namespace
}  // namespace parvek
