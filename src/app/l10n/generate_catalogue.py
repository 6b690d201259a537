#!/usr/bin/env python3
"""Checks the message catalogue and generates its code and data.

The catalogue is a folder with manifest/<group>.json (the keys: kind and
arguments), <lang>/<group>.json (each language's texts) and, optionally,
complete.json, the languages that must write every group. The generator
writes the AppLocalizations interface, the QML-facing texts object and one
compact data file per language; with --check it only validates. Any fault in
the data stops the build with a message naming the file and the key.
"""

import argparse
import json
import re
import sys
from pathlib import Path

LANGUAGES = ["ar", "cs", "de", "el", "en", "es", "fr", "hi", "hu", "it",
             "ja", "ko", "pl", "pt", "ro", "ru", "sk", "tr", "uk", "zh"]
FALLBACK = "ro"
# Held complete in every catalogue; complete.json may name more.
COMPLETE = ["ro", "en"]
KINDS = {"plain", "composed", "plural"}
# A "number" is a count that can be a fraction: plural messages only, and
# written through an argument of its own, as the message cannot format it.
ARG_KINDS = {"text": "const QString&", "int": "int", "number": "double", "any": "const QVariant&"}
FORMS = ["zero", "one", "two", "few", "many", "other"]
KEY_PATTERN = re.compile(r"^[a-z][A-Za-z0-9]*$")
ARG_PATTERN = re.compile(r"^[a-z][A-Za-z0-9]*$")

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq emit signals slots foreach forever
""".split())
# Members of the generated classes and of QObject that a key must not shadow.
RESERVED = {"catalogueLocale", "of", "objectName", "objectNameChanged", "destroyed", "deleteLater",
            "parent", "children", "property", "setProperty"}


class CatalogueError(Exception):
    pass


def fail(where, message):
    raise CatalogueError(f"{where}: {message}")


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f, object_pairs_hook=reject_duplicate_members(path))
    except json.JSONDecodeError as e:
        fail(path, f"invalid JSON ({e})")


def reject_duplicate_members(path):
    def hook(pairs):
        seen = {}
        for name, value in pairs:
            if name in seen:
                fail(path, f'"{name}" appears twice')
            seen[name] = value
        return seen
    return hook


def cpp_name(key):
    return key + "_" if key in CPP_KEYWORDS else key


def read_manifest(folder):
    """Returns the keys in a stable order (groups by name, keys as written)."""
    manifest_dir = folder / "manifest"
    if not manifest_dir.is_dir():
        fail(folder, "no manifest folder")
    keys = []
    where_defined = {}
    groups = sorted(p for p in manifest_dir.iterdir() if p.suffix == ".json")
    for path in groups:
        entries = load_json(path)
        if not isinstance(entries, list):
            fail(path, "a manifest is a JSON array of keys")
        for entry in entries:
            keys.append(read_key(path, entry, where_defined))
    return [p.stem for p in groups], keys


def read_key(path, entry, where_defined):
    if not isinstance(entry, dict):
        fail(path, "each key is a JSON object")
    unknown = set(entry) - {"key", "kind", "args", "note"}
    if unknown:
        fail(path, f"unknown fields {sorted(unknown)} in {entry}")
    key = entry.get("key")
    if not isinstance(key, str) or not KEY_PATTERN.match(key):
        fail(path, f"invalid key name {key!r}")
    if key in RESERVED:
        fail(path, f"key {key} would shadow a member of the catalogue")
    if key in where_defined:
        fail(path, f"duplicate key {key} (also in {where_defined[key].name})")
    where_defined[key] = path
    kind = entry.get("kind")
    if kind not in KINDS:
        fail(path, f"key {key}: kind must be one of {sorted(KINDS)}")
    if "note" in entry and not isinstance(entry["note"], str):
        fail(path, f"key {key}: the note is a text")
    args = entry.get("args", [])
    if not isinstance(args, list):
        fail(path, f"key {key}: args is a list")
    names = []
    for arg in args:
        if (not isinstance(arg, dict) or set(arg) != {"name", "kind"}
                or not isinstance(arg["name"], str) or not ARG_PATTERN.match(arg["name"])
                or arg["kind"] not in ARG_KINDS):
            fail(path, f'key {key}: each argument is {{"name": ..., "kind": "text"|"int"|"number"|"any"}}')
        if arg["name"] in names:
            fail(path, f"key {key}: argument {arg['name']} appears twice")
        names.append(arg["name"])
    if kind == "plain" and args:
        fail(path, f"key {key}: a plain text takes no arguments")
    if kind == "composed" and not 1 <= len(args) <= 5:
        fail(path, f"key {key}: a composed message takes one to five arguments")
    if kind == "plural" and (not 1 <= len(args) <= 5 or args[0]["kind"] not in ("int", "number")):
        fail(path, f"key {key}: a plural message takes an int or number count first, then up to four more")
    if any(a["kind"] == "number" for a in args[1 if kind == "plural" else 0:]):
        fail(path, f"key {key}: only a plural message's count is a number")
    return {"key": key, "kind": kind, "args": args, "group": path.stem}


def parse_text(where, key, text, arg_names):
    """Splits a text into literal pieces and argument indices."""
    if not isinstance(text, str):
        fail(where, f"key {key}: a text is a JSON string")
    pieces = []
    literal = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "{}" and text[i + 1:i + 2] == c:
            literal.append(c)
            i += 2
        elif c == "}":
            fail(where, f"key {key}: unmatched }} (write }}}} for a literal brace)")
        elif c == "{":
            end = text.find("}", i)
            if end < 0:
                fail(where, f"key {key}: unmatched {{ (write {{{{ for a literal brace)")
            name = text[i + 1:end]
            if name not in arg_names:
                fail(where, f"key {key}: unknown placeholder {{{name}}}")
            if literal:
                pieces.append("".join(literal))
                literal = []
            pieces.append(arg_names.index(name))
            i = end + 1
        else:
            literal.append(c)
            i += 1
    if literal:
        pieces.append("".join(literal))
    return pieces


def compile_message(where, entry, value):
    key = entry["key"]
    arg_names = [a["name"] for a in entry["args"]]
    if entry["kind"] == "plain":
        pieces = parse_text(where, key, value, arg_names)
        return pieces[0] if pieces else ""
    if entry["kind"] == "composed":
        pieces = parse_text(where, key, value, arg_names)
        missing = [n for i, n in enumerate(arg_names) if i not in pieces]
        if missing:
            fail(where, f"key {key}: the text leaves out {', '.join('{' + n + '}' for n in missing)}")
        return pieces
    if isinstance(value, str):
        value = {"other": value}
    if not isinstance(value, dict):
        fail(where, f"key {key}: a plural text is an object of forms")
    unknown = set(value) - set(FORMS)
    if unknown:
        fail(where, f"key {key}: unknown plural forms {sorted(unknown)}")
    if "other" not in value:
        fail(where, f'key {key}: a plural text must write the "other" form')
    forms = {form: parse_text(where, key, value[form], arg_names) for form in FORMS if form in value}
    # A form may write its count as a word ("1 page"), never leave out the rest.
    for form, pieces in forms.items():
        if entry["args"][0]["kind"] == "number" and 0 in pieces:
            fail(where, f"key {key}: the {form} form writes the number {{{arg_names[0]}}}; "
                        "write it through an argument of its own")
        missing = [n for i, n in enumerate(arg_names) if i > 0 and i not in pieces]
        if missing:
            fail(where, f"key {key}: the {form} form leaves out "
                        f"{', '.join('{' + n + '}' for n in missing)}")
    return forms


def read_complete(folder):
    """The languages that must write every group: ro, en and those listed."""
    path = folder / "complete.json"
    if not path.exists():
        return list(COMPLETE)
    listed = load_json(path)
    if not isinstance(listed, list) or not all(isinstance(lang, str) for lang in listed):
        fail(path, "the complete languages are a JSON array of language codes")
    for lang in listed:
        if lang not in LANGUAGES:
            fail(path, f"{lang} is not one of the supported languages {LANGUAGES}")
    return COMPLETE + [lang for lang in listed if lang not in COMPLETE]


def read_languages(folder, groups, keys):
    by_key = {k["key"]: k for k in keys}
    complete = read_complete(folder)
    tables = {}
    required = {}
    for path in sorted(p for p in folder.iterdir() if p.is_dir() and p.name != "manifest"):
        lang = path.name
        if lang not in LANGUAGES:
            fail(path, f"{lang} is not one of the supported languages {LANGUAGES}")
        texts = {}
        written = set()
        for file in sorted(path.iterdir()):
            if file.suffix != ".json" or file.stem not in groups:
                fail(file, "a language file is named after a manifest group")
            values = load_json(file)
            if not isinstance(values, dict):
                fail(file, "a language file is a JSON object from key to text")
            for key, value in values.items():
                entry = by_key.get(key)
                if entry is None:
                    fail(file, f"key {key} is not in the manifest")
                if entry["group"] != file.stem:
                    fail(file, f"key {key} belongs to the group {entry['group']}")
                texts[key] = compile_message(file, entry, value)
            written.add(file.stem)
        # A group a language has not written yet reads the fallback's texts;
        # a group it has written must be whole, and so must every group of
        # the complete languages.
        tables[lang] = texts
        required[lang] = set(groups) if lang in complete else written
    for lang in complete:
        tables.setdefault(lang, {})
        required[lang] = set(groups)
    for lang, texts in tables.items():
        missing = [k["key"] for k in keys if k["group"] in required[lang] and k["key"] not in texts]
        if missing:
            shown = ", ".join(f"{k} ({by_key[k]['group']})" for k in missing[:10])
            more = f" and {len(missing) - 10} more" if len(missing) > 10 else ""
            fail(folder / lang, f"missing texts for {shown}{more}")
    return tables


def params(entry):
    return ", ".join(f"{ARG_KINDS[a['kind']]} {cpp_name(a['name'])}" for a in entry["args"])


def as_text(arg):
    return f"argumentText({cpp_name(arg['name'])})"


def header_comment():
    return "// Generated from the message catalogue by generate_catalogue.py; do not edit.\n"


def write_interface(keys):
    decls = []
    for k in keys:
        decls.append(f"    QString {cpp_name(k['key'])}({params(k)}) const;")
    classes = []
    for lang in LANGUAGES:
        name = "AppLocalizations" + lang.capitalize()
        classes.append(f"""class {name} final : public AppLocalizations {{
public:
    explicit {name}(const QString& languageCode) : AppLocalizations(languageCode) {{}}
}};
""")
    header = f"""{header_comment()}#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QObject;

