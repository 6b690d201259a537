// The activity screen: the period, the bundle of the latest load (see
// PeriodLoads) and its cards.
#pragma once

#include "features/activity/activity_data.h"
#include "features/vitals/period_loads.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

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
    using Loader = PeriodLoads<ActivityData>::Loader;

    explicit ActivityScreenState(QObject* parent = nullptr);
    explicit ActivityScreenState(Loader loader, QObject* parent = nullptr);

    int period() const { return m_loads.period(); }
    bool loading() const { return m_loads.loading(); }
    QVariantMap view() const;
    const std::optional<ActivityData>& bundle() const { return m_loads.bundle(); }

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
    PeriodLoads<ActivityData> m_loads;
};

} // namespace zivazivu
