/*
 * Turns each route request into a signal and keeps no route itself, so a request made while
 * nothing is connected is lost. The constructor also links refused sessions to the sign-out, a
 * link that exists only once instance() has been called.
 */
#include "state/root_navigator.h"

#include "core/network/session_refusal.h"
#include "state/auth_service.h"

#include <QJSEngine>

namespace zivazivu {

RootNavigator::RootNavigator() {
    connect(&SessionRefusal::instance(), &SessionRefusal::refused, this,
            [] { AuthService::instance().handleUnauthorized(); });
}

RootNavigator& RootNavigator::instance() {
    static auto* navigator = new RootNavigator();
    return *navigator;
}

void RootNavigator::replace(const QString& route) {
    Q_EMIT replaceRequested(route);
}

void RootNavigator::resetTo(const QString& route) {
    Q_EMIT resetRequested(route);
}

void RootNavigator::push(const QString& route) {
    Q_EMIT pushRequested(route);
}

void RootNavigator::pop() {
    Q_EMIT popRequested();
}

RootNavigator* RootNavigator::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could delete the object that C++ callers still reach through
    // instance().
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

} // namespace zivazivu

#include "moc_root_navigator.cpp"
