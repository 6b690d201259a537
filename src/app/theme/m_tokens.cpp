#include "theme/m_tokens.h"

namespace zivazivu {
namespace {

QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

} // namespace

const TokenSet& TokenSet::light() {
    static const TokenSet set{false,
                              argb(0xFFF4F4F6),
                              argb(0xFFFFFFFF),
                              argb(0xFFF2F2F5),
                              argb(0xFF111111),
                              argb(0xFF5C5C62),
                              argb(0xFF9A9AA0),
                              argb(0x14000000),
                              argb(0xFF2563EB),
                              argb(0xFF17171A),
                              argb(0xFFFFFFFF),
                              argb(0xFF98989D)};
    return set;
}

const TokenSet& TokenSet::dark() {
    static const TokenSet set{true,
                              argb(0xFF0E0E11),
                              argb(0xFF1B1B1F),
                              argb(0xFF26262B),
                              argb(0xFFF5F5F7),
                              argb(0xFFA1A1A8),
                              argb(0xFF6E6E76),
                              argb(0x1FFFFFFF),
                              argb(0xFF4F8DF7),
                              argb(0xFFF5F5F7),
                              argb(0xFF111111),
                              argb(0xFF5C5C62)};
    return set;
}

void MTokens::setDark(bool dark) {
    if (dark_ == dark)
        return;
    dark_ = dark;
    emit changed();
}

QColor MTokens::at(const QColor& color, double opacity) {
    QColor result = color;
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

} // namespace zivazivu

#include "moc_m_tokens.cpp"
