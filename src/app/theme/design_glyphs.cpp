#include "theme/design_glyphs.h"

#include <array>
#include <utility>

namespace zivazivu {

QString designGlyph(char32_t designCodePoint) {
    // design code point, embedded code point (the icon's name)
    static constexpr std::array<std::pair<char32_t, char16_t>, 31> kTable{{
        {0xF101, 0xE038}, // activity: other symptoms, thyroid
        {0xF191, 0xE056}, // battery-low: tiredness
        {0xF1AE, 0xE358}, // bone: joints, back, pelvis
        {0xF1C6, 0xE3C6}, // brain: head
        {0xF237, 0xE0DB}, // frown: worry
        {0xF28A, 0xE0B4}, // droplet: bleeding
        {0xF28B, 0xE2F2}, // syringe: diabetes
        {0xF28E, 0xE382}, // ear
        {0xF29C, 0xE0BA}, // eye
        {0xF2E2, 0xE412}, // sparkles: skin
        {0xF2E9, 0xE0D2}, // flame: burning
        {0xF2F4, 0xE2D4}, // flower-2: allergy
        {0xF317, 0xE3B9}, // footprints: legs
        {0xF346, 0xE1D7}, // hand: arms
        {0xF358, 0xE36E}, // heart-pulse: heart
        {0xF362, 0xE2BE}, // calendar-x: busy
        {0xF3D5, 0xE405}, // test-tube: analysis
        {0xF3EB, 0xE11E}, // moon: sleep
        {0xF412, 0xE2EA}, // rotate-3d: dizziness
        {0xF43F, 0xE21E}, // person-standing: back, whole body
        {0xF44F, 0xE3BD}, // pill: medication
        {0xF499, 0xE3A8}, // salad: digestion
        {0xF49F, 0xE212}, // scale: weight
        {0xF4A3, 0xE371}, // scan-face: face
        {0xF4D5, 0xE2EF}, // siren: emergency
        {0xF4E0, 0xE164}, // smile: mood
        {0xF505, 0xE2F1}, // stethoscope: appointment, other conditions
        {0xF534, 0xE186}, // thermometer: symptom, fever
        {0xF564, 0xE1CA}, // shirt: neck
        {0xF598, 0xE1B0}, // wind: breathing
        {0xF5A3, 0xE1B4}, // zap: pain
    }};
    for (const auto& [design, embedded] : kTable) {
        if (design == designCodePoint)
            return QString(QChar(embedded));
    }
    return {};
}

} // namespace zivazivu
