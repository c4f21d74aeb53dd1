#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The leaderboard page in a real browser: starts parvek-leaderboard on a fresh
data folder, uploads rows (one named <script>alert(1)</script>), loads the page
in headless Chromium, checks the rendered DOM (three tabs, rows in score order,
            if page.tabs != LANGUAGES["zh-TW"][2] or page.current != [2, 3]:
                failures.append(f"tabs {page.tabs}, current {page.current}")

browser_test.py SERVER_BINARY ARTIFACT_DIR WRITE_FULL_GAME_BINARY
Exits 77 (skipped) when Chromium is not installed."""
import html.parser
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import urllib.request

SKIPPED = 77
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
    request = urllib.request.Request(base + "/scores", json.dumps(body).encode(),
                                     {"Content-Type": "application/json; charset=utf-8"})
    with urllib.request.urlopen(request, timeout=10) as answer:
        assert answer.status == 201, answer.status


class Dom(html.parser.HTMLParser):
    """What the checks need of the rendered page."""

    def __init__(self):
        super().__init__()
        self.tabs, self.current, self.scores, self.names = [], [], [], []
        self.lang, self.heading = None, ""
        self._in_heading = False
        self.scripts = 0
        self.first_rows = 0
        self.verified_titles, self.replay_links = [], []
        self._cell = None
        self._in_tab = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.lang = a.get("lang")
        self._in_heading = tag == "h1"
        if tag == "script":
            self.scripts += 1
        if tag == "a" and a.get("href", "").startswith("?"):
            self._in_tab = True
            if a.get("aria-current") == "page":
                self.current.append(len(self.tabs))
            self.tabs.append("")
        if tag == "span" and a.get("class") == "verified":
            self.verified_titles.append(a.get("title", ""))
        if tag == "a" and a.get("class") == "replay":
            self.replay_links.append(a.get("href", ""))
        if tag == "tr" and a.get("class") == "first":
            self.first_rows += 1
        if tag == "td" and a.get("class") in ("score", "name"):
            self._cell = a["class"]
            (self.scores if self._cell == "score" else self.names).append("")
        if tag == "span" and self._cell == "name":
            self._cell = None  # the memo and the phone line follow the name

    def handle_endtag(self, tag):
        if tag == "a":
            self._in_tab = False
        if tag == "h1":
            self._in_heading = False
        if tag == "td":
            self._cell = None

    def handle_data(self, data):
        if self._in_heading:
            self.heading += data
        if self._in_tab:
            self.tabs[-1] += data
        if self._cell == "score":
            self.scores[-1] += data
        if self._cell == "name":
            self.names[-1] += data


def chromium(language, *args):
    # Headless Chromium asks for en-US whatever the desktop's locale, unless
    # told otherwise.
    return subprocess.run(["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
                           "--hide-scrollbars", "--accept-lang=" + language, *args],
                          capture_output=True, text=True, timeout=120)


def main():
    server_binary, artifacts, write_full_game = sys.argv[1], sys.argv[2], sys.argv[3]
    if shutil.which("chromium") is None:
        # On CI as root every check must run (tests/support/skip.sh).
        if os.environ.get("CI") and os.geteuid() == 0:
            print("FAIL: chromium is not installed (on CI as root this check must run, not be skipped)")
            return 1
        print("chromium is not installed: skipped")
        return SKIPPED
    os.makedirs(artifacts, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        server = subprocess.Popen([server_binary, "--listen", "127.0.0.1", "--port", "0", "--relay-port", "0",
                                   "--data-dir", os.path.join(work, "data")],
                                  stdout=subprocess.PIPE, text=True)
        try:
            port = re.search(r"listening on port (\d+)", server.stdout.readline()).group(1)
            base = "http://127.0.0.1:" + port
            upload(base, "王小明", 15800, memo="第一名在這裡", level="11")
            upload(base, MARKUP_NAME, 9050.5, memo="<b>不是粗體</b>")
            upload(base, "陳大文", 12000, memo="加油！")
            upload(base, "林小美", 9050.5, memo="同分，晚一點上傳")
            upload(base, "Alex", 3120)
            upload(base, "張三", 22222, difficulty="easy", level="11")
            subprocess.run([write_full_game, work], check=True, timeout=120)
            with open(os.path.join(work, "full-game-upload.json"), "rb") as f:
                request = urllib.request.Request(base + "/scores", f.read(),
                                                 {"Content-Type": "application/json; charset=utf-8"})
            with urllib.request.urlopen(request, timeout=30) as answer:
                assert answer.status == 201, answer.status
            with open(os.path.join(work, "full-game.pvr"), "rb") as f:
                replay_file = f.read()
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

            easy = base + "/leaderboard?difficulty=easy"
            for shown, expected in ((easy, ["甲", "張三"]), (easy + "&verified=1", ["甲"])):
                easy_page = Dom()
                easy_page.feed(chromium("--user-data-dir=" + profile, "--dump-dom", shown).stdout)
                if sorted(n.strip() for n in easy_page.names) != sorted(expected):
                    failures.append(f"{shown} shows {easy_page.names}")
                if len(easy_page.verified_titles) != 1 or not easy_page.verified_titles[0]:
                    failures.append(f"{shown}: verified marks {easy_page.verified_titles}")
                if len(easy_page.replay_links) != 1:
                    failures.append(f"{shown}: replay links {easy_page.replay_links}")
                    continue
                with urllib.request.urlopen(base + easy_page.replay_links[0], timeout=10) as answer:
                    if answer.headers.get("Content-Type") != "application/x-parvek-replay":
                        failures.append(f"the replay comes as {answer.headers.get('Content-Type')}")
                    if answer.read() != replay_file:
                        failures.append("the replay downloaded is not the one uploaded")
            shot = os.path.join(artifacts, "leaderboard-verified.png")
            chromium("--user-data-dir=" + profile, "--window-size=1024,600", "--screenshot=" + shot, easy)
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
        finally:
            server.send_signal(signal.SIGTERM)
            server.wait(timeout=10)
    for f in failures:
        print("FAILED:", f)
    if server.returncode != 0:
        print("FAILED: the server ended with", server.returncode)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
