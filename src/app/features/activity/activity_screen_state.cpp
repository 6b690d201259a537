#include "features/activity/activity_screen_state.h"

#include "core/clock.h"
#include "features/activity/activity_views.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "widgets/format.h"

#include <QPointer>

namespace zivazivu {

ActivityScreenState::ActivityScreenState(QObject* parent)
    : ActivityScreenState(
          [](PeriodRange window) { return loadActivity(window, ActivitySources::server()); },
          parent) {}

ActivityScreenState::ActivityScreenState(Loader loader, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader)) {
    // A page built before is offered the request when it becomes current.
    connect(&PendingAdd::instance(), &PendingAdd::offered, this,
            &ActivityScreenState::takePendingAdd);
}

void ActivityScreenState::start() {
    takePendingAdd();
    load();
}

void ActivityScreenState::takePendingAdd() {
    if (!PendingAdd::instance().take(QStringLiteral("/activity")))
        return;
    if (m_bundle)
        Q_EMIT addRequested();
    else
        m_addAfterLoad = true;
}

QVariantMap ActivityScreenState::view() const {
    return activityView(m_bundle.value_or(ActivityData{}), m_period,
                        Clock::instance().now().toLocalTime(), *T(), Format::localeTag());
}

void ActivityScreenState::load() {
    run(++m_latest, m_period);
}

void ActivityScreenState::setPeriod(int period) {
    const auto chosen = HealthPeriod::Value(period);
    if (chosen == m_period || chosen < HealthPeriod::Today || chosen > HealthPeriod::Month)
        return;
    m_period = chosen;
    Q_EMIT changed();
    load();
}

QCoro::Task<void> ActivityScreenState::run(quint64 request, HealthPeriod::Value period) {
    QPointer<ActivityScreenState> self(this);
    if (!m_bundle && !m_loading) {
        m_loading = true;
        Q_EMIT changed();
    }
    std::optional<ActivityData> data;
    try {
        data = co_await m_loader(healthPeriodRange(period, Clock::instance().now().toLocalTime()));
    } catch (...) {
    }
    if (!self || request != m_latest)
        co_return;
    if (data)
        m_bundle = std::move(data);
    else if (!m_bundle)
        m_bundle = ActivityData{};
    m_loading = false;
    Q_EMIT changed();
    if (std::exchange(m_addAfterLoad, false))
        Q_EMIT addRequested();
}

} // namespace zivazivu

#include "moc_activity_screen_state.cpp"
