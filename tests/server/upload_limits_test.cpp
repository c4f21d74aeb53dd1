// SPDX-License-Identifier: GPL-3.0-or-later
// The abuse limits, on a clock the test moves.
#include "server/upload_limits.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

TEST(UploadRateLimiterTest, AllowsTheLimitPerClientInAnyMinute) {
  UploadRateLimiter limiter(3);
  for (int64_t t : {0, 10, 20}) EXPECT_TRUE(limiter.Allow("10.0.0.1", t)) << t;
  EXPECT_FALSE(limiter.Allow("10.0.0.1", 30));
  // Another client has its own count.
  EXPECT_TRUE(limiter.Allow("10.0.0.2", 30));
  // A refused upload does not lengthen the wait: the first slot frees at 60 s.
  EXPECT_FALSE(limiter.Allow("10.0.0.1", 59999));
  EXPECT_TRUE(limiter.Allow("10.0.0.1", 60000));
  EXPECT_FALSE(limiter.Allow("10.0.0.1", 60005));
  EXPECT_TRUE(limiter.Allow("10.0.0.1", 60010));
}

TEST(UploadRateLimiterTest, ZeroMeansNoLimit) {
  UploadRateLimiter limiter(0);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(limiter.Allow("10.0.0.1", i));
}

TEST(UploadRateLimiterTest, ClientsOfLongAgoStartAfresh) {
  UploadRateLimiter limiter(1);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(limiter.Allow(QString("10.0.1.%1").arg(i), 0));
  EXPECT_TRUE(limiter.Allow("10.0.1.1", 120000));
  EXPECT_FALSE(limiter.Allow("10.0.1.1", 120001));
}

TEST(RepeatFilterTest, RemembersAStoredUploadForAMinute) {
  RepeatFilter filter;
  EXPECT_FALSE(filter.Seen("a", 0));
  filter.Remember("a", 0);
  EXPECT_TRUE(filter.Seen("a", 59999));
  EXPECT_FALSE(filter.Seen("b", 59999));
  EXPECT_FALSE(filter.Seen("a", 60000));
  filter.Remember("a", 60000);
  EXPECT_TRUE(filter.Seen("a", 60001));
}

}  // namespace
}  // namespace parvek
