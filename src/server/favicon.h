// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's icon, the game's own, for the browser's tab.
#include "server/reply.h"

namespace parvek {

// GET /favicon.ico: the game's icon as a PNG, which browsers take there.
Reply FaviconReply();

}  // namespace parvek
