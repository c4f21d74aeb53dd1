// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/input.h"

#include "core/audio/music.h"
#include "core/audio/sound_switch.h"
#include "core/game.h"
#include "core/net/link_commands.h"
#include "core/net/link_lifecycle.h"
#include "core/net/receive.h"
#include "core/session/menu_commands.h"

namespace parvek {

// Routes the input by its kind to the core procedure that takes it. Only a key, a menu command and
// a connection form carry a result back. Every other kind answers a default InputOutcome: the key
// is not taken, there is no window command, and the connection answer is empty. Playback calls
// this just as the live window does, so a journalled input runs the same code again.
InputOutcome DeliverInput(Game& g, const Input& input) {
  switch (input.kind) {
    case InputKind::PointerDown: PointerDown(g, input.button, input.x, input.y, input.fromPeer); break;
    case InputKind::PointerMove: PointerMove(g, input.held, input.x, input.y, input.fromPeer); break;
    case InputKind::PlayerTwoKey: return {.keyTaken = PlayerTwoKeyDown(g, input.key)};
    case InputKind::MenuCommand: return {.window = RunMenuCommand(g, input.menu)};
    case InputKind::DataArrival: OnDataArrival(g, input.bytes); break;
    case InputKind::MusicTimer: PollMusic(g); break;
    case InputKind::LinkLost: LinkLost(g); break;
    case InputKind::HostAccepted: HostAccepted(g); break;
    case InputKind::GuestGame: RunGuestGame(g); break;
    // The two modal kinds only stop and restart the level clock; no other state changes.
    case InputKind::WindowModalOpened: g.modalTime.Opened(); break;
    case InputKind::WindowModalClosed: g.modalTime.Closed(); break;
    case InputKind::ConnectionForm: return {.connection = AnswerConnectionForm(g, input.form)};
    case InputKind::SoundOutput: StartSound(g, input.soundDevice); break;
  }
  return {};
}

}  // namespace parvek
