#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command between two network namespaces of its own on one LAN, each
# with a veth pair to a bridge in a third namespace:
# tests/net/with_namespaces.sh COMMAND [ARGS...]
# The command learns the namespaces' names and addresses from
# PARVEK_NETNS_HOST, PARVEK_NETNS_GUEST, PARVEK_NETNS_HOST_ADDRESS and
# PARVEK_NETNS_GUEST_ADDRESS.
# Beside them, the internet in small: a "public" namespace
# (PARVEK_NETNS_PUBLIC, reached at PARVEK_NETNS_PUBLIC_ADDRESS) and two homes
# (PARVEK_NETNS_HOME_A, PARVEK_NETNS_HOME_B), each behind a router of its own
# that masquerades the home's private addresses (the same 192.168.1.0/24 in
# both) and lets no connection in. Nothing outside a home has a route into it.
# Everything made here is removed when it ends, whatever way it ends. Without
# root, iproute2 or nftables it says why and is skipped (tests/support/skip.sh).
set -euo pipefail
source "$(dirname "$0")/../support/skip.sh"

host="pvk-$$-h"
guest="pvk-$$-g"
lan="pvk-$$-l"
readonly host guest lan
readonly host_address=10.77.0.1 guest_address=10.77.0.2
public="pvk-$$-p"
readonly public public_address=198.51.100.10
homes=(a b)

cleanup() {
  for ns in "$host" "$guest" "$lan" "$public"; do
    ip netns del "$ns" 2>/dev/null || true
  done
  for home in "${homes[@]}"; do
    ip netns del "pvk-$$-home-$home" 2>/dev/null || true
    ip netns del "pvk-$$-router-$home" 2>/dev/null || true
  done
}

# A home behind its router: home NAME, its router's number on the public side.
make_home() {
  local name=$1 n=$2
  local home="pvk-$$-home-$name" router="pvk-$$-router-$name"
  ip netns add "$home"
  ip netns add "$router"
  ip link add lan netns "$router" type veth peer name eth0 netns "$home"
  ip link add wan netns "$router" type veth peer name "to-$name" netns "$public"
  ip -n "$home" address add 192.168.1.2/24 dev eth0
  ip -n "$router" address add 192.168.1.1/24 dev lan
  ip -n "$router" address add "100.64.$n.2/24" dev wan
  ip -n "$public" address add "100.64.$n.1/24" dev "to-$name"
  for ns in "$home" "$router"; do ip -n "$ns" link set lo up; done
  ip -n "$home" link set eth0 up
  ip -n "$router" link set lan up
  ip -n "$router" link set wan up
  ip -n "$public" link set "to-$name" up
  ip -n "$home" route add default via 192.168.1.1
  ip -n "$router" route add default via "100.64.$n.1"
  ip netns exec "$router" sh -c "echo 1 >/proc/sys/net/ipv4/ip_forward"
  ip netns exec "$router" nft -f - <<NFT
table ip home {
  chain post {
    type nat hook postrouting priority 100;
    oifname "wan" masquerade
  }
  chain forward {
    type filter hook forward priority 0; policy drop;
    iifname "lan" accept
    ct state established,related accept
  }
}
NFT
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

ip netns add "$public"
ip -n "$public" link set lo up
ip -n "$public" address add "$public_address/32" dev lo
make_home a 1
make_home b 2

export PARVEK_NETNS_HOST="$host" PARVEK_NETNS_GUEST="$guest"
export PARVEK_NETNS_HOST_ADDRESS="$host_address" PARVEK_NETNS_GUEST_ADDRESS="$guest_address"
export PARVEK_NETNS_PUBLIC="$public" PARVEK_NETNS_PUBLIC_ADDRESS="$public_address"
export PARVEK_NETNS_HOME_A="pvk-$$-home-a" PARVEK_NETNS_HOME_B="pvk-$$-home-b"
status=0
"$@" || status=$?
exit "$status"
