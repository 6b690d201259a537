#include "features/medical_history/lab_markers.h"

#include "features/medical_history/text_fold.h"
#include "l10n/t.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zivazivu {

using namespace Qt::StringLiterals;

std::vector<LabMarkerSpec> kLabMarkers() {
    const auto t = T();
    return {
        {u"hemoglobina"_s, t->lmHemoglobina(), u"g/dL"_s, {u"hgb"_s, u"hb"_s}},
        {u"hematocrit"_s, t->lmHematocrit(), u"%"_s, {u"hct"_s}},
        {u"eritrocite"_s, t->lmEritrocite(), u"mil/µL"_s, {u"rbc"_s, u"hematii"_s}},
        {u"leucocite"_s, t->lmLeucocite(), u"mii/µL"_s, {u"wbc"_s}},
        {u"trombocite"_s, t->lmTrombocite(), u"mii/µL"_s, {u"plt"_s}},
        {u"glicemie"_s, t->hdGlucose(), u"mg/dL"_s, {u"glucoza"_s}},
        {u"hba1c"_s, t->lmHemoglobinaGlicataHba1c(), u"%"_s, {}},
        {u"colesterol_total"_s, t->lmColesterolTotal(), u"mg/dL"_s, {}},
        {u"ldl"_s, t->lmLdlColesterol(), u"mg/dL"_s, {}},
        {u"hdl"_s, t->lmHdlColesterol(), u"mg/dL"_s, {}},
        {u"trigliceride"_s, t->lmTrigliceride(), u"mg/dL"_s, {}},
        {u"tsh"_s, u"TSH"_s, u"µUI/mL"_s, {}},
        {u"ft4"_s, u"FT4"_s, u"ng/dL"_s, {}},
        {u"vitamina_d"_s, t->lmVitaminaD25Oh(), u"ng/mL"_s, {}},
        {u"vitamina_b12"_s, t->lmVitaminaB12(), u"pg/mL"_s, {}},
        {u"feritina"_s, t->lmFeritina(), u"ng/mL"_s, {}},
        {u"fier"_s, t->lmFierSeric(), u"µg/dL"_s, {}},
        {u"creatinina"_s, t->lmCreatinina(), u"mg/dL"_s, {}},
        {u"uree"_s, t->lmUree(), u"mg/dL"_s, {}},
        {u"acid_uric"_s, t->lmAcidUric(), u"mg/dL"_s, {}},
        {u"alt"_s, t->lmAltTgp(), u"U/L"_s, {u"tgp"_s}},
        {u"ast"_s, t->lmAstTgo(), u"U/L"_s, {u"tgo"_s}},
        {u"ggt"_s, u"GGT"_s, u"U/L"_s, {}},
        {u"bilirubina_totala"_s, t->lmBilirubinaTotala(), u"mg/dL"_s, {}},
        {u"crp"_s, t->lmProteinaCReactivaCrp(), u"mg/L"_s, {}},
        {u"vsh"_s, u"VSH"_s, u"mm/h"_s, {}},
        {u"sodiu"_s, t->lmSodiu(), u"mmol/L"_s, {u"na"_s}},
        {u"potasiu"_s, t->lmPotasiu(), u"mmol/L"_s, {u"k"_s}},
        {u"calciu"_s, t->lmCalciu(), u"mg/dL"_s, {u"ca"_s}},
        {u"magneziu"_s, t->lmMagneziu(), u"mg/dL"_s, {u"mg"_s}},
    };
}

std::vector<LabMarkerSpec> searchLabMarkers(const QString& query) {
    const QString q = rootLower(query.trimmed());
    std::vector<LabMarkerSpec> found;
    for (LabMarkerSpec& row : kLabMarkers()) {
        const bool matches = q.isEmpty() || rootLower(row.label).contains(q) ||
                             row.code.contains(q) ||
                             std::any_of(row.aliases.begin(), row.aliases.end(),
                                         [&](const QString& alias) { return alias.contains(q); });
        if (matches)
            found.push_back(std::move(row));
    }
    return found;
}

