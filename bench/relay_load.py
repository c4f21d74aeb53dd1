#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The relay under load: ROOMS rooms open at once (default 1000), PLAYING of
them (default 200) with a guest and both sides speaking the co-op protocol
for SECONDS (default 20): the host's hello and a whole board, then each side
a pointer move 30 times a second and a press pair every 2 s. Every byte is
checked on arrival. Prints the relay's CPU time over the playing seconds (as
a share of one core) and its resident memory, peak and after:
    bench/relay_load.py build/parvek-leaderboard [ROOMS] [PLAYING] [SECONDS]
"""
import os
import re
import selectors
import socket
import subprocess
import sys
import tempfile
import time

HZ = os.sysconf("SC_CLK_TCK")


def status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024  # MiB
    return -1


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def line(sock):
    data = b""
    while not data.endswith(b"\n"):
        chunk = sock.recv(1)
        if not chunk:
            raise RuntimeError("the relay closed while saying hello")
        data += chunk
    return data.decode()


def board():
    cells = b"".join(b"DataSetMj,%d,%d,%d*&^" % (c, r, (c * 7 + r) % 36) for c in range(18) for r in range(8))
    return b"sendDiff,0,0,0,0*&^Connection,1,host,,*&^StartDataSet*&^" + cells + b"FinishDataSet*&^"


class Side:
    """One game's socket: what it must still receive, and its next sends."""

    def __init__(self, sock, name):
        self.sock = sock
        self.name = name
        self.expected = bytearray()
        self.received = 0
        self.partner = None
        self.moves = 0

    def send(self, data):
        self.sock.sendall(data)
        self.partner.expected += data

    def take(self):
        data = self.sock.recv(65536)
        if not data:
            raise RuntimeError(f"{self.name}: the relay closed a playing room")
        if not self.expected.startswith(data):
            raise RuntimeError(f"{self.name}: bytes arrived changed")
        del self.expected[: len(data)]
        self.received += len(data)


def main():
    server = sys.argv[1]
    rooms = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    playing = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 20
    import resource

    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    with tempfile.TemporaryDirectory() as data:
        # The log goes to a file: one line per room, all of them at the end.
        log = open(os.path.join(data, "log"), "w+")
        proc = subprocess.Popen(
            [server, "--port", "0", "--relay-port", "0", "--data-dir", data, "--relay-rooms", str(rooms + 10),
             "--relay-rooms-per-address", str(rooms + 10)],
            stdout=log)
        try:
            port = None
            while port is None and proc.poll() is None:
                time.sleep(0.05)
                with open(log.name) as f:
                    found = re.search(r"relaying co-op games on port (\d+)", f.read())
                port = found and int(found.group(1))
            rss_idle = status(proc.pid, "VmRSS")
            hosts, codes = [], []
            for _ in range(rooms):
                s = socket.create_connection(("127.0.0.1", port))
                s.sendall(b"PARVEK-RELAY 1 OPEN\n")
                answer = line(s).split()
                if answer[2] != "ROOM":
                    raise RuntimeError("refused: " + " ".join(answer))
                hosts.append(s)
                codes.append(answer[3])
            rss_open = status(proc.pid, "VmRSS")
            sel = selectors.DefaultSelector()
            pairs = []
            for i in range(playing):
                g = socket.create_connection(("127.0.0.1", port))
                g.sendall(b"PARVEK-RELAY 1 JOIN %s\n" % codes[i].encode())
                if line(g).split()[2] != "PAIRED" or line(hosts[i]).split()[2] != "PAIRED":
                    raise RuntimeError("a room was not paired")
                for s in (g, hosts[i]):
                    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                host, guest = Side(hosts[i], f"host {i}"), Side(g, f"guest {i}")
                host.partner, guest.partner = guest, host
                for side in (host, guest):
                    sel.register(side.sock, selectors.EVENT_READ, side)
                pairs.append((host, guest))
            for host, guest in pairs:
                host.send(board())
                guest.send(b"Connection,0,guest,,*&^")

            cpu_start, start = cpu_seconds(proc.pid), time.monotonic()
            tick, sent = 0, 0
            while time.monotonic() - start < seconds:
                due = start + tick / 30
                while time.monotonic() < due:
                    for key, _ in sel.select(timeout=max(0, due - time.monotonic())):
                        key.data.take()
                tick += 1
                for host, guest in pairs:
                    for side in (host, guest):
                        side.send(b"MouseMove,%d,%d,1*&^" % (100 + tick % 500, 200 + tick % 300))
                        sent += 1
                        if tick % 60 == 0:
                            side.send(b"MouseDown,1,120,240,0*&^MouseDown,1,160,240,0*&^")
                            sent += 2
            cpu = cpu_seconds(proc.pid) - cpu_start
            elapsed = time.monotonic() - start
            # Everything sent arrives.
            deadline = time.monotonic() + 10
            while any(s.expected for p in pairs for s in p) and time.monotonic() < deadline:
                for key, _ in sel.select(timeout=0.1):
                    key.data.take()
            missing = sum(len(s.expected) for p in pairs for s in p)
            carried = sum(s.received for p in pairs for s in p)
            print(f"relay: {rooms} rooms open, {playing} playing for {elapsed:.1f} s")
            print(f"  messages sent {sent} ({sent / elapsed:.0f}/s), bytes carried {carried}, missing {missing}")
            print(f"  CPU {cpu:.2f} s = {100 * cpu / elapsed:.1f}% of one core")
            print(f"  memory: {rss_idle:.1f} MiB idle, {rss_open:.1f} MiB with the rooms open, "
                  f"{status(proc.pid, 'VmRSS'):.1f} MiB playing, peak {status(proc.pid, 'VmHWM'):.1f} MiB")
            return 0 if missing == 0 else 1
        finally:
            proc.terminate()
            proc.wait(timeout=30)
            with open(log.name) as f:
                print(f"  {sum(' room ' in l for l in f)} room lines in the log")


if __name__ == "__main__":
    sys.exit(main())
