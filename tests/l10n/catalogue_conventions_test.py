#!/usr/bin/env python3
"""Checks the writing conventions of every language file of the catalogue:
what the screens rely on when they join texts, and each language's marks.

Usage: catalogue_conventions_test.py <catalogue folder> <allow-list file>
The allow-list names, per language, the keys whose text may equal the
Romanian or English one (names, codes, words the languages share).
Where the folder holds its manifest and list of complete languages, each
plural message of a complete language is also held to the forms its
language's whole numbers take.
"""

import ctypes
import ctypes.util
import json
import re
import subprocess
import sys
import unicodedata
from pathlib import Path

# A number stands right before these on screen.
TWO_SPACES = ["fcDozeAzi", "fcPasiAzi", "fcSimptomIn7Zile", "fcSimptomeIn7Zile",
              "fcToateDozeleLuate"]
# The sign-in page's headline: two lines.
ONE_LINE_BREAK = ["lpDosarulTauMedicalMereuCu"]
# Texts a screen writes one after the other, in one line or paragraph.
JOINED = [
    ("rpRaportGeneratDeZivazivuLa", "rpPersonaleTrimiteLDoarPersoanelor"),
    ("rpContinutulProvineDinDateleIntroduse", "rpUnDocumentMedicalOficialNu"),
    ("rpDupaExportPastrareaSiTransmiterea", "rpPoateControlaCorectaSauSterge"),
    ("rpLaFinalAlegiUndeSe", "rpIstoriculDeMaiJosDe"),
    ("scsFaPozeCutiilorDeMedicamente", "scsRecunoastemNoiCeEIn"),
    ("hssAcasaSeAranjeazaSingurDupa", "hssAiciPotiSpuneCeTe"),
    ("hssAiciPotiSpuneCeTe", "hssCeleTreiDeBazaCum"),
    ("pmPareCaMesajulEDespre", "pmContDeDosarulEiMedical"),
]
# Written without blanks between words, so their pieces may meet directly.
NO_WORD_SPACES = {"ja", "zh"}
# Three full stops instead of the ellipsis character, where the source has them.
THREE_DOTS = {"rpSeGenereaza", "dpSeAdauga", "aemNoteAditionale"}
# Straight double quotes around a name, where the source has them.
STRAIGHT_QUOTES = {"cpSigurVreiSaStergiP1", "spP1SiPozeleLuiVor", "dpAceastaActiuneVaEliminaP1",
                   "cpSigurVreiSaStergiStarea", "cpSigurVreiSaStergiSimptomul"}
DOUBLE_QUOTES = set("„“”«»")
NO_BREAK_SPACES = {"\u00a0", "\u2007", "\u202f", "\u2060", "\ufeff"}
MARKUP = re.compile(r"<\s*/?\s*[A-Za-z][^>]*>|&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")

CYRILLIC = re.compile(r"[\u0400-\u04ff]")
# Texts the same in every language, or names and signs that stay Latin.
LATIN_EVERYWHERE = {"fpBrandTagline", "hqDeviceApple", "hqDeviceGalaxy", "hdStageRem",
                    "imSigSpo2", "btGroupZero", "rpZivazivuWebsite"}

