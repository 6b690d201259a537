#!/usr/bin/env python3
"""Presses random Tab, Enter and Space keys on each main page of the demo.

Reports what the servers were asked to write meanwhile.

    tools/soak/keywalk.py [--seed N] [--presses 150] [--language ro] [--theme light]

Runs scripts/run-demo (with ZIVAZIVU_BUILD_DIR, build by default) in the given
language and theme, signs the demo account in, and for each page of the
sidebar opens it, presses the keys (repeatable from the printed seed), then
Escape a few times. Every write the app and AI servers were asked for during
a page is printed with the page and the seed. A random key may choose a
person or a colour, open a notice, show a share code, flip a setting or a
dose with Space, or ask the assistant a suggested question: those are
printed as allowed (ALLOWED below). Anything else
(a deletion, a saved entry, an empty question) ends the walk with 1, and so
do the application ending on its own and a QML warning in its log.
"""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

import soak

# The sidebar's pages in the order Tab goes down its rows from Home; Settings
# stands apart at its foot.
PAGES = ["/home", "/calendar", "/chat", "/symptoms", "/medications", "/vitals", "/sleep",
         "/activity", "/nutrition", "/immunity", "/mindfulness", "/bmi", "/conditions",
         "/care-team", "/documents", "/medical-history", "/reports", "/settings"]
# Home's row, in every language, with the list at its top, and a place over
# the list to scroll it.
HOME_ROW = 150
SIDEBAR_MIDDLE = 400
KEYS = ["Tab", "Return", "space"]
# The interface's languages that lay their pages out right to left.
RIGHT_TO_LEFT = {"ar"}
WRITES = ("POST", "PUT", "PATCH", "DELETE")
# Writes a key pressed on a focused control may rightly make: a choice of
# person, of a person's colour, blood type or setting, a notice opened, a
# share code shown, the home's automatic link answered, a dose's check box
# turned with Space. Each is a deliberate keyboard action on controls that
# say what they do, and none removes data or saves a form left empty. The last field
# tells which bodies are meant, where the path alone does not tell.
ALLOWED = [
    ("POST", re.compile(r"^/profiles/[^/]+/activate$"), "a person chosen", None),
    ("PATCH", re.compile(r"^/profiles/[^/]+$"), "a person's colour chosen",
     lambda body: set(body) == {"color"}),
    # The blood type sheet saves only a group and a sign both chosen, and
    # only from its own Save button; a blood type removed is a deletion.
    ("PATCH", re.compile(r"^/profiles/[^/]+$"), "a blood type chosen and saved",
     lambda body: set(body) == {"blood_type"} and body["blood_type"] is not None),
    ("POST", re.compile(r"^/notifications/[^/]+/read$"), "a notice opened", None),
    ("POST", re.compile(r"^/profiles/[^/]+/invite$"), "a share code shown", None),
    ("PUT", re.compile(r"^/home/preferences$"), "a home setting switched", None),
    ("PATCH", re.compile(r"^/preferences/user$"), "a setting switched", None),
    ("PUT", re.compile(r"^/settings/me$"), "a setting switched", None),
    ("POST", re.compile(r"^/history/medications/[^/]+/intakes$"), "a dose ticked", None),
    ("DELETE", re.compile(r"^/history/medications/intakes/[^/]+$"), "a dose unticked", None),
    ("POST", re.compile(r"^/home/ai/links/[^/]+$"), "an automatic link answered", None),
]
QUESTION = ("POST", "/ai/chat/stream")
# A QML warning as the engine writes it: the file's address, line and column.
QML_WARNING = re.compile(r"qrc:/\S+\.qml:\d+(:\d+)?: ")


def writes(env, server, start):
    return [r for r in soak.standin_requests(env, server)[start:] if r.get("method") in WRITES]


def judge(request):
    """What the write was, and whether a random key may make it."""
    method, path = request.get("method"), request.get("path", "")
    if (method, path) == QUESTION:
        message = ((request.get("body") or {}).get("message") or "").strip()
        return ("a suggested question", True) if message else ("an empty question", False)
    body = request.get("body")
    for allowed_method, pattern, what, meant in ALLOWED:
        if method != allowed_method or not pattern.match(path):
            continue
        if meant is None or (isinstance(body, dict) and meant(body)):
            return what, True
    removes = method == "DELETE" or (method == "PATCH" and isinstance(body, dict)
                                     and None in body.values())
    return ("a deletion", False) if removes else ("a save", False)


def set_preferences(build, language, theme):
    """The language and theme the demo starts in: the theme as this machine's
    preferences keep it, the language also as the kept record's account
    keeps it, since the account's own choice wins at sign-in."""
    demo = os.path.join(soak.ROOT, build, "demo")
    folder = os.path.join(demo, "config", "Zivazivu")
    os.makedirs(folder, exist_ok=True)
    update_json(os.path.join(folder, "preferences.json"),
                lambda preferences: preferences.update({
                    "preferred_language": language, "language_selected": True,
                    "preferred_theme_mode": theme}))
    store = os.path.join(demo, "standin-store.json")
    if os.path.exists(store):
        update_json(store, lambda kept: kept["store"]["account_users"][soak.DEMO_EMAIL]
                    ["preferences"].update({"preferred_language": language}))


