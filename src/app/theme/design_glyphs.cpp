#include "theme/design_glyphs.h"

#include <array>
#include <utility>

namespace zivazivu {

QString designGlyph(char32_t designCodePoint) {
    // design code point, embedded code point (the icon's name)
    static constexpr std::array<std::pair<char32_t, char16_t>, 8> kTable{{
        {0xF362, 0xE2BE}, // calendar-x: busy
        {0xF3D5, 0xE405}, // test-tube: analysis
        {0xF44F, 0xE3BD}, // pill: medication
        {0xF49F, 0xE212}, // scale: weight
        {0xF4D5, 0xE2EF}, // siren: emergency
        {0xF4E0, 0xE164}, // smile: mood
        {0xF505, 0xE2F1}, // stethoscope: appointment
        {0xF534, 0xE186}, // thermometer: symptom, fever
    }};
    for (const auto& [design, embedded] : kTable) {
        if (design == designCodePoint)
            return QString(QChar(embedded));
    }
    return {};
}

} // namespace zivazivu
