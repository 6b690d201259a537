/*
 * Holds a birth date and a sex until both are set, then saves them as two profile fields. Each
 * setter stores its member, clears the error and emits changed so that the bound properties are
 * read again. continueStep() starts saveAbout() and hands its task to the base class. The current
 * day comes from a function given at construction.
 */
#include "features/onboarding/about_step_state.h"

#include "core/clock.h"
#include "features/onboarding/onboarding_requests.h"
#include "l10n/locale_format.h"
#include "models/json_reading.h"

namespace zivazivu {

AboutStepState::AboutStepState(QObject* parent)
    : AboutStepState(
          saveProfileFields, [] { return Clock::instance().now().toLocalTime().date(); }, parent) {}

AboutStepState::AboutStepState(SaveProfile save, std::function<QDate()> today, QObject* parent)
    : OnboardingStepState("AboutStep: salvarea a eșuat: ", parent)
    , m_save(std::move(save))
    , m_today(std::move(today)) {}

QString AboutStepState::birthDateText() const {
    return m_birth ? LocaleFormat::current().skeleton(*m_birth, QStringLiteral("yMMMMd"))
                   : QString();
}

void AboutStepState::setSex(const QString& sex) {
    if (m_sex == sex)
        return;
    m_sex = sex;
    setError({});
    Q_EMIT changed();
}

QDate AboutStepState::wheelStart() const {
    // With no date chosen, any day in 2025 gives 1995-01-01.
    return m_birth ? *m_birth : QDate(m_today().year() - 30, 1, 1);
}

void AboutStepState::chooseBirthDate(const QDate& date) {
    if (!date.isValid())
        return;
    // A date before 1900 becomes 1900-01-01, and tomorrow becomes today.
    m_birth = std::clamp(date, earliest(), latest());
    setError({});
    Q_EMIT changed();
}

QCoro::Task<bool> AboutStepState::saveAbout() {
    // ready() covers m_birth, which is dereferenced below without another check.
    if (!ready())
        co_return false;
    boost::json::object fields{
        {"data_nasterii", json::fromQString(m_birth->toString(QStringLiteral("yyyy-MM-dd")))},
        {"gen", json::fromQString(m_sex)}};
    const bool saved = co_await saveFields(m_save, std::move(fields));
    co_return saved;
}

void AboutStepState::continueStep() {
    reportWhenSaved(saveAbout());
}

} // namespace zivazivu

#include "moc_about_step_state.cpp"
