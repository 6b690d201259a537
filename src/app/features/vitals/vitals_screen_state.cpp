#include "features/vitals/vitals_screen_state.h"

#include "core/clock.h"
#include "features/vitals/vitals_history.h"
#include "features/vitals/vitals_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/vitals_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

VitalsScreenState::VitalsScreenState(QObject* parent)
    : VitalsScreenState(
          [](PeriodRange window) { return loadVitals(window, VitalsSources::server()); },
          [](qint64 id) { return VitalsApi::delete_(id); }, parent) {}

VitalsScreenState::VitalsScreenState(Loader loader, Remove remove, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_remove(std::move(remove)) {
    // A page built before is offered the request when it becomes current.
    connect(&PendingAdd::instance(), &PendingAdd::offered, this,
            &VitalsScreenState::takePendingAdd);
}

void VitalsScreenState::start() {
    takePendingAdd();
    load();
}

void VitalsScreenState::takePendingAdd() {
    if (!PendingAdd::instance().take(QStringLiteral("/vitals")))
        return;
    if (m_bundle)
        Q_EMIT addRequested();
    else
        m_addAfterLoad = true;
}

PeriodRange VitalsScreenState::window() const {
    return healthPeriodRange(m_period, Clock::instance().now().toLocalTime());
}

QDateTime VitalsScreenState::from() const {
    return window().from;
}

QVariantMap VitalsScreenState::view() const {
    return vitalsView(m_bundle.value_or(VitalsData{}), *T());
}

QVariantList VitalsScreenState::history() const {
    const std::vector<VitalsEntry> none;
    return historyView(m_bundle ? m_bundle->entries : none,
                       Clock::instance().now().toLocalTime().date(), *T(), LocaleFormat::current());
}

void VitalsScreenState::load() {
    run(++m_latest, m_period);
}

void VitalsScreenState::setPeriod(int period) {
    const auto chosen = HealthPeriod::Value(period);
    if (chosen == m_period || chosen < HealthPeriod::Today || chosen > HealthPeriod::Month)
        return;
    m_period = chosen;
    Q_EMIT changed();
    load();
}

void VitalsScreenState::deleteEntry(const QVariant& id) {
    bool number = false;
    const qint64 value = id.toLongLong(&number);
    if (id.isNull() || !number)
        return;
    runDelete(value);
}

QCoro::Task<void> VitalsScreenState::run(quint64 request, HealthPeriod::Value period) {
    QPointer<VitalsScreenState> self(this);
    if (!m_bundle && !m_loading) {
        m_loading = true;
        Q_EMIT changed();
    }
    std::optional<VitalsData> data;
    try {
        data = co_await m_loader(healthPeriodRange(period, Clock::instance().now().toLocalTime()));
    } catch (...) {
    }
    if (!self || request != m_latest)
        co_return;
    if (data)
        m_bundle = std::move(data);
    else if (!m_bundle)
        m_bundle = VitalsData{};
    m_loading = false;
    Q_EMIT changed();
    if (std::exchange(m_addAfterLoad, false))
        Q_EMIT addRequested();
}

QCoro::Task<void> VitalsScreenState::runDelete(qint64 id) {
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
