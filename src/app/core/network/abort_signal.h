// Lets the one who gave up on a request stop it: a caller whose own time
// limit passed aborts the transfer, so that a late answer (a late write on
// the server) cannot race the user's retry.
#pragma once

#include <QObject>

#include <utility>

namespace zivazivu {

class AbortSignal : public QObject {
    Q_OBJECT
public:
    bool isAborted() const { return m_aborted; }
    void abort() {
        if (!std::exchange(m_aborted, true))
            Q_EMIT aborted();
    }

Q_SIGNALS:
    void aborted();

private:
    bool m_aborted = false;
};

} // namespace zivazivu
