#include "features/immunity/immunity_check_in_state.h"

#include "core/error_text.h"
#include "features/immunity/immunity_api.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcCheckIn, "zivazivu.immunity.checkin")
} // namespace

ImmunityCheckInState::ImmunityCheckInState(QObject* parent)
    : QObject(parent)
    , m_save(&ImmunityApi::checkin) {}

void ImmunityCheckInState::begin(const QVariant& stress, const QVariant& rested) {
    if (m_begun)
        return;
    m_begun = true;
    if (stress.isValid() && !stress.isNull() && stress.toInt() > 0)
        m_stress = stress.toInt();
    if (rested.isValid() && !rested.isNull())
        m_rested = rested.toBool();
    Q_EMIT changed();
}

void ImmunityCheckInState::chooseStress(int step) {
    set(step, std::nullopt);
}

void ImmunityCheckInState::chooseRested(bool rested) {
    set(std::nullopt, rested);
}

void ImmunityCheckInState::set(std::optional<qint64> stress, std::optional<bool> rested) {
    m_begun = true;
    if (stress)
        m_stress = stress;
    if (rested)
        m_rested = rested;
    Q_EMIT changed();
    m_pending = true;
    if (!m_saving)
        flush();
}

QCoro::Task<void> ImmunityCheckInState::flush() {
    QPointer<ImmunityCheckInState> self(this);
    m_saving = true;
    while (m_pending) {
        m_pending = false;
        try {
            co_await m_save(m_stress, m_rested);
        } catch (...) {
            if (self)
                qCWarning(lcCheckIn).noquote()
                    << "the check-in was not saved:" << errorText(std::current_exception());
        }
        if (!self)
            co_return;
    }
    m_saving = false;
}

} // namespace zivazivu

#include "moc_immunity_check_in_state.cpp"
