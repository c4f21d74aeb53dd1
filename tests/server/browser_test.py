#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The leaderboard page in a real browser: starts parvek-leaderboard on a fresh
data folder, uploads rows (one named <script>alert(1)</script>), loads the page
in headless Chromium, checks the rendered DOM (three tabs, rows in score order,
            if page.tabs != LANGUAGES["zh-TW"][2] or page.current != [2, 3]:
                failures.append(f"tabs {page.tabs}, current {page.current}")

browser_test.py SERVER_BINARY ARTIFACT_DIR WRITE_FULL_GAME_BINARY
Exits 77 (skipped) when Chromium is not installed."""
import json
import os
import sys
import tempfile

from leaderboard_browser import exit_status, Dom, chromium, chromium_missing, leaderboard_server, post_upload, upload_game, \
    verified_rows_failures

MARKUP_NAME = "<script>alert(1)</script>"
# What each browser language gets: <html lang>, the heading, the tabs and
# the switch between all rows and the verified ones.
LANGUAGES = {
    "zh-TW": ("zh-Hant-TW", "Parvek 網路排行榜", ["簡單", "普通", "困難", "全部", "只看已驗證"]),
    "zh-CN": ("zh-Hans-CN", "Parvek 网络排行榜", ["简单", "普通", "困难", "全部", "只看已验证"]),
    "en-US": ("en", "Parvek Online Leaderboard", ["Easy", "Normal", "Hard", "All", "Verified only"]),
}


def upload(base, name, score, difficulty="hard", memo="", level="6"):
    body = {"category": "益智", "product": "Q7N", "major": "3", "minor": "0", "name": name,
            "score": score, "gender": "noChoose", "ageLabel": "noChoose", "email": "", "memo": memo,
            "difficulty": difficulty, "level": level, "playCount": "1", "gameTypeText": "單人"}
    status, answer = post_upload(base, json.dumps(body).encode())
    assert status == 201, (status, answer)


def main():
    server_binary, artifacts, write_full_game = sys.argv[1], sys.argv[2], sys.argv[3]
    missing = chromium_missing()
    if missing is not None:
        return missing
    os.makedirs(artifacts, exist_ok=True)
    server = {}
    with tempfile.TemporaryDirectory() as work:
        with leaderboard_server(server_binary, os.path.join(work, "data"), server) as base:
            upload(base, "王小明", 15800, memo="第一名在這裡", level="11")
            upload(base, MARKUP_NAME, 9050.5, memo="<b>不是粗體</b>")
            upload(base, "陳大文", 12000, memo="加油！")
            upload(base, "林小美", 9050.5, memo="同分，晚一點上傳")
            upload(base, "Alex", 3120)
            upload(base, "張三", 22222, difficulty="easy", level="11")
            replay_file = upload_game(base, write_full_game, work)
            url = base + "/leaderboard?category=%E7%9B%8A%E6%99%BA&product=Q7N&major=3&minor=0&difficulty=Hard"

            profile = os.path.join(work, "profile")
            dom = chromium("zh-TW", "--user-data-dir=" + profile, "--dump-dom", url)
            page = Dom()
            page.feed(dom.stdout)
            failures = []
            if page.tabs != LANGUAGES["zh-TW"][2] or page.current != [2, 3]:
                failures.append(f"tabs {page.tabs}, current {page.current}")
            scores = [float(s.replace(",", "")) for s in page.scores]
            if scores != [15800, 12000, 9050.5, 9050.5, 3120]:
                failures.append(f"scores in the order {scores}")
            names = [n.strip() for n in page.names]
            if names != ["王小明", "陳大文", MARKUP_NAME, "林小美", "Alex"]:
                failures.append(f"names {names}")
            if page.scripts != 0:
                failures.append(f"{page.scripts} script elements in the DOM")
            if page.first_rows != 1:
                failures.append(f"{page.first_rows} rows set apart as the first")
            if "<b>" in dom.stdout:
                failures.append("a memo's markup became an element")
            if page.verified_titles:
                failures.append("an upload without replay is marked verified")

            failures += verified_rows_failures(base, profile, "easy", ["甲", "張三"], ["甲"], replay_file)
            easy = base + "/leaderboard?difficulty=easy"
            shot = os.path.join(artifacts, "leaderboard-verified.png")
            chromium("zh-TW", "--user-data-dir=" + profile, "--window-size=1024,600", "--screenshot=" + shot, easy)
            print("screenshot:", shot)

            for language, (lang, heading, tabs) in LANGUAGES.items():
                shown = Dom()
                shown.feed(chromium(language, "--user-data-dir=" + profile + language, "--dump-dom", url).stdout)
                if (shown.lang, shown.heading, shown.tabs) != (lang, heading, tabs):
                    failures.append(f"{language}: lang {shown.lang}, heading {shown.heading}, tabs {shown.tabs}")

            shots = (("desktop", "1024,900", "zh-TW"), ("phone", "390,844", "zh-TW"),
                     ("desktop-zh-CN", "1024,900", "zh-CN"), ("desktop-en", "1024,900", "en-US"))
            for name, size, language in shots:
                shot = os.path.join(artifacts, f"leaderboard-{name}.png")
                chromium(language, "--user-data-dir=" + profile + language, "--window-size=" + size,
                         "--screenshot=" + shot, url)
                if not os.path.exists(shot) or os.path.getsize(shot) == 0:
                    failures.append(f"no {name} screenshot")
                else:
                    print("screenshot:", shot)
    return exit_status(failures, server)


if __name__ == "__main__":
    sys.exit(main())
