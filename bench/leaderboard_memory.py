#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The memory parvek-leaderboard (SQLite) takes for what hostile clients
send: BODIES clients (default 20) each posting a body of MIB MiB (default 50)
at once, and one sending a header that never ends (up to 256 MiB). Prints the
server's peak resident memory and what it still holds after:
    bench/leaderboard_memory.py build/parvek-leaderboard [BODIES] [MIB]
"""
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time


def status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) // 1024  # MiB
    return -1


def send(port, head, total):
    chunk = b"a" * 65536
    sent = 0
    try:
        s = socket.create_connection(("127.0.0.1", port), timeout=30)
        s.sendall(head)
        while sent < total:
            s.sendall(chunk)
            sent += len(chunk)
    except OSError:
        pass  # the server ended the connection, as it should
    return sent


def main():
    server = sys.argv[1]
    bodies = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    mib = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    with tempfile.TemporaryDirectory() as data:
        p = subprocess.Popen([server, "--listen", "127.0.0.1", "--port", "0", "--relay-port", "0", "--data-dir", data],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        port = None
        for line in p.stdout:
            m = re.search(r"listening on port (\d+)", line)
            if m:
                port = int(m.group(1))
                break
        threading.Thread(target=lambda: [None for _ in p.stdout], daemon=True).start()
        start = status(p.pid, "VmRSS")
        body_head = (f"POST /scores HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                     f"Content-Length: {mib << 20}\r\n\r\n").encode()
        jobs = [(body_head, mib << 20)] * bodies + [(b"GET /health HTTP/1.1\r\nHost: x\r\nX-Long: ", 256 << 20)]
        sent = [0] * len(jobs)

        def run(i, head, total):
            sent[i] = send(port, head, total)

        threads = [threading.Thread(target=run, args=(i, h, t)) for i, (h, t) in enumerate(jobs)]
        began = time.time()
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        time.sleep(1)
        print(f"resident at start {start} MiB, peak {status(p.pid, 'VmHWM')} MiB, after {status(p.pid, 'VmRSS')} MiB;"
              f" {sum(sent) >> 20} MiB taken from the clients in {time.time() - began:.1f} s")
        p.terminate()
        p.wait()


main()
