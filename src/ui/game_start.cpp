#include "ui/game_start.h"

#include <QStringList>

#include "core/net/connection_form.h"
#include "core/session/game_session.h"
#include "core/session/menu_commands.h"

namespace parvek {
namespace {

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT; a bare IPv6 address has no port.
void SplitHostAndPort(const QString& text, GameStart& start) {
  if (text.startsWith('[')) {
    const qsizetype close = text.indexOf(']');
    start.address = text.mid(1, close - 1);
    if (close > 0 && text.mid(close + 1).startsWith(':')) start.port = text.mid(close + 2);
    return;
  }
  if (text.count(':') == 1) {
    const qsizetype colon = text.indexOf(':');
    start.address = text.left(colon);
    start.port = text.mid(colon + 1);
    return;
  }
  start.address = text;
}

// A port is a whole number from 1 to 65535; no port keeps the dialog's.
bool PortInRange(const QString& port) {
  return port.isEmpty() || PortNumber(port.toStdString());
}

}  // namespace

std::optional<GameStart> ReadGameStart(bool host, const QStringList& extra, const QString& play, const QString& join,
                                       QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  if (host && !join.isEmpty()) return fail("--host and --join cannot be used together.");
  if (!host && !extra.isEmpty()) return fail("Unexpected argument: " + extra.first());
  if (!play.isEmpty() && !join.isEmpty()) return fail("--play and --join cannot be used together.");
  GameStart start;
  if (!join.isEmpty()) {
    start.role = GameStart::Role::Guest;
    SplitHostAndPort(join, start);
    if (start.address.isEmpty()) return fail("--join needs a host.");
    if (!PortInRange(start.port)) return fail("--join takes a port from 1 to 65535, not " + start.port);
    return start;
  }
  if (!host && play.isEmpty()) return std::nullopt;
  if (extra.size() > 1) return fail("--host takes one port: " + extra.join(' '));
  // A host without --play hosts an easy game.
  const std::optional<Difficulty> difficulty =
      play.isEmpty() ? Difficulty::Easy : DifficultyFromWord(play.toLower().toStdString());
  if (!difficulty) return fail("--play takes easy, normal or hard, not " + play);
  start.role = host ? GameStart::Role::Host : GameStart::Role::Single;
  start.difficulty = *difficulty;
  if (!extra.isEmpty()) start.port = extra.first();
  if (!PortInRange(start.port)) return fail("--host takes a port from 1 to 65535, not " + start.port);
  return start;
}

std::optional<MenuId> StartMenuItem(const GameStart& start) {
  switch (start.role) {
    case GameStart::Role::Single: return StartItem(start.difficulty, GameType::Single);
    case GameStart::Role::Host: return StartItem(start.difficulty, GameType::NetworkCoop);
    default: return MenuId::NetJoin;
  }
}

bool StartItemOpen(const MenuModel& menus, const GameStart& start) {
  const std::optional<MenuId> item = StartMenuItem(start);
  return item && menus.EffectivelyEnabled(*item);
}

}  // namespace parvek
