// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/endpoint.h"

#include <QAbstractEventDispatcher>
#include <utility>

#include "core/game.h"
#include "core/replay/game_journals.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/net_namespaces.h"
#include "harness/temp_dir.h"
#include "ui/net/network_link.h"

namespace parvek {
namespace {

// Everything of one side, made and destroyed in its thread. The world and the
// game refer to each other; each only keeps the other's address until used.
// The game is recorded as the window records it, and each game's replay is
// kept in the world.
struct Side {
  TempDir settingsDir;
  NetworkLink link;
  LoopbackWorld world{link, game};
  JournalRecorder recorder{EveryRoleOf(world)};
  Game game{recorder.RecordingRoles()};
  GameJournals journals{recorder, [this](bool) {
    if (std::optional<Replay> replay = recorder.Finish(game, 0)) world.replays.push_back(std::move(*replay));
  }};
  QObject context;
};

}  // namespace

Endpoint::Endpoint(std::string netns) : netns_(std::move(netns)), thread_(*this) {
  thread_.start();
  ready_.acquire();
}

Endpoint::~Endpoint() {
  Run([](Game& g, LoopbackWorld& world) {
    g.session.gameOver = true;
    world.End();
  });
  thread_.quit();
  thread_.wait();
}

void Endpoint::Thread::run() {
  // Before the first socket is made; a namespace that cannot be entered
  // leaves every connect to fail, which the test reports.
  if (!owner_.netns_.empty()) EnterNamespace(owner_.netns_);
  Side side;
  side.game.settingsFile = {"TesmoV3.0", (side.settingsDir.path() / "TesmoV3.0.tmp").string()};
  side.world.deliver = [&side](const Input& input) { return side.journals.Deliver(side.game, input); };
  side.link.Attach(side.world.deliver);
  owner_.context_ = &side.context;
  owner_.game_ = &side.game;
  owner_.world_ = &side.world;
  owner_.ready_.release();
  exec();
}

void Endpoint::Run(const Action& action) {
  QMetaObject::invokeMethod(
      context_, [this, &action] { action(*game_, *world_); }, Qt::BlockingQueuedConnection);
}

void Endpoint::Post(Action action) {
  QMetaObject::invokeMethod(
      context_,
      [this, action = std::move(action)] {
        // Under the glib dispatcher the loops nested in a queued call do not
        // serve the calls queued in the same batch behind it until the
        // dispatcher is woken again; a test waiting on one of them would
        // wait forever.
        QThread::currentThread()->eventDispatcher()->wakeUp();
        action(*game_, *world_);
      },
      Qt::QueuedConnection);
}

}  // namespace parvek
