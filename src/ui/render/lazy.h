// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value made off the path to the first frame: on a thread of its own from
// the moment it is asked for (the pictures the title screen and the board
// need soon), or the first time it is used (pictures only some commands
// show). Using it waits for it when it is not made yet. A picture shown now
// and then can be forgotten once drawn, and is made again when next used.
#include <functional>
#include <future>
#include <system_error>
#include <utility>

namespace parvek {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  static Lazy Soon(std::function<T()> make) {
    try {
      return Lazy(std::async(std::launch::async, make), make);
    } catch (const std::system_error&) {
      // No thread to be had: made when first used instead.
      return WhenNeeded(std::move(make));
    }
  }
  static Lazy WhenNeeded(std::function<T()> make) { return Lazy(std::async(std::launch::deferred, make), make); }
  // A value at hand needs no making.
  Lazy& operator=(T value) {
    std::promise<T> made;
    made.set_value(std::move(value));
    value_ = made.get_future().share();
    make_ = nullptr;
    return *this;
  }

  // Lets the value go; the next use makes it again, on the using thread. A
  // value that was at hand stays.
  void Forget() {
    if (make_) *this = WhenNeeded(make_);
  }

  const T& get() const { return value_.get(); }
  operator const T&() const { return get(); }

 private:
  Lazy(std::future<T> value, std::function<T()> make) : value_(value.share()), make_(std::move(make)) {}

  std::shared_future<T> value_;
  std::function<T()> make_;
};

}  // namespace parvek
