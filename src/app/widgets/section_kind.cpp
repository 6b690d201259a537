#include "widgets/section_kind.h"

#include <algorithm>
#include <array>

namespace zivazivu {
namespace {

SectionLook look(QRgb accent, char16_t glyph, const char* title, const char* description) {
    return {QColor(accent), QString(QChar(glyph)), QString::fromLatin1(title),
            QString::fromLatin1(description)};
}

SectionKind::Value clampKind(int kind) {
    return static_cast<SectionKind::Value>(std::clamp(kind, static_cast<int>(SectionKind::Sleep),
                                                      static_cast<int>(SectionKind::Immunity)));
}

} // namespace

const SectionLook& sectionLook(SectionKind::Value kind) {
    static const std::array<SectionLook, 11> looks{
        look(0x6366F1, u'\ue11e', "imSigSleep", "dsNoptileFazeleSomnuluiSiOdihna"),
        look(0x2563EB, u'\ue36e', "medicalHistory", "dsCalatoriaTaMedicalaDintrO"),
        look(0x14B8A6, u'\ue3c6', "hdMindfulnessTitle", "dsCumTeSimtiStarileIn"),
        look(0x0EA5E9, u'\ue2f1', "ctsMediciiFamiliei", "dsMediculDeFamiliePediatrulClinicile"),
        look(0x8B5CF6, u'\ue3bd', "fpMedications", "dsCutiileTaleSchemaDeAdministrare"),
        look(0xF97316, u'\ue3b9', "hdGroupActivity", "dsPasiDistantaCaloriiSiAntrenamente"),
        look(0x10B981, u'\ue2f2', "recImmunizationsTitle", "mhpDozeSiRapeluri"),
        look(0x3B82F6, u'\ue311', "dsRapoarte", "dsGenereazaSiDescarcaRezumateAle"),
        look(0xEF4444, u'\ue2d3', "rsAlergii", "recAllergiesTitle"),
        look(0x22C55E, u'\ue212', "wipCantarire", "dsEvolutiaGreutatiiSiIndiceleDe"),
        look(0x06B6D4, u'\ue1ff', "imTitle", "imDescription"),
    };
    return looks[kind];
}

QColor SectionKinds::accent(int kind) {
    return sectionLook(clampKind(kind)).accent;
}
QString SectionKinds::glyph(int kind) {
    return sectionLook(clampKind(kind)).glyph;
}
QString SectionKinds::titleKey(int kind) {
    return sectionLook(clampKind(kind)).titleKey;
}
QString SectionKinds::descriptionKey(int kind) {
    return sectionLook(clampKind(kind)).descriptionKey;
}

} // namespace zivazivu

#include "moc_section_kind.cpp"
