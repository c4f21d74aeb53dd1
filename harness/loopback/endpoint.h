// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One side of a co-op game in a thread of its own: the core's game is a stack
// of nested event loops, so two sides cannot share a thread. Everything runs
// in the endpoint's thread; other threads reach its game only through calls
// queued there, which the endpoint's loops serve whatever it is doing.
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace parvek {

struct Game;
class LoopbackWorld;

class Endpoint {
 public:
  using Action = std::function<void(Game&, LoopbackWorld&)>;

  // `netns`, when given, names the network namespace the endpoint's thread
  // runs in: its sockets live there.
  explicit Endpoint(std::string netns = {});
  // Ends the game, every wait and the thread.
  ~Endpoint();
  Endpoint(const Endpoint&) = delete;
  Endpoint& operator=(const Endpoint&) = delete;

  // Runs `f(game, world)` in the endpoint's thread and returns its result.
  template <class F>
  auto Call(F f) {
    using Result = std::invoke_result_t<F, Game&, LoopbackWorld&>;
    if constexpr (std::is_void_v<Result>) {
      Run([&f](Game& g, LoopbackWorld& p) { f(g, p); });
    } else {
      std::optional<Result> result;
      Run([&f, &result](Game& g, LoopbackWorld& p) { result.emplace(f(g, p)); });
      return std::move(*result);
    }
  }
  // Queues `action` without waiting for it: for the calls that run a game.
  void Post(Action action);

 private:
  class Thread : public QThread {
   public:
    explicit Thread(Endpoint& owner) : owner_(owner) {}

   protected:
    void run() override;

   private:
    Endpoint& owner_;
  };

  void Run(const Action& action);

  std::string netns_;
  Thread thread_;
  QSemaphore ready_;
  // Set while the thread runs; they live in it.
  QObject* context_ = nullptr;
  Game* game_ = nullptr;
  LoopbackWorld* world_ = nullptr;
};

}  // namespace parvek
