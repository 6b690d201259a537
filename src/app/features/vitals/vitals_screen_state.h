// The vitals dashboard: the period, the bundle of the latest load (see
// PeriodLoads) and its cards.
#pragma once

#include "features/vitals/period_loads.h"
#include "features/vitals/vitals_data.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class VitalsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QDateTime from READ from NOTIFY changed)
    // The card views of the held bundle (see vitalsView).
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)

public:
    using Loader = PeriodLoads<VitalsData>::Loader;
    using Remove = std::function<QCoro::Task<void>(qint64)>;

    explicit VitalsScreenState(QObject* parent = nullptr);
    VitalsScreenState(Loader loader, Remove remove, QObject* parent = nullptr);

    int period() const { return m_loads.period(); }
    bool loading() const { return m_loads.loading(); }
    QDateTime from() const;
    QVariantMap view() const;
    QVariantList history() const;
    const std::optional<VitalsData>& bundle() const { return m_loads.bundle(); }

    // The first load; a pending add request for the screen opens the sheet
    // after it.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    // A period already chosen starts nothing.
    Q_INVOKABLE void setPeriod(int period);
    // Deletes a reading by its id, then reloads; a failure goes to the snack bar.
    Q_INVOKABLE void deleteEntry(const QVariant& id);

Q_SIGNALS:
    void changed();
    void addRequested();

private:
    QCoro::Task<void> runDelete(qint64 id);

    PeriodLoads<VitalsData> m_loads;
    Remove m_remove;
};

} // namespace zivazivu
