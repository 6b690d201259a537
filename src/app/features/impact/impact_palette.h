// The impact page's own colours: the charity green and the administration
// rows' icon colours. The brand's cyan and violet come from KitPalette.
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
    Q_PROPERTY(QColor heart MEMBER heart CONSTANT)
    Q_PROPERTY(QColor entry MEMBER entry CONSTANT)
    Q_PROPERTY(QColor bank MEMBER bank CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)

public:
    using QObject::QObject;

    const QColor charity{0x1F, 0x9D, 0x55};
    const QColor heart{0xE1, 0x1D, 0x48};
    const QColor entry{0x0A, 0x84, 0xFF};
    const QColor bank{0xFF, 0x9F, 0x0A};
    const QColor error{0xD1, 0x43, 0x5B};
};

} // namespace zivazivu
