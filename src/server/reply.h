// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An HTTP answer, apart from the transport that sends it.
#include <QByteArray>
#include <functional>
#include <utility>
#include <vector>

namespace parvek {

struct Reply {
  int status = 200;
  QByteArray contentType;
  QByteArray body;
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  // Why the server could not do what was asked, for the request's log line
  // (one word of FaultKey's); empty otherwise.
  QByteArray reason;
};

// Receives the answer to a request, at once or once its upload is stored.
using Answer = std::function<void(Reply)>;

}  // namespace parvek
