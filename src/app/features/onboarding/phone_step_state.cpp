/*
 * Keeps the phone step's country and national number, and turns them into one international number
 * to save. The country in force comes from country(): the user's pick if there is one, else the
 * initial code, else Romania. The flag, dial code and number to send derive from it on demand, so
 * a changed country needs no recalculation, just a changed signal and a new current key in the
 * sheet. Once QML has set the properties, componentComplete() fills the sheet from the dial-code
 * table and then asks the server for its countries.
 */
#include "features/onboarding/phone_step_state.h"

#include "core/error_text.h"
#include "features/onboarding/dial_codes.h"
#include "features/onboarding/log.h"
#include "features/profile/flag_emoji.h"
#include "l10n/t.h"

#include <QPointer>

namespace zivazivu {
PhoneStepState::Dependencies PhoneStepState::defaultDependencies() {
    return {
        [] { return getCountries(); },
        [](PreferencesUpdate update) -> QCoro::Task<void> {
            // The returned preferences are dropped; the step needs to know just whether the update
            // threw.
            QCoro::Task<UserPreferences> patch = updateUserPreferences(std::move(update));
            co_await std::move(patch);
        },
    };
}

PhoneStepState::PhoneStepState(QObject* parent)
    : PhoneStepState(defaultDependencies(), parent) {}

PhoneStepState::PhoneStepState(Dependencies dependencies, QObject* parent)
    : OnboardingStepState("PhoneStep: salvarea a eșuat: ", parent)
    , m_dependencies(std::move(dependencies)) {}

// Emits changed even when a picked country hides the new code, because initialCountry itself is a
// property.
void PhoneStepState::setInitialCountry(const QString& code) {
    if (m_initialCountry == code)
        return;
    m_initialCountry = code;
    m_countrySheet.setCurrentKey(country());
    Q_EMIT changed();
}

// With no pick, an initial "ro" becomes "RO", and a code without a dial code falls back to "RO".
QString PhoneStepState::country() const {
    if (m_country)
        return *m_country;
    const QString upper = m_initialCountry.toUpper();
    return dialCodeFor(upper) ? upper : QStringLiteral("RO");
}

QString PhoneStepState::flag() const {
    return flagEmoji(country());
}

QString PhoneStepState::dialCode() const {
    return dialCodeFor(country()).value_or(QString::fromLatin1(kDefaultDialCode));
}

std::optional<QString> PhoneStepState::internationalNumber() const {
    return composeE164(dialCode(), m_number);
}

// Editing the number clears the error that saveNumber() may have set.
void PhoneStepState::setNumber(const QString& number) {
    if (m_number == number)
        return;
    m_number = number;
    setError({});
    Q_EMIT changed();
}

void PhoneStepState::componentComplete() {
    refreshSheet();
    loadCountries();
}

void PhoneStepState::refreshSheet() {
    QList<Country> offered;
    for (const Country& item : m_countries) {
        // Codes not already in upper case are skipped, since country() gives upper-case initial
        // codes and the sheet's current key has to match them.
        if (dialCodeFor(item.code) && item.code == item.code.toUpper())
            offered.append(item);
    }
    if (offered.isEmpty()) {
        for (const auto& [code, dial] : dialCodeTable())
            offered.append({code, code, code});
    }
    QList<SearchSheetItem> items;
    for (const Country& item : offered)
        items.append({item.code, item.code, item.nativeName, item.name, flagEmoji(item.code),
                      u'+' + *dialCodeFor(item.code)});
    m_countrySheet.setItems(items);
    m_countrySheet.setCurrentKey(country());
}

QCoro::Task<void> PhoneStepState::loadCountries() {
    QPointer<PhoneStepState> self(this);
    // The copy lives in the coroutine frame, so the function stays alive if this object is
    // destroyed during the wait.
    Dependencies dependencies = m_dependencies;
    try {
        QList<Country> countries = co_await dependencies.countries();
        // A failed request skips this block, leaving the sheet as componentComplete() filled it.
        if (self) {
            m_countries = std::move(countries);
            refreshSheet();
        }
    } catch (...) {
        qCWarning(lcOnboarding).noquote() << "PhoneStep: lista de țări indisponibilă (" +
                                                 errorText(std::current_exception()) + ")";
    }
}

// Choosing the country already shown is not recorded as a pick, so the country goes on following
// the initial code.
void PhoneStepState::chooseCountry(const QVariant& code) {
    const QString chosen = code.toString();
    if (chosen.isEmpty() || chosen == country())
        return;
    m_country = chosen;
    m_countrySheet.setCurrentKey(chosen);
    Q_EMIT changed();
}

QCoro::Task<bool> PhoneStepState::saveNumber() {
    const std::optional<QString> number = internationalNumber();
    if (!number) {
        setError(T()->obPhoneInvalid());
        co_return false;
    }
    Dependencies dependencies = m_dependencies;
    // Number and country are both read before the wait, so later edits cannot mix into this
    // request.
    const QString chosen = country();
    Work work = [=]() {
        return dependencies.saveOnServer({.phone = *number, .phoneCountry = chosen});
    };
    const bool saved = co_await save(std::move(work));
    co_return saved;
}

void PhoneStepState::continueStep() {
    reportWhenSaved(saveNumber());
}

} // namespace zivazivu

#include "moc_phone_step_state.cpp"
