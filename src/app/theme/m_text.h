// The type scale that goes with the tokens. Each style carries the light
// set's colour as its base; elements replace it with the current token.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class MText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    Q_PROPERTY(QFont small READ small CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(QFont headline READ headline CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont value READ value CONSTANT)
    Q_PROPERTY(QFont display READ display CONSTANT)
    Q_PROPERTY(QFont hero READ hero CONSTANT)
    Q_PROPERTY(QColor captionColor READ captionColor CONSTANT)
    Q_PROPERTY(QColor baseColor READ baseColor CONSTANT)

public:
    using QObject::QObject;

    static QFont caption() { return style(12, 400, -0.05); }
    static QFont small() { return style(13, 400, -0.08); }
    static QFont body() { return style(14, 400, -0.1); }
    static QFont bodyLarge() { return style(15, 400, -0.15); }
    static QFont headline() { return style(16, 600, -0.25); }
    static QFont title() { return style(19, 600, -0.35); }
    static QFont value() { return style(24, 600, -0.4); }
    static QFont display() { return style(26, 600, -0.6); }
    static QFont hero() { return style(30, 600, -0.7); }

    // The base colour of the caption style, and of every other style.
    static QColor captionColor() { return QColor(0x5C, 0x5C, 0x62); }
    static QColor baseColor() { return QColor(0x11, 0x11, 0x11); }

    static QFont style(double pixelSize, int weight, double letterSpacing);

    // `base` at another size and weight; 0 keeps the style's own.
    Q_INVOKABLE static QFont adjust(const QFont& base, double pixelSize, int weight);
};

} // namespace zivazivu
