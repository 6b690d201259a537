/*
 * Runs the registration form from the typed fields to the home screen. submit starts
 * handleRegister unless one is under way; after the checks it creates the account, refreshes the
 * profile, saves the profile details and enters, strictly in that order. The outside steps go
 * through Dependencies, whose defaults call the app's shared services and which a caller can
 * replace. While m_loading is set, gender and birth date cannot change either. Field messages live
 * in m_fieldErrors, and the general one in m_errorText.
 */
#include "features/auth/register_screen_state.h"

#include "core/auth/auth_error.h"
#include "core/auth/firebase_auth_service.h"
#include "core/auth/identity_toolkit.h"
#include "core/auth/redact.h"
#include "core/clock.h"
#include "core/error_text.h"
#include "core/network/dio_client.h"
#include "core/with_timeout.h"
#include "features/auth/registration_rules.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/json_reading.h"
#include "services/failure_message.h"
#include "state/profile_state.h"
#include "state/root_navigator.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcRegister, "zivazivu.register")

QCoro::Task<void> putProfile(QVariantMap change) {
    // Each value is sent as a string. The map is taken by value so that the coroutine owns it
    // across its suspension.
    boost::json::object body;
    for (auto it = change.cbegin(); it != change.cend(); ++it)
        body[it.key().toStdString()] = json::fromQString(it.value().toString());
    QCoro::Task<HttpResponse> put =
        DioClient::instance().put(QStringLiteral("/profile"), boost::json::value(std::move(body)));
    // Without an answer in 12 seconds the wait ends as a failure, so a stalled save cannot hold
    // the form in its loading state.
    const HttpResponse response = co_await withTimeout(std::move(put), std::chrono::seconds(12));
    // An answer with another status becomes an exception, which is how handleRegister learns that
    // the save failed.
    if (response.status != 200 && response.status != 201)
        throw std::runtime_error(
            QStringLiteral("Eroare profil [PUT]: %1").arg(response.status).toStdString());
}

// The provider's refusal in its own words; any other failure by its kind, in
// the interface's language (the transport's English is in the network log).
QString registrationFailureText(std::exception_ptr failure) {
    // Rethrowing is the way to sort a stored exception by type. An HttpFailure without a provider
    // message leaves its handler and reaches the general text below, as do all other types.
    try {
        std::rethrow_exception(failure);
    } catch (const AuthError& error) {
        return registrationErrorText(error.code());
    } catch (const HttpFailure& http) {
        const QString message = IdentityToolkit::providerMessage(http);
        if (!message.isEmpty())
            return registrationErrorText(IdentityToolkit::sdkCode(message));
    } catch (...) {
    }
    // The failure's text passes through withoutSecrets before it is put on screen.
    return T()->rsEroareNeasteptataP1(withoutSecrets(failureMessage(failure)));
}

} // namespace

RegisterScreenState::Dependencies RegisterScreenState::defaultDependencies() {
    // The order follows the fields of Dependencies: createAccount, refreshProfile, saveProfile,
    // enter, today.
    return {
        [](QString email, QString firstName, QString lastName,
           QString password) -> QCoro::Task<void> {
            co_await FirebaseAuthService::instance().registerAccount(email, firstName, lastName,
                                                                     password);
        },
        []() -> QCoro::Task<void> { co_await ProfileState::instance().refresh(); },
        [](QVariantMap change) { return putProfile(std::move(change)); },
        [] { RootNavigator::instance().resetTo(QStringLiteral("/home")); },
        [] { return Clock::instance().now().toLocalTime().date(); },
    };
}

RegisterScreenState::RegisterScreenState(QObject* parent)
    : RegisterScreenState(defaultDependencies(), parent) {}

RegisterScreenState::RegisterScreenState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {}

void RegisterScreenState::setGender(const QString& gender) {
    if (m_loading || m_gender == gender)
        return;
    m_gender = gender;
    Q_EMIT changed();
}

QString RegisterScreenState::birthDateText() const {
    return m_birthDate ? LocaleFormat::current().skeleton(*m_birthDate, QStringLiteral("yMMdd"))
                       : QString();
}

QDate RegisterScreenState::earliestBirthDate() const {
    // The namespace is needed here: the bare name would find this class's own method, which takes
    // no argument. The two methods below do the same.
    return zivazivu::earliestBirthDate(m_dependencies.today());
}

QDate RegisterScreenState::latestBirthDate() const {
    return zivazivu::latestBirthDate(m_dependencies.today());
}

QDate RegisterScreenState::initialBirthDate() const {
    return zivazivu::initialBirthDate(m_birthDate, m_dependencies.today());
}

void RegisterScreenState::chooseBirthDate(const QDate& date) {
    if (m_loading || !date.isValid())
        return;
    // With today at 2024-05-10 the bounds are 1904-01-01 and 2006-05-10, so a choice of 2010-03-01
    // is stored as 2006-05-10.
    m_birthDate = std::clamp(date, earliestBirthDate(), latestBirthDate());
    Q_EMIT changed();
}

