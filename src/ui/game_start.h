// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game asked for on the command line: --play easy|normal|hard for one
// player, --host [PORT] --play easy|normal|hard, or --join HOST[:PORT];
// through the relay, --host --relay HOST[:PORT] --play ... or
// --join-room CODE.
#include <QString>
#include <cstdint>
#include <optional>

#include "core/session/menu_model.h"
#include "core/session/vocabulary.h"
#include "ui/net/relay_address.h"

namespace parvek {

struct GameStart {
  enum class Role { Single, Host, Guest } role = Role::Single;
  Difficulty difficulty = Difficulty::Easy;  // the single player's or the host's
  QString address;              // the guest's host
  QString port;                 // as typed; empty keeps the dialog's
  bool throughRelay = false;    // the host opens a room, the guest joins roomCode
  QString roomCode = {};        // the guest's, in capitals
};

// Reads the options: `host` is whether --host was given, `extra` the words
// left after the options (the host's port, if any). Nothing is asked for:
// no value. Contradictions, unknown words and ports outside 1 to 65535:
// `error` says why. `joinRoom` is --join-room's code (typed in any case),
// `relay` whether --relay was given.
std::optional<GameStart> ReadGameStart(bool host, const QStringList& extra, const QString& play, const QString& join,
                                       QString* error, const QString& joinRoom = {}, bool relay = false);

// The relay on the leaderboard server's host, when there is a leaderboard.
std::optional<RelayAddress> RelayOfLeaderboard(const std::optional<std::string>& leaderboardUrl);

// The menu item whose command the start stands for.
std::optional<MenuId> StartMenuItem(const GameStart& start);
// Whether that item is open in `menus`: a start the menus do not allow yet
// is not made.
bool StartItemOpen(const MenuModel& menus, const GameStart& start);

}  // namespace parvek
