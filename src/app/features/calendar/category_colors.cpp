/*
 * Maps each event category to its fixed colours and its glyph. Two palettes are chosen by switch,
 * with grey for busy and for a value no case names, while the icon, chip, title and glyph tables
 * are indexed by the category's number. EventCardColors also depends on the dark theme and derives
 * translucent shades through at().
 */
#include "features/calendar/category_colors.h"

#include "theme/design_glyphs.h"

namespace zivazivu {

namespace {

// QColor ignores the alpha bits of a QRgb and starts opaque, so the transparency has to be set
// separately.
QColor at(QRgb rgb, double alpha) {
    QColor colour(rgb);
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

CalendarCategoryColors CalendarCategoryColors::of(EventCategory category) {
    switch (category) {
    case EventCategory::symptom:
        return {QColor(0xFFB4A9), QColor(0xFFE5E0), QColor(0x5C3D3A), QColor(0x6B2E2E),
                QColor(0xFFDAD4)};
    case EventCategory::medication:
        return {QColor(0x66BB6A), QColor(0xE8F5E9), QColor(0x2E5032), QColor(0x1B5E20),
                QColor(0xC8E6C9)};
    case EventCategory::appointment:
        return {QColor(0x9575CD), QColor(0xF3E5F5), QColor(0x3D2E54), QColor(0x4A148C),
                QColor(0xE1BEE7)};
    case EventCategory::analysis:
        return {QColor(0x64B5F6), QColor(0xE3F2FD), QColor(0x1E3A5F), QColor(0x0D47A1),
                QColor(0xBBDEFB)};
    case EventCategory::emergency:
        return {QColor(0xEF5350), QColor(0xFFEBEE), QColor(0x5C2E2E), QColor(0xB71C1C),
                QColor(0xFFCDD2)};
    case EventCategory::mood:
        return {QColor(0xFFD54F), QColor(0xFFF8E1), QColor(0x4F4328), QColor(0xFF6F00),
                QColor(0xFFE082)};
    case EventCategory::weight:
        return {QColor(0x4DB6AC), QColor(0xE0F2F1), QColor(0x2E4F4D), QColor(0x004D40),
                QColor(0xB2DFDB)};
    case EventCategory::busy:
        break;
    }
    return {QColor(0x9CA3AF), QColor(0xF3F4F6), QColor(0x2A2E36), QColor(0x4B5563),
            QColor(0xD1D5DB)};
}

EventCardColors EventCardColors::of(EventCategory category, bool dark) {
    struct Row {
        QRgb background;
        QRgb darkBackground; // 0: the light background at 0.3
        QRgb accent;
    };
    const auto row = [category]() -> Row {
        switch (category) {
        case EventCategory::symptom:
            return {0xFEF3C7, 0, 0xF59E0B};
        case EventCategory::medication:
            return {0xD1FAE5, 0, 0x10B981};
        case EventCategory::appointment:
            return {0xDBEAFE, 0, 0x2563EB};
        case EventCategory::analysis:
            return {0xCFFAFE, 0, 0x06B6D4};
        case EventCategory::emergency:
            return {0xFEE2E2, 0, 0xEF4444};
        case EventCategory::mood:
            return {0xFFF8E1, 0x4F4328, 0xFFD54F};
        case EventCategory::weight:
            return {0xE0F2F1, 0x2E4F4D, 0x4DB6AC};
        case EventCategory::busy:
            break;
        }
        return {0xF3F4F6, 0x2A2E36, 0x9CA3AF};
    }();
    // Indexed by the enum's number, like the tables of the icon, chip and glyph functions below:
    // the order must match EventCategory, and a new category needs an entry in each, or the lookup
    // reads past the end.
    static constexpr QRgb kTitles[] = {0x78350F, 0x065F46, 0x1E3A5F, 0x155E75,
                                       0x991B1B, 0xFF6F00, 0x004D40, 0x4B5563};
    const bool busy = category == EventCategory::busy;
    EventCardColors colours;
    // In the dark theme a row with its own dark colour uses it opaque; a 0 falls back to the light
    // one made translucent. Mood gets 0x4F4328, while symptom gets 0xFEF3C7 at 0.3, letting what
    // lies beneath show through. Because 0 is the marker, pure black cannot be given as a dark
    // background.
    colours.background = !dark                ? QColor(row.background)
                         : row.darkBackground ? QColor(row.darkBackground)
                                              : at(row.background, 0.3);
    colours.border = at(row.accent, 0.3);
    colours.accent = colours.shadow = QColor(row.accent);
    // Dark titles share one light colour, apart from busy, which is greyer; the table of titles
    // serves the light theme only.
    colours.title =
        dark ? QColor(busy ? 0xD1D5DB : 0xE2E8F0) : QColor(kTitles[static_cast<int>(category)]);
    colours.secondary =
        busy ? QColor(dark ? 0x9CA3AF : 0x6B7280) : QColor(dark ? 0x94A3B8 : 0x64748B);
    return colours;
}

// Kept apart from the chip colours because the two differ for the same category: symptom is
// 0xE2725B as an icon and 0xF59E0B as a chip.
QColor categoryIconColor(EventCategory category) {
    static constexpr QRgb kColours[] = {0xE2725B, 0x43A047, 0x7E57C2, 0x1E88E5,
                                        0xE53935, 0xF59E0B, 0x26A69A, 0x9CA3AF};
    return QColor(kColours[static_cast<int>(category)]);
}

QColor categoryChipColor(EventCategory category) {
    static constexpr QRgb kColours[] = {0xF59E0B, 0x10B981, 0x2563EB, 0x06B6D4,
                                        0xEF4444, 0xFFD54F, 0x4DB6AC, 0x9CA3AF};
    return QColor(kColours[static_cast<int>(category)]);
}

// The table holds code points, which designGlyph() turns into the text to draw, so a glyph is
// handled as a string and not as an image.
QString categoryGlyph(EventCategory category) {
    static constexpr char32_t kDesign[] = {0xF534, 0xF44F, 0xF505, 0xF3D5,
                                           0xF4D5, 0xF4E0, 0xF49F, 0xF362};
    return designGlyph(kDesign[static_cast<int>(category)]);
}

} // namespace zivazivu
