/*
 * Points the app-server client at the fixture's own fake server and checks single calls there:
 * exchange sets the reply, runs the call and hands back the recorded request, which expectWire
 * compares with its case. The settings are replaced before the client is reset, so that a client
 * made afterwards finds the new address.
 */
#include "services/service_fixture.h"

#include "core/deployment_settings.h"
#include "core/network/dio_client.h"

#include <QCoreApplication>

namespace zivazivu::testing {

FakeReply jsonReply(int status, QByteArray body) {
    FakeReply reply;
    reply.status = status;
    // An empty body goes out without a content type, so it does not claim to be JSON.
    if (!body.isEmpty())
        reply.headers = {{"Content-Type", "application/json"}};
    reply.body = std::move(body);
    return reply;
}

ServiceTest::ServiceTest() {
    DeploymentSettings settings = DeploymentSettings::instance();
    settings.appServer = server.baseUrl();
    DeploymentSettings::setInstance(settings);
    DioClient::reset();
}

ServiceTest::~ServiceTest() {
    // The client's finished replies go before the client that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DioClient::reset();
}

RecordedRequest ServiceTest::exchange(const QByteArray& method, const QString& path,
                                      FakeReply reply,
                                      const std::function<QCoro::Task<void>()>& call) {
    server.setReply(method, path, std::move(reply));
    run(call());
    EXPECT_EQ(server.requests().size(), 1u);
    // EXPECT_EQ does not leave the function, and back() on an empty list is undefined, so a call
    // that sent nothing gives an empty request.
    return server.requests().empty() ? RecordedRequest{} : server.requests().back();
}

void ServiceTest::expectWire(const WireCase& wire) {
    const RecordedRequest request = exchange(wire.method, wire.path, wire.reply, wire.call);
    EXPECT_EQ(request.method, wire.method);
    EXPECT_EQ(request.path, wire.path);
    EXPECT_EQ(request.rawQuery, wire.rawQuery);
    EXPECT_EQ(request.body, wire.body);
}

} // namespace zivazivu::testing
