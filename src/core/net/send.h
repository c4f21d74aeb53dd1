#pragma once
// The three send methods of the co-op link and the common end of network
// play. A message is its fields joined by "," and ended by "*&^".
#include <cstdint>
#include <initializer_list>
#include <string>

namespace parvek {

struct Game;

inline constexpr const char* kLinkLostText = "連線已經中斷,目前狀態變成單人過關模式.";

// Each sends one message and returns whether it went out; a failed send ends
// network play (FallBackToSingle).
bool sendCnData(Game& g, const std::string& sEventName, const std::string& sAction, const std::string& sData1,
                const std::string& sData2, const std::string& sData3);
bool sendCnData2(Game& g, const std::string& sEventName, const std::string& sAction, const std::string& sData1,
                 const std::string& sData2, const std::string& sData3, const std::string& sData4);
// sAryName names the array the cell comes from and is not sent.
bool sendCnData1(Game& g, const std::string& sEventName, const std::string& sAction, const std::string& sAryName,
                 int16_t X, int16_t Y, int16_t bExists, int16_t iMark, int16_t iValue);

// Sends one message made of `fields`; a failure only returns false.
bool SendWithoutFallBack(Game& g, std::initializer_list<std::string> fields);

// Tells the user `text` and goes on as single play with the current board.
void FallBackToSingle(Game& g, const std::string& text);

}  // namespace parvek