# Per language: the quotation marks it writes (others only in the keys named),
# and what it never writes.
LANGUAGE_RULES = {
    "hu": {"quotes": set("„”"), "forbidden": [r"\b[Aa]z Zivazivu"]},
    "it": {"quotes": set("«»")},
    "pl": {"quotes": set("„”")},
    # Turkish: curly quotes, guillemets in six texts, straight quotes in a few more.
    "tr": {"quotes": set("“”"),
           "also": {key: set("«»") for key in (
               "aiScris", "dsNimicLa", "spVaFiEliminat", "srpCorectatAnmdmr", "dfNoConditions",
               "dsAlteFeluriDeDocumenteSunt")},
           "straight": {"cdDeleteConfirm", "recAllergyDeleteBody", "recAllergyForgetBody",
                        "recImmunizationDeleteBody", "cdSummaryStale", "cdTimelineEmpty"}},
    # Arabic marks, arrows pointing the way the text runs, and one right-to-left
    # mark that keeps "C (CRP)" in order.
    "ar": {"quotes": set("«»"), "straight_quotes": set(),
           "forbidden": [r"[,;?'‘’→]", "[\u200e\u061c\u202a-\u202e\u2066-\u2069]"],
           "only_in": {"\u200f": {"imLabCrp"}},
           },
    "pt": {"quotes": set("«»"),
           "also": {"tlDeleteTitle": set("“”"), "tlClosedSnack": set("“”"),
                    "tlCheckQuestion": set("“”")},
           # Brazilian words where the catalogue is European.
           "forbidden": [r"(?i)\bcelular(es)?\b", r"(?i)\busuários?\b", r"(?i)\bregistros?\b",
                         r"(?i)\bequipes?\b", r"(?i)\btelas?\b"]},
    "ru": {"quotes": set("«»"),
           # ё is always written, never е in its place; no letter outside
           # the Russian alphabet.
           "forbidden": [r"(?i)(?<![а-яё])(еще|ее|удален|сохранен)(?![а-яё])", r"(?i)отчет",
                         r"(?i)прием", r"[\u0400-\u04ff](?<![А-Яа-яЁё])"]},
    "uk": {"quotes": set("«»"),
           # Russian letters and the modifier apostrophe never; the right
           # single quotation mark only where the texts write it in place of
           # the typewriter apostrophe.
           "forbidden": [r"[ыэъёЫЭЪЁ]", "\u02bc"],
           "only_in": {"\u2019": {"imMyalgia", "dvNothingHint", "tlEmptyHint",
                                   "dfNoConditions"}}},
    "sk": {"quotes": set("„“"),
           # Beyond ASCII: the Slovak letters and the signs the texts use.
           "alphabet": set("áäéíóôúýčďĺľňšťžÁÉÓÚČĎŠŤŽ„“–—·›→↑…×°₂•")},
}

