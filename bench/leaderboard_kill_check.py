#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills parvek-leaderboard (SQLite) with SIGKILL while clients upload, again
and again, and counts the uploads answered with 201 that the database does not
hold afterwards (there must be none):
    bench/leaderboard_kill_check.py build/parvek-leaderboard [CYCLES] [CLIENTS]
"""
import http.client
import json
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time


def start(server, data):
    p = subprocess.Popen([server, "--listen", "127.0.0.1", "--port", "0", "--relay-port", "0", "--uploads-per-minute", "0",
                          "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for line in p.stdout:
        m = re.search(r"listening on port (\d+)", line)
        if m:
            threading.Thread(target=lambda: [None for _ in p.stdout], daemon=True).start()
            return p, int(m.group(1))
    raise SystemExit("the server did not start")


def client(port, prefix, answered, stop):
    n = 0
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    while not stop.is_set():
        n += 1
        name = f"{prefix}-{n}"
        body = json.dumps({"category": "益智", "product": "Q7N", "major": "3", "minor": "0", "name": name,
                           "score": random.randint(0, 50000), "gender": "male", "ageLabel": "noChoose", "email": "",
                           "memo": "", "difficulty": "hard", "level": "7", "playCount": "1",
                           "gameTypeText": "單人"}).encode()
        try:
            conn.request("POST", "/scores", body, {"Content-Type": "application/json"})
            r = conn.getresponse()
            r.read()
            if r.status == 201:
                answered.append(name)
        except (OSError, http.client.HTTPException):
            return


def main():
    server = sys.argv[1]
    cycles = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    clients = int(sys.argv[3]) if len(sys.argv) > 3 else 16
    data = tempfile.mkdtemp()
    total = lost = 0
    for cycle in range(cycles):
        p, port = start(server, data)
        answered, stop = [], threading.Event()
        threads = [threading.Thread(target=client, args=(port, f"c{cycle}t{t}", answered, stop)) for t in range(clients)]
        for t in threads:
            t.start()
        time.sleep(random.uniform(0.5, 1.5))
        os.kill(p.pid, signal.SIGKILL)
        p.wait()
        stop.set()
        for t in threads:
            t.join()
        db = sqlite3.connect(os.path.join(data, "leaderboard.sqlite3"))
        stored = {row[0] for row in db.execute("SELECT name FROM scores WHERE name LIKE ?", (f"c{cycle}t%",))}
        db.close()
        missing = [n for n in answered if n not in stored]
        total += len(answered)
        lost += len(missing)
        print(f"cycle {cycle + 1}: {len(answered)} answered with 201, {len(missing)} of them not stored")
    print(f"in all: {total} answered uploads, {lost} lost")
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