def update_json(file, change):
    try:
        with open(file) as f:
            content = json.load(f)
    except (OSError, ValueError):
        content = {}
    change(content)
    with open(file, "w") as f:
        json.dump(content, f, ensure_ascii=False, indent=4)


def qml_warnings(log_file, start):
    with open(log_file, errors="replace") as f:
        f.seek(start)
        return [line.rstrip() for line in f if QML_WARNING.search(line)]


def open_page(demo, page):
    """Opens a page of the sidebar as a keyboard user does: with the list
    scrolled to its top, a click on Home, then Tab down the rows to the page
    and Return. Only Home's and Settings' places are used, which stand alike
    in every language; the rows between them stand lower in a language of
    taller lines, and move with the list, which the keys scroll."""
    if page == "/settings":
        demo.click(soak.SIDEBAR_X, soak.SIDEBAR_ROWS[-1])
        return
    demo.wheel(soak.SIDEBAR_X, SIDEBAR_MIDDLE, -15)
    demo.click(soak.SIDEBAR_X, HOME_ROW)
    time.sleep(0.5)
    if page != "/home":
        for _ in range(PAGES.index(page)):
            demo.key("Tab")
        demo.key("Return")


def shoot(folder, page, moment):
    subprocess.run(["import", "-window", "root",
                    os.path.join(folder, f"{page.strip('/').replace('/', '-')}-{moment}.png")],
                   capture_output=True)


def walk_page(demo, env, rng, page, presses, seed, folder):
    """Opens the page, presses the keys, closes what they opened, and returns
    the writes made meanwhile, each with what it was and whether it may be.
    What the page shows after the presses is kept in the folder, to look at."""
    demo.key("Escape")
    demo.click(*soak.BACK_BUTTON)
    time.sleep(1)
    open_page(demo, page)
    time.sleep(3)
    # The page as the keys find it, to tell that it was reached.
    shoot(folder, page, "opened")
    starts = {server: len(soak.standin_requests(env, server)) for server in soak.SERVERS}
    for _ in range(presses):
        demo.key(rng.choice(KEYS))
        time.sleep(rng.uniform(0.08, 0.2))
    shoot(folder, page, "keys")
    for _ in range(4):
        demo.key("Escape")
        time.sleep(0.3)
    shoot(folder, page, "escape")
    # Saves a press started land within the stand-in's answer time.
    time.sleep(3)
    found = []
    for server, start in starts.items():
        for request in writes(env, server, start):
            what, allowed = judge(request)
            found.append((request, what, allowed))
            soak.log(f"seed {seed} {page}: {'allowed' if allowed else 'FAULT'} {what}: "
                     f"{request['method']} {request.get('path')} "
                     f"{json.dumps(request.get('body'), ensure_ascii=False)[:200]}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--presses", type=int, default=150)
    parser.add_argument("--language", default="ro")
    parser.add_argument("--theme", default="light", choices=["light", "dark", "system"])
    parser.add_argument("--pages", nargs="*", default=PAGES, choices=PAGES)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("keywalk: no display; run it under xvfb-run -s '-screen 0 1600x1000x24'")

    build = os.environ.get("ZIVAZIVU_BUILD_DIR", "build")
    folder = os.path.join(soak.ROOT, build, "keywalk", f"{args.language}-{args.theme}-{args.seed}")
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ)
    env.update({
        "ZIVAZIVU_BUILD_DIR": build,
        "ZIVAZIVU_SOAK_DIR": folder,
        "ZIVAZIVU_STANDIN_RUN_DIR": os.path.join(soak.ROOT, build, "demo", "standin"),
    })
    set_preferences(build, args.language, args.theme)
    log_file = os.path.join(folder, "run-demo.log")
    log_start = os.path.getsize(log_file) if os.path.exists(log_file) else 0
    soak.log(f"seed {args.seed}, {args.presses} presses a page, {args.language}, {args.theme}, "
             f"log in {log_file}")

    # A TERM to the walk closes the demo it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    demo = soak.Demo(env, right_to_left=args.language in RIGHT_TO_LEFT)
    try:
        if not demo.find_window(timeout=600) or not soak.sign_in(demo, env):
            soak.log("the demo did not show a signed-in window")
            return 1
        rng = random.Random(args.seed)
        faults = 0
        for page in args.pages:
            if not demo.alive():
                break
            found = walk_page(demo, env, rng, page, args.presses, args.seed, folder)
            faults += sum(1 for _, _, allowed in found if not allowed)
        ended = not demo.alive()
        if ended:
            soak.log("the application ended on its own")
    finally:
        demo.stop()
    warnings = qml_warnings(log_file, log_start)
    for line in warnings:
        soak.log(f"QML warning: {line}")
    soak.log(f"seed {args.seed}: {faults} faulty writes, {len(warnings)} QML warnings")
    return 1 if faults or warnings or ended else 0


if __name__ == "__main__":
    sys.exit(main())
