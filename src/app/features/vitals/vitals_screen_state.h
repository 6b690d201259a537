// The vitals dashboard: the period, the bundle of the latest load and its
// cards. A reload keeps the bundle on screen; a failed one keeps it too (or
// the empty one before any). Only the latest load stores its bundle.
#pragma once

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
    using Loader = std::function<QCoro::Task<VitalsData>(PeriodRange)>;
    using Remove = std::function<QCoro::Task<void>(qint64)>;

    explicit VitalsScreenState(QObject* parent = nullptr);
    VitalsScreenState(Loader loader, Remove remove, QObject* parent = nullptr);

    int period() const { return m_period; }
    bool loading() const { return m_loading; }
    QDateTime from() const;
    QVariantMap view() const;
    QVariantList history() const;
    const std::optional<VitalsData>& bundle() const { return m_bundle; }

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
    QCoro::Task<void> run(quint64 request, HealthPeriod::Value period);
    QCoro::Task<void> runDelete(qint64 id);
    void takePendingAdd();
    PeriodRange window() const;

    Loader m_loader;
    Remove m_remove;
    HealthPeriod::Value m_period = HealthPeriod::Week;
    std::optional<VitalsData> m_bundle;
    bool m_loading = true;
    quint64 m_latest = 0;
    bool m_addAfterLoad = false;
};

} // namespace zivazivu
