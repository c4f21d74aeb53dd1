#pragma once
// A value made once, off the path to the first frame: on a thread of its own
// from the moment it is asked for (the pictures the title screen and the
// board need soon), or the first time it is used (pictures only some
// commands show). Using it waits for it when it is not made yet.
#include <functional>
#include <future>
#include <utility>

namespace parvek {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  static Lazy Soon(std::function<T()> make) { return Lazy(std::async(std::launch::async, std::move(make))); }
  static Lazy WhenNeeded(std::function<T()> make) { return Lazy(std::async(std::launch::deferred, std::move(make))); }
  // A value at hand needs no making.
  Lazy& operator=(T value) {
    std::promise<T> made;
    made.set_value(std::move(value));
    value_ = made.get_future().share();
    return *this;
  }

  const T& get() const { return value_.get(); }
  operator const T&() const { return get(); }

 private:
  explicit Lazy(std::future<T> value) : value_(value.share()) {}

  std::shared_future<T> value_;
};

}  // namespace parvek
