// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_start.h"

#include <QStringList>

#include "core/net/connection_form.h"
#include "core/session/game_session.h"
#include "core/session/menu_commands.h"
#include "core/net/relay_hello.h"
#include "ui/online/leaderboard_http.h"

namespace parvek {
namespace {

// A port is a whole number from 1 to 65535; no port keeps the dialog's.
bool PortInRange(const QString& port) {
  // An empty port passes, so the dialog keeps its own; any other text must be accepted by
  // PortNumber.
  return port.isEmpty() || PortNumber(port.toStdString());
}

}  // namespace

// The checks run in a fixed order, and the first failing one decides the message. For example,
// --host --relay 5000 fails at the relay check before the host checks are reached.
std::optional<GameStart> ReadGameStart(bool host, const QStringList& extra, const QString& play, const QString& join,
                                       QString* error, const QString& joinRoom, bool relay) {
  // The reason is stored only when the caller gave a place for it; the result is always empty.
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  // A room code excludes every other option except --relay, and makes a guest that joins through
  // the relay.
  if (!joinRoom.isEmpty()) {
    if (host || !join.isEmpty() || !play.isEmpty() || !extra.isEmpty())
      return fail("--join-room cannot be used with --host, --join, --play or a port.");
    // The code is stored in its normalized form, not as typed.
    const std::optional<std::string> code = NormalRoomCode(joinRoom.toStdString());
    if (!code) return fail("--join-room takes a room code of six letters and digits, not " + joinRoom);
    GameStart start;
    start.role = GameStart::Role::Guest;
    start.throughRelay = true;
    start.roomCode = QString::fromStdString(*code);
    return start;
  }
  if (relay && !join.isEmpty()) return fail("--join goes to a host directly: use --join-room CODE with --relay.");
  if (relay && !extra.isEmpty()) return fail("--host with --relay listens on no port: " + extra.join(' '));
  if (host && !join.isEmpty()) return fail("--host and --join cannot be used together.");
  // Extra words are taken only as the host's port; for example, "5000" without --host fails with
  // "Unexpected argument: 5000".
  if (!host && !extra.isEmpty()) return fail("Unexpected argument: " + extra.first());
  if (!play.isEmpty() && !join.isEmpty()) return fail("--play and --join cannot be used together.");
  GameStart start;
  if (!join.isEmpty()) {
    start.role = GameStart::Role::Guest;
    const HostAndPort split = SplitHostAndPort(join);
    start.address = split.host;
    start.port = split.port;
    // For example, "--join :5000" leaves no host and fails here.
    if (start.address.isEmpty()) return fail("--join needs a host.");
    if (!PortInRange(start.port)) return fail("--join takes a port from 1 to 65535, not " + start.port);
    return start;
  }
  // Nothing was asked for: no start, and no error is set.
  if (!host && play.isEmpty()) return std::nullopt;
  if (extra.size() > 1) return fail("--host takes one port: " + extra.join(' '));
  // A host without --play hosts an easy game.
  const std::optional<Difficulty> difficulty =
      play.isEmpty() ? Difficulty::Easy : DifficultyFromWord(play.toLower().toStdString());
  // The word is lowercased first, so "HARD" is read as hard.
  if (!difficulty) return fail("--play takes easy, normal or hard, not " + play);
  start.role = host ? GameStart::Role::Host : GameStart::Role::Single;
  // A single player given --relay plays without it; only a host opens a relay room.
  start.throughRelay = host && relay;
  start.difficulty = *difficulty;
  if (!extra.isEmpty()) start.port = extra.first();
  if (!PortInRange(start.port)) return fail("--host takes a port from 1 to 65535, not " + start.port);
  return start;
}

std::optional<MenuId> StartMenuItem(const GameStart& start) {
  switch (start.role) {
    case GameStart::Role::Single: return StartItem(start.difficulty, GameType::Single);
    case GameStart::Role::Host: return StartItem(start.difficulty, GameType::NetworkCoop);
    // Every guest start, direct or through a room, maps to the join item.
    default: return MenuId::NetJoin;
  }
}

std::optional<RelayAddress> RelayOfLeaderboard(const std::optional<std::string>& leaderboardUrl) {
  if (!leaderboardUrl) return std::nullopt;
  const std::optional<QUrl> base = LeaderboardBase(*leaderboardUrl);
  if (!base) return std::nullopt;
  // The relay sits on the leaderboard base's host at kDefaultRelayPort; an unreadable base gives
  // no relay.
  return RelayAddress{base->host(), static_cast<quint16>(kDefaultRelayPort)};
}

bool StartItemOpen(const MenuModel& menus, const GameStart& start) {
  const std::optional<MenuId> item = StartMenuItem(start);
  return item && menus.EffectivelyEnabled(*item);
}

}  // namespace parvek
