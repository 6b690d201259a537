// The one place that hears of a session the servers no longer accept: a 401
// that outlived the token refresh on any client, or a renewal the identity
// provider refused. The root navigator listens and signs the user out.
#pragma once

#include <QObject>

namespace zivazivu {

class SessionRefusal : public QObject {
    Q_OBJECT
public:
    static SessionRefusal& instance();

    void report() { Q_EMIT refused(); }

Q_SIGNALS:
    void refused();

private:
    SessionRefusal() = default;
};

} // namespace zivazivu
