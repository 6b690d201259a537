// The home card's reading of the home layout's "immunity" data: its level
// and its rings, in the current language.
#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ImmunityHomeCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap data READ data WRITE setData NOTIFY changed)
    // "level" (see levelView) and "rings" (see ringViews).
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
public:
    explicit ImmunityHomeCardState(QObject* parent = nullptr);

    QVariantMap data() const { return m_data; }
    void setData(const QVariantMap& data);
    QVariantMap view() const { return m_view; }

Q_SIGNALS:
    void changed();

private:
    QVariantMap m_data;
    QVariantMap m_view;
};

} // namespace zivazivu
