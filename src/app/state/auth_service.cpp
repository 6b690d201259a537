#include "state/auth_service.h"

#include "core/auth/auth_diag.h"
#include "core/auth/firebase_auth_service.h"
#include "core/log.h"
#include "state/sign_out.h"

#include <QPointer>

namespace zivazivu {

AuthService& AuthService::instance() {
    static AuthService service;
    return service;
}

QCoro::Task<void> AuthService::handleUnauthorized(std::source_location caller) {
    // Requests refused together, or after the sign-out, end one session once.
    if (m_handling || !FirebaseAuthService::instance().currentUid())
        co_return;
    m_handling = true;
    qCDebug(lcAuth).noquote() << "🚪 AuthService: handling unauthorized — signing out Firebase user";
    AuthDiag::record(
        QStringLiteral("401 de la server < ") +
        AuthDiag::callerSummary(AuthDiag::trace(std::source_location::current(), caller)));
    // Every trace of the account goes, as at any other sign-out: the people
    // it was shown, its profile, its reminders and its cached copies.
    try {
        co_await signOutEverything();
    } catch (const std::exception& error) {
        qCWarning(lcAuth).noquote() << "❌ AuthService: sign-out incomplete:" << error.what();
    }
    m_handling = false;
    if (m_handler) {
        const Handler handler = m_handler;
        handler();
    }
}

void AuthService::setUnauthorizedHandler(const void* owner, Handler handler) {
    m_owner = owner;
    m_handler = std::move(handler);
}

void AuthService::clearUnauthorizedHandler(const void* owner) {
    if (m_owner != owner)
        return;
    m_owner = nullptr;
    m_handler = nullptr;
}

AuthGuard::AuthGuard(QObject* parent)
    : QObject(parent)
    , m_service(AuthService::instance()) {}

AuthGuard::~AuthGuard() {
    m_service.clearUnauthorizedHandler(this);
}

void AuthGuard::start() {
    m_service.setUnauthorizedHandler(this, [guard = QPointer<AuthGuard>(this)] {
        if (guard && guard->m_onScreen)
            Q_EMIT guard->sessionExpired();
    });
}

} // namespace zivazivu

#include "moc_auth_service.cpp"
