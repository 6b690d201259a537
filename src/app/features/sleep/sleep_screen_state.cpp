#include "features/sleep/sleep_screen_state.h"

#include "features/sleep/sleep_views.h"
#include "l10n/t.h"
#include "widgets/format.h"

namespace zivazivu {

SleepScreenState::SleepScreenState(QObject* parent)
    : SleepScreenState([](PeriodRange window) { return loadSleep(window, SleepSources::server()); },
                       parent) {}

SleepScreenState::SleepScreenState(Loader loader, QObject* parent)
    : QObject(parent)
    , m_loads(
          this, QStringLiteral("/sleep"), std::move(loader), [this] { Q_EMIT changed(); },
          [this] { Q_EMIT addRequested(); }) {}

void SleepScreenState::start() {
    m_loads.start();
}

QVariantMap SleepScreenState::view() const {
    return sleepView(m_loads.bundle().value_or(SleepData{}), *T(), Format::localeTag());
}

void SleepScreenState::load() {
    m_loads.load();
}

void SleepScreenState::setPeriod(int period) {
    m_loads.setPeriod(period);
}

} // namespace zivazivu

#include "moc_sleep_screen_state.cpp"
