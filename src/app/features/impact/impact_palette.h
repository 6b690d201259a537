// The impact page's own colours: the charity green and the hero's second
// colour, and the administration rows' icon colours.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ImpactPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor charity MEMBER charity CONSTANT)
    Q_PROPERTY(QColor heroEnd MEMBER heroEnd CONSTANT)
    Q_PROPERTY(QColor heart MEMBER heart CONSTANT)
    Q_PROPERTY(QColor entry MEMBER entry CONSTANT)
    Q_PROPERTY(QColor policy MEMBER policy CONSTANT)
    Q_PROPERTY(QColor bank MEMBER bank CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)

public:
    using QObject::QObject;

    const QColor charity{0x1F, 0x9D, 0x55};
    const QColor heroEnd{0x22, 0xB8, 0xE8};
    const QColor heart{0xE1, 0x1D, 0x48};
    const QColor entry{0x0A, 0x84, 0xFF};
    const QColor policy{0x7C, 0x3A, 0xED};
    const QColor bank{0xFF, 0x9F, 0x0A};
    const QColor error{0xD1, 0x43, 0x5B};
};

} // namespace zivazivu
