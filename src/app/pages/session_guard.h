// The session guard of the signed-in routes: while active it holds the
// handler of a refused session, which returns the user to "/login" with
// the session-expired notice, and a sign-out returns the user to "/login".
#pragma once

#include "state/auth_service.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class SessionGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit SessionGuard(QObject* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged();

private:
    AuthGuard m_guard;
    bool m_active = false;
};

} // namespace zivazivu
