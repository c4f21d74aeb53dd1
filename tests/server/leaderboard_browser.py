# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the leaderboard page in a real browser share: the server
started on a fresh folder, headless Chromium and what they read of the
rendered page, and the checks of a row whose replay the server verified."""
import contextlib
import html.parser
import json
import os
import re
import shutil
import signal
import subprocess
import urllib.error
import urllib.request

SKIPPED = 77


def chromium_missing():
    """None when Chromium is there; else the status the test ends with: a
    skip, or on CI as root a failure (tests/support/skip.sh)."""
    if shutil.which("chromium") is not None:
        return None
    if os.environ.get("CI") and os.geteuid() == 0:
        print("FAIL: chromium is not installed (on CI as root this check must run, not be skipped)")
        return 1
    print("chromium is not installed: skipped")
    return SKIPPED


@contextlib.contextmanager
def leaderboard_server(binary, data_dir, outcome):
    """Yields the base URL of the server started on `data_dir`; stops it with
    SIGTERM at the end and puts its exit status in outcome["status"]."""
    server = subprocess.Popen([binary, "--listen", "127.0.0.1", "--port", "0", "--relay-port", "0",
                               "--data-dir", data_dir], stdout=subprocess.PIPE, text=True)
    try:
        port = re.search(r"listening on port (\d+)", server.stdout.readline()).group(1)
        yield "http://127.0.0.1:" + port
    finally:
        server.send_signal(signal.SIGTERM)
        outcome["status"] = server.wait(timeout=10)


def exit_status(failures, server):
    """Prints the failures; the test's exit status, a failure too when the
    server did not end cleanly."""
    for f in failures:
        print("FAILED:", f)
    if server["status"] != 0:
        print("FAILED: the server ended with", server["status"])
        return 1
    return 1 if failures else 0


def post_upload(base, body):
    """The status and the JSON answer of an upload of `body` (bytes)."""
    request = urllib.request.Request(base + "/scores", body, {"Content-Type": "application/json; charset=utf-8"})
    try:
        with urllib.request.urlopen(request, timeout=30) as answer:
            return answer.status, json.loads(answer.read() or b"{}")
    except urllib.error.HTTPError as refused:
        return refused.code, json.loads(refused.read() or b"{}")


def upload_game(base, write_full_game, work, replay=None):
    """Uploads a whole game with its replay, the way the game does: the
    recorded one, or the replay file `replay`. Returns the replay's bytes."""
    subprocess.run([write_full_game, work] + ([replay] if replay else []), check=True, timeout=120)
    with open(os.path.join(work, "full-game-upload.json"), "rb") as f:
        status, answer = post_upload(base, f.read())
    assert status == 201, (status, answer)
    with open(os.path.join(work, "full-game.pvrp"), "rb") as f:
        return f.read()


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


def verified_rows_failures(base, profile, difficulty, names, verified_names, replay_file):
    """The page of `difficulty` lists `names`, and with the switch on only
    `verified_names`; either way one row carries the verified mark and a link
    that downloads `replay_file`. What did not hold."""
    failures = []
    page_url = base + "/leaderboard?difficulty=" + difficulty
    for shown, expected in ((page_url, names), (page_url + "&verified=1", verified_names)):
        page = Dom()
        page.feed(chromium("zh-TW", "--user-data-dir=" + profile, "--dump-dom", shown).stdout)
        if sorted(n.strip() for n in page.names) != sorted(expected):
            failures.append(f"{shown} shows {page.names}")
        if len(page.verified_titles) != 1 or not page.verified_titles[0]:
            failures.append(f"{shown}: verified marks {page.verified_titles}")
        if len(page.replay_links) != 1:
            failures.append(f"{shown}: replay links {page.replay_links}")
            continue
        with urllib.request.urlopen(base + page.replay_links[0], timeout=10) as answer:
            if answer.headers.get("Content-Type") != "application/x-parvek-replay":
                failures.append(f"the replay comes as {answer.headers.get('Content-Type')}")
            if answer.read() != replay_file:
                failures.append("the replay downloaded is not the one uploaded")
    return failures
