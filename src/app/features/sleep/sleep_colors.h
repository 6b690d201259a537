// The fixed colours of the check-in's night sky and of the short-night tag,
// the same in light and dark.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class SleepColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor caption MEMBER caption CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor done MEMBER done CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor attention MEMBER attention CONSTANT)
    // The sky's text and the frosted boxes on it.
    Q_PROPERTY(QColor starlight MEMBER starlight CONSTANT)
    Q_PROPERTY(QColor frost MEMBER frost CONSTANT)
    Q_PROPERTY(QColor frostEdge MEMBER frostEdge CONSTANT)
    Q_PROPERTY(QColor pill MEMBER pill CONSTANT)

public:
    using QObject::QObject;

    const QColor caption{0xE0, 0xE7, 0xFF, 199}; // 78 %
    const QColor error{0xFC, 0xA5, 0xA5};
    const QColor ink{0x1E, 0x1B, 0x4B};
    const QColor done{0x4A, 0xDE, 0x80};
    const QColor shadow{0x3B, 0x2A, 0x86, 46}; // 18 %
    const QColor attention{0xF5, 0x9E, 0x0B};
    const QColor starlight{0xFF, 0xFF, 0xFF};
    const QColor frost{0xFF, 0xFF, 0xFF, 26};     // 10 %
    const QColor frostEdge{0xFF, 0xFF, 0xFF, 36}; // 14 %
    const QColor pill{0xFF, 0xFF, 0xFF, 31};      // 12 %
};

} // namespace zivazivu
