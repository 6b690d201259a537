/*
 * Runs a step's save as a coroutine and keeps the saving flag and error text in line with it.
 * saveFields() packs the profile fields into a piece of work, save() runs it, and
 * reportWhenSaved() turns a true result into done. The step may be destroyed during a save, so
 * members are used after an await only once a QPointer confirms it is still there.
 */
#include "features/onboarding/onboarding_step_state.h"

#include "core/error_text.h"
#include "features/onboarding/log.h"
#include "l10n/t.h"
#include "services/failure_message.h"

#include <QPointer>

namespace zivazivu {
OnboardingStepState::OnboardingStepState(const char* failureLog, QObject* parent)
    : QObject(parent)
    , m_failureLog(failureLog) {}

void OnboardingStepState::setError(const QString& error) {
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT changed();
}

QCoro::Task<bool> OnboardingStepState::save(Work work) {
    // A second call during a save answers false without touching the error or the running save.
    if (m_saving)
        co_return false;
    QPointer<OnboardingStepState> self(this);
    // Copied now because the log line is written even when the step is gone by the time of the
    // failure.
    const QString failureLog = QString::fromUtf8(m_failureLog);
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    try {
        co_await work();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        qCWarning(lcOnboarding).noquote() << failureLog + errorText(failure);
        if (self) {
            // Clearing the flag allows another try after a failure.
            m_saving = false;
            m_error = saveFailure(failure, T()->obSaveError()).text;
            Q_EMIT changed();
        }
        co_return false;
    }
    co_return bool(self);
}

QCoro::Task<bool> OnboardingStepState::saveFields(SaveProfile saveProfile,
                                                  boost::json::object fields) {
    // Made apart from the await: g++ 12 destroys temporaries of an awaited
    // expression twice.
    Work work = [saveProfile = std::move(saveProfile), fields = std::move(fields)]() {
        // The captured fields are copied into the call, so the closure keeps its own set.
        return saveProfile(fields);
    };
    const bool saved = co_await save(std::move(work));
    co_return saved;
}

QCoro::Task<void> OnboardingStepState::reportWhenSaved(QCoro::Task<bool> saving) {
    QPointer<OnboardingStepState> self(this);
    const bool saved = co_await std::move(saving);
    // False covers a failed save, a refused second one and fields that were not ready; none of
    // them moves the flow.
    if (saved && self)
        Q_EMIT done();
}

} // namespace zivazivu

#include "moc_onboarding_step_state.cpp"
