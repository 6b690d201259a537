/*
 * Sorts documents by kind and by body region using keyword tests on their texts. Kinds come from
 * ordered substring and prefix tests, where the first hit decides; a kind then selects its saved
 * text, labels and colour. Regions come from a table of word stems, compiled once into patterns,
 * and the match nearest the start of the joined texts decides. Both tables of rules therefore
 * depend on order, so moving a test or a region can change results.
 */
#include "features/documents/doc_kinds.h"

#include "l10n/t.h"

#include <QRegularExpression>

#include <array>
#include <initializer_list>

namespace zivazivu {
namespace {

using namespace Qt::StringLiterals;

// The stems are lowercase ASCII without diacritics, because they are compared with text that has
// gone through foldRomanian and are read with fromLatin1.
struct RegionStems {
    BodyRegion region;
    std::initializer_list<const char*> stems;
};

// At one position the region earlier here wins.
const std::array<RegionStems, 9> kStems{{
    {BodyRegion::chest,
     {"cardio", "inim", "ekg", "ecg", "holter", "ecocardio", "torac", "pulmon", "plaman", "bronh",
      "pneumo", "spirometr", "mamo", "mamar", "heart", "chest", "lung", "breast"}},
    {BodyRegion::abdomen,
     {"abdom", "hepat", "ficat", "gastr", "colon", "endoscop", "splin", "pancrea", "biliar",
      "colecist", "intestin", "stomac", "liver", "stomach", "bowel"}},
    {BodyRegion::pelvis,
     {"ginec", "obstet", "urolog", "prostat", "vezic", "uter", "ovar", "sarcin", "pelvi",
      "col uterin", "papanicolau", "gyn", "pregnan", "bladder"}},
    {BodyRegion::head,
     {"neurolog", "cerebr",   "crani",     "oftalm", "ochi",   "ocular", "optic",      "orl",
      "ureche",   "auditiv",  "audiogram", "sinus",  "nazal",  "dentar", "stomatolog", "dinte",
      "dinti",    "ortodont", "brain",     "eye",    "dental", "migren"}},
    {BodyRegion::neck, {"tiroid", "thyroid", "cervical", "gatul", "amigdal", "laring", "faring"}},
    {BodyRegion::back,
     {"coloan", "lombar", "spate", "vertebr", "spine", "rinichi", "renal", "kidney", "nefrolog"}},
    {BodyRegion::legs,
     {"genunch", "soldul", "coxofem", "glezn", "picior", "femur", "tibie", "menisc", "knee",
      "ankle"}},
    {BodyRegion::arms,
     {"umar", "umeri", "cotul", "incheietur", "bratul", "brate", "shoulder", "elbow", "wrist"}},
    {BodyRegion::skin, {"dermat", "piele", "pielii", "alunit", "eczem", "psoriaz", "skin"}},
}};

struct RegionPattern {
    BodyRegion region;
    QRegularExpression pattern;
};

// Compiled on the first call and kept for later ones, in the order of kStems, which documentRegion
// relies on for ties. A stem must stand at the start of the text or after a character outside a-z,
// but its end is open: "orl" is not found in "world", while "cardio" is found in "cardiologie".
const std::vector<RegionPattern>& regionPatterns() {
    static const std::vector<RegionPattern> patterns = [] {
        std::vector<RegionPattern> built;
        for (const RegionStems& entry : kStems)
            for (const char* stem : entry.stems)
                built.push_back({entry.region, QRegularExpression(u"(^|[^a-z])"_s +
                                                                  QRegularExpression::escape(
                                                                      QString::fromLatin1(stem)))});
        return built;
    }();
    return patterns;
}

// Matches inside words too, unlike the region patterns.
bool containsAny(const QString& text, std::initializer_list<QStringView> words) {
    for (QStringView word : words)
        if (text.contains(word))
            return true;
    return false;
}

} // namespace

// The tests run from top to bottom and overlap, so their order matters: "imaging letter" contains
// "letter" and is a letter, as that test comes before imaging. Text is trimmed and lowercased
// first, and Romanian words are accepted with or without diacritics.
DocKind docKindOf(const std::optional<QString>& documentType) {
    const QString t = documentType.value_or(QString()).trimmed().toLower();
    if (t.isEmpty())
        return DocKind::other;
    if (t.startsWith(u"lab") || t == u"analize" || t == u"analysis")
        return DocKind::lab;
    if (t.startsWith(u"prescri") || t == u"reteta" || t == u"rețetă")
        return DocKind::prescription;
    if (t.startsWith(u"discharge") || t.contains(u"letter") || t.contains(u"scrisoare") ||
        t == u"referral")
        return DocKind::letter;
    if (t == u"scan" || t.startsWith(u"imaging") ||
        containsAny(t, {u"rmn", u"ecograf", u"radio"}) || t == u"investigatie" ||
        t == u"investigație")
        return DocKind::imaging;
    return DocKind::other;
}

// Each text written here is read back by docKindOf as the same kind, for example "discharge_note"
// through its "discharge" prefix. Keep the two in step when changing either.
QString docKindWire(DocKind kind) {
    switch (kind) {
    case DocKind::lab:
        return u"lab_report"_s;
    case DocKind::prescription:
        return u"prescription"_s;
    case DocKind::letter:
        return u"discharge_note"_s;
    case DocKind::imaging:
        return u"imaging"_s;
    // Leaves the switch for the shared return below. Without a default label, compilers can warn
    // when a new kind is not handled.
    case DocKind::other:
        break;
    }
    return u"other"_s;
}

// Looks for words anywhere in the title, and the first group that hits decides: "bilet ecografie"
// is a letter, since "bilet" is tested before "ecograf".
DocKind guessKind(const QString& text) {
    const QString t = text.toLower();
    if (containsAny(t, {u"analiz", u"buletin", u"synevo", u"regina"}))
        return DocKind::lab;
    if (containsAny(t, {u"retet", u"rețet", u"prescri"}))
        return DocKind::prescription;
    if (containsAny(t, {u"scrisoare", u"externare", u"bilet"}))
        return DocKind::letter;
    // The blank in "ct " keeps words such as "doctor" from counting as a scan.
    if (containsAny(t, {u"rmn", u"ecograf", u"radio", u"ct ", u"mamograf"}))
        return DocKind::imaging;
    return DocKind::other;
}

QString DocKindInfo::label(DocKind kind) {
    const auto t = T();
    switch (kind) {
    case DocKind::lab:
        return t->rsAnalize();
    case DocKind::prescription:
        return t->cdsReteta();
    case DocKind::letter:
        return t->dkScrisoareMedicala();
    case DocKind::imaging:
        return t->cdsInvestigatie();
    case DocKind::other:
        break;
    }
    return t->hdGroupOther();
}

// Only three kinds have a short text of their own; lab and other fall back to label().
QString DocKindInfo::shortLabel(DocKind kind) {
    const auto t = T();
    switch (kind) {
    case DocKind::prescription:
        return t->dkRetete();
    case DocKind::letter:
        return t->dkScrisori();
    case DocKind::imaging:
        return t->dkInvestigatii();
    case DocKind::lab:
    case DocKind::other:
        break;
    }
    return label(kind);
}

QColor DocKindInfo::color(DocKind kind) {
    switch (kind) {
    case DocKind::lab:
        return QColor(0x7C, 0x3A, 0xED);
    case DocKind::prescription:
        return QColor(0x0E, 0xA5, 0xE9);
    case DocKind::letter:
        return QColor(0xEC, 0x48, 0x99);
    case DocKind::imaging:
        return QColor(0x0D, 0x94, 0x88);
    case DocKind::other:
        break;
    }
    return QColor(0x64, 0x74, 0x8B);
}

std::optional<BodyRegion> documentRegion(const MedicalDocumentEntry& d) {
    // Joined with blanks so that a stem opening one field still follows a non-letter. As the
    // earliest match wins, a hit in the title beats one in the issuer, summary or note.
    const QString text =
        foldRomanian(QStringList{d.title, d.issuer.value_or(QString()),
                                 d.summary.value_or(QString()), d.note.value_or(QString())}
                         .join(u' '));
    std::optional<BodyRegion> found;
    qsizetype at = -1;
    // Every pattern has to be tried, since a later one may match nearer the start. In "rmn
    // genunchi, durere lombara" back is found first, at 20, and then legs replaces it at 3.
    for (const RegionPattern& candidate : regionPatterns()) {
        const QRegularExpressionMatch match = candidate.pattern.match(text);
        // The strict comparison keeps the region listed earlier when two match at the same place.
        // The offset is that of the character before the stem, except at the start of the text.
        if (match.hasMatch() && (at < 0 || match.capturedStart() < at)) {
            at = match.capturedStart();
            found = candidate.region;
        }
    }
    return found;
}

} // namespace zivazivu
