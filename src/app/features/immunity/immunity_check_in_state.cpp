/*
 * Holds the two check-in answers shown on screen and sends them in the background. A tap goes
 * through set(), which updates the screen first, then copies both answers to the outbox and starts
 * flush() unless one is already running. flush() works on the shared outbox alone, never on the
 * object, so it can finish after the object is destroyed.
 */
#include "features/immunity/immunity_check_in_state.h"

#include "core/error_text.h"
#include "features/immunity/immunity_api.h"

#include <QLoggingCategory>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcCheckIn, "zivazivu.immunity.checkin")
} // namespace

ImmunityCheckInState::ImmunityCheckInState(QObject* parent)
    : QObject(parent) {
    m_outbox->save = &ImmunityApi::checkin;
}

void ImmunityCheckInState::begin(const QVariant& stress, const QVariant& rested) {
    if (m_begun)
        return;
    m_begun = true;
    // A stress of 0 or less counts as unanswered, matching the 0 that stress() reports.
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
    // A tap also closes begin(), so server answers that arrive later cannot overwrite it.
    m_begun = true;
    if (stress)
        m_stress = stress;
    if (rested)
        m_rested = rested;
    Q_EMIT changed();
    m_outbox->stress = m_stress;
    m_outbox->rested = m_rested;
    m_outbox->pending = true;
    if (!m_outbox->saving)
        flush(m_outbox);
}

QCoro::Task<void> ImmunityCheckInState::flush(std::shared_ptr<Outbox> outbox) {
    outbox->saving = true;
    while (outbox->pending) {
        // Cleared before the await, so a tap during the save sets it again. If 2 is being saved
        // and the user taps 3 and then 4, the loop runs once more and sends only 4.
        outbox->pending = false;
        try {
            co_await outbox->save(outbox->stress, outbox->rested);
        } catch (...) {
            qCWarning(lcCheckIn).noquote()
                << "the check-in was not saved:" << errorText(std::current_exception());
        }
    }
    outbox->saving = false;
}

} // namespace zivazivu

#include "moc_immunity_check_in_state.cpp"
