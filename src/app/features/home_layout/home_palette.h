// The fixed colours of the home page's dark focus cards, today list, week
// badges and panels; they read the same in both themes.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Gives QML one shared set of colours, each a constant member exposed under its own name. The
// values are fixed at construction and have no setter or change signal, so bindings read them once
// and a theme switch does not touch them. A new colour needs both a member and a Q_PROPERTY line.
class HomePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor link MEMBER link CONSTANT)
    Q_PROPERTY(QColor treatmentStart MEMBER treatmentStart CONSTANT)
    Q_PROPERTY(QColor treatmentDeep MEMBER treatmentDeep CONSTANT)
    Q_PROPERTY(QColor treatmentAccent MEMBER treatmentAccent CONSTANT)
    Q_PROPERTY(QColor treatmentInk MEMBER treatmentInk CONSTANT)
    Q_PROPERTY(QColor lavender MEMBER lavender CONSTANT)
    Q_PROPERTY(QColor badgeOn MEMBER badgeOn CONSTANT)
    Q_PROPERTY(QColor badgeOff MEMBER badgeOff CONSTANT)
    Q_PROPERTY(QColor todayLight MEMBER todayLight CONSTANT)
    Q_PROPERTY(QColor todayDark MEMBER todayDark CONSTANT)
    Q_PROPERTY(QColor documentTint MEMBER documentTint CONSTANT)
    Q_PROPERTY(QColor symptomTint MEMBER symptomTint CONSTANT)
    Q_PROPERTY(QColor measurementTint MEMBER measurementTint CONSTANT)
    Q_PROPERTY(QColor conversationTint MEMBER conversationTint CONSTANT)
    Q_PROPERTY(QColor documentPill MEMBER documentPill CONSTANT)
    Q_PROPERTY(QColor symptomPill MEMBER symptomPill CONSTANT)
    Q_PROPERTY(QColor measurementPill MEMBER measurementPill CONSTANT)
    Q_PROPERTY(QColor conversationPill MEMBER conversationPill CONSTANT)
public:
    using QObject::QObject;

    const QColor ink{0xFF, 0xFF, 0xFF};
    const QColor link{0x25, 0x63, 0xEB};
    // Changing this means working out treatmentDeep again, channel by channel: 0xE8 is 232, 45 %
    // of it is 104.4, cut to 104, which is 0x68.
    const QColor treatmentStart{0x2F, 0x63, 0xE8};
    // treatmentStart 55 % of the way to black: the focus frame's far corner.
    const QColor treatmentDeep{0x15, 0x2C, 0x68};
    const QColor treatmentAccent{0x5C, 0xE8, 0xFF};
    const QColor treatmentInk{0x17, 0x24, 0x5F};
    const QColor lavender{0xC4, 0xB5, 0xFD};
    const QColor badgeOn{0xEF, 0x44, 0x44};
    const QColor badgeOff{0x6B, 0x72, 0x80};
    const QColor todayLight{0xEA, 0xF2, 0xFF};
    const QColor todayDark{0x16, 0x23, 0x3F};
    // Tints and pills each come in the four kinds that the activity rows name in their "type".
    const QColor documentTint{0x0E, 0xA5, 0xE9};
    const QColor symptomTint{0xF9, 0x73, 0x16};
    const QColor measurementTint{0xE1, 0x1D, 0x48};
    const QColor conversationTint{0x7C, 0x3A, 0xED};
    const QColor documentPill{0xEC, 0x48, 0x99};
    const QColor symptomPill{0xF5, 0x9E, 0x0B};
    // This and conversationPill have the same values as two colours recencyPill writes out as
    // text; changing them here leaves those as they are.
    const QColor measurementPill{0x10, 0xB9, 0x81};
    const QColor conversationPill{0x06, 0xB6, 0xD4};
};

} // namespace zivazivu
