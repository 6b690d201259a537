// The activity screen: the period, the bundle of the latest load (see
// PeriodLoads) and its cards.
#pragma once

#include "features/activity/activity_data.h"
#include "features/vitals/period_screen_state.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ActivityScreenState : public zivazivu::PeriodScreenState {
    Q_OBJECT
    QML_ELEMENT

public:
    using Loader = PeriodLoads<ActivityData>::Loader;

    explicit ActivityScreenState(QObject* parent = nullptr);
    explicit ActivityScreenState(Loader loader, QObject* parent = nullptr);

    // The card views of the held bundle (see activityView).
    QVariantMap view() const override;
    const std::optional<ActivityData>& bundle() const { return m_loads.bundle(); }

private:
    PeriodControl& control() override { return m_loads; }
    const PeriodControl& control() const override { return m_loads; }

    PeriodLoads<ActivityData> m_loads;
};

} // namespace zivazivu
