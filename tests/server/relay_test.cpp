// SPDX-License-Identifier: GPL-3.0-or-later
// The co-op relay on loopback: its answers to hellos good and bad, bytes
// piped unchanged both ways, each limit, the close of one side ending the
// other at once, and its log.
#include "server/relay/relay_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/net/relay_hello.h"
#include "relay_client.h"
#include "server/relay/address_book.h"
#include "server/relay/pipe_buffer.h"

namespace parvek {
namespace {

using namespace std::chrono_literals;

std::string Refused(RelayRefusal why) { return RelayAnswerLine({RelayAnswer::Kind::Refused, {}, why}); }
const std::string kPaired = RelayAnswerLine({RelayAnswer::Kind::Paired, {}, {}});

class RelayTest : public ::testing::Test {
 protected:
  // Starts the relay with `limits` as they are then.
  void StartRelay() {
    std::string error;
    const auto taken = relay_.Start("127.0.0.1", 0, limits, [this](std::string_view line) {
      const std::lock_guard lock(logMutex_);
      log_.emplace_back(line);
    }, &error);
    ASSERT_TRUE(taken) << error;
    port = *taken;
  }
  void SetUp() override {
    limits.bytesPerSecond = 0;
    StartRelay();
  }
  void Restart() {
    relay_.Stop();
    StartRelay();
  }
  std::vector<std::string> Log() {
    const std::lock_guard lock(logMutex_);
    return log_;
  }
  // The log once it has `count` lines (rooms closed), or as it is at the
  // deadline.
  std::vector<std::string> LogOf(size_t count) {
    std::vector<std::string> log;
    for (int i = 0; i < 200 && (log = Log()).size() < count; ++i) std::this_thread::sleep_for(50ms);
    return log;
  }
  // A host with an open room and a guest that joined it.
  struct Room {
    std::unique_ptr<RelayClient> host, guest;
    std::string code;
  };
  Room Pair(const char* hostAddress = "127.0.0.1", const char* guestAddress = "127.0.0.2") {
    Room room{std::make_unique<RelayClient>(port, hostAddress), std::make_unique<RelayClient>(port, guestAddress), {}};
    room.code = room.host->Open();
    EXPECT_EQ(room.code.size(), kRoomCodeLength);
    EXPECT_EQ(room.guest->Join(room.code), kPaired);
    EXPECT_EQ(room.host->Line(), kPaired);
    return room;
  }

  RelayLimits limits;
  uint16_t port = 0;

