// SPDX-License-Identifier: GPL-3.0-or-later
// The time a co-op message takes from one game's socket to the other's on
// loopback: straight over TCP, and through the relay (its epoll loop in a
// thread of its own). The difference is what the relay adds per room. Each
// message is timed on its own; "median_us" is the median of those times.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/net/relay_hello.h"
#include "server/relay/relay_server.h"

namespace parvek {
namespace {

// A pointer move as the game sends it.
const std::string kMessage = "MouseMove,412,233,1*&^";

int ConnectTo(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
}

std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (c != '\n' && recv(fd, &c, 1, 0) == 1) line += c;
  return line;
}

// Sends kMessage from one socket and reads it whole at the other, timing each.
void TimeMessages(benchmark::State& state, int from, int to) {
  std::vector<double> micros;
  std::string received(kMessage.size(), '\0');
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    send(from, kMessage.data(), kMessage.size(), 0);
    size_t got = 0;
    while (got < kMessage.size()) {
      const ssize_t n = recv(to, received.data() + got, received.size() - got, 0);
      if (n <= 0) return state.SkipWithError("the connection ended");
      got += static_cast<size_t>(n);
    }
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}

void BM_MessageStraightOverLoopback(benchmark::State& state) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at);
  listen(listener, 1);
  socklen_t length = sizeof at;
  getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length);
  const int guest = ConnectTo(ntohs(at.sin_port));
  const int host = accept(listener, nullptr, nullptr);
  const int on = 1;
  setsockopt(host, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  TimeMessages(state, host, guest);
  for (const int fd : {guest, host, listener}) close(fd);
}
BENCHMARK(BM_MessageStraightOverLoopback)->Iterations(20000);

void BM_MessageThroughTheRelay(benchmark::State& state) {
  RelayServer relay;
  RelayLimits limits;
  limits.bytesPerSecond = 0;
  std::string error;
  const auto port = relay.Start("127.0.0.1", 0, limits, [](std::string_view) {}, &error);
  if (!port) return state.SkipWithError(error.c_str());
  const int host = ConnectTo(*port);
  const std::string open = RelayRequestLine({RelayRequest::Kind::Open, {}});
  send(host, open.data(), open.size(), 0);
  const RelayAnswerRead room = ReadRelayAnswer(ReadLine(host));
  const int guest = ConnectTo(*port);
  const std::string join = RelayRequestLine({RelayRequest::Kind::Join, room.answer.code});
  send(guest, join.data(), join.size(), 0);
  if (ReadRelayAnswer(ReadLine(guest)).answer.kind != RelayAnswer::Kind::Paired) return state.SkipWithError("not paired");
  ReadLine(host);
  TimeMessages(state, host, guest);
  close(guest);
  close(host);
}
BENCHMARK(BM_MessageThroughTheRelay)->Iterations(20000);

}  // namespace
}  // namespace parvek

BENCHMARK_MAIN();
