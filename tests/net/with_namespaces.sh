#!/usr/bin/env bash
# Runs a command between two network namespaces of its own on one LAN, each
# with a veth pair to a bridge in a third namespace:
# tests/net/with_namespaces.sh COMMAND [ARGS...]
# The command learns the namespaces' names and addresses from
# PARVEK_NETNS_HOST, PARVEK_NETNS_GUEST, PARVEK_NETNS_HOST_ADDRESS and
# PARVEK_NETNS_GUEST_ADDRESS. Everything made here is removed when it ends,
# whatever way it ends. Without root, iproute2 or nftables it says why and
# is skipped (tests/support/skip.sh).
set -euo pipefail
source "$(dirname "$0")/../support/skip.sh"

host="pvk-$$-h"
guest="pvk-$$-g"
lan="pvk-$$-l"
readonly host guest lan
readonly host_address=10.77.0.1 guest_address=10.77.0.2

cleanup() {
  ip netns del "$host" 2>/dev/null || true
  ip netns del "$guest" 2>/dev/null || true
  ip netns del "$lan" 2>/dev/null || true
}

((EUID == 0)) || skip_because "network namespaces need root"
command -v ip >/dev/null || skip_because "ip (iproute2) is not installed"
command -v nft >/dev/null || skip_because "nft (nftables) is not installed"

trap cleanup EXIT
trap 'exit 130' INT TERM
ip netns add "$host" 2>/dev/null || skip_because "cannot create a network namespace (ip netns add)"
ip netns add "$guest"
ip netns add "$lan"
ip -n "$lan" link add lan type bridge || skip_because "cannot create a bridge"
# Deleting a namespace deletes its end of a pair, and with it the other end.
ip link add veth-h netns "$host" type veth peer name port-h netns "$lan" ||
  skip_because "cannot create a veth pair"
ip link add veth-g netns "$guest" type veth peer name port-g netns "$lan"
for port in port-h port-g; do
  ip -n "$lan" link set "$port" master lan up
done
ip -n "$lan" link set lan up
ip -n "$host" address add "$host_address/24" dev veth-h
ip -n "$guest" address add "$guest_address/24" dev veth-g
for ns in "$host" "$guest"; do
  ip -n "$ns" link set lo up
done
ip -n "$host" link set veth-h up
ip -n "$guest" link set veth-g up
ip netns exec "$host" nft list ruleset >/dev/null || skip_because "nftables does not work in a namespace"

export PARVEK_NETNS_HOST="$host" PARVEK_NETNS_GUEST="$guest"
export PARVEK_NETNS_HOST_ADDRESS="$host_address" PARVEK_NETNS_GUEST_ADDRESS="$guest_address"
status=0
"$@" || status=$?
exit "$status"
