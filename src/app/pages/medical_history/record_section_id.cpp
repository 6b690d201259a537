/*
 * Converts a record section between its enum value, its fixed name and its label in the current
 * language. The names sit in one table indexed by the enum's value, which is read directly one way
 * and searched the other.
 */
#include "pages/medical_history/record_section_id.h"

#include "l10n/t.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Position is the key: labs is value 6 and must stay at index 6. Inserting a section in the enum
// without the same insertion here shifts every later name, and a list that is too short still
// compiles, with null pointers at its end.
constexpr std::array<const char16_t*, kRecordSectionCount> kNames = {
    u"summary",     u"conditions", u"familyHistory", u"allergies", u"immunizations",
    u"medications", u"labs",       u"measurements",  u"symptoms",  u"visits",
    u"doctors",     u"documents",  u"timeline"};

} // namespace

QString recordSectionName(RecordSectionId section) {
    return QString::fromUtf16(kNames[std::size_t(section)]);
}

std::optional<RecordSectionId> recordSectionNamed(const QString& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QStringView(kNames[i]))
            return RecordSectionId(i);
    return std::nullopt;
}

QString recordSectionLabel(RecordSectionId section) {
    const auto& t = T();
    switch (section) {
    case RecordSectionId::summary:
        return t->rsRezumat();
    case RecordSectionId::conditions:
        return t->cdTitle();
    case RecordSectionId::familyHistory:
        return t->rsAntecedente();
    case RecordSectionId::allergies:
        return t->rsAlergii();
    case RecordSectionId::immunizations:
        return t->recImmunizationsTitle();
    case RecordSectionId::medications:
        return t->rsTratamente();
    case RecordSectionId::labs:
        return t->rsAnalize();
    case RecordSectionId::measurements:
        return t->msMasuratori();
    case RecordSectionId::symptoms:
        return t->imRingSymptoms();
    case RecordSectionId::visits:
        return t->vsConsultatii();
    case RecordSectionId::doctors:
        return t->rsMedici();
    case RecordSectionId::documents:
        return t->commonDocuments();
    case RecordSectionId::timeline:
        return t->rsCronologie();
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return {};
}

} // namespace zivazivu
