// The fixed colour of the activity screen's bars and workout icons, the same
// in light and dark.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ActivityColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor green MEMBER green CONSTANT)

public:
    using QObject::QObject;

    const QColor green{0x16, 0xA3, 0x4A};
};

} // namespace zivazivu
