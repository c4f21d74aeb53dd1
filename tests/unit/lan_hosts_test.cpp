// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/lan_hosts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parvek {
namespace {

// Renders each host as name@address:port, in the list's own order.
std::vector<std::string> Shown(const LanHostList& list) {
  std::vector<std::string> shown;
  for (const LanHost& host : list.hosts())
    shown.push_back(host.announcement.name + "@" + host.address + ":" + std::to_string(host.announcement.port));
  return shown;
}

using Names = std::vector<std::string>;

TEST(LanHostListTest, EachAddressAndPortIsListedOnceInTheOrderHeard) {
  LanHostList list;
  EXPECT_TRUE(list.Heard("10.0.0.2", {"甲", Difficulty::Easy, 13967}, 0));
  EXPECT_TRUE(list.Heard("10.0.0.3", {"乙", Difficulty::Hard, 13967}, 100));
  // The same host again, and a second game on the first machine.
  EXPECT_FALSE(list.Heard("10.0.0.2", {"甲", Difficulty::Easy, 13967}, 1000));
  EXPECT_TRUE(list.Heard("10.0.0.2", {"丙", Difficulty::Easy, 14000}, 1100));
  EXPECT_EQ(Shown(list), (Names{"甲@10.0.0.2:13967", "乙@10.0.0.3:13967", "丙@10.0.0.2:14000"}));
}

// A changed name or difficulty gives true and updates the entry where it stands, with lastHeardMs
// moved to the latest time.
TEST(LanHostListTest, AHostThatChangesItsNameOrDifficultyIsRefreshedInPlace) {
  LanHostList list;
  list.Heard("10.0.0.2", {"甲", Difficulty::Easy, 13967}, 0);
  list.Heard("10.0.0.3", {"乙", Difficulty::Easy, 13967}, 0);
  EXPECT_TRUE(list.Heard("10.0.0.2", {"甲", Difficulty::Normal, 13967}, 500));
  EXPECT_TRUE(list.Heard("10.0.0.2", {"丁", Difficulty::Normal, 13967}, 600));
  EXPECT_EQ(Shown(list), (Names{"丁@10.0.0.2:13967", "乙@10.0.0.3:13967"}));
  EXPECT_EQ(list.hosts()[0].announcement.difficulty, Difficulty::Normal);
  EXPECT_EQ(list.hosts()[0].lastHeardMs, 600);
}

// Forget(now) drops any host last heard kLanHostLifetimeMs or more before now, and gives true only
// if something went. 乙, last heard at 0, goes at exactly the lifetime; 甲, last heard at 3000, goes
// at 3000 plus the lifetime.
TEST(LanHostListTest, AHostGoesOnlyWhenItHasNotBeenHeardForItsLifetime) {
  LanHostList list;
  list.Heard("10.0.0.2", {"甲", Difficulty::Easy, 13967}, 0);
  list.Heard("10.0.0.3", {"乙", Difficulty::Easy, 13967}, 0);
  // The first keeps announcing; the second stops.
  for (int64_t t = 1000; t <= 3000; t += 1000) list.Heard("10.0.0.2", {"甲", Difficulty::Easy, 13967}, t);
  EXPECT_FALSE(list.Forget(kLanHostLifetimeMs - 1));
  EXPECT_EQ(list.hosts().size(), 2u);
  EXPECT_TRUE(list.Forget(kLanHostLifetimeMs));
  EXPECT_EQ(Shown(list), (Names{"甲@10.0.0.2:13967"}));
  EXPECT_TRUE(list.Forget(3000 + kLanHostLifetimeMs));
  EXPECT_TRUE(list.hosts().empty());
}

// Once kMaxLanHosts are listed, new hosts are not added. All of them were heard at 0, so Forget at
// the lifetime clears them and makes room.
TEST(LanHostListTest, AFloodOfHostsFillsTheListOnlySoFar) {
  LanHostList list;
  for (std::size_t i = 0; i < kMaxLanHosts + 10; ++i)
    list.Heard("10.0.1." + std::to_string(i), {"x", Difficulty::Easy, 1}, 0);
  EXPECT_EQ(list.hosts().size(), kMaxLanHosts);
  // Once the old ones have gone, a new one finds room again.
  list.Forget(kLanHostLifetimeMs);
  EXPECT_TRUE(list.Heard("10.0.2.1", {"y", Difficulty::Easy, 1}, kLanHostLifetimeMs));
  EXPECT_EQ(Shown(list), (Names{"y@10.0.2.1:1"}));
}

}  // namespace
}  // namespace parvek
