/*
 * Holds one fixed look per section kind and finds it by the kind's number. SectionKinds offers the
 * looks to QML a field at a time, taking a plain int that it first forces into range.
 * sectionLook() does not check, so its callers must pass a declared kind. The references it
 * returns stay valid, as the table is static.
 */
#include "widgets/section_kind.h"

#include <algorithm>
#include <array>

namespace zivazivu {
namespace {

// The colour is 0xRRGGBB and comes out opaque: 0x6366F1 is red 99, green 102, blue 241. The
// picture "somn" becomes "explore/somn".
SectionLook look(QRgb accent, const char* picture, const char* title, const char* description) {
    return {QColor(accent), QStringLiteral("explore/") + QString::fromLatin1(picture),
            QString::fromLatin1(title), QString::fromLatin1(description)};
}

// -1 becomes Sleep and 11 becomes Immunity. A kind added after Immunity would be clamped back to
// it until the upper bound here is moved.
SectionKind::Value clampKind(int kind) {
    return static_cast<SectionKind::Value>(std::clamp(kind, static_cast<int>(SectionKind::Sleep),
                                                      static_cast<int>(SectionKind::Immunity)));
}

} // namespace

const SectionLook& sectionLook(SectionKind::Value kind) {
    // The rows stand in the order of the enum, so a new kind needs its row at the same place and a
    // larger array size. With the size raised but a row missing, the code still compiles and the
    // last look is empty.
    static const std::array<SectionLook, 11> looks{
        look(0x6366F1, "somn", "imSigSleep", "dsNoptileFazeleSomnuluiSiOdihna"),
        look(0x2563EB, "istoric_medical", "medicalHistory", "dsCalatoriaTaMedicalaDintrO"),
        look(0x14B8A6, "mindfulness", "hdMindfulnessTitle", "dsCumTeSimtiStarileIn"),
        look(0x0EA5E9, "medici", "ctsMediciiFamiliei", "dsMediculDeFamiliePediatrulClinicile"),
        look(0x8B5CF6, "medicamente", "fpMedications", "dsCutiileTaleSchemaDeAdministrare"),
        look(0xF97316, "activitate", "hdGroupActivity", "dsPasiDistantaCaloriiSiAntrenamente"),
        look(0x10B981, "vaccinuri", "recImmunizationsTitle", "mhpDozeSiRapeluri"),
        look(0x3B82F6, "rapoarte", "dsRapoarte", "dsGenereazaSiDescarcaRezumateAle"),
        look(0xEF4444, "alergii", "rsAlergii", "recAllergiesTitle"),
        look(0x22C55E, "greutate", "wipCantarire", "dsEvolutiaGreutatiiSiIndiceleDe"),
        look(0x06B6D4, "sistem_imunitar", "imTitle", "imDescription"),
    };
    return looks[kind];
}

QColor SectionKinds::accent(int kind) {
    return sectionLook(clampKind(kind)).accent;
}
QString SectionKinds::illustration(int kind) {
    return sectionLook(clampKind(kind)).illustration;
}
QString SectionKinds::titleKey(int kind) {
    return sectionLook(clampKind(kind)).titleKey;
}
QString SectionKinds::descriptionKey(int kind) {
    return sectionLook(clampKind(kind)).descriptionKey;
}

} // namespace zivazivu

#include "moc_section_kind.cpp"
