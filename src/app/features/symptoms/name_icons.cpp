/*
 * Picks an icon for a free-text name by looking for word stems in it. Both public functions hand
 * match() their own table and their own fallback icon, and no state is kept. The tables are
 * ordered by precedence, so moving a row can change the icon of a name that has stems of two rows.
 */
#include "features/symptoms/name_icons.h"

#include "features/medical_history/body_regions.h"

#include <initializer_list>

namespace zivazivu {

namespace {

// Does not own its stems: the list is a view of an array that lives as long as the call expression
// it is written in, so a row must not be kept after match() returns.
struct StemRow {
    std::initializer_list<const char*> stems;
    char32_t icon;
};

// The first row with a stem anywhere in the blank-framed folded name; rows
// are tried in order, so a name with stems of several rows takes the first.
char32_t match(const QString& name, std::initializer_list<StemRow> rows, char32_t fallback) {
    // Stems are compared as they stand with the folded text, so they are written in lower case
    // without diacritics.
    const QString text = u' ' + foldRomanian(name) + u' ';
    for (const StemRow& row : rows)
        for (const char* stem : row.stems)
            if (text.contains(QLatin1String(stem)))
                return row.icon;
    return fallback;
}

} // namespace

char32_t symptomIcon(const QString& symptomName) {
    // The general pain stems come last so that the place of the pain wins: "durere de cap" has
    // both "cap" and "durer" and takes 0xF1C6, not 0xF5A3. An empty name matches nothing and takes
    // the fallback.
    return match(
        symptomName,
        {
            {{"amet", "vertij", "rotes"}, 0xF412},
            {{"ochi", "veder", "pleoap"}, 0xF29C},
            {{"urech", "auz", "tiuit"}, 0xF28E},
            {{"sang", "hemorag"}, 0xF28A},
            {{"arsur", "arde", "arsuri", "reflux"}, 0xF2E9},
            {{"febr", "temperatur", "frisoan"}, 0xF534},
            {{"dorm", "somn", "insomn"}, 0xF3EB},
            {{"obosea", "slabiciun", "epuiz", "extenu", "letarg"}, 0xF191},
            {{"tuse", "respir", "sufoc", "nas", "stranut", "raceal"}, 0xF598},
            {{"inim", "palpit", "piept", "tensiun"}, 0xF358},
            {{"great", "voma", "vars", "stomac", "burt", "abdom", "balon", "diaree", "constip",
              "apetit", "pofta"},
             0xF499},
            {{"anxiet", "stres", "trist", "depres", "nelinist", "panic"}, 0xF237},
            {{"piele", "mancarim", "erupt", "urticar", "eczem", "pete", "iritat", "bubit"}, 0xF2E2},
            {{"fata", "obraz", "buz"}, 0xF4A3},
            {{"spate", "coloan", "articul", "genunch", "sold", "umar", "cot"}, 0xF1AE},
            {{"picior", "glezn", "talp", "gamb", "calcai"}, 0xF317},
            {{"mana", "maini", "brat", "deget", "incheietur", "palm"}, 0xF346},
            {{"cap", "migren", "cefale", "memori", "concentr"}, 0xF1C6},
            {{"durer", "doare", "intep", "piscat", "crampe", "junghi", "spasm", "amortel",
              "furnic"},
             0xF5A3},
        },
        0xF101);
}

char32_t conditionNameIcon(const QString& conditionName) {
    // Here too the earlier row wins: "hipertensiune pulmonara" takes 0xF358 by "hipertens" before
    // "pulmon" is tried.
    return match(
        conditionName,
        {
            {{"diabet", "glicem", "insulin"}, 0xF28B},
            {{"hipertens", "tensiun", "cardi", "inim", "aritm", "fibrila", "coronar"}, 0xF358},
            {{"astm", "bronsi", "pulmon", "bpoc", "pneumon", "rinit", "sinuzit"}, 0xF598},
            {{"migren", "epilep", "cefale", "alzheimer", "parkinson"}, 0xF1C6},
            {{"depres", "anxiet", "panic", "bipolar"}, 0xF237},
            {{"artr", "osteo", "reumat", "spondil", "hernie", "gut"}, 0xF1AE},
            {{"alerg", "polen"}, 0xF2F4},
            {{"dermat", "eczem", "psoria", "acnee", "urticar"}, 0xF2E2},
            {{"gastr", "colit", "reflux", "ulcer", "hepat", "crohn", "celiac"}, 0xF499},
            {{"glaucom", "cataract", "miopi"}, 0xF29C},
            {{"tiroid", "hashimoto"}, 0xF101},
        },
        0xF505);
}

} // namespace zivazivu
