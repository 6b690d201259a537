#!/usr/bin/env python3
"""Fails where code writes a count next to a catalogue text instead of asking
a plural message: the noun after a number takes its form, and often its case,
from the number, which only the language's own forms know.

Usage: count_joins_test.py <source folder> [<file> ...]
Without files it reads every .cpp and .qml file under the folder.
"""

import re
import sys
from pathlib import Path

ACCESSOR_CPP = r"(?:T\(\)->|\bt->|\bt\.)[a-z]\w*\("
ACCESSOR_QML = r"L10n\.t\.[a-z]\w*"
# A plural message of a counted noun ("5 days"), not of a whole phrase.
PLURAL_CPP = r"(?:T\(\)->|\bt->|\bt\.)pl[A-Z]\w*\("
# A helper handed the catalogue, which answers with one of its texts.
HELPER_CPP = r"\b[a-z]\w*\(\s*\*?(?:t|texts|T\(\))\s*[,)]"
NUMBER_CPP = r"QString::number\([^;]*?\)"
SPACE_CPP = r"(?:u?' '|u?\" \"(?:_s|_qs)?|QStringLiteral\(\" \"\))"
PATTERNS = {
    ".cpp": [
        # QString::number(n) + u' ' + t->word()
        (re.compile(NUMBER_CPP + r"\s*\+\s*" + SPACE_CPP + r"\s*\+\s*" + ACCESSOR_CPP),
         "a number joined to a catalogue text"),
        # QString::number(n) + u' ' + typeLabel(t, type)
        (re.compile(NUMBER_CPP + r"\s*\+\s*" + SPACE_CPP + r"\s*\+\s*" + HELPER_CPP),
         "a number joined to a catalogue text"),
        # t->word().arg(n)
        (re.compile(ACCESSOR_CPP + r"\)\.arg\("), "a value put into a catalogue text with arg()"),
        # QString::number(n) + u' ' + (n == 1 ? one : many)
        (re.compile(NUMBER_CPP + r"\s*\+\s*" + SPACE_CPP + r"\s*\+\s*\(\s*[\w.>()*-]+\s*==\s*1\s*\?"),
         "a number joined to a singular or plural word"),
        # t->message(QString::number(n), n == 1 ? t->one() : t->many())
        (re.compile(NUMBER_CPP + r"\s*,\s*[\w.>()*-]+\s*==\s*1\s*\?\s*" + ACCESSOR_CPP),
         "a count with a singular or plural word picked in code"),
        # t.ago(t.plDays(n)): the counted noun takes its case from the words
        # around it, which only a message of the whole phrase knows
        (re.compile(ACCESSOR_CPP + r"\s*" + PLURAL_CPP), "a counted noun put into a catalogue text"),
        # t->word().toLower(): not every language writes its words inline in
        # lower case, nor lower-cases them as code does
        (re.compile(ACCESSOR_CPP + r"[^()]*\)\.toLower\(\)"), "a catalogue text lower-cased in code"),
    ],
    ".qml": [
        # n + " " + L10n.t.word
        (re.compile(r"[\w.)\]]\s*\+\s*[\"'] [\"']\s*\+\s*" + ACCESSOR_QML),
         "a value joined to a catalogue text"),
        # L10n.t.word.arg(n)
        (re.compile(ACCESSOR_QML + r"\.arg\("), "a value put into a catalogue text with arg()"),
        # L10n.t.word.toLowerCase()
        (re.compile(ACCESSOR_QML + r"\.toLowerCase\(\)"), "a catalogue text lower-cased in code"),
        # L10n.t.message(String(n), n === 1 ? L10n.t.one : L10n.t.many)
        (re.compile(r"String\([^)]*\)\s*,\s*[\w.]+\s*===?\s*1\s*\?\s*" + ACCESSOR_QML),
         "a count with a singular or plural word picked in code"),
    ],
}


def faults_in(path):
    text = path.read_text(encoding="utf-8")
    patterns = PATTERNS.get(path.suffix, [])
    found = []
    for pattern, what in patterns:
        for match in pattern.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            found.append(f"{path}:{line}: {what}: {' '.join(match.group(0).split())}")
    return found


def main():
    folder = Path(sys.argv[1])
    files = [Path(f) for f in sys.argv[2:]] or sorted(
        p for p in folder.rglob("*") if p.suffix in PATTERNS)
    faults = [f for path in files for f in faults_in(path)]
    if faults:
        print("\n".join(faults), file=sys.stderr)
        print(f"{len(faults)} counts joined in code; use a plural message", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
