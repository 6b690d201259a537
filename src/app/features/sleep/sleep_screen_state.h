// The sleep screen: the period, the bundle of the latest load (see
// PeriodLoads) and its cards.
#pragma once

#include "features/sleep/sleep_data.h"
#include "features/vitals/period_screen_state.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class SleepScreenState : public zivazivu::PeriodScreenState {
    Q_OBJECT
    QML_ELEMENT

public:
    using Loader = PeriodLoads<SleepData>::Loader;

    explicit SleepScreenState(QObject* parent = nullptr);
    explicit SleepScreenState(Loader loader, QObject* parent = nullptr);

    // The card views of the held bundle (see sleepView).
    QVariantMap view() const override;
    const std::optional<SleepData>& bundle() const { return m_loads.bundle(); }

private:
    PeriodControl& control() override { return m_loads; }
    const PeriodControl& control() const override { return m_loads; }

    PeriodLoads<SleepData> m_loads;
};

} // namespace zivazivu