# Words a language keeps out: the formal address where it speaks to the user
# informally, the other spelling where English keeps one (British, with -ize).
# The keys are exempt: texts fixed as they are, or speaking to the user and
# someone else together.
UNWRITTEN_WORDS = {
    "cs": ([r"\b[Mm]áte\b", r"\b[Jj]ste\b", r"\b[Vv]ám\b", r"\b[Vv]ás\b", r"\b[Vv]aš",
            r"\w+[eě]jte\b", r"\w+ujte\b"],
           {"agSesiuneaAExpiratTeRugam", "fshHint", "fshJoinDone", "fshJoinExplain",
            "fshLeaveConfirm", "fshLinkedBody", "fshNoticeBody", "fshSharedBody",
            "fshStopConfirm", "hiAiX", "hiAiXPentruY", "ipShareDinFiecarePlataAi",
            "mdsNiciunMedicTrecutPentruP1", "obPhoneInvalid", "recAllergyDeleteBody",
            "recImmunizationDeleteBody", "spNuSASalvatSaveerror2", "tlCheckQuestion"}),
    "de": ([r"(?<=[a-zäöüß,] )(Sie|Ihre?[mnrs]?|Ihnen)\b",
            r"^(Können|Möchten|Haben|Sind) Sie\b"],
           set()),
    "el": ([r"\w+είτε\b", r"\bσας\b", r"\w{2,}(?<!μα)(στε|ξτε|ψτε)\b"],
           {"agSesiuneaAExpiratTeRugam", "fshJoinExplain", "fshLinkedBody", "fshNoticeBody",
            "obPhoneInvalid", "recAllergyDeleteBody", "recImmunizationDeleteBody", "tryAgain"}),
    "es": ([r"(?i)\busted(es)?\b"], set()),
    "fr": ([r"(?<!-)\b[Vv]ous\b", r"\b[Vv]otre\b", r"\b[Vv]os\b", r"\bVeuillez\b"],
           {"agSesiuneaAExpiratTeRugam", "aiScris", "dfNoConditions", "fshJoinExplain",
            "fshLinkedBody", "fshNoticeBody", "srpAmGasit"}),
    "en": ([r"(?i)\b(colo|favo|behavio|hono|labo|neighbo|tumo|flavo|humo|odo)r"
            r"(s|ed|ing|ful|ites?)?\b",
            r"(?i)\b(cent|lit|fib|theat)ers?\b",
            r"(?i)\b(pediatr|hemat|hemo|anemi|edema|estrogen|orthoped|gynec|fetus|diarrhea)",
            r"(?i)\b(recogn|organ|real|custom|personal|summar|priorit|normal|synchron|author|"
            r"minim|visual|categor|apolog|final|optim|standard|stabil|memor)"
            r"is(e|es|ed|ing|ations?)\b",
            r"(?i)\b(anal|paral)yz", r"(?i)\bdefense",
            r"(?i)\b(cancel|travel|model|label)(ed|ing)\b",
            r"(?i)\bgray\b", r"(?i)\b(catalog|dialog)s?\b", r"(?i)\baging\b", r"(?i)\bjudgment"],
           {"ahcAnalizeazaSimptomeleMeleRecente", "ccsExPediatrieCardiologie", "fcaPediatru",
            "lmHematocrit", "masCulorileCutiei", "scsRecunoastemNoiCeEIn", "srpNothingRecognised"}),
}
# French sets ":", "?", "!" and ";" off with a no-break space, and the inside
# of « » with a narrow one; it writes one nowhere else.
HIGH_PUNCTUATION = {"fr": {"\u00a0", "\u202f"}}
GUILLEMET_SPACE = "\u202f"
HIGH_MARKS = re.compile(r"(.?)([:?!;])")

# Marks a language never writes, each with the keys (a pattern) where it belongs.
# Turkish puts the percent sign before its number, and glues no suffix to an
# argument, so that vowel harmony never hangs on what the argument holds.
# Chinese writes simplified Han with full-width marks: the person-sharing
# texts alone write the ASCII comma outside a number.
NOWHERE = re.compile(r"(?!)")
# Korean and Hungarian never leave the choice of a particle or an article to
# the reader: where the word before it is known the text writes its own, and
# a name stands where it needs none.
MARK_RULES = {
    "ko": [(re.compile(r"\((?:을|를|이|가|은|는|과|와|으)\)"), "a particle for either ending",
            NOWHERE)],
    "hu": [(re.compile(r"(?<!\w)[Aa]\(z\)"), "an article for either sound", NOWHERE)],
    "tr": [(re.compile(r"[0-9}]%"), "a number or argument before %", NOWHERE),
           (re.compile(r"\}['’\w]"), "a suffix glued to an argument",
            re.compile(r"^ipShareDinFiecarePlataAi$"))],
    "zh": [(re.compile("[\u3040-\u30ff]"), "kana", NOWHERE),
           (re.compile("[\uff10-\uff19\uff21-\uff3a\uff41-\uff5a]"),
            "a full-width letter or digit", NOWHERE),
           (re.compile("\u3000"), "an ideographic space", NOWHERE),
           (re.compile("[\u300c-\u300f]"), "corner brackets", NOWHERE),
           (re.compile(r"(?<![0-9]),|,(?![0-9])"), "an ASCII comma outside a number",
            re.compile(r"^fsh"))],
}
# A preposition asks a case of the name after it, which the name, written as
# given, cannot take: a noun between them ("o profilu {firstName}") or a
# colon carries the case.
PREPOSITIONS = {
    "pl": "o w we z ze u do dla na od przez po za przy",
    "ru": "о об обо у в во с со к ко для от до при по за про без из",
    "uk": "о об у в з із зі до для від при по за про без на",
    "cs": "o u v ve s se k ke pro od do při po za z ze na bez",
}
NAME_AFTER_PREPOSITION = {
    lang: re.compile(r"(?i)(?<!\w)(?:%s) \{(?:firstName|person|account|who)\}" %
                     "|".join(words.split()))
    for lang, words in PREPOSITIONS.items()}
