#!/usr/bin/env python3
"""Runs the catalogue generator over one small faulty catalogue (named on the
command line) and checks that it stops with the expected message."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

GREETING = {"key": "hello", "kind": "composed", "args": [{"name": "name", "kind": "text"}]}
ITEMS = {"key": "items", "kind": "plural", "args": [{"name": "count", "kind": "int"}]}
TEXTS = {"hello": "Bună, {name}!", "items": {"one": "un element", "other": "{count} elemente"}}

# case: (files of the catalogue, text the failure names; None when it must pass)
CASES = {
    "duplicate_key": ({
        "manifest/a.json": [GREETING], "manifest/b.json": [GREETING],
        "ro/a.json": {"hello": "{name}"}, "en/a.json": {"hello": "{name}"},
    }, "duplicate key hello"),
    "unknown_placeholder": ({
        "manifest/a.json": [GREETING],
        "ro/a.json": {"hello": "Bună, {nume}!"}, "en/a.json": {"hello": "Hello, {name}!"},
    }, "unknown placeholder {nume}"),
    "argument_left_out": ({
        "manifest/a.json": [GREETING],
        "ro/a.json": {"hello": "Bună!"}, "en/a.json": {"hello": "Hello, {name}!"},
    }, "leaves out {name}"),
    "unmatched_brace": ({
        "manifest/a.json": [GREETING],
        "ro/a.json": {"hello": "Bună, {name}! }"}, "en/a.json": {"hello": "Hello, {name}!"},
    }, "unmatched }"),
    "plural_without_other": ({
        "manifest/a.json": [ITEMS],
        "ro/a.json": {"items": {"one": "un element"}}, "en/a.json": {"items": {"other": "items"}},
    }, 'must write the "other" form'),
    "key_not_in_manifest": ({
        "manifest/a.json": [GREETING, ITEMS],
        "ro/a.json": dict(TEXTS, extra="x"), "en/a.json": TEXTS,
    }, "key extra is not in the manifest"),
    "complete_language_lacks_a_key": ({
        "manifest/a.json": [GREETING, ITEMS],
        "ro/a.json": TEXTS, "en/a.json": {"hello": "Hello, {name}!"},
    }, "missing texts for items (a)"),
    "started_language_lacks_a_key": ({
        "manifest/a.json": [GREETING, ITEMS],
        "ro/a.json": TEXTS, "en/a.json": TEXTS, "de/a.json": {"hello": "Hallo, {name}!"},
    }, "missing texts for items (a)"),
    "unsupported_language_folder": ({
        "manifest/a.json": [GREETING],
        "ro/a.json": {"hello": "{name}"}, "en/a.json": {"hello": "{name}"},
        "nl/a.json": {"hello": "{name}"},
    }, "nl is not one of the supported languages"),
    "plural_with_a_text_argument": ({
        "manifest/a.json": [dict(ITEMS, args=[{"name": "count", "kind": "text"}])],
        "ro/a.json": {"items": {"other": "{count}"}}, "en/a.json": {"items": {"other": "{count}"}},
    }, "an int or number count first"),
    "number_count_written_in_a_form": ({
        "manifest/a.json": [dict(ITEMS, args=[{"name": "count", "kind": "number"},
                                              {"name": "figure", "kind": "text"}])],
        "ro/a.json": {"items": {"other": "{count} bucăți"}},
        "en/a.json": {"items": {"other": "{figure} pieces"}},
    }, "write it through an argument of its own"),
    "number_outside_a_plural_count": ({
        "manifest/a.json": [{"key": "hello", "kind": "composed",
                             "args": [{"name": "name", "kind": "number"}]}],
        "ro/a.json": {"hello": "{name}"}, "en/a.json": {"hello": "{name}"},
    }, "only a plural message's count is a number"),
    "plural_form_leaves_out_a_further_argument": ({
        "manifest/a.json": [dict(ITEMS, args=[{"name": "count", "kind": "int"},
                                              {"name": "month", "kind": "text"}])],
        "ro/a.json": {"items": {"one": "1 în {month}", "other": "{count}"}},
        "en/a.json": {"items": {"one": "1 in {month}", "other": "{count} in {month}"}},
    }, "the other form leaves out {month}"),
    "plural_with_further_arguments_passes": ({
        "manifest/a.json": [dict(ITEMS, args=[{"name": "count", "kind": "int"},
                                              {"name": "month", "kind": "text"}])],
        "ro/a.json": {"items": {"one": "unul în {month}", "other": "{count} în {month}"}},
        "en/a.json": {"items": {"one": "one in {month}", "other": "{count} in {month}"}},
    }, None),
    "unwritten_groups_are_allowed": ({
        "manifest/a.json": [GREETING], "manifest/b.json": [ITEMS],
        "ro/a.json": {"hello": "{name}"}, "ro/b.json": {"items": TEXTS["items"]},
        "en/a.json": {"hello": "{name}"}, "en/b.json": {"items": TEXTS["items"]},
        "de/a.json": {"hello": "Hallo, {name}!"},
    }, None),
    "listed_language_lacks_a_group": ({
        "manifest/a.json": [GREETING], "manifest/b.json": [ITEMS],
        "ro/a.json": {"hello": "{name}"}, "ro/b.json": {"items": TEXTS["items"]},
        "en/a.json": {"hello": "{name}"}, "en/b.json": {"items": TEXTS["items"]},
        "de/a.json": {"hello": "Hallo, {name}!"}, "complete.json": ["de"],
    }, "missing texts for items (b)"),
    "listed_language_without_files": ({
        "manifest/a.json": [GREETING], "ro/a.json": {"hello": "{name}"},
        "en/a.json": {"hello": "{name}"}, "complete.json": ["de"],
    }, "missing texts for hello (a)"),
    "complete_list_names_an_unsupported_language": ({
        "manifest/a.json": [GREETING], "ro/a.json": {"hello": "{name}"},
        "en/a.json": {"hello": "{name}"}, "complete.json": ["nl"],
    }, "nl is not one of the supported languages"),
    "complete_list_is_not_a_list": ({
        "manifest/a.json": [GREETING], "ro/a.json": {"hello": "{name}"},
        "en/a.json": {"hello": "{name}"}, "complete.json": {"de": True},
    }, "a JSON array of language codes"),
    "complete_languages_stay_complete_with_a_list": ({
        "manifest/a.json": [GREETING, ITEMS], "ro/a.json": TEXTS,
        "en/a.json": {"hello": "Hello, {name}!"}, "de/a.json": TEXTS, "complete.json": ["de"],
    }, "missing texts for items (a)"),
    "listed_language_with_every_group_passes": ({
        "manifest/a.json": [GREETING, ITEMS], "ro/a.json": TEXTS, "en/a.json": TEXTS,
        "de/a.json": TEXTS, "complete.json": ["de"],
    }, None),
    "languages_without_files_are_allowed": ({
        "manifest/a.json": [GREETING, ITEMS], "ro/a.json": TEXTS, "en/a.json": TEXTS,
    }, None),
}


def main():
    generator, case = Path(sys.argv[1]), sys.argv[2]
    files, expected = CASES[case]
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, content in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(json.dumps(content, ensure_ascii=False), encoding="utf-8")
        run = subprocess.run([sys.executable, str(generator), "--check", str(root)],
                             capture_output=True, text=True)
    if expected is None:
        if run.returncode != 0:
            sys.exit(f"expected success, got: {run.stderr}")
    elif run.returncode == 0 or expected not in run.stderr:
        sys.exit(f"expected a failure naming {expected!r}, got {run.returncode}: {run.stderr}")


if __name__ == "__main__":
    main()
