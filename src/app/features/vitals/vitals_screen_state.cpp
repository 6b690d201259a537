/*
 * Gives QML the vitals dashboard by rebuilding the cards and the history from the bundle in
 * m_loads at each read. Loading and removing are functions passed in, which the default
 * constructor ties to the server. A deletion does not edit the bundle; it asks for a reload.
 */
#include "features/vitals/vitals_screen_state.h"

#include "core/clock.h"
#include "features/vitals/vitals_history.h"
#include "features/vitals/vitals_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/vitals_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

VitalsScreenState::VitalsScreenState(QObject* parent)
    : VitalsScreenState(
          [](PeriodRange window) { return loadVitals(window, VitalsSources::server()); },
          [](qint64 id) { return VitalsApi::delete_(id); }, parent) {}

VitalsScreenState::VitalsScreenState(Loader loader, Remove remove, QObject* parent)
    : PeriodScreenState(parent)
    , m_loads(makeLoads<VitalsData>(QStringLiteral("/vitals"), std::move(loader)))
    , m_remove(std::move(remove)) {}

QDateTime VitalsScreenState::from() const {
    return m_loads.window().from;
}

// Without a bundle an empty one is used, so QML still gets every top-level key.
QVariantMap VitalsScreenState::view() const {
    return vitalsView(m_loads.bundle().value_or(VitalsData{}), *T());
}

QVariantList VitalsScreenState::history() const {
    const std::vector<VitalsEntry> none;
    return historyView(m_loads.bundle() ? m_loads.bundle()->entries : none,
                       Clock::instance().now().toLocalTime().date(), *T(), LocaleFormat::current());
}

// History rows can carry a null id; null and non-numeric ids are ignored.
void VitalsScreenState::deleteEntry(const QVariant& id) {
    bool number = false;
    const qint64 value = id.toLongLong(&number);
    if (id.isNull() || !number)
        return;
    runDelete(value);
}

QCoro::Task<void> VitalsScreenState::runDelete(qint64 id) {
    // The screen can be destroyed while the removal is suspended; the pointer then turns null and
    // is checked before use.
    QPointer<VitalsScreenState> self(this);
    try {
        co_await m_remove(id);
    } catch (...) {
        if (self)
            AppNotice::instance().show(T()->vsNuSAPututSterge(), AppNotice::Tone::Error);
        co_return;
    }
    if (self)
        self->load();
}

} // namespace zivazivu

#include "moc_vitals_screen_state.cpp"