namespace zivazivu {{

class CatalogueTable;

// The message catalogue: one member per key, texts read from the language's
// table, which every catalogue of that language shares.
class AppLocalizations {{
public:
    virtual ~AppLocalizations() = 0;

    // The locale under which plural messages choose their form.
    const QString& catalogueLocale() const {{ return m_catalogueLocale; }}

    // The catalogue of the view tree that holds `context` (the one its QML
    // engine's L10n singleton shows), or null outside a QML engine.
    static std::shared_ptr<const AppLocalizations> of(const QObject* context);

{chr(10).join(decls)}

protected:
    explicit AppLocalizations(const QString& languageCode);

private:
    QString m_catalogueLocale;
    std::shared_ptr<const CatalogueTable> m_table;
}};

{chr(10).join(classes)}
// The supported language codes, in the order of the application's list.
const QStringList& supportedLanguageCodes();

// A new catalogue of the language class for `languageCode` (one of the
// supported codes), or null for any other code.
std::shared_ptr<const AppLocalizations> newAppLocalizations(const QString& languageCode);

// True exactly when the catalogue's class is one of the language classes.
bool isAppLocalizations(const AppLocalizations* catalogue);

}} // namespace zivazivu
"""
    bodies = []
    for i, k in enumerate(keys):
        sig = f"QString AppLocalizations::{cpp_name(k['key'])}({params(k)}) const"
        if k["kind"] == "plain":
            body = f"return m_table->text({i});"
        elif k["kind"] == "composed":
            body = f"return m_table->compose({i}, {{{', '.join(as_text(a) for a in k['args'])}}});"
        else:
            count, *others = k["args"]
            rest = f", {{{', '.join(as_text(a) for a in others)}}}" if others else ""
            body = f"return m_table->plural({i}, {cpp_name(count['name'])}{rest});"
        bodies.append(f"{sig} {{\n    {body}\n}}\n")
    makers = "\n".join(
        f'    if (languageCode == u"{lang}")\n'
        f"        return std::make_shared<const AppLocalizations{lang.capitalize()}>(languageCode);"
        for lang in LANGUAGES)
    tests = " ||\n           ".join(
        f"typeid(*catalogue) == typeid(AppLocalizations{lang.capitalize()})" for lang in LANGUAGES)
    codes = ",\n        ".join(f'u"{lang}"_qs' for lang in LANGUAGES)
    source = f"""{header_comment()}#include "l10n/app_localizations.h"

