#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A slow-client attack on parvek-leaderboard while wrk measures normal
clients: CONNECTIONS connections (default 2000) from 127.0.0.2 and on, 100
to an address, each sending a request's head one byte every 2 s, for SECONDS
(default 20); then wrk's JSON reads and uploads at 64 connections, during the
attack:
    bench/leaderboard_slow_clients.py http://127.0.0.1:PORT [CONNECTIONS] [SECONDS]
"""
import os
import socket
import subprocess
import sys
import threading
import time
from urllib.parse import urlparse


def attack(host, port, count, seconds, open_at_end):
    held = []
    for i in range(count):
        s = socket.socket()
        s.settimeout(2)
        try:
            s.bind((f"127.0.0.{2 + i // 100}", 0))
            s.connect((host, port))
            s.send(b"GET /health HTTP/1.1\r\nHost: x\r\nX-Slow: ")
            s.setblocking(False)
            held.append(s)
        except OSError:
            s.close()
    end = time.time() + seconds
    while time.time() < end:
        for s in list(held):
            try:
                s.send(b"a")
            except OSError:
                held.remove(s)
        time.sleep(2)
    open_at_end.append(len(held))
    for s in held:
        s.close()


def main():
    url = urlparse(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    seconds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    open_at_end = []
    t = threading.Thread(target=attack, args=(url.hostname, url.port, count, seconds, open_at_end))
    t.start()
    time.sleep(3)
    here = os.path.dirname(os.path.abspath(__file__))
    for name, args in (("json-reads", [sys.argv[1] + "/api/leaderboard?difficulty=hard&limit=100"]),
                       ("uploads", ["-s", os.path.join(here, "leaderboard", "upload.lua"), sys.argv[1]])):
        out = subprocess.run(["wrk", "-t", "2", "-c", "64", "-d", "6s", "--latency", "--timeout", "10s"] + args,
                             capture_output=True, text=True).stdout
        keep = [l for l in out.splitlines() if "Requests/sec" in l or l.strip().startswith(("50%", "99%"))
                or "non-2xx" in l or "Socket errors" in l]
        print(f"== {name} under attack\n" + "\n".join(keep))
    t.join()
    print(f"slow connections still open at the end: {open_at_end[0]} of {count}")


if __name__ == "__main__":
    main()
