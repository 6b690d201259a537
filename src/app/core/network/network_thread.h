// A network manager on a thread of its own. Qt hands a request's body to
// its network thread through the event loop of the manager's thread: on
// the GUI thread, a body waits while a screen is being made. Requests that
// must leave at once (the identity provider's at start) are sent from here,
// and their answers handed back to the thread that awaits them.
#pragma once

#include "core/clock.h"
#include "core/network/transfer.h"

#include <QCoroTask>
#include <QObject>
#include <QThread>

class QNetworkAccessManager;

namespace zivazivu {

class NetworkThread final : public QThread {
public:
    NetworkThread();
    // Ends the thread; an exchange still under way ends as its manager goes.
    ~NetworkThread() override;

    // As transfer(), with the exchange and its time-outs on this thread;
    // the answer or the failure comes back on the awaiting thread. An abort
    // signal is not carried over.
    QCoro::Task<HttpResponse> send(Outgoing outgoing, TransferLimits limits);

protected:
    void run() override;

private:
    // Lives on this thread: what is handed to it runs there.
    QObject m_context;
    // Made on this thread at its first exchange, destroyed as it ends.
    QNetworkAccessManager* m_network = nullptr;
    // The time-outs' timers, on this thread's event loop.
    SystemClock m_clock;
};

} // namespace zivazivu