 private:
  std::mutex logMutex_;
  std::vector<std::string> log_;
  // Last, so that it stops first: its rooms' last lines go to the log above.
  RelayServer relay_;
};

struct HelloCase {
  const char* name;
  std::string sent;
  RelayRefusal answer;
};
void PrintTo(const HelloCase& c, std::ostream* os) { *os << c.name; }


class RelayHelloTest : public RelayTest, public ::testing::WithParamInterface<HelloCase> {};

TEST_P(RelayHelloTest, ABadHelloIsRefusedWithItsWordAndClosed) {
  RelayClient client(port);
  ASSERT_TRUE(client.Send(GetParam().sent));
  EXPECT_EQ(client.Line(), Refused(GetParam().answer));
  EXPECT_TRUE(client.Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Hellos, RelayHelloTest,
    ::testing::Values(HelloCase{"AnotherVersion", "PARVEK-RELAY 9 OPEN\n", RelayRefusal::Version},
                      HelloCase{"AnHttpRequest", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", RelayRefusal::BadHello},
                      HelloCase{"AnEndlessLine", std::string(10000, 'A'), RelayRefusal::BadHello},
                      HelloCase{"BinaryBytes", std::string("\0\x01\xff\n", 4), RelayRefusal::BadHello},
                      HelloCase{"ACodeNobodyHas", "PARVEK-RELAY 1 JOIN 222222\n", RelayRefusal::UnknownCode},
                      HelloCase{"OpenWithBytesAfterIt", "PARVEK-RELAY 1 OPEN\nsendDiff", RelayRefusal::BadHello}),
    [](const auto& info) { return info.param.name; });

TEST_F(RelayTest, ASilentClientIsDroppedAfterTheHelloTime) {
  limits.hello = 1s;
  Restart();
  RelayClient silent(port), halfway(port);
  ASSERT_TRUE(halfway.Send("PARVEK-RELAY 1 OP"));
  EXPECT_EQ(silent.Line(), Refused(RelayRefusal::SlowHello));
  EXPECT_EQ(halfway.Line(), Refused(RelayRefusal::SlowHello));
}

TEST_F(RelayTest, OneAddressCannotCrowdOutOthersHellos) {
  std::vector<std::unique_ptr<RelayClient>> silent;
  for (int i = 0; i < 8; ++i) silent.push_back(std::make_unique<RelayClient>(port, "127.0.0.5"));
  RelayClient ninth(port, "127.0.0.5");
  EXPECT_EQ(ninth.Line(), Refused(RelayRefusal::Busy));
  EXPECT_FALSE(RelayClient(port, "127.0.0.6").Open().empty());
  // A hello that is over makes room for the next.
  silent.front()->Send("PARVEK-RELAY 1 JOIN 222222\n");
  EXPECT_EQ(silent.front()->Line(), Refused(RelayRefusal::UnknownCode));
  EXPECT_FALSE(RelayClient(port, "127.0.0.5").Open().empty());
}

TEST_F(RelayTest, BytesPassUnchangedBothWaysAtOnce) {
  Room room = Pair();
  std::mt19937 random(7);
  std::string toGuest(3'000'000, '\0'), toHost(2'000'000, '\0');
  for (char& c : toGuest) c = static_cast<char>(random());
  for (char& c : toHost) c = static_cast<char>(random());
  // Both send and read at once: neither side's buffer can hold it all.
  std::thread hostSends([&] { room.host->Send(toGuest); });
  std::thread guestSends([&] { room.guest->Send(toHost); });
  const std::string atGuest = room.guest->Bytes(toGuest.size());
  const std::string atHost = room.host->Bytes(toHost.size());
  hostSends.join();
  guestSends.join();
  EXPECT_TRUE(atGuest == toGuest) << atGuest.size() << " of " << toGuest.size();
  EXPECT_TRUE(atHost == toHost) << atHost.size() << " of " << toHost.size();
}

TEST_F(RelayTest, WhatTheGuestSendsWithItsHelloReachesTheHost) {
  RelayClient host(port), guest(port, "127.0.0.2");
  const std::string code = host.Open();
  ASSERT_TRUE(guest.Send(RelayRequestLine({RelayRequest::Kind::Join, code}) + "sendDiff,1\r\n"));
  EXPECT_EQ(guest.Line(), kPaired);
  EXPECT_EQ(host.Line(), kPaired);
  EXPECT_EQ(host.Bytes(12), "sendDiff,1\r\n");
}

TEST_F(RelayTest, OneSideEndingClosesTheOtherAtOnce) {
  for (const bool reset : {false, true}) {
    for (const bool hostEnds : {false, true}) {
      Room room = Pair();
      RelayClient& ending = hostEnds ? *room.host : *room.guest;
      RelayClient& other = hostEnds ? *room.guest : *room.host;
      // The last words before a close still arrive.
      ASSERT_TRUE(ending.Send("goodbye"));
      if (reset) {
        ASSERT_EQ(other.Bytes(7), "goodbye");
        ending.Reset();
      } else {
        ending.Close();
        EXPECT_EQ(other.Bytes(7), "goodbye");
      }
      EXPECT_TRUE(other.Ended()) << "reset " << reset << " host ends " << hostEnds;
    }
  }
}

TEST_F(RelayTest, AWaitingHostThatLeavesEndsItsRoom) {
  RelayClient host(port);
  const std::string code = host.Open();
  host.Close();
  ASSERT_EQ(LogOf(1).size(), 1u);
  EXPECT_NE(Log().front().find(" closed host-left "), std::string::npos) << Log().front();
  EXPECT_EQ(RelayClient(port, "127.0.0.2").Join(code), Refused(RelayRefusal::UnknownCode));
}

TEST_F(RelayTest, ARoomTakesOneGuest) {
  Room room = Pair();
  RelayClient third(port, "127.0.0.3");
  EXPECT_EQ(third.Join(room.code), Refused(RelayRefusal::RoomFull));
  EXPECT_TRUE(third.Ended());
}

TEST_F(RelayTest, RoomsPerAddressAndInAll) {
  limits.roomsPerAddress = 2;
  limits.rooms = 3;
  Restart();
  RelayClient a1(port, "127.0.0.1"), a2(port, "127.0.0.1"), a3(port, "127.0.0.1"), b1(port, "127.0.0.2"),
      c1(port, "127.0.0.3");
  ASSERT_FALSE(a1.Open().empty());
  ASSERT_FALSE(a2.Open().empty());
  std::string answer;
  EXPECT_TRUE(a3.Open(&answer).empty());
  EXPECT_EQ(answer, Refused(RelayRefusal::TooManyRooms));
  ASSERT_FALSE(b1.Open().empty());
  EXPECT_TRUE(c1.Open(&answer).empty());
  EXPECT_EQ(answer, Refused(RelayRefusal::Busy));
  // A room that ends gives its place back.
  a1.Close();
  ASSERT_EQ(LogOf(1).size(), 1u);
  EXPECT_FALSE(RelayClient(port, "127.0.0.1").Open().empty());
}

TEST_F(RelayTest, TooManyWrongCodesLockTheAddressOut) {
  limits.failedJoinsPerAddress = 3;
  Restart();
  RelayClient host(port, "127.0.0.1");
  const std::string code = host.Open();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RelayClient(port, "127.0.0.9").Join("222222"), Refused(RelayRefusal::UnknownCode));
  // Even the right code is refused from that address now; others still join.
  EXPECT_EQ(RelayClient(port, "127.0.0.9").Join(code), Refused(RelayRefusal::TooManyTries));
  RelayClient guest(port, "127.0.0.8");
  EXPECT_EQ(guest.Join(code), kPaired);
}

TEST_F(RelayTest, ARoomWaitsForItsGuestOnlySoLong) {
  limits.wait = 1s;
  Restart();
  RelayClient host(port);
  const std::string code = host.Open();
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(host.Line(), Refused(RelayRefusal::RoomExpired));
  EXPECT_TRUE(host.Ended());
  EXPECT_EQ(RelayClient(port, "127.0.0.2").Join(code), Refused(RelayRefusal::UnknownCode));
}

TEST_F(RelayTest, AnIdleRoomIsClosed) {
  limits.idle = 1s;
  Restart();
  Room room = Pair();
  EXPECT_TRUE(room.host->Ended());
  EXPECT_TRUE(room.guest->Ended());
}

TEST_F(RelayTest, ARoomPassesNoMoreThanItsBytesPerSecond) {
  limits.bytesPerSecond = 20000;
  Restart();
  Room room = Pair();
  const auto start = std::chrono::steady_clock::now();
  std::thread sends([&] { room.host->Send(std::string(100000, 'x')); });
  const size_t got = room.guest->Bytes(30000).size();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  room.guest->Close();
  room.host->Reset();
  sends.join();
  // At most a second's worth at once and the rate after it: a busy machine
  // only passes less.
  EXPECT_EQ(got, 30000u);
  EXPECT_GE(seconds, 0.4);
}

TEST_F(RelayTest, AGuestThatDoesNotReadHoldsTheHostBack) {
  Room room = Pair();
  // The host sends until the relay stops reading it: what it got out is what
  // the kernel buffers and the room's bounded buffer hold, far from all.
  constexpr size_t kFlood = 256u << 20;
  EXPECT_LT(room.host->SendUntilStalled(kFlood), kFlood);
}

TEST_F(RelayTest, TheLogHasOneLinePerRoomAndNothingAPeerSent) {
  {
    Room room = Pair("127.0.0.1", "127.0.0.2");
    room.host->Send("SECRET\n\x1b[2J");
    EXPECT_EQ(room.guest->Bytes(11), "SECRET\n\x1b[2J");
    room.host->Close();
    EXPECT_TRUE(room.guest->Ended());
  }
  RelayClient(port, "127.0.0.1").Join("SECRET");
  const std::vector<std::string> log = LogOf(1);
  ASSERT_EQ(log.size(), 1u);
  const std::string& line = log.front();
  EXPECT_NE(line.find(" opened host 127.0.0.1 joined "), std::string::npos) << line;
  EXPECT_NE(line.find(" guest 127.0.0.2 closed host-left bytes 11/0 duration "), std::string::npos) << line;
  EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
  EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
}

// A home or a machine is handed a whole IPv6 /64 and can speak from any
// address in it: the limits count the network, or they would count nothing.
TEST(RelayAddressBookTest, AnIpv6NetworkCountsAsOneClient) {
  RelayLimits limits;
  limits.roomsPerAddress = 1;
  limits.failedJoinsPerAddress = 1;
  struct Case {
    const char* first;
    const char* second;
    bool counted;  // whether what `first` holds counts against `second`
  };
  const Case cases[] = {
      {"2001:db8:1:2::1", "2001:db8:1:2:aaaa:bbbb:cccc:dddd", true},
      {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
      {"192.0.2.1", "192.0.2.1", true},
      {"192.0.2.1", "192.0.2.2", false},
  };
  for (const Case& c : cases) {
    AddressBook book(limits);
    const auto now = std::chrono::steady_clock::now();
    book.RoomOpened(c.first);
    book.CodeFailed(c.first, now);
    for (int i = 0; i < AddressBook::kHellosAtOnce; ++i) book.HelloStarted(c.first);
    EXPECT_EQ(book.MayOpen(c.second), !c.counted) << c.first << " " << c.second;
    EXPECT_EQ(book.MayTryCode(c.second, now), !c.counted) << c.first << " " << c.second;
    EXPECT_EQ(book.MayGreet(c.second), !c.counted) << c.first << " " << c.second;
    // What ends is given back to the same count.
    book.RoomClosed(c.first);
    book.HelloEnded(c.first);
    EXPECT_TRUE(book.MayOpen(c.second)) << c.first << " " << c.second;
    EXPECT_TRUE(book.MayGreet(c.second)) << c.first << " " << c.second;
  }
}

}  // namespace
}  // namespace parvek
