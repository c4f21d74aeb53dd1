// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/net_namespaces.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace parvek {
namespace {

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty are treated alike.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// Runs an nft script in the namespace. The namespaces hold only their
// loopback and the veth to the other one, so "not loopback" is the link
// between the two.
bool Nft(const std::string& ns, const std::string& script) {
  // The `-` makes nft read the script from its standard input.
  const std::string command = "ip netns exec " + ns + " nft -f -";
  FILE* nft = popen(command.c_str(), "w");
  if (!nft) return false;
  std::fputs(script.c_str(), nft);
  // True only when nft exits with status 0.
  return pclose(nft) == 0;
}

std::string FilterBoth(const std::string& rule) {
  // The flush replaces every earlier rule, so each call leaves only this table. The same rule
  // guards traffic in and out of every interface but loopback.
  return "flush ruleset\n"
         "table inet pvk {\n"
         "  chain in {\n    type filter hook input priority 0;\n    iifname != \"lo\" " + rule + "\n  }\n"
         "  chain out {\n    type filter hook output priority 0;\n    oifname != \"lo\" " + rule + "\n  }\n"
         "}\n";
}

}  // namespace

std::optional<NamespacePair> NamespacesFromEnvironment() {
  const auto host = Environment("PARVEK_NETNS_HOST"), guest = Environment("PARVEK_NETNS_GUEST");
  const auto hostAddress = Environment("PARVEK_NETNS_HOST_ADDRESS");
  const auto guestAddress = Environment("PARVEK_NETNS_GUEST_ADDRESS");
  // All four names are needed; any one missing gives nothing.
  if (!host || !guest || !hostAddress || !guestAddress) return std::nullopt;
  return NamespacePair{*host, *guest, *hostAddress, *guestAddress};
}

std::optional<NatHomes> NatHomesFromEnvironment() {
  const auto a = Environment("PARVEK_NETNS_HOME_A"), b = Environment("PARVEK_NETNS_HOME_B");
  const auto pub = Environment("PARVEK_NETNS_PUBLIC"), address = Environment("PARVEK_NETNS_PUBLIC_ADDRESS");
  if (!a || !b || !pub || !address) return std::nullopt;
  return NatHomes{*a, *b, *pub, *address};
}

bool EnterNamespace(const std::string& name) {
  // `ip netns` keeps its named namespaces under /run/netns.
  const std::string path = "/run/netns/" + name;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // setns moves only the calling thread; the others stay where they were.
  const bool entered = setns(fd, CLONE_NEWNET) == 0;
  close(fd);
  return entered;
}

bool DropEverything(const std::string& ns) { return Nft(ns, FilterBoth("drop")); }

bool LosePercent(const std::string& ns, int percent) {
  // `numgen random mod 100` yields 0 to 99, and values below `percent` are dropped. For example,
  // 10 drops the values 0 to 9, about one packet in ten; 0 drops none and 100 drops all.
  return Nft(ns, FilterBoth("numgen random mod 100 < " + std::to_string(percent) + " drop"));
}

// Emptying the ruleset also removes the filter table, so all traffic passes again.
bool ClearRules(const std::string& ns) { return Nft(ns, "flush ruleset\n"); }

}  // namespace parvek
