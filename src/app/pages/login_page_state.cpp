/*
 * Runs the three sign-ins as coroutines of one shape: begin() raises busy and clears the error,
 * the provider call and then the profile refresh are awaited, enter() leaves the page, and
 * finish() lowers busy. A failure skips to a handler that may set an error text. The page may be
 * destroyed during an await, so a QPointer is tested before the object is touched again. The
 * outside calls come in through Dependencies, so a caller can supply others.
 */
#include "pages/login_page_state.h"

#include "core/auth/auth_diag.h"
#include "core/auth/auth_error.h"
#include "core/auth/firebase_auth_service.h"
#include "core/auth/identity_toolkit.h"
#include "core/auth/redact.h"
#include "l10n/t.h"
#include "pages/login_errors.h"
#include "services/failure_message.h"
#include "state/profile_state.h"
#include "state/root_navigator.h"

#include <QPointer>

namespace zivazivu {
namespace {

// The Google sign-in platform's own failures carry codes of this prefix.
bool isPlatformFailure(const AuthError& error) {
    return error.code().startsWith(u"google-");
}

} // namespace

LoginPageState::Dependencies LoginPageState::defaultDependencies() {
    return {
        [](QString email, QString password) -> QCoro::Task<void> {
            co_await FirebaseAuthService::instance().signInWithEmail(email, password);
        },
        []() -> QCoro::Task<void> { co_await FirebaseAuthService::instance().signInWithGoogle(); },
        [](QString token) -> QCoro::Task<void> {
            co_await FirebaseAuthService::instance().signInWithCustomToken(token);
        },
        []() -> QCoro::Task<void> { co_await ProfileState::instance().refresh(); },
        [] { RootNavigator::instance().replace(QStringLiteral("/home")); },
    };
}

LoginPageState::LoginPageState(QObject* parent)
    : LoginPageState(defaultDependencies(), parent) {}

// The diagnostics are a snapshot taken here; entries written to the trail later show only in a new
// instance.
LoginPageState::LoginPageState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_diagnostics(AuthDiag::read()) {}

void LoginPageState::setQrMode(bool qrMode) {
    m_qrMode = qrMode;
    m_errorText.clear();
    Q_EMIT changed();
}

void LoginPageState::begin() {
    m_busy = true;
    m_errorText.clear();
    Q_EMIT changed();
}

void LoginPageState::finish() {
    m_busy = false;
    Q_EMIT changed();
}

void LoginPageState::setError(const QString& text) {
    // Texts may quote the provider's words, so every one goes through withoutSecrets() before the
    // page can show it.
    m_errorText = withoutSecrets(text);
    Q_EMIT changed();
}

void LoginPageState::signIn(const QString& email, const QString& password) {
    // A second press while a sign-in runs is dropped, not queued.
    if (!m_busy)
        doLogin(email, password);
}

void LoginPageState::signInWithGoogle() {
    if (!m_busy)
        doLoginGoogle();
}

void LoginPageState::signInWithApproval(const QString& customToken) {
    qrSignedIn(customToken);
}

void LoginPageState::clearDiagnostics() {
    AuthDiag::clear();
    m_diagnostics.clear();
    Q_EMIT diagnosticsChanged();
}

// The arguments are taken by value: the references signIn() was given may be gone once the
// coroutine suspends.
QCoro::Task<void> LoginPageState::doLogin(QString email, QString password) {
    // Refused before begin(), so busy is not raised and the provider is not asked.
    if (const std::optional<QString> refusal = signInFormError(email, password)) {
        setError(*refusal);
        co_return;
    }
    QPointer<LoginPageState> self(this);
    // A copy, since the steps after an await must not read a member of a destroyed page: the
    // profile is still refreshed then, only enter() is skipped.
    const Dependencies dependencies = m_dependencies;
    begin();
    try {
        co_await dependencies.signInWithPassword(email.trimmed(), password);
        co_await dependencies.refreshProfile();
        if (self)
            dependencies.enter();
    } catch (const HttpFailure& failure) {
        // An answer without a provider message becomes "unknown", which matches no known reason
        // and ends in the catch-all text.
        const QString reason = IdentityToolkit::providerMessage(failure);
        if (self)
            setError(
                passwordSignInErrorText(reason.isEmpty() ? QStringLiteral("unknown") : reason));
    } catch (...) {
        if (self)
            setError(failureMessage(std::current_exception()));
    }
    // Tested once more because enter() may have removed the page.
    if (self)
        finish();
}

QCoro::Task<void> LoginPageState::doLoginGoogle() {
    QPointer<LoginPageState> self(this);
    const Dependencies dependencies = m_dependencies;
    begin();
    try {
        co_await dependencies.signInWithGoogle();
        co_await dependencies.refreshProfile();
        if (self)
            dependencies.enter();
    } catch (const AuthError& error) {
        // Platform failures bring their own message; other codes are translated by
        // googleSignInErrorText(), whose empty result shows nothing.
        if (self && isPlatformFailure(error)) {
            // Cancelling leaves the error empty, as begin() cleared it.
            if (error.code() != u"google-sign-in-cancelled")
                setError(error.message());
        } else if (self) {
            if (const std::optional<QString> text =
                    googleSignInErrorText(error.code(), error.message()))
                setError(*text);
        }
    } catch (...) {
        if (self)
            setError(failureMessage(std::current_exception()));
    }
    if (self)
        finish();
}

QCoro::Task<void> LoginPageState::qrSignedIn(QString customToken) {
    QPointer<LoginPageState> self(this);
    const Dependencies dependencies = m_dependencies;
    begin();
    try {
        co_await dependencies.signInWithCustomToken(customToken);
        co_await dependencies.refreshProfile();
        if (self)
            dependencies.enter();
    } catch (...) {
        if (self) {
            // Set directly, not through setQrMode(), which would emit before the error is there;
            // setError() announces both changes at once.
            m_qrMode = false;
            setError(T()->lpConectareaCuTelefonulNuA());
        }
    }
    if (self)
        finish();
}

} // namespace zivazivu

#include "moc_login_page_state.cpp"
