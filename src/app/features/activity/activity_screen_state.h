// The activity screen: the period, the bundle of the latest load and its
// cards. A reload keeps the bundle on screen; a failed one keeps it too (or
// the empty one before any). Only the latest load stores its bundle.
#pragma once

#include "features/activity/activity_data.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class ActivityScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The card views of the held bundle (see activityView).
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    using Loader = std::function<QCoro::Task<ActivityData>(PeriodRange)>;

    explicit ActivityScreenState(QObject* parent = nullptr);
    explicit ActivityScreenState(Loader loader, QObject* parent = nullptr);

    int period() const { return m_period; }
    bool loading() const { return m_loading; }
    QVariantMap view() const;
    const std::optional<ActivityData>& bundle() const { return m_bundle; }

    // The first load; a pending add request for the screen opens the sheet
    // after it.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    // A period already chosen starts nothing.
    Q_INVOKABLE void setPeriod(int period);

Q_SIGNALS:
    void changed();
    void addRequested();

private:
    QCoro::Task<void> run(quint64 request, HealthPeriod::Value period);
    void takePendingAdd();

    Loader m_loader;
    HealthPeriod::Value m_period = HealthPeriod::Week;
    std::optional<ActivityData> m_bundle;
    bool m_loading = true;
    quint64 m_latest = 0;
    bool m_addAfterLoad = false;
};

} // namespace zivazivu
