#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A replay file, uploaded the way the game uploads it, on the real server:
with a higher score than its game made it is refused with what did not agree
and nothing is stored; with its own score it is verified, and the page in
headless Chromium marks the row and serves the file back.

replay_upload_check.py SERVER_BINARY WRITE_FULL_GAME_BINARY REPLAY
Exits 77 (skipped) when Chromium is not installed."""
import json
import os
import sys
import tempfile

from leaderboard_browser import exit_status, chromium_missing, leaderboard_server, post_upload, upload_game, \
    verified_rows_failures


def main():
    server_binary, write_full_game, replay = sys.argv[1], sys.argv[2], sys.argv[3]
    missing = chromium_missing()
    if missing is not None:
        return missing
    failures = []
    server = {}
    with tempfile.TemporaryDirectory() as work:
        with leaderboard_server(server_binary, os.path.join(work, "data"), server) as base:
            replay_file = upload_game(base, write_full_game, work, replay)
            with open(os.path.join(work, "full-game-upload.json"), "rb") as f:
                forged = json.loads(f.read())
            forged["score"] += 1000
            forged["name"] = "假的"
            status, answer = post_upload(base, json.dumps(forged).encode())
            description = answer.get("description", "")
            print(f"the same replay with the score {forged['score']}: {status} {description}")
            if status != 400 or "分數" not in description:
                failures.append(f"a forged score is answered {status} {answer}")
            failures += verified_rows_failures(base, os.path.join(work, "profile"), forged["difficulty"], ["甲"],
                                               ["甲"], replay_file)
    return exit_status(failures, server)


if __name__ == "__main__":
    sys.exit(main())
