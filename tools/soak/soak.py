#!/usr/bin/env python3
"""Walks the demo under AddressSanitizer and UndefinedBehaviorSanitizer.

    xvfb-run -s '-screen 0 1600x1000x24' tools/soak/soak.py [--minutes 20] [--seed N]

Builds the demo in build-sanitize (ZIVAZIVU_SOAK_BUILD_DIR) with
-DZIVAZIVU_SANITIZE=address,undefined and runs it with scripts/run-demo. For
the given minutes it opens each page the sidebar shows in turn, clicks and
types at random in the page between them, switches the person every minute,
and closes the window every five minutes to start the demo again. The walk is
repeatable from its seed. It prints the figures and ends with 1 when the
application ended on its own or a sanitizer wrote a report
(build-sanitize/soak/<seed>/). Leaks are not counted: at exit the toolkit's
and the graphics driver's own allocations would bury any of ours.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Where the full 236 px sidebar puts its rows in the demo's 1280 x 820 window,
# relative to the window: from Home down to Settings.
SIDEBAR_X = 70
SIDEBAR_ROWS = [146, 177, 208, 273, 303, 334, 365, 396, 427, 458, 489, 521,
                584, 615, 646, 677, 708, 789]
PERSON_MENU = (117, 64)
# The person menu's rows: the account holder, the child, the parent.
PERSON_ROWS = (148, 195, 241)
BACK_BUTTON = (30, 28)
# The page beside the sidebar, below the window's own title strip.
PAGE = (250, 40, 1270, 810)
SAFE_KEYS = (["Tab", "shift+Tab", "Return", "Escape", "space", "BackSpace",
              "Up", "Down", "Left", "Right", "Page_Up", "Page_Down", "Home", "End"]
             + list("abcdefghijklmnopqrstuvwxyz0123456789"))
# The places below are those of a left-to-right language; a right-to-left
# one mirrors them across the window. The location step's "allow" and the
# chooser's "Continue as…".
LOCATION_ALLOW = (640, 661)
CHOOSER_CONTINUE = (857, 719)
DEMO_EMAIL = "demo@zivazivu.test"
DEMO_PASSWORD = "demo-parola-1"


def log(message):
    print(f"soak: {message}", flush=True)


class Demo:
    """One run of scripts/run-demo, with the window it shows."""

    def __init__(self, env, right_to_left=False):
        self.right_to_left = right_to_left
        self.process = subprocess.Popen(
            [os.path.join(ROOT, "scripts/run-demo")], cwd=ROOT, env=env,
            stdout=open(os.path.join(env["ZIVAZIVU_SOAK_DIR"], "run-demo.log"), "a"),
            stderr=subprocess.STDOUT, start_new_session=True)
        self.window = None

    def alive(self):
        return self.process.poll() is None

    def find_window(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.alive():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "zivazivu"],
                                   capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                self.window = ids[-1]
                return True
            time.sleep(0.5)
        return False

    def geometry(self):
        shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window],
                               capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shown.split() if "=" in line)
        return (int(values.get("X", 0)), int(values.get("Y", 0)),
                int(values.get("WIDTH", 0)))

    def place(self, x, y):
        """Where on the screen a place of the window stands, given as a
        left-to-right language lays it out."""
        ox, oy, width = self.geometry()
        if self.right_to_left:
            x = width - x
        return str(ox + x), str(oy + y)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", *self.place(x, y), "click", "1"],
                       capture_output=True)

    def wheel(self, x, y, steps):
        """Turns the wheel over a place: up for a negative number of steps,
        down for a positive one."""
        subprocess.run(["xdotool", "mousemove", *self.place(x, y), "click", "--repeat",
                        str(abs(steps)), "--delay", "20", "4" if steps < 0 else "5"],
                       capture_output=True)

    def focus(self):
        """Gives the window the keyboard, which a display without a window
        manager leaves to whatever is under the pointer."""
        subprocess.run(["xdotool", "windowfocus", self.window], capture_output=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", "--window", self.window, name], capture_output=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], capture_output=True)

    def stop(self, timeout=60):
        """Closes the window as a user does, then waits for the demo to end."""
        if self.alive() and self.window:
            self.key("ctrl+w")
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, 15)
            self.process.wait(30)
            return False
        return True


# The stand-in servers whose request logs tell what the application asked.
SERVERS = ("ZIVAZIVU_APP_SERVER_URL", "ZIVAZIVU_AI_SERVER_URL")


def standin_requests(env, server=SERVERS[0]):
    env_file = os.path.join(env["ZIVAZIVU_STANDIN_RUN_DIR"], "standin.env")
    try:
        urls = {}
        with open(env_file) as f:
            for line in f:
                if line.startswith("export "):
                    urls.update(token.split("=", 1) for token in line.split()[1:] if "=" in token)
        with urllib.request.urlopen(urls[server] + "/_standin/requests",
                                    timeout=5) as answer:
            return json.load(answer).get("requests", [])
    except (OSError, KeyError, ValueError):
        return []


def asked(env, path):
    return any(r.get("path", "").startswith(path) for r in standin_requests(env))


def wait_until(done, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if done():
            return True
        time.sleep(1)
    return False


def sign_in(demo, env):
    """Signs the demo account in by e-mail unless the session was kept, lets
    the location be used, and continues as the account holder. The login
    page takes the e-mail first and Tab goes on to the password, so the
    sign-in needs no place on the screen, whichever way the page is laid
    out."""
    if not wait_until(lambda: asked(env, "/auth/me"), 20):
        demo.focus()
        demo.type(DEMO_EMAIL)
        demo.key("Tab")
        demo.type(DEMO_PASSWORD)
        demo.key("Return")
        if not wait_until(lambda: asked(env, "/auth/me"), 30):
            return False
    # A kept session meets the location step too while it was never answered.
    time.sleep(5)
    demo.click(*LOCATION_ALLOW)
    for _ in range(3):
        if wait_until(lambda: asked(env, "/home/layout"), 10):
            return True
        demo.click(*CHOOSER_CONTINUE)
    return asked(env, "/home/layout")


def walk(demo, rng, until, counts):
    """Random input in the page, a sidebar page every ten seconds and a person
    switch every minute, until the round ends or the demo does."""
    next_route = time.monotonic()
    next_person = time.monotonic() + 60
    route = 0
    while time.monotonic() < until and demo.alive():
        now = time.monotonic()
        if now >= next_person:
            demo.key("Escape")
            demo.click(*PERSON_MENU)
            time.sleep(1)
            demo.click(100, rng.choice(PERSON_ROWS))
            counts["person switches"] += 1
            next_person = now + 60
        elif now >= next_route:
            demo.key("Escape")
            # A page pushed over the shell hides the sidebar until its back
            # button; on the shell that spot is empty.
            demo.click(*BACK_BUTTON)
            time.sleep(1)
            demo.click(SIDEBAR_X, SIDEBAR_ROWS[route % len(SIDEBAR_ROWS)])
            route += 1
            counts["pages"] += 1
            next_route = now + 10
        elif rng.random() < 0.6:
            demo.click(rng.randint(PAGE[0], PAGE[2]), rng.randint(PAGE[1], PAGE[3]))
            counts["clicks"] += 1
        else:
            demo.key(rng.choice(SAFE_KEYS))
            counts["keys"] += 1
        time.sleep(rng.uniform(0.2, 0.8))


def reports(folder):
    return sorted(name for name in os.listdir(folder) if name.startswith(("asan.", "ubsan.")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("soak: no display; run it under xvfb-run -s '-screen 0 1600x1000x24'")

    build = os.environ.get("ZIVAZIVU_SOAK_BUILD_DIR", "build-sanitize")
    subprocess.run(["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-Wno-dev",
                    "-DZIVAZIVU_SANITIZE=address,undefined"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    folder = os.path.join(ROOT, build, "soak", str(args.seed))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    env = dict(os.environ)
    env.update({
        "ZIVAZIVU_BUILD_DIR": build,
        "ZIVAZIVU_SOAK_DIR": folder,
        "ZIVAZIVU_STANDIN_RUN_DIR": os.path.join(ROOT, build, "demo", "standin"),
        # Each report in a file of its own, named by the process.
        "ASAN_OPTIONS": f"log_path={folder}/asan:detect_leaks=0:abort_on_error=0",
        "UBSAN_OPTIONS": f"log_path={folder}/ubsan:print_stacktrace=1",
    })
    log(f"seed {args.seed}, {args.minutes:g} minutes, reports in {folder}")

    rng = random.Random(args.seed)
    counts = {"rounds": 0, "ended on their own": 0, "pages": 0, "person switches": 0,
              "clicks": 0, "keys": 0}
    end = time.monotonic() + args.minutes * 60
    while time.monotonic() < end:
        demo = Demo(env)
        counts["rounds"] += 1
        # The first run builds the demo, under the sanitizers a long while.
        if not demo.find_window(timeout=3600) or not sign_in(demo, env):
            log("the demo did not show a signed-in window")
            demo.stop()
            counts["ended on their own"] += 1
            break
        walk(demo, rng, min(end, time.monotonic() + 300), counts)
        if not demo.alive():
            counts["ended on their own"] += 1
            log(f"round {counts['rounds']}: the application ended on its own")
        demo.stop()

    found = reports(folder)
    for name, value in counts.items():
        log(f"{name}: {value}")
    log(f"sanitizer reports: {len(found)}" + "".join(f"\n  {folder}/{n}" for n in found))
    return 1 if found or counts["ended on their own"] else 0


if __name__ == "__main__":
    sys.exit(main())
