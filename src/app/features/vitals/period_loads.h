// The loads of a health screen by period. Only the latest load stores its
// bundle; a failed one keeps the held bundle (or the empty one before any),
// and a reload shows the held bundle without the busy mark. A pending add
// request for the screen waits for its first bundle.
#pragma once

#include "core/clock.h"
#include "mobile/pending_add.h"
#include "widgets/health_period.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

namespace zivazivu {

// What a screen's state forwards to its loads, whatever their bundle.
class PeriodControl {
public:
    virtual ~PeriodControl() = default;
    virtual HealthPeriod::Value period() const = 0;
    virtual bool loading() const = 0;
    virtual void start() = 0;
    virtual void load() = 0;
    virtual void setPeriod(int period) = 0;
};

template <class Data> class PeriodLoads final : public PeriodControl {
public:
    using Loader = std::function<QCoro::Task<Data>(PeriodRange)>;

    // `changed` and `addRequested` are the owner's signals; the owner holds
    // this as a member, so a late load checks the owner before it lands.
    PeriodLoads(QObject* owner, QString addKey, Loader loader, std::function<void()> changed,
                std::function<void()> addRequested)
        : m_owner(owner)
        , m_addKey(std::move(addKey))
        , m_loader(std::move(loader))
        , m_changed(std::move(changed))
        , m_addRequested(std::move(addRequested)) {
        // A page built before is offered the request when it becomes current.
        QObject::connect(&PendingAdd::instance(), &PendingAdd::offered, owner,
                         [this] { takePendingAdd(); });
    }
    PeriodLoads(const PeriodLoads&) = delete;
    PeriodLoads& operator=(const PeriodLoads&) = delete;

    HealthPeriod::Value period() const override { return m_period; }
    bool loading() const override { return m_loading; }
    const std::optional<Data>& bundle() const { return m_bundle; }
    PeriodRange window() const {
        return healthPeriodRange(m_period, Clock::instance().now().toLocalTime());
    }

    // The first load; a pending add request is answered after it.
    void start() override {
        takePendingAdd();
        load();
    }
    void load() override { run(++m_latest, m_period); }
    // A period already chosen starts nothing.
    void setPeriod(int period) override {
        const auto chosen = HealthPeriod::Value(period);
        if (chosen == m_period || chosen < HealthPeriod::Today || chosen > HealthPeriod::Month)
            return;
        m_period = chosen;
        m_changed();
        load();
    }

private:
    void takePendingAdd() {
        if (!PendingAdd::instance().take(m_addKey))
            return;
        if (m_bundle)
            m_addRequested();
        else
            m_addAfterLoad = true;
    }

    QCoro::Task<void> run(quint64 request, HealthPeriod::Value period) {
        const QPointer<QObject> owner = m_owner;
        if (!m_bundle && !m_loading) {
            m_loading = true;
            m_changed();
        }
        std::optional<Data> data;
        try {
            data =
                co_await m_loader(healthPeriodRange(period, Clock::instance().now().toLocalTime()));
        } catch (...) {
        }
        if (!owner || request != m_latest)
            co_return;
        if (data)
            m_bundle = std::move(data);
        else if (!m_bundle)
            m_bundle = Data{};
        m_loading = false;
        m_changed();
        if (std::exchange(m_addAfterLoad, false))
            m_addRequested();
    }

    QPointer<QObject> m_owner;
    QString m_addKey;
    Loader m_loader;
    std::function<void()> m_changed;
    std::function<void()> m_addRequested;
    HealthPeriod::Value m_period = HealthPeriod::Week;
    std::optional<Data> m_bundle;
    bool m_loading = true;
    quint64 m_latest = 0;
    bool m_addAfterLoad = false;
};

} // namespace zivazivu
