// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/endpoint.h"

#include <QAbstractEventDispatcher>
#include <utility>

#include "core/game.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/net_namespaces.h"
#include "harness/temp_dir.h"
#include "ui/net/network_link.h"

namespace parvek {
namespace {

// Everything of one side, made and destroyed in its thread. The world and the
// game refer to each other; each only keeps the other's address until used.
struct Side {
  TempDir settingsDir;
  NetworkLink link;
  LoopbackWorld world{link, game};
  Game game{world};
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
  side.link.Attach([&game = side.game](const Input& input) { DeliverInput(game, input); });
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
