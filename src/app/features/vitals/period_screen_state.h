// The state of a health screen by period: the period, whether its first
// bundle is still loading and the card views of the held one. Each screen
// holds its PeriodLoads and makes its views.
#pragma once

#include "features/vitals/period_loads.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class PeriodScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen makes its own")
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    int period() const { return control().period(); }
    bool loading() const { return control().loading(); }
    virtual QVariantMap view() const = 0;

    // The first load; a pending add request for the screen opens the sheet
    // after it.
    Q_INVOKABLE void start() { control().start(); }
    Q_INVOKABLE void load() { control().load(); }
    // A period already chosen starts nothing.
    Q_INVOKABLE void setPeriod(int period) { control().setPeriod(period); }

Q_SIGNALS:
    void changed();
    void addRequested();

protected:
    using QObject::QObject;

    virtual PeriodControl& control() = 0;
    virtual const PeriodControl& control() const = 0;

    template <class Data>
    PeriodLoads<Data> makeLoads(QString addKey, typename PeriodLoads<Data>::Loader loader) {
        return PeriodLoads<Data>(
            this, std::move(addKey), std::move(loader), [this] { Q_EMIT changed(); },
            [this] { Q_EMIT addRequested(); });
    }
};

} // namespace zivazivu
