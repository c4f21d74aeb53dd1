#pragma once
// A picture decoded the first time it is drawn: pictures only some commands
// show (the pause screen, the help window) cost nothing before the window
// appears.
#include <QImage>
#include <functional>
#include <utility>

namespace parvek {

class LazyPicture {
 public:
  LazyPicture() = default;
  explicit LazyPicture(std::function<QImage()> decode) : decode_(std::move(decode)) {}
  // A picture at hand needs no decoding.
  LazyPicture& operator=(QImage picture) {
    picture_ = std::move(picture);
    decode_ = nullptr;
    return *this;
  }

  const QImage& get() const {
    if (decode_) {
      picture_ = decode_();
      decode_ = nullptr;
    }
    return picture_;
  }
  operator const QImage&() const { return get(); }

 private:
  mutable std::function<QImage()> decode_;
  mutable QImage picture_;
};

}  // namespace parvek
