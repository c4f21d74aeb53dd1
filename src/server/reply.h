#pragma once
// An HTTP answer, apart from the transport that sends it.
#include <QByteArray>
#include <utility>
#include <vector>

namespace parvek {

struct Reply {
  int status = 200;
  QByteArray contentType;
  QByteArray body;
  std::vector<std::pair<QByteArray, QByteArray>> headers;
};

}  // namespace parvek
