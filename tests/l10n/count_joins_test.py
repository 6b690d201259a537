#!/usr/bin/env python3
"""Fails where code writes a count next to a catalogue text instead of asking
a plural message: the noun after a number takes its form, and often its case,
from the number, which only the language's own forms know.

Usage: count_joins_test.py <source folder> [<file> ...]
Without files it reads every .cpp and .qml file under the folder.
"""

import re
import sys
from difflib import SequenceMatcher
from pathlib import Path

ACCESSOR_CPP = r"(?:T\(\)->|\bt->|\bt\.)[a-z]\w*\("
ACCESSOR_QML = r"L10n\.t\.[a-z]\w*"
# A plural message of a counted noun ("5 days"), not of a whole phrase.
PLURAL_CPP = r"(?:T\(\)->|\bt->|\bt\.)pl[A-Z]\w*\("
# A helper handed the catalogue, which answers with one of its texts.
HELPER_CPP = r"\b[a-z]\w*\(\s*\*?(?:t|texts|T\(\))\s*[,)]"
NUMBER_CPP = r"QString::number\([^;]*?\)"
SPACE_CPP = r"(?:u?' '|u?\" \"(?:_s|_qs)?|QStringLiteral\(\" \"\))"
# A catalogue text that takes nothing: one fixed word or phrase.
FIXED_CPP = r"(?:T\(\)->|\bt->|\bt\.|\btexts\.)[a-z]\w*\(\)"
FIXED_QML = ACCESSOR_QML + r"\b(?!\s*\()"
COUNT_IS_ONE = r"[\w.>*-]+(?:\(\))?\s*===?\s*1\s*\?\s*"
# A helper's two words for one and for many.
WORD_PAIR_PARAMETERS = (r"QString\s*&?\s*(?:one|singular)\s*,\s*(?:const\s+)?"
                        r"QString\s*&?\s*(?:many|plural|other)\b")
# f(n, t->xSingular(), t->xPlural())
CALL_WITH_TWO_TEXTS = re.compile(
    r"\b[a-z]\w*\(\s*[\w.>()*-]+\s*,\s*(" + FIXED_CPP + r")\s*,\s*(" + FIXED_CPP + r")\s*\)")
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
        # n == 1 ? t->symptom() : t->symptoms(): languages with more than two
        # forms, or a dual, read the plural word wrong for some counts
        (re.compile(COUNT_IS_ONE + FIXED_CPP + r"\s*:\s*" + FIXED_CPP),
         "a label for a count picked by n == 1"),
        # [](int n, const QString& one, const QString& many)
        (re.compile(WORD_PAIR_PARAMETERS), "a helper taking a singular and a plural word"),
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
        # n === 1 ? L10n.t.symptom : L10n.t.symptoms
        (re.compile(COUNT_IS_ONE + FIXED_QML + r"\s*:\s*" + FIXED_QML),
         "a label for a count picked by n == 1"),
        # function stat(n, one, many)
        (re.compile(r"\bfunction\s+\w+\s*\([^)]*\b(?:one|singular)\s*,\s*"
                    r"(?:many|plural|other)\s*\)"),
         "a helper taking a singular and a plural word"),
    ],
}


def key_of(call):
    return re.search(r"([a-z]\w*)\(\)$", call).group(1)


def inflections_of_one_word(first, second):
    """Whether two keys name one word's singular and plural: they differ by a
    few letters (shMarkerAnalizat, shMarkeriAnalizati) or by the words that
    say so (xSingular, xPlural)."""
    named = re.compile(r"(Singular|One|Plural|Many|Other)$")
    if named.search(first) and named.search(second):
        return named.sub("", first) == named.sub("", second)
    blocks = SequenceMatcher(None, first, second, autojunk=False).get_matching_blocks()
    same = sum(block.size for block in blocks)
    return first != second and max(len(first), len(second)) - same <= 3


def word_pairs_in(text):
    """Calls handing a helper a count and one word's two forms."""
    for match in CALL_WITH_TWO_TEXTS.finditer(text):
        if inflections_of_one_word(key_of(match.group(1)), key_of(match.group(2))):
            yield match


def faults_in(path):
    text = path.read_text(encoding="utf-8")
    matches = [(match, what) for pattern, what in PATTERNS.get(path.suffix, [])
               for match in pattern.finditer(text)]
    if path.suffix == ".cpp":
        matches += [(match, "a helper taking a singular and a plural word")
                    for match in word_pairs_in(text)]
    found = []
    taken = []
    # One fault a place: the shapes come narrowest first, and a broader one
    # that covers the same text names nothing new.
    for match, what in matches:
        if any(match.start() < end and start < match.end() for start, end in taken):
            continue
        taken.append(match.span())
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
