/*
 * Turns free-text symptom names into comparable keys and body regions by plain substring search,
 * with no splitting into words. Both the search and the key start from foldRomanian, so case and
 * Romanian diacritics count in neither. The stem table is constant and nothing is kept between
 * calls; only the labels depend on the current language.
 */
#include "features/medical_history/body_regions.h"

#include "features/medical_history/text_fold.h"
#include "l10n/t.h"

#include <array>
#include <initializer_list>

namespace zivazivu {

namespace {

// Stems are compared with folded text, so they must be written in lower case without diacritics:
// "brat" meets "Brațul" once that has become "bratul".
struct RegionStems {
    BodyRegion region;
    std::initializer_list<const char*> stems;
};

// Walked in this order; at equal positions the earlier region wins.
const std::array<RegionStems, 9> kStems{{
    {BodyRegion::back, {"spate", "lomb", "coloan", "sale", "rinichi", "omoplat", "scapul"}},
    {BodyRegion::neck,
     {"gat", "cervical", "ceaf", "amigdal", "inghit", "tiroid", "faring", "laring"}},
    {BodyRegion::head,
     {"cap", "migren", "cefale", "amet", "ochi", "veder", "urech", "auz", "nas", "sinus", "dint",
      "masea", "dinte", "tampl", "frunte", "fata", "maxilar", "gingi", "scalp"}},
    {BodyRegion::chest,
     {"piept", "torac", "inim", "palpit", "respir", "tuse", "plaman", "stern", "coast", "san",
      "bronsi", "sufoc"}},
    {BodyRegion::abdomen,
     {"burt", "abdom", "stomac", "greata", "great", "voma", "vars", "digest", "balon", "diaree",
      "constip", "intestin", "ficat", "bila", "crampe", "arsuri", "reflux", "apetit", "pofta"}},
    {BodyRegion::pelvis,
     {"pelvi", "bazin", "urin", "vezic", "menstru", "ciclu", "ovar", "prostat", "genital",
      "inghinal"}},
    {BodyRegion::arms,
     {"brat", "mana", "maini", "cot", "umar", "incheietur", "deget", "palm", "antebrat"}},
    {BodyRegion::legs,
     {"picior", "genunch", "glezn", "sold", "coaps", "gamb", "talp", "calcai", "laba", "pulp"}},
    {BodyRegion::skin,
     {"piele", "erupt", "mancarim", "prurit", "urticar", "eczem", "bubit", "pete", "roseat",
      "iritat"}},
}};

} // namespace

QString foldRomanian(const QString& text) {
    QString folded = rootLower(text);
    // The text is already lower-cased, so only small letters need a case here. Each replacement
    // swaps one UTF-16 unit for one, which keeps the length.
    for (QChar& c : folded) {
        switch (c.unicode()) {
        case 0x0103:
        case 0x00E2:
            c = u'a';
            break;
        case 0x00EE:
            c = u'i';
            break;
        // The comma-below and the cedilla forms of s are separate code points that both occur in
        // Romanian text; t has the same pair below.
        case 0x0219:
        case 0x015F:
            c = u's';
            break;
        case 0x021B:
        case 0x0163:
            c = u't';
            break;
        default:
            break;
        }
    }
    return folded;
}

QString normalizeSymptomName(const QString& text) {
    const QString folded = foldRomanian(text);
    QString out;
    out.reserve(folded.size());
    bool inSpace = false;
    for (QChar c : folded) {
        // Any Unicode white space, as a run, becomes one blank.
        if (c.isSpace()) {
            inSpace = true;
            continue;
        }
        // The blank is written only when a further character follows, so trailing white space
        // leaves nothing, and the check on `out` drops leading white space. "  Durere   de cap "
        // gives "durere de cap".
        if (inSpace && !out.isEmpty())
            out.append(u' ');
        inSpace = false;
        out.append(c);
    }
    return out;
}

BodyRegion inferBodyRegion(const QString& symptomName) {
    const QString folded = foldRomanian(symptomName);
    BodyRegion best = BodyRegion::general;
    qsizetype bestAt = -1;
    for (const RegionStems& entry : kStems) {
        for (const char* stem : entry.stems) {
            const qsizetype at = folded.indexOf(QLatin1StringView(stem));
            // The strict comparison keeps the earlier table entry on a tie. In "durere de cap si
            // gat", "gat" is met first at 17, then "cap" at 10 replaces it, so the region is head.
            if (at >= 0 && (bestAt < 0 || at < bestAt)) {
                bestAt = at;
                best = entry.region;
            }
        }
    }
    return best;
}

// QMap sorts by key, so iteration follows the enum's order whatever the order written here. The
// label of `general` is a literal and stays the same in each language.
QMap<BodyRegion, QString> kBodyRegionLabels() {
    const auto t = T();
    return {{BodyRegion::head, t->brCap()},     {BodyRegion::neck, t->brGat()},
            {BodyRegion::chest, t->brPiept()},  {BodyRegion::abdomen, t->brAbdomen()},
            {BodyRegion::pelvis, t->brBazin()}, {BodyRegion::back, t->ssSpate()},
            {BodyRegion::arms, t->brBrate()},   {BodyRegion::legs, t->brPicioare()},
            {BodyRegion::skin, t->brPiele()},   {BodyRegion::general, QStringLiteral("General")}};
}

} // namespace zivazivu