QVariantMap RegisterScreenState::errorsOf(const QString& firstName, const QString& lastName,
                                          const QString& email, const QString& password,
                                          const QString& confirmation) {
    QVariantMap errors;
    // Only failures are inserted, so an empty map means that all five fields passed. The keys must
    // match those the header's error getters look up.
    const auto note = [&errors](const char* field, const std::optional<QString>& message) {
        if (message)
            errors.insert(QString::fromLatin1(field), *message);
    };
    note("firstName", validateRequired(firstName, T()->rsPrenumele()));
    note("lastName", validateRequired(lastName, T()->pipNumeleDeFamilie()));
    note("email", validateEmail(email));
    note("password", validatePassword(password));
    note("confirmation", validateConfirmPassword(confirmation, password));
    return errors;
}

bool RegisterScreenState::validate(const QString& firstName, const QString& lastName,
                                   const QString& email, const QString& password,
                                   const QString& confirmation) {
    // The whole map is replaced, so messages from an earlier attempt go away; the signal is sent
    // even when nothing failed.
    m_fieldErrors = errorsOf(firstName, lastName, email, password, confirmation);
    Q_EMIT changed();
    return m_fieldErrors.isEmpty();
}

void RegisterScreenState::recheck(const QString& firstName, const QString& lastName,
                                  const QString& email, const QString& password,
                                  const QString& confirmation) {
    if (m_fieldErrors.isEmpty())
        return;
    // All fields are checked, but only those already marked are kept. If just the email was
    // refused, a password that is now too short stays unmarked until the next submit, while the
    // email's message may change from missing to invalid.
    const QVariantMap now = errorsOf(firstName, lastName, email, password, confirmation);
    QVariantMap kept;
    for (auto it = m_fieldErrors.cbegin(); it != m_fieldErrors.cend(); ++it)
        if (now.contains(it.key()))
            kept.insert(it.key(), now.value(it.key()));
    if (kept == m_fieldErrors)
        return;
    m_fieldErrors = kept;
    Q_EMIT changed();
}

void RegisterScreenState::submit(const QString& firstName, const QString& lastName,
                                 const QString& email, const QString& password,
                                 const QString& confirmation) {
    // The task runs at once up to its first wait, and m_loading is set before that, so a second
    // tap finds it set and does nothing.
    if (!m_loading)
        handleRegister(firstName, lastName, email, password, confirmation);
}

// The texts are taken by value because the coroutine outlives the references that submit was
// given.
QCoro::Task<void> RegisterScreenState::handleRegister(QString firstName, QString lastName,
                                                      QString email, QString password,
                                                      QString confirmation) {
    if (!validate(firstName, lastName, email, password, confirmation))
        co_return;
    // The birth date is optional and has no field key, so its refusal goes to the general error
    // text.
    if (m_birthDate) {
        if (const std::optional<QString> refusal =
                validateBirthDate(*m_birthDate, m_dependencies.today())) {
            m_errorText = *refusal;
            Q_EMIT changed();
            co_return;
        }
    }
    // The screen can be destroyed during any wait below. The guarded pointer then reads null, and
    // it must be checked before a member is touched again.
    QPointer<RegisterScreenState> self(this);
    // A local copy keeps the callbacks alive without the screen, so a profile save that follows
    // the refresh can still go through after the screen is gone.
    const Dependencies dependencies = m_dependencies;
    m_loading = true;
    m_errorText.clear();
    Q_EMIT changed();
    // The names as typed, first and last apart: the account's single display
    // name cannot tell where a first name of two words ends.
    QVariantMap change{{QStringLiteral("prenume"), firstName.trimmed()},
                       {QStringLiteral("nume"), lastName.trimmed()}};
    // A detail not given is left out of the change altogether, not sent as an empty value.
    if (!m_gender.isEmpty())
        change.insert(QStringLiteral("gen"), m_gender);
    if (m_birthDate)
        change.insert(QStringLiteral("data_nasterii"), m_birthDate->toString(Qt::ISODate));
    try {
        co_await dependencies.createAccount(email.trimmed(), firstName.trimmed(),
                                            lastName.trimmed(), password);
        if (!self)
            co_return;
        // This must follow the account creation, which signs the user in. A failure here goes to
        // the outer handler, so neither the save nor the entry happens.
        co_await dependencies.refreshProfile();
        // The account already exists at this point, so a failed save is only logged and the user
        // still enters.
        try {
            co_await dependencies.saveProfile(change);
        } catch (...) {
            qCWarning(lcRegister).noquote() << "Register: genul/data nașterii nu s-au salvat: " +
                                                   zivazivu::errorText(std::current_exception());
        }
        if (self)
            dependencies.enter();
    } catch (...) {
        if (self)
            m_errorText = registrationFailureText(std::current_exception());
    }
    // Checked once more, since entering replaces the screens and may have destroyed this one.
    if (!self)
        co_return;
    m_loading = false;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_register_screen_state.cpp"
