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
bool sendCnData(Game& g, const std::string& eventName, const std::string& action, const std::string& data1,
                const std::string& data2, const std::string& data3);
bool sendCnData2(Game& g, const std::string& eventName, const std::string& action, const std::string& data1,
                 const std::string& data2, const std::string& data3, const std::string& data4);
// One board cell. `presentFlag` is the cell's flag in its wire form: it goes
// out as "-1" when it is kWireTrue and as "0" for any other value.
bool sendCnData1(Game& g, const std::string& eventName, const std::string& action, int16_t column, int16_t row,
                 int16_t presentFlag, int16_t face, int16_t group);

// Sends one message made of `fields`; a failure only returns false.
bool SendWithoutFallBack(Game& g, std::initializer_list<std::string> fields);

// Tells the user `text` and goes on as single play with the current board.
// A loss noticed again while the box is open (a failed send, the socket's
// own close) is the same loss and shows nothing more.
void FallBackToSingle(Game& g, const std::string& text);

// The link closed or its partner vanished, as the socket reports it. A
// network game that is running falls back as for a failed send; otherwise
// nothing changes.
void LinkLost(Game& g);

}  // namespace parvek
