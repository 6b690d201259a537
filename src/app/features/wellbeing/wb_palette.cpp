/*
 * Supplies the screens' colours for the current darkness. Once QML has completed the object, it
 * copies the darkness from the MTokens singleton and follows its changes; setDark() then announces
 * all theme-dependent colours with one changed().
 */
#include "features/wellbeing/wb_palette.h"

#include "models/wellbeing.h"
#include "theme/m_tokens.h"

#include <QQmlEngine>

namespace zivazivu {

WbPalette::WbPalette(QObject* parent)
    : QObject(parent) {}

void WbPalette::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    // An object created outside QML has no engine and stays light until setDark() is called.
    if (!engine)
        return;
    auto* tokens =
        engine->singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    if (!tokens)
        return;
    setDark(tokens->dark());
    connect(tokens, &MTokens::changed, this, [this, tokens] { setDark(tokens->dark()); });
}

void WbPalette::setDark(bool dark) {
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

QColor WbPalette::surface() const {
    return QColor(m_dark ? 0x1B1B1F : 0xFFFFFF);
}

QColor WbPalette::raised() const {
    return QColor(m_dark ? 0x26262B : 0xF2F2F5);
}

QColor WbPalette::text() const {
    return QColor(m_dark ? 0xF5F5F7 : 0x111111);
}

QColor WbPalette::textMuted() const {
    return QColor(m_dark ? 0xA1A1A8 : 0x5C5C62);
}

QColor WbPalette::textFaint() const {
    return QColor(m_dark ? 0x6E6E76 : 0x9A9AA0);
}

QColor WbPalette::hairline() const {
    // Translucent white or black, so the line tints whatever surface lies beneath it.
    return m_dark ? QColor(255, 255, 255, 0x1F) : QColor(0, 0, 0, 0x14);
}

QColor WbPalette::accent(int dimension) {
    // Any index outside 0 to 2 falls back to 0, which also keeps the cast below within the three
    // dimensions.
    if (dimension < 0 || dimension > 2)
        dimension = 0;
    return QColor(WellbeingDimensions::accentRgb(static_cast<WellbeingDimension>(dimension)));
}

} // namespace zivazivu

#include "moc_wb_palette.cpp"