# Per language: a test that a character is of its script, and the keys whose
# texts are Latin letters, digits and marks alone. A text with letters of its
# own holds its script; a Latin-only one none.
SCRIPTS = {
    "zh": (lambda c: unicodedata.name(c, "").startswith("CJK UNIFIED IDEOGRAPH"),
           {"bmi", "imcVal", "spDin10", "btGroupZero", "hqDeviceApple", "hqDeviceGalaxy",
            "fpBrandTagline", "obPhoneHint", "rpZivazivuWebsite"}),
    "ru": (lambda c: CYRILLIC.match(c), LATIN_EVERYWHERE),
    "uk": (lambda c: CYRILLIC.match(c), LATIN_EVERYWHERE),
    "ar": (lambda c: "\u0621" <= c <= "\u064a", LATIN_EVERYWHERE - {"hdStageRem"} | {"lmAltTgp", "lmAstTgo"}),
    "ko": (lambda c: "\uac00" <= c <= "\ud7a3",
           {"bmi", "imcVal", "btGroupZero", "fpBrandTagline", "hqDeviceApple", "hqDeviceGalaxy",
            "obPhoneHint", "nuOfKcal", "imSigHrv", "imSigSpo2", "aiNew", "ipOng", "lmAstTgo", "lmAltTgp",
            "hdStageRem", "rpZivazivuWebsite", "bmRange", "hlRange", "wlRange", "mdsUnitateMl",
            "mdsUnitateMg", "mdsUnitateUi"}),
}
# Korean writes Hangul, ASCII and these signs alone (the ₂ of SpO₂ among them).
KOREAN_SIGNS = set("·…—–›→↑°“”‘’«»₂")
# Korean texts in the formal style: each holds its -ㅂ니다/-습니다 ending.
KOREAN_FORMAL = {
    "ecRotateBody", "ecShowRescuer", "h2NothingToday", "fshErrNetwork", "fshErrLogin",
    "fshErrFull", "fshErrAlready", "fshErrUsed", "fshErrExpired", "fshStopError", "fshExpired",
    "fshOnceNote", "fshLoadError", "nuFailed", "nuTargetDefault", "acsAsistentulNuARaspunsLaTimp",
    "acsNuAmPututRaspundeAcum", "acsBugetZilnicDepasit", "lpPopupBlocat",
    "apdEmpty", "apdReportSaved", "apdReportFailed", "apdNoOtherDocs",
    "apdLinked", "apdOpenFailed", "svFirstTime", "dfNoRegions", "dfNoConditions", "dfNoMatch",
    "dsAlteFeluriDeDocumenteSunt", "errCouldNotSave", "fshHint", "fshJoinDone", "fshJoinExplain",
    "fshJustJoined", "fshLeaveConfirm", "fshLinkedBody", "fshNoticeBody", "fshSharedBody",
    "fshStopConfirm", "hiAiX", "hiAiXPentruY", "ipPublicatApareImediatPeZivazivu",
    "mhcDozeLuateAziN", "pipNuScoatePoza", "pipNuUrcaPoza", "rpVaFiEliminatDin", "rsObligatoriu",
    "scsCelMultPoze", "spVaFiEliminat", "srpNPozeNuAuPututFi", "fshErrInvalid",
    "lpContulAFostDezactivat"}
# Simplified characters of ICU's zh exemplar set that its Hant-Hans transform
# still rewrites (著 to 着): written as they are.
SIMPLIFIED_EXEMPLARS = {"著"}
PLACEHOLDER = re.compile(r"\{[^{}]*\}")

