// SPDX-License-Identifier: GPL-3.0-or-later
// The core's waits on the event loop.
#include "ui/common/event_waits.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace parvek {
namespace {

TEST(EventWaitsTest, AYieldServesWhatIsWaitingAndNeverBlocks) {
  // The receive side yields after every message: a yield that slept until
  // some event came would be paid once per message.
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  int blocks = 0;
  const auto watch = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&blocks] { ++blocks; });
  EventWaits waits;
  bool served = false;
  QMetaObject::invokeMethod(
      dispatcher, [&served] { served = true; }, Qt::QueuedConnection);
  waits.YieldOnce();
  EXPECT_TRUE(served);
  waits.YieldOnce();
  EXPECT_EQ(blocks, 0);
  QObject::disconnect(watch);
}

}  // namespace
}  // namespace parvek
