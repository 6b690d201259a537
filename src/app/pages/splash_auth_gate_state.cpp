/*
 * Turns reports of the signed-in user into one of three phases. A report without a user leads
 * straight to SignedOut; a user id not yet checked goes to Checking and starts `validate`, which
 * refreshes the token and then either enters or signs out. The uid kept in `m_validatedUid` ties
 * the two together: `report` uses it to skip repeats, and `validate` uses it to notice that its
 * answer has come too late. The first report of the process is also written to the diagnostic
 * record.
 */
#include "pages/splash_auth_gate_state.h"

#include "core/auth/auth_diag.h"
#include "core/auth/auth_error.h"
#include "core/auth/firebase_auth_service.h"
#include "core/error_text.h"
#include "core/with_timeout.h"
#include "state/active_profile_state.h"
#include "state/profile_state.h"
#include "state/sign_out.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcSplash, "zivazivu.splash")

bool g_firstReportSeen = false;

// Codes that end the session. A refresh that fails in another way, for example with
// "network-request-failed", leaves the user signed in.
const QStringList kRevocationCodes{
    QStringLiteral("user-disabled"),      QStringLiteral("user-not-found"),
    QStringLiteral("user-token-expired"), QStringLiteral("invalid-user-token"),
    QStringLiteral("invalid-credential"), QStringLiteral("user-mismatch"),
    QStringLiteral("null-user"),
};

// The flag is shared by the whole process, so a second gate object adds no further startup line.
void noteEmission(const std::optional<AuthUser>& user) {
    if (g_firstReportSeen)
        return;
    g_firstReportSeen = true;
    // The restored session is always the e-mail and password one.
    AuthDiag::record(
        user ? QStringLiteral("pornire: cont restaurat uid=") + user->uid +
                   QStringLiteral(" provider=password")
             : QStringLiteral("pornire: Firebase NU a găsit cont păstrat (currentUser=null)"));
}

} // namespace

SplashAuthGateState::Dependencies SplashAuthGateState::defaultDependencies() {
    return {
        [] { return FirebaseAuthService::instance().checkSession(); },
        [] { return signOutEverything(); },
        [](const QString& uid) {
            ProfileState::instance().ensureLoaded();
            ActiveProfileState::instance().load(false, uid);
        },
    };
}

SplashAuthGateState::SplashAuthGateState(QObject* parent)
    : SplashAuthGateState(defaultDependencies(), parent) {
    FirebaseAuthService& auth = FirebaseAuthService::instance();
    connect(&auth, &FirebaseAuthService::authStateChanged, this,
            [this](const std::optional<AuthUser>& user) { report(user); });
    // The signal covers changes from here on, so the user already present is reported by hand.
    // Should both deliver the same uid, `report` ignores the second.
    report(auth.getCurrentUser());
}

SplashAuthGateState::SplashAuthGateState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {}

void SplashAuthGateState::resetFirstReport() {
    g_firstReportSeen = false;
}

void SplashAuthGateState::setPhase(Phase phase) {
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void SplashAuthGateState::report(const std::optional<AuthUser>& user) {
    noteEmission(user);
    if (!user) {
        // Forgetting the uid makes a later sign-in of the same account go through the check again.
        m_validatedUid.reset();
        setPhase(Phase::SignedOut);
        return;
    }
    // The same account reported again keeps its verdict.
    if (m_validatedUid == user->uid)
        return;
    // Set before the check starts, so a repeated report during the wait doesn't launch a second
    // one.
    m_validatedUid = user->uid;
    setPhase(Phase::Checking);
    validate(*user);
}

QCoro::Task<void> SplashAuthGateState::validate(AuthUser user) {
    QPointer<SplashAuthGateState> self(this);
    // A copy in the coroutine's own frame: the functions stay usable after the awaits even if this
    // object is gone by then.
    const Dependencies dependencies = m_dependencies;
    bool valid = true;
    try {
        co_await withTimeout(dependencies.refreshToken(), kValidationLimit);
    } catch (const AuthError& error) {
        if (kRevocationCodes.contains(error.code())) {
            qCDebug(lcSplash).noquote()
                << "🚪 SplashAuthGate: sesiune revocată (" + error.code() + ") — deconectare";
            AuthDiag::record(QStringLiteral("pornire: token revocat (") + error.code() +
                             QStringLiteral(": ") + error.message() + u')');
            // C++ forbids `co_await` inside a catch block, so the verdict is kept in a flag and
            // the sign-out runs after the try.
            valid = false;
        } else {
            qCDebug(lcSplash).noquote() << "ℹ️ SplashAuthGate: reîmprospătarea a picat (" +
                                               error.code() + ": " + error.message() +
                                               ") — păstrez sesiunea";
            AuthDiag::record(QStringLiteral("pornire: refresh picat (") + error.code() +
                             QStringLiteral("), sesiune păstrată"));
        }
    } catch (...) {
        const QString text = errorText(std::current_exception());
        qCDebug(lcSplash).noquote()
            << "ℹ️ SplashAuthGate: reîmprospătarea a picat (" + text + ") — păstrez sesiunea";
        AuthDiag::record(QStringLiteral("pornire: refresh picat (") + text +
                         QStringLiteral("), sesiune păstrată"));
    }
    if (!valid) {
        try {
            co_await dependencies.signOut();
        } catch (...) {
            qCWarning(lcSplash).noquote()
                << "SplashAuthGate: sign-out failed:" << errorText(std::current_exception());
        }
        // No phase is set here; SignedOut comes from a report without a user.
        co_return;
    }
    // If account B was reported while A was being refreshed, `m_validatedUid` holds B, and A's
    // result must neither load A's data nor enter.
    if (!self || self->m_validatedUid != user.uid)
        co_return;
    dependencies.loadAccount(user.uid);
    self->setPhase(Phase::Entered);
}

} // namespace zivazivu

#include "moc_splash_auth_gate_state.cpp"