# Plural messages whose forms are fixed as written, language by language:
# they may write fewer forms than the language's rules know, or an explicit
# zero form.
FIXED_FORMS = {
    "ddsNFisiere", "ecViews", "lrPages", "pgKicksCount", "plActive", "plDays", "plDoctors",
    "plDocuments", "plEntries", "plFiles", "plHours", "plItems", "plLabResults", "plMarkers",
    "plMedicalDocs", "plMedications", "plMinutes", "plMonths", "plNoted", "plPhotos",
    "plPhotosChosen", "plRecordsAdded", "plSheetsDone", "plYears", "swDays", "swMissed",
    "swSinceDays", "tlDosesCount", "tlNotesCount", "tlSymptomsCount", "tlZoomWeeks"}
# CLDR's rules for whole numbers look at the last digits and at whole
# millions; these counts meet every category a language gives them.
SAMPLE_COUNTS = list(range(1200)) + [m * 10 ** k for k in range(3, 10)
                                     for m in (1, 2, 3, 5, 11, 21)]
# A count that can be a fraction meets the categories of written fractions too.
SAMPLE_FRACTIONS = [n + f for n in range(120) for f in (0.5, 0.25)]


class IcuPluralRules:
    """ICU's plural rules through its C interface, whose names end in the
    library's major version."""

    def __init__(self):
        name = ctypes.util.find_library("icui18n")
        self.lib = ctypes.CDLL(name)
        version = name.rsplit(".so.", 1)[1].split(".")[0]
        self.open = getattr(self.lib, f"uplrules_open_{version}")
        self.open.restype = ctypes.c_void_p
        self.open.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        self.select = getattr(self.lib, f"uplrules_select_{version}")
        self.select.restype = ctypes.c_int32
        self.select.argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.POINTER(ctypes.c_uint16),
                                ctypes.c_int32, ctypes.POINTER(ctypes.c_int)]
        self.close = getattr(self.lib, f"uplrules_close_{version}")
        self.close.argtypes = [ctypes.c_void_p]

    def categories(self, lang, fractions=False):
        """The categories whole numbers (and with `fractions`, fractions) take
        in `lang`, and other, which every plural message writes."""
        status = ctypes.c_int(0)
        rules = self.open(lang.encode(), ctypes.byref(status))
        if status.value > 0:
            raise RuntimeError(f"no plural rules for {lang}")
        found = {"other"}
        keyword = (ctypes.c_uint16 * 16)()
        for n in SAMPLE_COUNTS + (SAMPLE_FRACTIONS if fractions else []):
            status = ctypes.c_int(0)
            length = self.select(rules, float(n), keyword, len(keyword), ctypes.byref(status))
            found.add("".join(chr(c) for c in keyword[:length]))
        self.close(rules)
        return found


def plural_keys(folder):
    """Each plural message's key, and whether its count can be a fraction."""
    keys = {}
    for file in sorted((folder / "manifest").glob("*.json")):
        with open(file, encoding="utf-8") as f:
            keys |= {entry["key"]: entry["args"][0]["kind"] == "number"
                     for entry in json.load(f) if entry["kind"] == "plural"}
    return keys


def check_plural_forms(folder, tables):
    """Each plural message of a complete language writes exactly the
    categories its language gives whole numbers, and fractions where its count
    can be one; a plain text is the other form alone."""
    with open(folder / "complete.json", encoding="utf-8") as f:
        complete = json.load(f)
    rules = IcuPluralRules()
    keys = plural_keys(folder)
    faults = []
    for lang in complete:
        whole = rules.categories(lang)
        fractional = rules.categories(lang, fractions=True)
        for key, number in sorted(keys.items()):
            if key in FIXED_FORMS:
                continue
            wanted = fractional if number else whole
            value = tables[lang].get(key)
            written = set(value) if isinstance(value, dict) else {"other"}
            if written != wanted:
                faults.append(f"{lang}: {key}: writes {sorted(written)} where the counts of "
                              f"{lang} take {sorted(wanted)}")
    return faults


