// The application's one door to the signed-in user. It joins the identity
// provider's session (restored from the secure key store at start, made by
// registration) and the in-memory REST session of MacOsRestAuth, both
// renewed through the Secure Token API.
#pragma once

#include "core/auth/auth_user.h"
#include "core/auth/identity_toolkit.h"

#include <QCoroTask>
#include <QObject>

#include <optional>
#include <source_location>

namespace zivazivu {

class FirebaseAuthService : public QObject {
    Q_OBJECT
public:
    static FirebaseAuthService& instance();
    // Test seam: forgets both sessions in memory without a sign-out (the
    // secure store is left as it is).
    static void reset();

    // The provider's session from the secure key store; none is fine.
    QCoro::Task<void> restoreSession();

    // Never fails: none when nobody is signed in or the refresh failed. A
    // renewal the provider refuses is reported to SessionRefusal.
    QCoro::Task<std::optional<QString>> getAccessToken(bool forceRefresh = false);
    // A forced refresh of the provider's token that reports why it failed:
    // AuthError with the provider's code ("user-disabled", "user-not-found",
    // "user-token-expired", "invalid-user-token", "null-user", …) when the
    // provider refused, the transport's failure otherwise.
    QCoro::Task<QString> refreshIdToken();
    // The start's check of a restored session, begun as it is restored: its
    // refresh travels while the first screen is made.
    void startSessionCheck();
    // The session check's refresh, failing as refreshIdToken() does: the one
    // startSessionCheck() began when it is this user's, else a new one. It
    // does not wait for the renewed session to be kept in the key store.
    QCoro::Task<void> checkSession();
    std::optional<QString> currentUid() const;
    std::optional<AuthUser> getCurrentUser() const;

    // Both sessions end; the caller is named in the sign-in trail.
    QCoro::Task<void> signOut(std::source_location caller = std::source_location::current());
    // Creates the account, names it and signs it in as the provider's session.
    QCoro::Task<AuthUser> registerAccount(QString email, QString firstName, QString lastName,
                                          QString password);
    // The login page's e-mail sign-in: the provider's session, kept in the
    // secure key store like a registration's, so that the next start
    // restores it. It is not announced on authStateChanged: the page itself
    // goes on.
    QCoro::Task<void> signInWithEmail(QString email, QString password);
    // The REST sign-ins: each stores its identity token in MacOsRestAuth.
    QCoro::Task<void> signInWithPassword(QString email, QString password);
    QCoro::Task<void> signInWithCustomToken(QString token);
    // Exchanges a Google identity token; gives the new identity token.
    QCoro::Task<QString> signInWithGoogleIdToken(QString googleIdToken);
    QCoro::Task<QString> signInWithGoogle();

Q_SIGNALS:
    // The provider's signed-in user changed (none after sign-out). A REST
    // session does not appear here.
    void authStateChanged(std::optional<zivazivu::AuthUser> user);
    // Every sign-in, of either session: restored, registered, e-mail,
    // password, QR or Google.
    void signedIn();
    // Every sign-out, of either session.
    void signedOut();
    // A write or delete of the kept session ended, each in the order asked.
    void keptInTurn();

private:
    FirebaseAuthService();

    QCoro::Task<void> adopt(IdentitySession session);
    // The key store ends with the session of the last call: each write or
    // delete waits for the ones asked before it.
    QCoro::Task<void> persist();
    // `awaitKept`: whether the renewed token waits until the key store holds
    // it; a session check needs only the provider's answer.
    QCoro::Task<QString> providerToken(bool forceRefresh, bool awaitKept = true);
    // A forced renewal, its refusal as AuthError.
    QCoro::Task<QString> forcedRefresh(bool awaitKept);
    // The REST session's token, renewed when due or forced; empty without one.
    QCoro::Task<QString> restToken(bool forceRefresh);
    // A new sign-in, not a restored one: the sign-in trail starts afresh.
    void announceSignIn();

    IdentityToolkit m_toolkit;
    std::optional<IdentitySession> m_session;
    quint64 m_keepsAsked = 0;
    quint64 m_keepsDone = 0;
    struct EarlyCheck {
        QString uid;
        QCoro::Task<QString> refresh;
    };
    std::optional<EarlyCheck> m_earlyCheck;
};

} // namespace zivazivu
