// The vitals dashboard: the period, the bundle of the latest load (see
// PeriodLoads) and its cards.
#pragma once

#include "features/vitals/period_screen_state.h"
#include "features/vitals/vitals_data.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class VitalsScreenState : public zivazivu::PeriodScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime from READ from NOTIFY changed)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)

public:
    using Loader = PeriodLoads<VitalsData>::Loader;
    using Remove = std::function<QCoro::Task<void>(qint64)>;

    explicit VitalsScreenState(QObject* parent = nullptr);
    VitalsScreenState(Loader loader, Remove remove, QObject* parent = nullptr);

    QDateTime from() const;
    // The card views of the held bundle (see vitalsView).
    QVariantMap view() const override;
    QVariantList history() const;
    const std::optional<VitalsData>& bundle() const { return m_loads.bundle(); }

    // Deletes a reading by its id, then reloads; a failure goes to the snack bar.
    Q_INVOKABLE void deleteEntry(const QVariant& id);

private:
    PeriodControl& control() override { return m_loads; }
    const PeriodControl& control() const override { return m_loads; }

    QCoro::Task<void> runDelete(qint64 id);

    PeriodLoads<VitalsData> m_loads;
    Remove m_remove;
};

} // namespace zivazivu
