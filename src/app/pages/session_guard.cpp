#include "pages/session_guard.h"

#include "core/auth/firebase_auth_service.h"
#include "l10n/t.h"
#include "state/app_notice.h"
#include "state/root_navigator.h"

namespace zivazivu {

SessionGuard::SessionGuard(QObject* parent)
    : QObject(parent) {
    m_guard.setOnScreen(false);
    m_guard.start();
    connect(&m_guard, &AuthGuard::sessionExpired, this, [this] {
        m_guard.setOnScreen(m_active);
        RootNavigator::instance().resetTo(QStringLiteral("/login"));
        AppNotice::instance().show(T()->agSesiuneaAExpiratTeRugam(), AppNotice::Tone::Warning,
                                   4000);
    });
    // The entry gate that follows the provider's state is no longer on the
    // stack once a signed-in route replaced it.
    connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut, this, [this] {
        if (m_active && !AuthService::instance().handling())
            RootNavigator::instance().resetTo(QStringLiteral("/login"));
    });
}

void SessionGuard::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    // The sign-out of a refused session takes the guarded page away before
    // the handler runs: the guard stays on screen for it.
    if (active || !AuthService::instance().handling())
        m_guard.setOnScreen(active);
    Q_EMIT activeChanged();
}

} // namespace zivazivu

#include "moc_session_guard.cpp"