namespace {

struct GroupWords {
    LabGroup group;
    std::initializer_list<const char*> words;
};

// Whole tokens, tried first, in this order.
const std::array<GroupWords, 5> kExactTokens{{
    {LabGroup::coagulation, {"inr", "pt", "ap", "tq", "aptt", "tp"}},
    {LabGroup::biochemistry, {"alt", "ast", "ggt", "ldh", "ck", "na", "k", "ca", "mg"}},
    {LabGroup::hormones, {"tsh", "ft3", "ft4", "t3", "t4", "b12"}},
    {LabGroup::inflammation, {"vsh", "crp", "pcr", "aso"}},
    {LabGroup::heart, {"hdl", "ldl"}},
}};

// Fragments anywhere in the joined text, tried next, in this order.
const std::array<GroupWords, 7> kFragments{{
    // Glycated haemoglobin however a file spells it, before the blood rule
    // takes its "hemoglobin": by its LOINC codes too.
    {LabGroup::biochemistry,
     {"glicat", "hba1c", "a1c", "glycat", "glycosyl", "glicozil", "4548-4", "17856-6", "4549-2",
      "41995-2"}},
    {LabGroup::coagulation, {"protrombin", "quick", "fibrinogen", "dimer", "tromboplastin"}},
    {LabGroup::inflammation, {"proteina_c", "reactiv", "procalciton", "sedimentar"}},
    {LabGroup::heart,
     {"colesterol", "cholesterol", "triglicerid", "triglycerid", "apolipo", "lipoprotein",
      "homocist", "troponin", "probnp"}},
    {LabGroup::blood, {"hemati",  "eritrocit", "rbc",     "hemoglobin", "hgb",        "hematocrit",
                       "hct",     "mcv",       "mchc",    "mch",        "rdw",        "trombocit",
                       "plt",     "mpv",       "pdw",     "leucocit",   "wbc",        "limfocit",
                       "monocit", "eozinofil", "basofil", "neutrofil",  "reticulocit"}},
    {LabGroup::hormones,
     {"tiro", "cortizol", "insulin", "testosteron", "estradiol", "progesteron", "prolactin",
      "vitamin", "folat", "folic", "parathormon"}},
    {LabGroup::biochemistry,
     {"gluco",   "glicem",      "uree",     "creatinin", "uric",      "tgo",
      "tgp",     "transaminaz", "fosfataz", "bilirubin", "amilaz",    "lipaz",
      "protein", "albumin",     "sodiu",    "potasiu",   "calciu",    "magneziu",
      "fosfor",  "clor",        "fier",     "ferit",     "transferin"}},
}};

// The lower-cased text as bytes for the ASCII words above: a character
// outside ASCII becomes a byte no word holds, so it still separates tokens
// and is never part of a match.
std::string asciiOf(const QString& s) {
    std::string bytes(std::size_t(s.size()), '\xff');
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (const char16_t c = s.at(i).unicode(); c < 0x80)
            bytes[std::size_t(i)] = char(c);
    }
    return bytes;
}

// The words of a table by their first letter, each with its rank in the
// table's order, so that a text is walked once instead of once per word.
struct RankedWord {
    int rank;
    LabGroup group;
    std::string_view word;
};

template <std::size_t N> auto byFirstLetter(const std::array<GroupWords, N>& table) {
    std::array<std::vector<RankedWord>, 128> index;
    int rank = 0;
    for (const GroupWords& entry : table) {
        for (const char* word : entry.words)
            index[std::size_t(word[0])].push_back({rank++, entry.group, word});
    }
    return index;
}

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The earliest word of the table that is a whole token of `s` (a run of a–z
// and 0–9: anything else separates, a letter with a diacritic too).
std::optional<LabGroup> firstToken(std::string_view s) {
    static const auto index = byFirstLetter(kExactTokens);
    const RankedWord* best = nullptr;
    for (std::size_t start = 0; start < s.size();) {
        if (!isWordChar(s[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < s.size() && isWordChar(s[end]))
            ++end;
        const std::string_view token = s.substr(start, end - start);
        for (const RankedWord& w : index[std::size_t(token[0])]) {
            if (w.word == token && (!best || w.rank < best->rank))
                best = &w;
        }
        start = end;
    }
    return best ? std::optional(best->group) : std::nullopt;
}

// The earliest word of the table found anywhere in `s`.
std::optional<LabGroup> firstFragment(std::string_view s) {
    static const auto index = byFirstLetter(kFragments);
    const RankedWord* best = nullptr;
    for (std::size_t at = 0; at < s.size(); ++at) {
        const auto c = static_cast<unsigned char>(s[at]);
        if (c >= index.size())
            continue;
        // A letter's words are in rank order: none after a better one found counts.
        for (const RankedWord& w : index[c]) {
            if (best && w.rank >= best->rank)
                break;
            if (s.substr(at).starts_with(w.word)) {
                best = &w;
                break;
            }
        }
    }
    return best ? std::optional(best->group) : std::nullopt;
}

// The code and the marker joined by '_', lower-cased, as asciiOf gives it.
// Codes and most markers are plain ASCII, which lower-cases byte by byte.
std::string foldedName(const LabResult& result) {
    const auto ascii = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (!ascii(result.code) || !ascii(result.marker))
        return asciiOf(rootLower(result.code + u'_' + result.marker));
    std::string bytes;
    bytes.reserve(std::size_t(result.code.size() + 1 + result.marker.size()));
    const auto append = [&](const QString& text) {
        for (const QChar c : text) {
            const char byte = char(c.unicode());
            bytes.push_back(byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte);
        }
    };
    append(result.code);
    bytes.push_back('_');
    append(result.marker);
    return bytes;
}

} // namespace

LabGroup labGroupOf(const LabResult& result) {
    const std::string s = foldedName(result);
    if (const auto group = firstToken(s))
        return *group;
    return firstFragment(s).value_or(LabGroup::other);
}

QString LabGroupText::label(LabGroup group) {
    const auto t = T();
    switch (group) {
    case LabGroup::blood:
        return t->lrGroupBlood();
    case LabGroup::biochemistry:
        return t->lrGroupBiochemistry();
    case LabGroup::heart:
        return t->lrGroupHeart();
    case LabGroup::inflammation:
        return t->lrGroupInflammation();
    case LabGroup::coagulation:
        return t->lrGroupCoagulation();
    case LabGroup::hormones:
        return t->lrGroupHormones();
    case LabGroup::other:
        break;
    }
    return t->lrGroupOther();
}

} // namespace zivazivu
