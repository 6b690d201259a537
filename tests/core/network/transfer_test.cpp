#include "core/network/transfer.h"

#include "support/fake_http_server.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QNetworkReply>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

constexpr TransferLimits kLimits{1s, 1s, 1s, 0};

// Keeps the reply it makes, so that a test can end it as an owner's
// teardown does.
class KeepingManager : public QNetworkAccessManager {
public:
    QPointer<QNetworkReply> last;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* body) override {
        last = QNetworkAccessManager::createRequest(operation, request, body);
        return last;
    }
};

// The live-sync listener owns its manager and is rebuilt at every sign-in
// and sign-out while a read may be on its way: the manager then deletes the
// reply under the waiting transfer.
TEST(Transfer, AManagerDestroyedMidRequestEndsTheWaitAndItsWatchdog) {
    ManualClock clock;
    clock.install();
    FakeHttpServer server;
    FakeReply hang;
    hang.ending = http::Reply::Ending::NeverAnswer;
    server.setReply("GET", QStringLiteral("/marker"), hang);
    auto network = std::make_unique<KeepingManager>();
    auto task = transfer(
        *network, {"GET", QNetworkRequest(server.url(QStringLiteral("/marker"))), {}, {}}, kLimits);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_EQ(clock.pendingCalls(), 1u) << "the watchdog waits for the answer";

    // The owner's teardown deletes the reply under the wait, then the manager.
    ASSERT_TRUE(network->last);
    delete network->last;
    network.reset();
    try {
        syncWait(std::move(task));
        FAIL() << "the transfer succeeded without its reply";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.kind(), HttpFailure::Kind::Cancel);
    }
    EXPECT_EQ(clock.pendingCalls(), 0u);
    // The watchdog's time passes without touching the freed reply.
    clock.advance(10 * kLimits.receiveTimeout);
}

} // namespace
