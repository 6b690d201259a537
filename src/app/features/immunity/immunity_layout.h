// The immunity screen's breakpoints for QML.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ImmunityLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // See immunityTwoColumns and signalColumns.
    Q_INVOKABLE static bool twoColumns(double width);
    Q_INVOKABLE static int signalColumns(double width);
};

} // namespace zivazivu