#include "l10n/catalogue_table.h"

#include <typeinfo>

namespace zivazivu {{

AppLocalizations::AppLocalizations(const QString& languageCode)
    : m_catalogueLocale(languageCode), m_table(CatalogueTable::forLanguage(languageCode)) {{}}

AppLocalizations::~AppLocalizations() = default;

{chr(10).join(bodies)}
const QStringList& supportedLanguageCodes() {{
    static const QStringList codes{{
        {codes}}};
    return codes;
}}

std::shared_ptr<const AppLocalizations> newAppLocalizations(const QString& languageCode) {{
{makers}
    return nullptr;
}}

bool isAppLocalizations(const AppLocalizations* catalogue) {{
    return catalogue != nullptr &&
           ({tests});
}}

}} // namespace zivazivu
"""
    return header, source


def write_qml_texts(keys):
    props = []
    methods = []
    bodies = []
    for k in keys:
        name = k["key"]
        member = cpp_name(name)
        if k["kind"] == "plain":
            props.append(f"    Q_PROPERTY(QString {name} READ {member} CONSTANT)")
            methods.append(f"    QString {member}() const {{ return m_catalogue->{member}(); }}")
        else:
            call_args = ", ".join(cpp_name(a["name"]) for a in k["args"])
            methods.append(f"    Q_INVOKABLE QString {member}({params(k)}) const;")
            bodies.append(f"QString L10nTexts::{member}({params(k)}) const {{\n"
                          f"    return m_catalogue->{member}({call_args});\n}}\n")
    header = f"""{header_comment()}#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {{

