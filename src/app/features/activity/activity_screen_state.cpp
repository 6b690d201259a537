#include "features/activity/activity_screen_state.h"

#include "core/clock.h"
#include "features/activity/activity_views.h"
#include "l10n/t.h"
#include "widgets/format.h"

namespace zivazivu {

ActivityScreenState::ActivityScreenState(QObject* parent)
    : ActivityScreenState(
          [](PeriodRange window) { return loadActivity(window, ActivitySources::server()); },
          parent) {}

ActivityScreenState::ActivityScreenState(Loader loader, QObject* parent)
    : QObject(parent)
    , m_loads(
          this, QStringLiteral("/activity"), std::move(loader), [this] { Q_EMIT changed(); },
          [this] { Q_EMIT addRequested(); }) {}

void ActivityScreenState::start() {
    m_loads.start();
}

QVariantMap ActivityScreenState::view() const {
    return activityView(m_loads.bundle().value_or(ActivityData{}), m_loads.period(),
                        Clock::instance().now().toLocalTime(), *T(), Format::localeTag());
}

void ActivityScreenState::load() {
    m_loads.load();
}

void ActivityScreenState::setPeriod(int period) {
    m_loads.setPeriod(period);
}

} // namespace zivazivu

#include "moc_activity_screen_state.cpp"
