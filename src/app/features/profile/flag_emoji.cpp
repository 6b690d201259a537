/*
 * Shifts each letter of a country code into the regional indicator block.
 */
#include "features/profile/flag_emoji.h"

namespace zivazivu {

QString flagEmoji(const std::optional<QString>& code) {
    if (!code || code->size() != 2)
        return {};
    constexpr char32_t kIndicatorOffset = 127397;
    QString flag;
    for (const QChar letter : code->toUpper()) {
        if (letter < u'A' || letter > u'Z')
            return {};
        // For example A is 65, and 65 + 127397 = 127462, which is U+1F1E6.
        const char32_t symbol = kIndicatorOffset + letter.unicode();
        flag += QString::fromUcs4(&symbol, 1);
    }
    return flag;
}

} // namespace zivazivu
