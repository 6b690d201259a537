// The pregnancy views' layout rules, Lucide glyphs and colours, for QML.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Gives QML one shared object per engine, built through the inherited QObject constructor. Glyphs
// and colours are const members, read straight by MEMBER properties; those must stay CONSTANT,
// since a MEMBER property without it is writable and would not compile over a const member.
class PregnancyLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString baby MEMBER baby CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QString tips MEMBER tips CONSTANT)
    Q_PROPERTY(QString warning MEMBER warning CONSTANT)
    Q_PROPERTY(QString kicks MEMBER kicks CONSTANT)
    Q_PROPERTY(QString contractions MEMBER contractions CONSTANT)
    Q_PROPERTY(QString unticked MEMBER unticked CONSTANT)
    Q_PROPERTY(QString record MEMBER record CONSTANT)
    Q_PROPERTY(QColor pink MEMBER pink CONSTANT)
    Q_PROPERTY(QColor pinkLight MEMBER pinkLight CONSTANT)
    Q_PROPERTY(QColor violet MEMBER violet CONSTANT)
    Q_PROPERTY(QColor violetLight MEMBER violetLight CONSTANT)
    Q_PROPERTY(QColor rose MEMBER rose CONSTANT)
    Q_PROPERTY(QColor roseLight MEMBER roseLight CONSTANT)
    Q_PROPERTY(QColor amber MEMBER amber CONSTANT)
    Q_PROPERTY(QColor red MEMBER red CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
public:
    using QObject::QObject;

    // Static, as it needs no state; Q_INVOKABLE still lets QML call it on the singleton.
    Q_INVOKABLE static double stripOffset(int selectedWeek);
    Q_INVOKABLE static int trimester(int week);

    // Code points of the private use area: a text shows them as icons only when set in the icon
    // font.
    const QString baby = QStringLiteral("\ue2ce");
    const QString body = QStringLiteral("\ue36e");
    const QString tips = QStringLiteral("\ue1c2");
    const QString warning = QStringLiteral("\ue193");
    const QString kicks = QStringLiteral("\ue3b9");
    const QString contractions = QStringLiteral("\ue1e0");
    const QString unticked = QStringLiteral("\ue076");
    const QString record = QStringLiteral("\ue247");

    // Red, green and blue parts, opaque since no alpha is given. Pink, violet and rose each have a
    // lighter partner.
    const QColor pink{0xDB, 0x27, 0x77};
    const QColor pinkLight{0xF9, 0xA8, 0xD4};
    const QColor violet{0x7C, 0x3A, 0xED};
    const QColor violetLight{0xA7, 0x8B, 0xFA};
    const QColor rose{0xE1, 0x1D, 0x48};
    const QColor roseLight{0xFB, 0x71, 0x85};
    const QColor amber{0xF5, 0x9E, 0x0B};
    const QColor red{0xDC, 0x26, 0x26};
    const QColor green{0x16, 0xA3, 0x4A};
};

} // namespace zivazivu
