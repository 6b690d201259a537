#include "core/network/network_thread.h"

#include <QCoroFuture>
#include <QNetworkAccessManager>
#include <QPromise>

#include <exception>
#include <memory>
#include <optional>

namespace zivazivu {
namespace {

// Written on the network thread before its promise finishes, read on the
// awaiting thread after: the future's own lock orders the two.
struct Outcome {
    std::optional<HttpResponse> response;
    std::exception_ptr failure;
};

// Only the network thread holds the promise: a request dropped unsent as
// the thread ends cancels it with its last holder.
using Done = std::shared_ptr<QPromise<void>>;

QCoro::Task<void> exchange(QNetworkAccessManager& network, Outgoing outgoing, TransferLimits limits,
                           Clock& clock, std::shared_ptr<Outcome> outcome, Done done) {
    try {
        outcome->response = co_await transfer(network, std::move(outgoing), limits, clock);
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    done->finish();
}

} // namespace

NetworkThread::NetworkThread() {
    setObjectName(QStringLiteral("zivazivu-network"));
    m_context.moveToThread(this);
    start();
}

NetworkThread::~NetworkThread() {
    quit();
    wait();
}

void NetworkThread::run() {
    exec();
    delete m_network;
    m_network = nullptr;
}

QCoro::Task<HttpResponse> NetworkThread::send(Outgoing outgoing, TransferLimits limits) {
    outgoing.abort.reset();
    const auto outcome = std::make_shared<Outcome>();
    Done done = std::make_shared<QPromise<void>>();
    QFuture<void> finished = done->future();
    done->start();
    QMetaObject::invokeMethod(
        &m_context,
        [this, outgoing = std::move(outgoing), limits, outcome, done = std::move(done)]() mutable {
            if (!m_network)
                m_network = new QNetworkAccessManager;
            exchange(*m_network, std::move(outgoing), limits, m_clock, outcome, std::move(done));
        },
        Qt::QueuedConnection);
    co_await finished;
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    if (!outcome->response)
        throw clientGoneFailure();
    co_return std::move(*outcome->response);
}

} // namespace zivazivu
