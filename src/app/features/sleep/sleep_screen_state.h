// The sleep screen: the period, the bundle of the latest load (see
// PeriodLoads) and its cards.
#pragma once

#include "features/sleep/sleep_data.h"
#include "features/vitals/period_loads.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class SleepScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The card views of the held bundle (see sleepView).
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    using Loader = PeriodLoads<SleepData>::Loader;

    explicit SleepScreenState(QObject* parent = nullptr);
    explicit SleepScreenState(Loader loader, QObject* parent = nullptr);

    int period() const { return m_loads.period(); }
    bool loading() const { return m_loads.loading(); }
    QVariantMap view() const;
    const std::optional<SleepData>& bundle() const { return m_loads.bundle(); }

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
    PeriodLoads<SleepData> m_loads;
};

} // namespace zivazivu
