#!/usr/bin/env python3
"""Runs the conventions check over one small catalogue (named on the command
line) and checks that it names the expected fault, or passes."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

RO = {"hello": "Bună", "fcPasiAzi": "  pași azi", "lpDosarulTauMedicalMereuCu": "Dosarul,\nmereu"}
EN = {"hello": "Hello", "fcPasiAzi": "  steps today", "lpDosarulTauMedicalMereuCu": "Record,\nalways"}


def catalogue(lang, texts, allow=None):
    files = {"ro/a.json": RO, "en/a.json": EN, f"{lang}/a.json": texts}
    return files, allow or {}


def plural_catalogue(lang, key, forms):
    """A catalogue whose manifest declares `key` plural, complete in Romanian,
    English and `lang`, which writes `forms` for it."""
    files, allow = catalogue(lang, {key: forms})
    files["ro/b.json"] = {key: {"one": "o zi", "few": "{count} zile", "other": "{count} de zile"}}
    files["en/b.json"] = {key: {"one": "1 day", "other": "{count} days"}}
    files["manifest/a.json"] = [{"key": key, "kind": "plural",
                                 "args": [{"name": "count", "kind": "int"}]}]
    files["complete.json"] = ["ro", "en", lang]
    return files, allow


def number_plural_catalogue(lang, forms):
    """As plural_catalogue, for a dose whose count can be a fraction."""
    files, allow = catalogue(lang, {"mvDoza": forms})
    files["ro/b.json"] = {"mvDoza": {"one": "{dose} comprimat", "few": "{dose} comprimate",
                                     "other": "{dose} de comprimate"}}
    files["en/b.json"] = {"mvDoza": {"one": "{dose} tablet", "other": "{dose} tablets"}}
    files["manifest/a.json"] = [{"key": "mvDoza", "kind": "plural",
                                 "args": [{"name": "n", "kind": "number"},
                                          {"name": "dose", "kind": "text"}]}]
    files["complete.json"] = ["ro", "en", lang]
    return files, allow


# case: (files, allow-list, text the failure names; None when it must pass)
CASES = {
    "a_sound_language_passes": (*catalogue("pl", {"hello": "Cześć", "fcPasiAzi": "  kroków"}), None),
    "empty_text": (*catalogue("pl", {"hello": " "}), "hello: empty text"),
    "empty_plural_form": (*catalogue("pl", {"hello": {"one": "", "other": "x"}}), "empty text"),
    "number_prefix_without_two_spaces": (*catalogue("pl", {"fcPasiAzi": " kroków"}),
                                         "fcPasiAzi: must open with exactly two spaces"),
    "number_prefix_form_without_two_spaces": (
        *plural_catalogue("pl", "fcSimptomeIn7Zile", {"one": "  objaw w 7 dni", "few": "  objawy w 7 dni",
                                                      "many": " objawów w 7 dni",
                                                      "other": "  objawu w 7 dni"}),
        "fcSimptomeIn7Zile: must open with exactly two spaces"),
    "headline_on_one_line": (*catalogue("pt", {"lpDosarulTauMedicalMereuCu": "O seu processo"}),
                             "exactly one line break"),
    "joined_pair_with_two_spaces": (*catalogue("pl", {"pmPareCaMesajulEDespre": "a ",
                                                      "pmContDeDosarulEiMedical": " b"}),
                                    "must meet at one space"),
    "joined_pair_without_a_space": (*catalogue("pt", {"pmPareCaMesajulEDespre": "a",
                                                      "pmContDeDosarulEiMedical": "b"}),
                                    "must meet at one space"),
    "joined_pair_written_without_spaces": (*catalogue("ja", {"pmPareCaMesajulEDespre": "あ",
                                                             "pmContDeDosarulEiMedical": "い"}),
                                           None),
    "markup": (*catalogue("pl", {"hello": "<b>Cześć</b>"}), "markup"),
    "entity": (*catalogue("pl", {"hello": "Cześć &amp; witaj"}), "markup"),
    "no_break_space": (*catalogue("pl", {"hello": "Cześć\u00a0!"}), "no-break space"),
    "french_no_break_space_before_high_punctuation": (
        *catalogue("fr", {"hello": "Salut\u202f! Ça va\u00a0? Note\u202f: oui\u202f; non"}), None),
    "french_plain_space_before_high_punctuation": (*catalogue("fr", {"hello": "Ça va ?"}),
                                                    "high punctuation without a no-break space"),
    "french_high_punctuation_without_a_space": (*catalogue("fr", {"hello": "Note: oui"}),
                                                 "high punctuation without a no-break space"),
    "french_no_break_space_elsewhere": (*catalogue("fr", {"hello": "10\u202fkm"}),
                                        "a no-break space before no high punctuation"),
    "french_guillemets_with_narrow_spaces": (
        *catalogue("fr", {"hello": "Ouvre «\u202fJournal\u202f» ici\u202f!"}), None),
    "french_guillemets_with_plain_spaces": (*catalogue("fr", {"hello": "Ouvre « Journal »"}),
                                            "guillemets without a narrow no-break space"),
    "french_formal_address": (*catalogue("fr", {"hello": "Choisissez votre langue"}), "[Vv]otre"),
    "french_informal_address_with_an_appointment": (
        *catalogue("fr", {"hello": "Ajoute un rendez-vous", "fshLinkedBody": "{a} et toi, vous voyez"}),
        None),
    "czech_formal_address": (*catalogue("cs", {"hello": {"one": "Máš", "other": "Máte alergie?"}}),
                             "[Mm]áte"),
    "czech_formal_imperative": (*catalogue("cs", {"hello": "Zadejte jméno"}), "ejte"),
    "greek_formal_imperative": (*catalogue("el", {"hello": "Επιλέξτε ημερομηνία"}), "ξτε"),
    "greek_first_person_plural": (*catalogue("el", {"hello": "Τους εμπιστευόμαστε, είτε έτσι είτε αλλιώς"}),
                                  None),
    "german_formal_address": (*catalogue("de", {"hello": "Hier können Sie wählen"}), "Sie"),
    "german_she_opens_a_sentence": (*catalogue("de", {"hello": "Sie erscheint hier."}), None),
    "english_other_spelling": (*catalogue("en", {"hello": "Pick a color", "fcPasiAzi": "  steps"}),
                               "colo"),
    "english_ise_verb": (*catalogue("en", {"hello": "We recognise it"}), "recogn"),
    "english_british_with_ize": (*catalogue("en", {"hello": "Colour, centre, organize, analyse"}),
                                 None),
    "digits_outside_ascii": (*catalogue("hi", {"hello": "नमस्ते ५"}), "outside 0-9"),
    "three_dots_elsewhere": (*catalogue("pl", {"hello": "Zapisywanie..."}), "three full stops"),
    "three_dots_where_the_source_has_them": (*catalogue("pl", {"rpSeGenereaza": "Generowanie..."}),
                                             None),
    "same_as_romanian": (*catalogue("pl", {"hello": "Bună"}), "the same text as ro"),
    "same_as_english_allowed": (*catalogue("pl", {"hello": "Hello"}, {"pl": ["hello"]}), None),
    "stale_allow_list": (*catalogue("pl", {"hello": "Cześć"}, {"pl": ["hello"]}),
                         "no longer equal to a source text"),
    "polish_with_guillemets": (*catalogue("pl", {"hello": "«Cześć»"}), "quotation marks"),
    "polish_low_high_quotes": (*catalogue("pl", {"hello": "„Cześć”"}), None),
    "straight_quotes_elsewhere": (*catalogue("it", {"hello": "\"Ciao\""}), "straight double quotes"),
    "straight_quotes_where_the_source_has_them": (
        *catalogue("pt", {"cpSigurVreiSaStergiP1": "Eliminar \"{title}\"?"}), None),
    "portuguese_curly_quotes_in_a_series_title": (
        *catalogue("pt", {"tlDeleteTitle": "Apagar “{name}”?"}), None),
    "portuguese_curly_quotes_elsewhere": (*catalogue("pt", {"hello": "“Olá”"}), "quotation marks"),
    "brazilian_word": (*catalogue("pt", {"hello": "Abra no celular"}), "celular"),
    "brazilian_word_in_a_plural": (*catalogue("pt", {"hello": {"one": "1 usuário",
                                                             "other": "{n} usuários"}}),
                                   "usu"),
    "hungarian_article_before_the_name": (*catalogue("hu", {"hello": "Az Zivazivu"}),
                                          "Zivazivu"),
    "hungarian_article_for_either_sound": (*catalogue("hu", {"hello": "A(z) {symptom} elmúlt."}),
                                           "an article for either sound"),
    "hungarian_name_after_its_noun_passes": (*catalogue("hu", {"hello": "A tüneted ({symptom}) elmúlt."}),
                                             None),
    "polish_name_after_a_preposition": (*catalogue("pl", {"hello": "Rozmawiamy o {firstName}?"}),
                                        "a name after a preposition"),
    "czech_name_after_a_preposition": (*catalogue("cs", {"hello": "QR kód pro {person}"}),
                                       "a name after a preposition"),
    "russian_name_after_a_noun_passes": (*catalogue("ru", {"hello": "Данные профиля {person}",
                                                           "fshTitle": "у владельца: {account}"}),
                                         None),
    "turkish_percent_before_the_number": (*catalogue("tr", {"hello": "%{confidence} emin"}),
                                          None),
    "turkish_percent_after_a_number": (*catalogue("tr", {"hello": "92% altında"}),
                                       "a number or argument before %"),
    "turkish_percent_after_an_argument": (*catalogue("tr", {"hello": "{confidence}% emin"}),
                                          "a number or argument before %"),
    "turkish_suffix_on_an_argument": (*catalogue("tr", {"hello": "{name}'ın verileri"}),
                                      "a suffix glued to an argument"),
    "turkish_letters_on_an_argument": (*catalogue("tr", {"hello": "{name}da"}),
                                       "a suffix glued to an argument"),
    "turkish_suffix_where_the_share_takes_it": (
        *catalogue("tr", {"ipShareDinFiecarePlataAi": "Her ödemenin %{share}'i"}), None),
    "turkish_quotes_as_fixed": (*catalogue("tr", {"hello": "“Bitti”ye dokunun",
                                                  "aiScris": "Yazdığınız: «{text}»",
                                                  "cdSummaryStale": "\"Güncelle\" özeti yazar."}),
                                None),
    "korean_text_passes": (*catalogue("ko", {"hello": "안녕하세요 · “{name}” 1–2 °C",
                                             "fshExpired": "코드가 만료되었습니다"}), None),
    "korean_particle_for_either_ending": (*catalogue("ko", {"hello": "{name}을(를) 삭제할까요?"}),
                                          "a particle for either ending"),
    "korean_particle_after_a_counter_passes": (*catalogue("ko", {"hello": "증상 {count}개를 기록했어요"}),
                                               None),
    "korean_without_hangul": (*catalogue("ko", {"hello": "Hi"}), "no character of its script"),
    "korean_latin_only_text": (*catalogue("ko", {"obPhoneHint": "10 1234 5678"}), None),
    "korean_with_hanja": (*catalogue("ko", {"hello": "韓國 안녕"}), "outside Hangul and ASCII"),
    "korean_full_width_mark": (*catalogue("ko", {"hello": "안녕하세요！"}),
                               "outside Hangul and ASCII"),
    "korean_formal_text_in_the_polite_style": (*catalogue("ko", {"fshExpired": "코드가 만료됐어요"}),
                                               "the formal style without 니다"),
    "turkish_guillemets_elsewhere": (*catalogue("tr", {"hello": "«Bitti»ye dokunun"}),
                                     "quotation marks"),
    "turkish_straight_quotes_elsewhere": (*catalogue("tr", {"hello": "\"Bitti\"ye dokunun"}),
                                          "straight double quotes"),
    "chinese_text_passes": (*catalogue("zh", {"hello": "你好，{name}！显著改善（10 MB）",
                                              "fshErrExpired": "二维码已过期,请对方重新生成。",
                                              "asPasi1200000": "步数：1–200,000。"}), None),
    "chinese_without_han": (*catalogue("zh", {"hello": "HRV"}), "no character of its script"),
    "chinese_latin_only_text": (*catalogue("zh", {"bmi": "BMI"}), None),
    "chinese_han_in_a_latin_only_text": (*catalogue("zh", {"bmi": "体重指数"}),
                                         "its script in a Latin-only text"),
    "chinese_with_kana": (*catalogue("zh", {"hello": "保存しました"}), "kana"),
    "chinese_full_width_digit": (*catalogue("zh", {"hello": "最多５个文件"}),
                                 "a full-width letter or digit"),
    "chinese_ideographic_space": (*catalogue("zh", {"hello": "你好\u3000世界"}),
                                  "an ideographic space"),
    "chinese_corner_brackets": (*catalogue("zh", {"hello": "点「完成」"}), "corner brackets"),
    "chinese_traditional_form": (*catalogue("zh", {"hello": "醫療檔案"}), "traditional forms"),
    "chinese_ascii_comma": (*catalogue("zh", {"hello": "无法保存,请重试。"}),
                            "an ASCII comma outside a number"),
    "turkish_postposition_after_an_argument": (
        *catalogue("tr", {"hello": "{name} için. {week}. hafta"}), None),
    "arabic_with_its_marks_passes": (*catalogue("ar", {"tlDeleteTitle": "هل تحذف «{name}»؟",
                                                       "tlLegendSeverity": "خفيف ← شديد"}), None),
    "arabic_latin_comma": (*catalogue("ar", {"hello": "مرحبًا, أهلًا"}), "[,;?"),
    "arabic_right_arrow": (*catalogue("ar", {"tlLegendSeverity": "خفيف → شديد"}), "[,;?"),
    "arabic_isolate_in_a_text": (*catalogue("ar", {"hello": "\u2068{name}\u2069 مرحبًا"}),
                                 "\u2066-\u2069"),
    "arabic_right_to_left_mark_elsewhere": (*catalogue("ar", {"hello": "مرحبًا \u200f(A)"}),
                                            "'\\u200f' in"),
    "arabic_right_to_left_mark_before_crp": (
        *catalogue("ar", {"imLabCrp": "البروتين المتفاعل C \u200f(CRP)"}), None),
    "arabic_latin_text_not_listed": (*catalogue("ar", {"hello": "Hello there"}),
                                     "no character of its script"),
    "arabic_listed_latin_text": (*catalogue("ar", {"fpBrandTagline": "HEALTHIER DAYS AHEAD"}),
                                 None),
    "plural_with_the_forms_of_its_language": (
        *plural_catalogue("pl", "cdDueIn", {"one": "za {count} dzień", "few": "za {count} dni",
                                            "many": "za {count} dni", "other": "za {count} dnia"}),
        None),
    "plural_lacking_a_form": (
        *plural_catalogue("ru", "cdDueIn", {"one": "{count} день", "other": "{count} дня"}),
        "ru: cdDueIn: writes ['one', 'other'] where the counts of ru take "
        "['few', 'many', 'one', 'other']"),
    "plural_as_one_text": (*plural_catalogue("fr", "cdDueIn", "dans {count} jours"),
                           "fr: cdDueIn: writes ['other'] where the counts of fr take"),
    "plural_with_a_form_no_whole_number_takes": (
        *plural_catalogue("cs", "cdDueIn", {"one": "1 den", "few": "{count} dny",
                                            "many": "{count} dne", "other": "{count} dní"}),
        "cs: cdDueIn: writes ['few', 'many', 'one', 'other'] where the counts of cs take "
        "['few', 'one', 'other']"),
    "number_plural_lacking_the_fractions_form": (
        *number_plural_catalogue("cs", {"one": "{dose} tableta", "few": "{dose} tablety",
                                        "other": "{dose} tablet"}),
        "cs: mvDoza: writes ['few', 'one', 'other'] where the counts of cs take "
        "['few', 'many', 'one', 'other']"),
    "number_plural_with_the_fractions_form_passes": (
        *number_plural_catalogue("cs", {"one": "{dose} tableta", "few": "{dose} tablety",
                                        "many": "{dose} tablety", "other": "{dose} tablet"}),
        None),
    "plural_with_an_explicit_zero_form": (
        *plural_catalogue("de", "cdDueIn", {"zero": "heute", "one": "in 1 Tag",
                                            "other": "in {count} Tagen"}),
        "de: cdDueIn: writes ['one', 'other', 'zero']"),
    "arabic_plural_with_every_form": (
        *plural_catalogue("ar", "cdDueIn", {form: "{count} يوم" for form in
                                            ("zero", "one", "two", "few", "many", "other")}),
        None),
    "plural_fixed_as_written": (*plural_catalogue("hu", "lrPages", {"other": "{count} oldal"}),
                                None),
    "age_as_one_text": (*plural_catalogue("pt", "ecAge", "{count} anos"),
                        "pt: ecAge: writes ['other']"),
    "arabic_straight_quotes_where_the_source_has_them": (
        *catalogue("ar", {"cpSigurVreiSaStergiP1": "حذف \"{title}\"؟"}), "straight double quotes"),
}


def main():
    checker, case = Path(sys.argv[1]), sys.argv[2]
    files, allow, expected = CASES[case]
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, content in files.items():
            (root / "catalogue" / name).parent.mkdir(parents=True, exist_ok=True)
            (root / "catalogue" / name).write_text(json.dumps(content, ensure_ascii=False),
                                                   encoding="utf-8")
        (root / "allow.json").write_text(json.dumps(allow), encoding="utf-8")
        run = subprocess.run([sys.executable, str(checker), str(root / "catalogue"),
                              str(root / "allow.json")], capture_output=True, text=True)
    if expected is None:
        if run.returncode != 0:
            sys.exit(f"expected success, got: {run.stderr}")
    elif run.returncode == 0 or expected not in run.stderr:
        sys.exit(f"expected a fault naming {expected!r}, got {run.returncode}: {run.stderr}")


if __name__ == "__main__":
    main()
