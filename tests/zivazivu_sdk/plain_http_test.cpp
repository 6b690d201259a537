#include "support/fake_http_server.h"
#include "support/sync_wait.h"
#include "zivazivu_sdk/src/plain_http.h"

#include <gtest/gtest.h>

using namespace zivazivu::sdk;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

// An answer larger than any the platform server sends is refused rather
// than kept in memory; one within the bound arrives whole.
TEST(PlainHttpClient, RefusesAnAnswerLargerThanItsBound) {
    FakeHttpServer server;
    server.setReply("GET", "/within", jsonReply(200, "[" + QByteArray(1022, ' ') + "]"));
    server.setReply("GET", "/beyond", jsonReply(200, "[" + QByteArray(1023, ' ') + "]"));
    server.setReply("GET", "/far", jsonReply(200, "[" + QByteArray(1 << 20, ' ') + "]"));
    PlainHttpClient client(2s, 1024);
    EXPECT_EQ(syncWait(client.send("GET", server.url("/within"), {})).body.size(), 1024);
    for (const char* path : {"/beyond", "/far"}) {
        try {
            syncWait(client.send("GET", server.url(QString::fromLatin1(path)), {}));
            ADD_FAILURE() << path << " was kept";
        } catch (const TransportError& failure) {
            EXPECT_STREQ(failure.what(), "The answer is larger than any the server sends.") << path;
            EXPECT_FALSE(failure.timedOut());
        }
    }
}

} // namespace