def texts_of(value):
    """The texts of a message: a plural message has one per form."""
    return list(value.values()) if isinstance(value, dict) else [value]


def traditional_forms(texts):
    """Per key, the characters ICU's Hant-Hans transform would change."""
    chars = sorted({c for value in texts.values() for text in texts_of(value) for c in text
                    if unicodedata.name(c, "").startswith("CJK")} - SIMPLIFIED_EXEMPLARS)
    run = subprocess.run(["uconv", "-x", "Hant-Hans"], input="\n".join(chars),
                         capture_output=True, text=True, check=True)
    changed = {c for c, simplified in zip(chars, run.stdout.split("\n")) if c != simplified}
    found = {}
    for key, value in texts.items():
        marked = {c for text in texts_of(value) for c in text} & changed
        if marked:
            found[key] = marked
    return found


def read_language(folder):
    texts = {}
    for file in sorted(folder.glob("*.json")):
        with open(file, encoding="utf-8") as f:
            texts.update(json.load(f))
    return texts


def check_language(lang, texts, sources, allowed):
    faults = []

    def fault(key, message):
        faults.append(f"{lang}: {key}: {message}")

    for key, value in texts.items():
        for text in texts_of(value):
            if not text.strip():
                fault(key, "empty text")
            if MARKUP.search(text):
                fault(key, f"markup in {text!r}")
            spaces = HIGH_PUNCTUATION.get(lang, set())
            if (NO_BREAK_SPACES - spaces) & set(text):
                fault(key, f"a no-break space in {text!r}")
            if spaces:
                marked = [m.start(2) - 1 for m in HIGH_MARKS.finditer(text)]
                quoted = [m.start() + 1 for m in re.finditer("«", text)] + \
                    [m.start() - 1 for m in re.finditer("»", text)]
                if any(at < 0 or text[at] not in spaces for at in marked):
                    fault(key, f"high punctuation without a no-break space before it in {text!r}")
                if any(at < 0 or at >= len(text) or text[at] != GUILLEMET_SPACE for at in quoted):
                    fault(key, f"guillemets without a narrow no-break space inside in {text!r}")
                if any(c in spaces and i not in marked + quoted for i, c in enumerate(text)):
                    fault(key, f"a no-break space before no high punctuation in {text!r}")
            digits = {c for c in text if unicodedata.category(c) == "Nd" and not "0" <= c <= "9"}
            if digits:
                fault(key, f"digits {sorted(digits)} outside 0-9")
            if "..." in text and key not in THREE_DOTS:
                fault(key, f"three full stops where the ellipsis … belongs: {text!r}")
    for key in TWO_SPACES:
        for text in texts_of(texts[key]) if key in texts else []:
            if not re.match(r"^  \S", text):
                fault(key, f"must open with exactly two spaces: {text!r}")
    for key in ONE_LINE_BREAK:
        if key in texts and texts[key].count("\n") != 1:
            fault(key, f"must hold exactly one line break: {texts[key]!r}")
    for first, second in JOINED:
        if first not in texts or second not in texts:
            continue
        seam = texts[first][-2:] + texts[second][:2]
        spaces = len(re.search(r" *$", texts[first]).group()) + \
            len(re.match(r"^ *", texts[second]).group())
        if spaces != (0 if lang in NO_WORD_SPACES and " " not in seam else 1):
            fault(f"{first} + {second}", f"must meet at one space: {seam!r}")
    for source_lang, source in sources.items():
        if lang in sources:
            break
        for key, value in texts.items():
            if key in source and value == source[key] and key not in allowed:
                fault(key, f"the same text as {source_lang} ({value!r}) and not allow-listed")
    for pattern, what, keys in MARK_RULES.get(lang, []):
        for key, value in texts.items():
            for text in texts_of(value):
                if not keys.search(key) and pattern.search(text):
                    fault(key, f"{what} in {text!r}")
    if lang in NAME_AFTER_PREPOSITION:
        for key, value in texts.items():
            for text in texts_of(value):
                for match in NAME_AFTER_PREPOSITION[lang].finditer(text):
                    fault(key, f"a name after a preposition: {match.group(0)!r} in {text!r}")
    if lang in SCRIPTS:
        of_script, latin_only = SCRIPTS[lang]
        for key, value in texts.items():
            for text in texts_of(value):
                own = PLACEHOLDER.sub("", text)
                held = any(of_script(c) for c in own)
                if held and key in latin_only:
                    fault(key, f"its script in a Latin-only text: {text!r}")
                lettered = any(unicodedata.category(c).startswith("L") for c in own)
                if lettered and not held and key not in latin_only:
                    fault(key, f"no character of its script in {text!r}")
    if lang == "ko":
        for key, value in texts.items():
            for text in texts_of(value):
                odd = {c for c in text if not ("\uac00" <= c <= "\ud7a3" or " " <= c <= "~" or
                                               c == "\n" or c in KOREAN_SIGNS)}
                if odd:
                    fault(key, f"characters {sorted(odd)} outside Hangul and ASCII in {text!r}")
            if key in KOREAN_FORMAL and not all("니다" in t for t in texts_of(value)):
                fault(key, f"the formal style without 니다 in {value!r}")
    if lang == "zh":
        for key, chars in traditional_forms(texts).items():
            fault(key, f"traditional forms {sorted(chars)}")
    patterns, exempt = UNWRITTEN_WORDS.get(lang, ([], set()))
    for key, value in texts.items():
        for text in texts_of(value):
            for pattern in patterns:
                if key not in exempt and re.search(pattern, text):
                    fault(key, f"{pattern} in {text!r}")
    rules = LANGUAGE_RULES.get(lang)
    if rules:
        for key, value in texts.items():
            for text in texts_of(value):
                marks = (DOUBLE_QUOTES & set(text)) - rules["quotes"] - \
                    rules.get("also", {}).get(key, set())
                if marks:
                    fault(key, f"quotation marks {sorted(marks)} in {text!r}")
                straight = rules["straight_quotes"] if "straight_quotes" in rules else \
                    STRAIGHT_QUOTES | rules.get("straight", set())
                if '"' in text and key not in straight:
                    fault(key, f"straight double quotes in {text!r}")
                for pattern in rules.get("forbidden", []):
                    if re.search(pattern, text):
                        fault(key, f"{pattern} in {text!r}")
                for sign, keys in rules.get("only_in", {}).items():
                    if sign in text and key not in keys:
                        fault(key, f"{sign!r} in {text!r}")
                if "alphabet" in rules:
                    odd = {c for c in text if ord(c) > 0x7e and c not in rules["alphabet"]}
                    if odd:
                        fault(key, f"characters {sorted(odd)} outside the alphabet in {text!r}")
    return faults


def main():
    folder, allow_file = Path(sys.argv[1]), Path(sys.argv[2])
    with open(allow_file, encoding="utf-8") as f:
        allow = json.load(f)
    languages = sorted(p.name for p in folder.iterdir() if p.is_dir() and p.name != "manifest")
    tables = {lang: read_language(folder / lang) for lang in languages}
    sources = {lang: tables[lang] for lang in ("ro", "en") if lang in tables}
    faults = []
    for lang in languages:
        faults += check_language(lang, tables[lang], sources, set(allow.get(lang, [])))
    for lang, keys in allow.items():
        stale = [k for k in keys if k in tables.get(lang, {}) and
                 all(tables[lang][k] != s.get(k) for s in sources.values())]
        faults += [f"{lang}: {k}: allow-listed but no longer equal to a source text"
                   for k in stale]
    if (folder / "manifest").is_dir() and (folder / "complete.json").is_file():
        faults += check_plural_forms(folder, tables)
    if faults:
        print("\n".join(faults), file=sys.stderr)
        print(f"{len(faults)} faults", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
