/*
 * Builds fonts in the Inter family, either from explicit values or by altering a copy of an
 * existing style.
 */
#include "theme/m_text.h"

namespace zivazivu {

QFont MText::style(double pixelSize, int weight, double letterSpacing) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Zero or a negative number leaves that part unchanged; family and letter spacing carry over.
QFont MText::adjust(const QFont& base, double pixelSize, int weight) {
    QFont font = base;
    if (pixelSize > 0)
        font.setPixelSize(qRound(pixelSize));
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace zivazivu

#include "moc_m_text.cpp"
