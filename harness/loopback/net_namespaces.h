// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two network namespaces the namespace tests play in. The script
// tests/net/with_namespaces.sh makes them (a veth pair between them, an
// address at each end), names them in the environment, runs the tests and
// removes them. nftables rules in either make the partner vanish or the link
// lose packets.
#include <optional>
#include <string>

namespace parvek {

struct NamespacePair {
  std::string host, guest;
  std::string hostAddress, guestAddress;
};

// The pair the script made; nothing when the tests run without it.
std::optional<NamespacePair> NamespacesFromEnvironment();

// Two homes behind routers that masquerade them, and the public namespace
// both reach (the script makes them too).
struct NatHomes {
  std::string homeA, homeB;
  std::string publicNs, publicAddress;
};

// The homes the script made; nothing when the tests run without it.
std::optional<NatHomes> NatHomesFromEnvironment();

// Moves the calling thread into the named namespace: the sockets it makes
// from then on live there. False when it could not.
bool EnterNamespace(const std::string& name);

// Every packet to or from the other namespace is dropped: the partner
// vanishes without a word.
bool DropEverything(const std::string& ns);
// A share of the packets each way is dropped.
bool LosePercent(const std::string& ns, int percent);
// Takes every rule away again.
bool ClearRules(const std::string& ns);

}  // namespace parvek
