// The fixed colours of the vitals dashboard, the same in light and dark.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class VitalsColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor heartLine MEMBER heartLine CONSTANT)
    Q_PROPERTY(QColor heart MEMBER heart CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor onDanger MEMBER onDanger CONSTANT)

public:
    using QObject::QObject;

    const QColor heartLine{0xFF, 0x7A, 0x7F};
    const QColor heart{0xE5, 0x48, 0x4D};
    const QColor warning{0xF5, 0x9E, 0x0B};
    const QColor danger{0xEF, 0x44, 0x44};
    const QColor onDanger{0xFF, 0xFF, 0xFF};
};

} // namespace zivazivu
