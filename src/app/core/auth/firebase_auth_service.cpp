/*
 * Holds the provider's session in m_session and uses MacOsRestAuth for the REST one; while
 * m_session is set, it is the one that gives the token and the uid. Provider sign-ins go through
 * adopt(), which sets the session and lets persist() copy it to the key store, while REST sign-ins
 * only store their tokens in MacOsRestAuth. A co_await lets a sign-out or another sign-in run in
 * between, so renewals check afterwards that their session is still the current one.
 * restoreSession() has to come before startSessionCheck(), which does nothing without a session.
 */
#include "core/auth/firebase_auth_service.h"

#include "core/auth/auth_diag.h"
#include "core/auth/auth_error.h"
#include "core/auth/google_sign_in.h"
#include "core/auth/kept_session.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/log.h"
#include "core/network/session_refusal.h"
#include "core/preferences_store.h"
#include "core/secure_store.h"
#include "l10n/t.h"

#include <QCoroSignal>
#include <QUrlQuery>

#include <exception>
#include <limits>
#include <memory>

namespace zivazivu {
namespace {

// persist() writes and restoreSession() reads under this name; changing it would lose the sessions
// already kept.
constexpr const char* kSessionKey = "firebase_auth_session";
// Set when a sign-out could not delete the kept session: the next start
// deletes it instead of restoring it.
constexpr const char* kDeletePendingKey = "firebase_auth_session_delete_pending";

bool deletePending() {
    return PreferencesStore::isInstalled() &&
           PreferencesStore::instance().value(QLatin1String(kDeletePendingKey)).toBool();
}

// Clearing removes the key instead of storing false, as a missing value already reads as false in
// deletePending().
void setDeletePending(bool pending) {
    if (!PreferencesStore::isInstalled())
        return;
    if (pending)
        PreferencesStore::instance().setValue(QLatin1String(kDeletePendingKey), true);
    else
        PreferencesStore::instance().remove(QLatin1String(kDeletePendingKey));
}

// Kept apart from instance() so that reset() can see whether a service exists without creating
// one.
std::unique_ptr<FirebaseAuthService>& slot() {
    static std::unique_ptr<FirebaseAuthService> service;
    return service;
}

IdentitySession sessionFrom(const IdentityToolkit::SignIn& signIn, AuthUser user) {
    // The lifetime in seconds is counted from this machine's clock: with 3600 the session expires
    // one hour from now.
    return {std::move(user), signIn.idToken, signIn.refreshToken,
            Clock::instance().now().toUTC().addSecs(signIn.expiresIn)};
}

} // namespace

FirebaseAuthService::FirebaseAuthService() = default;

FirebaseAuthService& FirebaseAuthService::instance() {
    if (!slot())
        slot().reset(new FirebaseAuthService());
    return *slot();
}

void FirebaseAuthService::reset() {
    // The service object itself survives, so signal connections to it stay valid, and no signal is
    // sent.
    MacOsRestAuth::clear();
    if (slot()) {
        slot()->m_session.reset();
        slot()->m_earlyCheck.reset();
    }
}

QCoro::Task<void> FirebaseAuthService::restoreSession() {
    if (!SecureStore::isInstalled())
        co_return;
    if (deletePending()) {
        // The user signed out: what the key store still holds is no session.
        try {
            co_await SecureStore::instance().remove(QLatin1String(kSessionKey));
            // Reached only when the delete succeeded; after a failure the mark stays and the next
            // start tries again.
            setDeletePending(false);
        } catch (const SecureStoreError& error) {
            qCWarning(lcAuth).noquote()
                << "❌ FirebaseAuthService: the signed-out session is still kept:" << error.what();
        }
        co_return;
    }
    try {
        const std::optional<QString> stored =
            co_await SecureStore::instance().read(QLatin1String(kSessionKey));
        if (!stored)
            co_return;
        // A kept text that gives no session leaves nobody signed in, and no signal is sent.
        if (std::optional<IdentitySession> session = keptSessionFrom(*stored)) {
            m_session = std::move(session);
            qCDebug(lcAuth).noquote()
                << "✅ FirebaseAuthService: session restored for uid=" << m_session->user.uid;
            // The session is set before the signals, so their handlers can already ask for the
            // user. signedIn is sent directly because announceSignIn() would clear the trail,
            // which a restored session keeps.
            Q_EMIT authStateChanged(m_session->user);
            Q_EMIT signedIn();
        }
    } catch (const SecureStoreError& error) {
        qCWarning(lcAuth).noquote()
            << "❌ FirebaseAuthService: session not restored:" << error.what();
    }
}

QCoro::Task<void> FirebaseAuthService::persist() {
    if (!SecureStore::isInstalled())
        co_return;
    // Works like numbered tickets: the first call takes 0 and runs at once as m_keepsDone is 0; a
    // second takes 1 and waits until the first has raised m_keepsDone to 1. The signal wakes every
    // waiter, so each checks its number again.
    const quint64 turn = m_keepsAsked++;
    while (m_keepsDone != turn)
        co_await qCoro(this, &FirebaseAuthService::keptInTurn);
    // The failure is held back until the turn has been passed on. Leaving early would keep
    // m_keepsDone at this number and block all later calls forever.
    std::exception_ptr failure;
    try {
        // The session as it is when its turn comes: a sign-out asked after a
        // write that still waits leaves nothing kept either way.
        if (m_session)
            co_await SecureStore::instance().write(QLatin1String(kSessionKey),
                                                   keptSessionText(*m_session));
        else
            co_await SecureStore::instance().remove(QLatin1String(kSessionKey));
        // What the store holds now is the session of this moment: an earlier
        // sign-out's pending delete would end it at the next start.
        setDeletePending(false);
    } catch (...) {
        failure = std::current_exception();
    }
    ++m_keepsDone;
    Q_EMIT keptInTurn();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> FirebaseAuthService::adopt(IdentitySession session) {
    // Set before the first suspension, so the new session is in use at once, even for a caller
    // that does not await this task.
    m_session = std::move(session);
    try {
        co_await persist();
    } catch (const SecureStoreError& error) {
        // The session still works for this run.
        qCWarning(lcAuth).noquote() << "❌ FirebaseAuthService: session not kept:" << error.what();
    }
}

// Needs a session: m_session is read without a check, so callers test it first.
QCoro::Task<QString> FirebaseAuthService::providerToken(bool forceRefresh, bool awaitKept) {
    // A short-lived token is renewed halfway, not at every use.
    const qint64 margin = MacOsRestAuth::renewalMargin(
        MacOsRestAuth::lifetimeOf(m_session->idToken).value_or(std::numeric_limits<qint64>::max()));
    // The comparison is strict: with a margin of 300, a token with 301 seconds left is still used
    // and one with 300 is renewed. A token whose lifetime cannot be read counts as having the
    // longest possible one.
    const bool fresh = Clock::instance().now().secsTo(m_session->expiresAt) > margin;
    if (!forceRefresh && fresh)
        co_return QString(m_session->idToken);
    // Copied because m_session may be gone or belong to someone else once the refresh returns.
    const QString uid = m_session->user.uid;
    const IdentityToolkit::SignIn renewed = co_await m_toolkit.refresh(m_session->refreshToken);
    // A sign-out while the refresh ran wins over its answer.
    if (!m_session || m_session->user.uid != uid)
        co_return QString();
    // Starts from the session as it is now, so only the token fields change and the user stays.
    IdentitySession session = *m_session;
    session.idToken = renewed.idToken;
    // The answer may carry no new refresh token; the old one then stays, since an empty one would
    // leave nothing to renew with.
    if (!renewed.refreshToken.isEmpty())
        session.refreshToken = renewed.refreshToken;
    session.expiresAt = Clock::instance().now().toUTC().addSecs(renewed.expiresIn);
    if (!awaitKept) {
        // Kept behind the answer; the key store's turns keep a later
        // sign-out's delete after it.
        adopt(std::move(session));
        // A QCoro task runs at once up to its first suspension, so m_session already holds the
        // renewed token here.
        co_return QString(m_session->idToken);
    }
    co_await adopt(std::move(session));
    // Keeping the session waits for the key store, and a sign-out may come
    // meanwhile.
    if (!m_session || m_session->user.uid != uid)
        co_return QString();
    co_return QString(m_session->idToken);
}

QCoro::Task<QString> FirebaseAuthService::restToken(bool forceRefresh) {
    const std::optional<QString> refreshToken = MacOsRestAuth::refreshToken();
    // Without a refresh token even a forced call gives the token held now, or empty when there is
    // none.
    if (!refreshToken || (!forceRefresh && !MacOsRestAuth::renewalDue()))
        co_return MacOsRestAuth::token().value_or(QString());
    const IdentityToolkit::SignIn renewed = co_await m_toolkit.refresh(*refreshToken);
    // A sign-out or another sign-in while the refresh ran wins over its answer.
    if (MacOsRestAuth::refreshToken() != refreshToken)
        co_return MacOsRestAuth::token().value_or(QString());
    // Both tokens are stored together; when the answer has no refresh token, the one just used is
    // kept.
    MacOsRestAuth::store(renewed.expiresIn, renewed.idToken,
                         renewed.refreshToken.isEmpty() ? *refreshToken : renewed.refreshToken);
    co_return renewed.idToken;
}

QCoro::Task<std::optional<QString>> FirebaseAuthService::getAccessToken(bool forceRefresh) {
    // Decided once, before any wait, so the failure branch below treats the same kind of session
    // that was asked for a token.
    const bool rest = !m_session;
    try {
        QString token;
        if (rest)
            token = co_await restToken(forceRefresh);
        else
            token = co_await providerToken(forceRefresh);
        co_return token.isEmpty() ? std::nullopt : std::optional(token);
    } catch (const HttpFailure& failure) {
        // A status of 400 with a provider message is reported as a refusal and gives none. A 503,
        // or a failure without such a message, is not reported: a REST session falls back to its
        // held token, a provider session gives none.
        const QString code = IdentityToolkit::providerMessage(failure);
        qCWarning(lcAuth).noquote()
            << "❌ FirebaseAuthService.getAccessToken:"
            << (code.isEmpty() ? HttpFailure::kindName(failure.kind()) : code) << "—"
            << failure.message();
        // The provider refused the session: it is over. A passing failure
        // leaves a REST token that has not ended yet in use.
        if (!code.isEmpty() && failure.status() < 500)
            SessionRefusal::instance().report();
        else if (rest)
            co_return MacOsRestAuth::token();
    } catch (const std::exception& error) {
        qCWarning(lcAuth).noquote()
            << "❌ FirebaseAuthService.getAccessToken unexpected:" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<QString> FirebaseAuthService::forcedRefresh(bool awaitKept) {
    if (!m_session)
        throw AuthError(QStringLiteral("null-user"), QStringLiteral("No signed-in user."));
    try {
        // Awaited here instead of returning the task, so that a failure is thrown inside this try
        // and can be translated.
        co_return co_await providerToken(true, awaitKept);
    } catch (const HttpFailure& failure) {
        const QString message = IdentityToolkit::providerMessage(failure);
        // No provider message means the provider did not refuse, so the transport's failure goes
        // on unchanged.
        if (message.isEmpty())
            throw;
        throw AuthError(IdentityToolkit::sdkCode(message), message);
    }
}

QCoro::Task<QString> FirebaseAuthService::refreshIdToken() {
    co_return co_await forcedRefresh(true);
}

void FirebaseAuthService::startSessionCheck() {
    // The refresh starts with this call. A check already waiting is kept, so calling twice sends
    // one request.
    if (m_session && !m_earlyCheck)
        m_earlyCheck = EarlyCheck{m_session->user.uid, forcedRefresh(false)};
}

QCoro::Task<void> FirebaseAuthService::checkSession() {
    // Taken out before use, so an early refresh serves one check and the next one asks anew. If it
    // was begun for user A and B is signed in now, its result is not used; with no session left,
    // forcedRefresh() throws "null-user".
    std::optional<EarlyCheck> early = std::exchange(m_earlyCheck, std::nullopt);
    if (early && m_session && early->uid == m_session->user.uid)
        co_await early->refresh;
    else
        co_await forcedRefresh(false);
}

std::optional<QString> FirebaseAuthService::currentUid() const {
    if (m_session)
        return m_session->user.uid;
    return MacOsRestAuth::uid();
}

std::optional<AuthUser> FirebaseAuthService::getCurrentUser() const {
    // A REST sign-in gives none here although currentUid() has its id, so a missing user does not
    // prove that nobody is signed in.
    if (m_session)
        return m_session->user;
    return std::nullopt;
}

QCoro::Task<void> FirebaseAuthService::signOut(std::source_location caller) {
    // current() gives this function and the default argument gives the place of the call; the
    // summary keeps both frames.
    AuthDiag::record(QStringLiteral("signOut < ") + AuthDiag::callerSummary(AuthDiag::trace(
                                                        std::source_location::current(), caller)));
    MacOsRestAuth::clear();
    // Read before the reset, as authStateChanged concerns the provider's user only; ending a REST
    // session alone sends just signedOut.
    const bool hadUser = m_session.has_value();
    // Cleared before the wait, so a token asked for meanwhile finds no session, and persist()
    // takes the empty session as the order to delete.
    m_session.reset();
    // A key store that cannot delete the session keeps no one signed in:
    // the sign-out goes on, and the next start deletes it.
    try {
        co_await persist();
    } catch (const SecureStoreError& error) {
        qCWarning(lcAuth).noquote()
            << "❌ FirebaseAuthService: the session could not be deleted:" << error.what();
        setDeletePending(true);
    }
    if (hadUser)
        Q_EMIT authStateChanged(std::nullopt);
    Q_EMIT signedOut();
    qCDebug(lcAuth).noquote() << "✅ FirebaseAuthService.signOut";
}

void FirebaseAuthService::announceSignIn() {
    // The login page shows the trail to whoever comes next: it holds only
    // the events of the session begun now, never those of an earlier account.
    AuthDiag::clear();
    // Sent after the trail is cleared, so what a handler records belongs to the new session and
    // stays.
    Q_EMIT signedIn();
}

QCoro::Task<AuthUser> FirebaseAuthService::registerAccount(QString email, QString firstName,
                                                           QString lastName, QString password) {
    const IdentityToolkit::SignIn created = co_await m_toolkit.signUp(email, password);
    QStringList names;
    // Blank parts are left out: "Ana" with a last name of spaces gives "Ana", with no trailing
    // space.
    for (const QString& name : {firstName.trimmed(), lastName.trimmed()}) {
        if (!name.isEmpty())
            names.append(name);
    }
    const QString displayName = names.join(u' ');
    AuthUser user{created.localId, created.email, {}};
    if (!displayName.isEmpty()) {
        co_await m_toolkit.setDisplayName(created.idToken, displayName);
        // Read back after naming, so the kept and announced user carries the name as the provider
        // holds it.
        user = co_await m_toolkit.lookup(created.idToken);
    }
    // Adopted before the signals, so that handlers already find the new user and token.
    co_await adopt(sessionFrom(created, user));
    Q_EMIT authStateChanged(user);
    announceSignIn();
    qCDebug(lcAuth).noquote() << "✅ FirebaseAuthService.register uid=" + user.uid;
    co_return user;
}

QCoro::Task<void> FirebaseAuthService::signInWithPassword(QString email, QString password) {
    const IdentityToolkit::SignIn answer = co_await m_toolkit.signInWithPassword(email, password);
    // Reached only after the provider accepted the password; a refusal leaves as an exception and
    // changes no session.
    MacOsRestAuth::store(answer.expiresIn, answer.idToken, answer.refreshToken);
    announceSignIn();
}

QCoro::Task<void> FirebaseAuthService::signInWithEmail(QString email, QString password) {
    const IdentityToolkit::SignIn answer = co_await m_toolkit.signInWithPassword(email, password);
    // The REST session is dropped only once the new sign-in has succeeded, so a wrong password
    // leaves it in place.
    MacOsRestAuth::clear();
    // Built outside the co_await: g++ 12 destroys a braced temporary there twice.
    IdentitySession session =
        sessionFrom(answer, AuthUser{answer.localId, answer.email, answer.displayName});
    co_await adopt(std::move(session));
    qCDebug(lcAuth).noquote() << "✅ FirebaseAuthService: signed in uid=" + answer.localId;
    announceSignIn();
}

QCoro::Task<void> FirebaseAuthService::signInWithCustomToken(QString token) {
    const IdentityToolkit::SignIn answer = co_await m_toolkit.signInWithCustomToken(token);
    // From here on it is an ordinary REST session, renewed by restToken() like the one of a
    // password sign-in.
    MacOsRestAuth::store(answer.expiresIn, answer.idToken, answer.refreshToken);
    announceSignIn();
}

QCoro::Task<QString> FirebaseAuthService::signInWithGoogleIdToken(QString googleIdToken) {
    if (googleIdToken.isEmpty())
        throw AuthError(QStringLiteral("no-google-token"), T()->fasGoogleNuAReturnatUn());
    QUrlQuery form;
    // QUrlQuery expects values already encoded; a raw "+" would stay as it is and be read as a
    // space when the form is decoded.
    form.addQueryItem(QStringLiteral("id_token"),
                      QString::fromLatin1(QUrl::toPercentEncoding(googleIdToken)));
    form.addQueryItem(QStringLiteral("providerId"), QStringLiteral("google.com"));
    std::optional<IdentityToolkit::SignIn> answer;
    std::optional<QString> failureMessage;
    try {
        answer = co_await m_toolkit.signInWithIdp(
            form.toString(QUrl::FullyEncoded), DeploymentSettings::instance().webSite.toString());
    } catch (const HttpFailure& failure) {
        // The error code is the same either way; only the text differs, being the provider's
        // message or, without one, a translated general text.
        const QString message = IdentityToolkit::providerMessage(failure);
        failureMessage = message.isEmpty() ? T()->fasSchimbulDeTokenAEsuat() : message;
    }
    if (failureMessage)
        throw AuthError(QStringLiteral("macos-idp-exchange-failed"), *failureMessage);
    MacOsRestAuth::store(answer->expiresIn, answer->idToken, answer->refreshToken);
    qCDebug(lcAuth).noquote() << "✅ Autentificare Google pe macOS, prin interfața web";
    announceSignIn();
    co_return answer->idToken;
}

QCoro::Task<QString> FirebaseAuthService::signInWithGoogle() {
    // A failure to get the Google token goes to the caller unchanged; only the exchange that
    // follows turns failures into AuthError.
    const QString googleIdToken = co_await GoogleSignIn::instance().authenticate();
    co_return co_await signInWithGoogleIdToken(googleIdToken);
}

} // namespace zivazivu

#include "moc_firebase_auth_service.cpp"
