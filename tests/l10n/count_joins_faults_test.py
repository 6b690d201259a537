#!/usr/bin/env python3
"""The count-join check names each way code joins a count to a catalogue text,
and lets a plural message, a label before a value and a choice without a
count pass.

Usage: count_joins_faults_test.py <count_joins_test.py> <case>
"""

import importlib.util
import sys
import tempfile
from pathlib import Path

CASES = {
    "number_before_a_word": (
        ".cpp", "label += QString::number(*floors) + u' ' + t.hdFlights();",
        "a number joined to a catalogue text"),
    "number_before_a_helpers_word": (
        ".cpp", "{u\"text\"_s, QString::number(count) + u' ' + timelineTypeLabel(t, type).toLower()},",
        "a number joined to a catalogue text"),
    "arg_into_a_catalogue_text": (
        ".cpp", "return t.hdFlights().arg(floors);", "a value put into a catalogue text with arg()"),
    "qml_arg_into_a_catalogue_text": (
        ".qml", "text: L10n.t.hdFlights.arg(root.count)", "a value put into a catalogue text with arg()"),
    "number_before_a_picked_word": (
        ".cpp", "return QString::number(n) + u' ' +\n    (n == 1 ? one : many);",
        "a number joined to a singular or plural word"),
    "count_beside_a_picked_word": (
        ".cpp", "t->hsbInNZile(QString::number(days), days == 1 ? t->hsbZi() : t->hsbZile());",
        "a count with a singular or plural word picked in code"),
    "qml_value_before_a_word": (
        ".qml", 'text: root.count + " " + L10n.t.hdFlights', "a value joined to a catalogue text"),
    "qml_count_beside_a_picked_word": (
        ".qml", "text: L10n.t.slcPanaLaDeschideri(d, String(v), v === 1 ? L10n.t.a : L10n.t.b)",
        "a count with a singular or plural word picked in code"),
    "counted_noun_into_a_catalogue_text": (
        ".cpp", "return t.agoWhen(t.plMinutes(int(minutes)));",
        "a counted noun put into a catalogue text"),
    "catalogue_text_lower_cased": (
        ".cpp", "return T()->hdToday().toLower() + u' ' + stamp.text;",
        "a catalogue text lower-cased in code"),
    "qml_catalogue_text_lower_cased": (
        ".qml", "text: L10n.t.hdToday.toLowerCase() + \" \" + root.time",
        "a catalogue text lower-cased in code"),
    "phrase_plural_message_passes": (
        ".cpp", "return t.plMinutesAgo(int(minutes));", None),
    "plural_message_passes": (
        ".cpp", "label += u\" · \"_s + t.hdFlightsCount(*floors);", None),
    "number_beside_a_date_passes": (
        ".cpp", "return QString::number(day.day()) + u' ' + shortMonthName(day);", None),
    "label_before_a_value_passes": (
        ".cpp", "main = t.hdHeartRate() + u' ' + QString::number(entry.pulse);", None),
    "label_picked_by_one": (
        ".cpp", "return photos == 1 ? T()->srpPoza() : T()->srpPoze();",
        "a label for a count picked by n == 1"),
    "qml_label_picked_by_one": (
        ".qml", "text: root.entries.length === 1 ? L10n.t.spSimptomNotat : L10n.t.spSimptomeNotate",
        "a label for a count picked by n == 1"),
    "helper_taking_a_singular_and_a_plural_word": (
        ".cpp", "auto stat = [](int n, const QString& one, const QString& many) {",
        "a helper taking a singular and a plural word"),
    "qml_helper_taking_a_singular_and_a_plural_word": (
        ".qml", "function stat(n, one, many) { return n === 1 ? one : many; }",
        "a helper taking a singular and a plural word"),
    "helper_handed_a_singular_and_a_plural_word": (
        ".cpp", "return label(n, t.markerSingular(), t.markerPlural());",
        "a helper taking a singular and a plural word"),
    "helper_handed_two_forms_of_a_word": (
        ".cpp", "stat(markers, t->shMarkerAnalizat(), t->shMarkeriAnalizati()),",
        "a helper taking a singular and a plural word"),
    "choice_without_a_count_passes": (
        ".cpp", "return failed ? T()->srpIncearcaDinNou() : T()->srpGata();", None),
    "one_before_a_plural_message_passes": (
        ".cpp", "return months == 1 ? t->dtAcumOLuna() : t->dtAcumNLuni(int(months));", None),
    "helper_handed_two_texts_passes": (
        ".cpp", "frame(int(allergies.size()), t->recAllergiesEmpty(), t->recAllergyAdd())", None),
    "label_without_a_count_passes": (
        ".cpp", "stat(markers, t->shMarkersAnalysed(markers)),", None),
}


def main():
    script, case = Path(sys.argv[1]), sys.argv[2]
    spec = importlib.util.spec_from_file_location("count_joins", script)
    check = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(check)
    suffix, code, expected = CASES[case]
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"sample{suffix}"
        path.write_text(code + "\n", encoding="utf-8")
        faults = check.faults_in(path)
    if expected is None:
        if faults:
            print(f"a sound line was refused: {faults}", file=sys.stderr)
            return 1
        return 0
    if len(faults) != 1 or expected not in faults[0]:
        print(f"expected one fault naming {expected!r}, got {faults}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