// The texts of one catalogue as QML sees them: a constant property per plain
// text and a method per composed or plural message.
class L10nTexts : public QObject {{
    Q_OBJECT
    QML_ANONYMOUS
{chr(10).join(props)}

public:
    L10nTexts(std::shared_ptr<const AppLocalizations> catalogue, QObject* parent);

    const std::shared_ptr<const AppLocalizations>& catalogue() const {{ return m_catalogue; }}

{chr(10).join(methods)}

private:
    std::shared_ptr<const AppLocalizations> m_catalogue;
}};

}} // namespace zivazivu
"""
    source = f"""{header_comment()}#include "l10n/l10n_texts.h"

namespace zivazivu {{

L10nTexts::L10nTexts(std::shared_ptr<const AppLocalizations> catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)) {{}}

{chr(10).join(bodies)}
}} // namespace zivazivu

#include "moc_l10n_texts.cpp"
"""
    return header, source


def write_data(keys, tables):
    """One file per language: the messages in key order, or the fallback's name."""
    data = {}
    for lang in LANGUAGES:
        if lang in tables:
            # None marks a message the fallback's table answers.
            messages = [tables[lang].get(k["key"]) for k in keys]
            data[lang] = {"language": lang, "messages": messages}
        else:
            data[lang] = {"language": FALLBACK}
    return {lang: json.dumps(value, ensure_ascii=False, separators=(",", ":"))
            for lang, value in data.items()}


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.write_text(text, encoding="utf-8")


def write_depfile(depfile, target, folder):
    inputs = [folder, folder / "manifest"]
    inputs += sorted(p for p in folder.rglob("*"))
    escaped = " ".join(str(p.resolve()).replace(" ", "\\ ") for p in inputs)
    write_if_changed(depfile, f"{target}: {escaped}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("catalogue", type=Path, help="the catalogue folder")
    parser.add_argument("--out", type=Path, help="where the generated files go")
    parser.add_argument("--depfile", type=Path, help="a depfile naming every input")
    parser.add_argument("--check", action="store_true", help="validate only")
    args = parser.parse_args()
    try:
        groups, keys = read_manifest(args.catalogue)
        tables = read_languages(args.catalogue, groups, keys)
    except CatalogueError as e:
        print(f"message catalogue: {e}", file=sys.stderr)
        return 1
    if args.check:
        languages = ", ".join(sorted(tables))
        print(f"message catalogue: {len(keys)} keys in {len(groups)} groups, texts in {languages}")
        return 0
    if args.out is None:
        parser.error("--out is needed unless --check is given")
    header, source = write_interface(keys)
    write_if_changed(args.out / "l10n" / "app_localizations.h", header)
    write_if_changed(args.out / "l10n" / "app_localizations.cpp", source)
    header, source = write_qml_texts(keys)
    write_if_changed(args.out / "l10n" / "l10n_texts.h", header)
    write_if_changed(args.out / "l10n" / "l10n_texts.cpp", source)
    for lang, text in write_data(keys, tables).items():
        write_if_changed(args.out / "catalogue" / f"{lang}.json", text)
    stamp = args.out / "catalogue.stamp"
    stamp.write_text(f"{len(keys)}\n", encoding="utf-8")
    if args.depfile:
        write_depfile(args.depfile, stamp, args.catalogue)
    return 0


if __name__ == "__main__":
    sys.exit(main())
