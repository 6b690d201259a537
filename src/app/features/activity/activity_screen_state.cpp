/*
 * Connects the shared period loading to the activity cards: a loader fills the held bundle, and
 * view() turns that bundle into card maps on each call. The default constructor passes the
 * server's requests to the one that takes any loader.
 */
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
    : PeriodScreenState(parent)
    , m_loads(makeLoads<ActivityData>(QStringLiteral("/activity"), std::move(loader))) {}

QVariantMap ActivityScreenState::view() const {
    // Before a bundle exists an empty one is shown, so QML gets the same keys. The time is made
    // local because the cards compare it with local days.
    return activityView(m_loads.bundle().value_or(ActivityData{}), m_loads.period(),
                        Clock::instance().now().toLocalTime(), *T(), Format::localeTag());
}

} // namespace zivazivu

#include "moc_activity_screen_state.cpp"
