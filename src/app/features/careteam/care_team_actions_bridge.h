// The card's quick actions for QML: each takes the contact a card view
// carries under "contact".
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class CareContactActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool call(const QVariant& contact) const;
    Q_INVOKABLE bool write(const QVariant& contact) const;
    Q_INVOKABLE bool showOnMap(const QVariant& contact) const;
};

} // namespace zivazivu
