// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/favicon.h"

#include <QFile>

#include "assets/art/art_resources.h"

namespace parvek {

Reply FaviconReply() {
  QFile icon(QString::fromStdString(art::ResourcePath(art::Picture::kIcon)));
  if (!icon.open(QIODevice::ReadOnly)) return Reply{404, "text/plain; charset=utf-8", "no icon", {}, {}};
  // The icon changes only with the program: a day in the browser's cache.
  return Reply{200, "image/png", icon.readAll(), {{"Cache-Control", "max-age=86400"}}, {}};
}

}  // namespace parvek
