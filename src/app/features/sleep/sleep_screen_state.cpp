/*
 * Connects the sleep loader to the period handling of the base class and turns the held bundle
 * into card maps, built anew on each call of view().
 */
#include "features/sleep/sleep_screen_state.h"

#include "features/sleep/sleep_views.h"
#include "l10n/t.h"
#include "widgets/format.h"

namespace zivazivu {

SleepScreenState::SleepScreenState(QObject* parent)
    : SleepScreenState([](PeriodRange window) { return loadSleep(window, SleepSources::server()); },
                       parent) {}

SleepScreenState::SleepScreenState(Loader loader, QObject* parent)
    : PeriodScreenState(parent)
    , m_loads(makeLoads<SleepData>(QStringLiteral("/sleep"), std::move(loader))) {}

QVariantMap SleepScreenState::view() const {
    // Until a bundle is held an empty SleepData takes its place, so the view has all its keys,
    // with no night and no rows.
    return sleepView(m_loads.bundle().value_or(SleepData{}), *T(), Format::localeTag());
}

} // namespace zivazivu

#include "moc_sleep_screen_state.cpp"
