/*
 * Holds the two names as typed and saves them trimmed through the shared saving base class. An
 * edit clears the previous error, and continueStep() runs saveNames() and lets the base emit done
 * when it answers true. Blank names end in false before any request, so neither done nor an error
 * follows.
 */
#include "features/onboarding/name_step_state.h"

#include "features/onboarding/onboarding_requests.h"
#include "models/json_reading.h"

namespace zivazivu {

NameStepState::NameStepState(QObject* parent)
    : NameStepState(saveProfileFields, parent) {}

NameStepState::NameStepState(SaveProfile save, QObject* parent)
    : OnboardingStepState("NameStep: salvarea a eșuat: ", parent)
    , m_save(std::move(save)) {}

void NameStepState::setFirstName(const QString& name) {
    // Stopping on an equal value keeps a two-way QML binding from notifying in circles.
    if (m_first == name)
        return;
    m_first = name;
    setError({});
    Q_EMIT changed();
}

void NameStepState::setLastName(const QString& name) {
    if (m_last == name)
        return;
    m_last = name;
    setError({});
    Q_EMIT changed();
}

bool NameStepState::ready() const {
    // Trimming happens here and at the save, not in the setters, so the field keeps blanks while
    // the user types.
    return !m_first.trimmed().isEmpty() && !m_last.trimmed().isEmpty();
}

QCoro::Task<bool> NameStepState::saveNames() {
    if (!ready())
        co_return false;
    boost::json::object fields{{"prenume", json::fromQString(m_first.trimmed())},
                               {"nume", json::fromQString(m_last.trimmed())}};
    const bool saved = co_await saveFields(m_save, std::move(fields));
    co_return saved;
}

void NameStepState::continueStep() {
    reportWhenSaved(saveNames());
}

} // namespace zivazivu

#include "moc_name_step_state.cpp"
