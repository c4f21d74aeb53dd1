// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/side_state.h"

#include <algorithm>

#include "core/game.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"

namespace parvek {
namespace {

bool SameCell(const BoardCell& a, const BoardCell& b) {
  // Only presence, face and group are compared.
  return a.present == b.present && a.face == b.face && a.group == b.group;
}

}  // namespace

SideState StateOf(Endpoint& side) {
  // The snapshot is taken in the side's thread with a blocking Call, so all its fields come from
  // one moment.
  return side.Call([](Game& g, LoopbackWorld& world) {
    SideState s;
    s.grid = g.board.grid;
    s.session = g.session;
    s.hint = g.hintPair;
    s.score = g.score();
    s.score2 = g.score2();
    s.gameRunning = g.gameRunning;
    s.linkOpen = world.IsLinkOpen();
    // The board must take presses, the level must be running in the playing state, tiles must
    // remain, and the side must be neither busy with input nor receiving from the link.
    s.readyForPress = g.gameRunning && world.boardEnabled && g.session.levelRunning &&
                      g.session.state == SessionState::Playing && !g.session.gameOver && g.session.tilesLeft > 0 && !g.input.busy &&
                      !g.net.receiving;
    for (const TestWorld::Box& box : world.boxes) s.boxes.push_back(box.text);
    return s;
  });
}

bool SameBoard(const SideState& a, const SideState& b) {
  // A differing tile count settles the question before the grid is walked.
  if (a.session.tilesLeft != b.session.tilesLeft) return false;
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r)
      if (!SameCell(a.grid[c][r], b.grid[c][r])) return false;
  return true;
}

bool Settled(const SideState& host, const SideState& guest) {
  // Both sides must be ready for a press and hold the same board.
  return host.readyForPress && guest.readyForPress && SameBoard(host, guest);
}

bool Agree(const SideState& host, const SideState& guest) {
  // The scores cross: each side's own score is the other side's second score. For example, host
  // 30/12 agrees with guest 12/30.
  return host.session.livesLeft == guest.session.livesLeft && host.session.hintsLeft == guest.session.hintsLeft &&
         host.score == guest.score2 && host.score2 == guest.score;
}

int BoxesWith(const SideState& side, const std::string& text) {
  // Counts boxes whose text matches exactly.
  return static_cast<int>(std::count(side.boxes.begin(), side.boxes.end(), text));
}

std::ostream& operator<<(std::ostream& out, const SideState& s) {
  // Enumerations are printed as their integer values.
  out << "[level " << s.session.level << ", tiles " << s.session.tilesLeft << ", state " << static_cast<int>(s.session.state)
      << ", gameType " << static_cast<int>(s.session.gameType) << ", isHost " << s.session.isHost << ", peerReady " << s.session.peerReady
      << ", lives " << s.session.livesLeft << ", hints " << s.session.hintsLeft << ", scores " << s.score << "/"
      << s.score2 << ", running " << s.gameRunning << ", link " << s.linkOpen << ", ready " << s.readyForPress << ", boxes";
  for (const std::string& box : s.boxes) out << " \"" << box << "\"";
  return out << "]";
}

}  // namespace parvek
