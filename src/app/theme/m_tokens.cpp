/*
 * Holds the colour values of the light and dark token sets and the switch that selects between
 * them. Each set is built once, on first use, and lives until the program ends. The MTokens
 * getters read from whichever set dark_ selects, so one flag changes every token at once and one
 * signal tells bindings to read them again. The toolkit role map stands apart: it is taken from
 * the dark set regardless of the flag.
 */
#include "theme/m_tokens.h"

#include <utility>

namespace zivazivu {
namespace {

// Takes 0xAARRGGBB and keeps the alpha byte, which QColor's own QRgb constructor would drop. For
// example, 0x14000000 is black at 20/255, about 8 % opacity.
QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

} // namespace

// The designated initializers must follow the order in which TokenSet declares its fields. A
// colour left out still compiles but becomes an invalid QColor, so a new token needs an entry both
// here and in dark().
const TokenSet& TokenSet::light() {
    static const TokenSet set{
        .isDark = false,
        .background = argb(0xFFF4F4F6),
        .surface = argb(0xFFFFFFFF),
        .surfaceMuted = argb(0xFFF2F2F5),
        .textPrimary = argb(0xFF111111),
        .textSecondary = argb(0xFF5C5C62),
        .textTertiary = argb(0xFF9A9AA0),
        .hairline = argb(0x14000000),
        .accent = argb(0xFF2563EB),
        .secondaryContainer = argb(0xFFE0E1F9),
        .onSecondaryContainer = argb(0xFF181A2C),
        .inverseFill = argb(0xFF17171A),
        .onInverse = argb(0xFFFFFFFF),
        .textFaint = argb(0xFF98989D),
        .textMuted = argb(0xFF5C5C62),
        .hoverTint = argb(0x0B000000),
        .raised = argb(0xFFFFFFFF),
        .popover = argb(0xFFFFFFFF),
        .canvas = argb(0xFFF4F4F6),
        .navIcon = argb(0xFF6E7A92),
        .navLabel = argb(0xFF34405A),
        .navLabelStrong = argb(0xFF1B2437),
        .navGroup = argb(0xFF8189A0),
        .barFill = argb(0xCCFFFFFF),
        .barHairline = argb(0x12000000),
        .backdropTint = argb(0xB8DDE6FA),
        .brandInk = argb(0xFF1B2559),
        .badgeMuted = argb(0xFF6B7280),
        .badgeInk = argb(0xFF1B2559),
        .badgeTop = argb(0xFFFFFFFF),
        .badgeMiddle = argb(0xFFF1F0FF),
        .badgeBottom = argb(0xFFE6F3FF),
        .ringStart = argb(0xFFEDEBFF),
        .ringEnd = argb(0xFFC9CCFF),
        .ringCore = argb(0xFFF3F2FF),
        .entryTop = argb(0xFFFBFCFF),
        .entryBottom = argb(0xFFF1F4FF),
        .entryGlow = argb(0xFFFFFFFF),
        .loginTop = argb(0xFFEEF4FF),
        .loginMiddle = argb(0xFFF2EEFF),
        .loginBottom = argb(0xFFF7F4FF),
        .storyStart = argb(0xFF22B8E8),
        .storyMiddle = argb(0xFF2563EB),
        .storyEnd = argb(0xFF7C3AED),
        .storyShadow = argb(0xFF4C1D95),
    };
    return set;
}

// Translucent overlays switch from black to white here: hairline is white at 0x1F, 31/255 or about
// 12 %.
const TokenSet& TokenSet::dark() {
    static const TokenSet set{
        .isDark = true,
        .background = argb(0xFF0E0E11),
        .surface = argb(0xFF1B1B1F),
        .surfaceMuted = argb(0xFF26262B),
        .textPrimary = argb(0xFFF5F5F7),
        .textSecondary = argb(0xFFA1A1A8),
        .textTertiary = argb(0xFF6E6E76),
        .hairline = argb(0x1FFFFFFF),
        .accent = argb(0xFF4F8DF7),
        .secondaryContainer = argb(0xFF434659),
        .onSecondaryContainer = argb(0xFFE0E1F9),
        .inverseFill = argb(0xFFF5F5F7),
        .onInverse = argb(0xFF111111),
        .textFaint = argb(0xFF5C5C62),
        .textMuted = argb(0xFF98989D),
        .hoverTint = argb(0x14FFFFFF),
        .raised = argb(0xFF2A2E38),
        .popover = argb(0xFF23262E),
        .canvas = argb(0xFF000000),
        .navIcon = argb(0xFF6E6E76),
        .navLabel = argb(0xCCF5F5F7),
        .navLabelStrong = argb(0xFFF5F5F7),
        .navGroup = argb(0xFF6E6E76),
        .barFill = argb(0x991C1C1E),
        .barHairline = argb(0x14FFFFFF),
        .backdropTint = argb(0x73141A2E),
        .brandInk = argb(0xFFF5F5F7),
        .badgeMuted = argb(0xFFA1A1B5),
        .badgeInk = argb(0xFFFFFFFF),
        .badgeTop = argb(0xFF262A44),
        .badgeMiddle = argb(0xFF1C1F35),
        .badgeBottom = argb(0xFF1C1F35),
        .ringStart = argb(0xFF3F4477),
        .ringEnd = argb(0xFF2B2F55),
        .ringCore = argb(0xFF3B3F6B),
        .entryTop = argb(0xFF0E1020),
        .entryBottom = argb(0xFF12142A),
        .entryGlow = argb(0xFF6D8BFF),
        .loginTop = argb(0xFF0B1024),
        .loginMiddle = argb(0xFF111A3A),
        .loginBottom = argb(0xFF0A0F1F),
        .storyStart = argb(0xFF0E7490),
        .storyMiddle = argb(0xFF1D4ED8),
        .storyEnd = argb(0xFF5B21B6),
        .storyShadow = argb(0xFF2E1065),
    };
    return set;
}

void MTokens::setDark(bool dark) {
    // Setting the current value again emits nothing, so bindings are not re-evaluated needlessly.
    if (dark_ == dark)
        return;
    // Stored before the signal, because handlers read the colours back through set(), which
    // depends on dark_.
    dark_ = dark;
    emit changed();
}

QVariantMap MTokens::toolkitRoles() {
    // Independent of dark_, which is why the property can be CONSTANT and the method static.
    const TokenSet& shown = TokenSet::dark();
    // The style draws a dialog's header and its buttons' row on "light", its
    // borders and scroll bars in "mid".
    const std::pair<const char*, QColor> roles[] = {
        {"window", shown.popover},
        {"windowText", shown.textPrimary},
        {"base", shown.surfaceMuted},
        {"text", shown.textPrimary},
        {"button", shown.raised},
        {"buttonText", shown.textPrimary},
        {"light", shown.raised},
        {"midlight", shown.raised},
        {"mid", shown.textFaint},
        {"dark", shown.hairline},
        {"placeholderText", shown.textTertiary},
    };
    QVariantMap map;
    for (const auto& [role, colour] : roles)
        map.insert(QString::fromLatin1(role), colour);
    return map;
}

// Replaces the alpha rather than scaling it: the light hairline, already at 8 %, comes back at 50
// % for an opacity of 0.5, not 4 %.
QColor MTokens::at(const QColor& color, double opacity) {
    QColor result = color;
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

} // namespace zivazivu

#include "moc_m_tokens.cpp"
