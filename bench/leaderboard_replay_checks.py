#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""parvek-leaderboard (SQLite) while CLIENTS clients (default 8) each upload
UPLOADS whole games with their replay (default 30), every one played again
by the server: the uploads' answer times and throughput, and the answer times
of JSON reads made meanwhile against those made with nothing else going on.
    bench/leaderboard_replay_checks.py build/parvek-leaderboard \
        build/tests/server/parvek_write_full_game [CLIENTS] [UPLOADS]
"""
import json
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request


def timed(call):
    start = time.perf_counter()
    status = call()
    return status, time.perf_counter() - start


def figures(seconds):
    return f"median {statistics.median(seconds) * 1000:.1f} ms, slowest {max(seconds) * 1000:.1f} ms"


def main():
    server_binary, write_full_game = sys.argv[1], sys.argv[2]
    clients = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    uploads = int(sys.argv[4]) if len(sys.argv) > 4 else 30
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([write_full_game, work], check=True)
        with open(f"{work}/full-game-upload.json", "rb") as f:
            game = json.loads(f.read())
        server = subprocess.Popen([server_binary, "--listen", "127.0.0.1", "--port", "0", "--no-relay",
                                   "--uploads-per-minute", "0", "--data-dir", f"{work}/data"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            base = "http://127.0.0.1:" + re.search(r"listening on port (\d+)", server.stdout.readline()).group(1)

            def read():
                with urllib.request.urlopen(base + "/api/leaderboard?difficulty=easy&limit=10", timeout=30) as a:
                    a.read()
                    return a.status

            def reads(count):
                seconds = []
                for _ in range(count):
                    seconds.append(timed(read)[1])
                    time.sleep(0.005)
                return seconds

            answers, lock = {}, threading.Lock()

            def client(number):
                for i in range(uploads):
                    body = dict(game, name=f"c{number}-{i}")

                    def post():
                        request = urllib.request.Request(base + "/scores", json.dumps(body).encode(),
                                                         {"Content-Type": "application/json"})
                        try:
                            with urllib.request.urlopen(request, timeout=30) as a:
                                return a.status
                        except urllib.error.HTTPError as e:
                            return e.code

                    status, seconds = timed(post)
                    with lock:
                        answers.setdefault(status, []).append(seconds)

            quiet = reads(100)
            threads = [threading.Thread(target=client, args=(n,)) for n in range(clients)]
            start = time.perf_counter()
            for t in threads:
                t.start()
            busy = reads(100)
            for t in threads:
                t.join()
            took = time.perf_counter() - start
        finally:
            server.terminate()
            server.wait(timeout=10)
    print(f"reads alone: {figures(quiet)}")
    print(f"reads while {clients} clients upload whole games: {figures(busy)}")
    for status, seconds in sorted(answers.items()):
        print(f"uploads answered {status}: {len(seconds)}, {figures(seconds)}")
    print(f"{clients * uploads} uploads checked in {took:.2f} s: {clients * uploads / took:.0f} a second")


if __name__ == "__main__":
    main()
