/*
 * Sends calls through named channels that share a messenger and checks what the caller gets back.
 * A handler is set on one channel object and called through another of the same name, so the
 * messenger is what joins the two. A success reply becomes the awaited value, while an error, a
 * refusal to implement or a missing handler becomes an exception.
 */
#include "core/method_channel.h"

#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::syncWait;

namespace {

const QString kChannel = QStringLiteral("com.zivazivu/test");

} // namespace

TEST(MethodChannel, DeliversTheCallAndReturnsTheSuccessValue) {
    MethodMessenger messenger;
    MethodCall seen;
    // This channel object is gone after the statement, yet the call below reaches its handler: the
    // registration lives in the messenger, not in the channel.
    MethodChannel(kChannel, messenger)
        .setMethodCallHandler([&](const MethodCall& call, const MethodResult::Reply& reply) {
            seen = call;
            reply(MethodResult::success(QStringLiteral("ok")));
        });
    MethodChannel caller(kChannel, messenger);
    EXPECT_EQ(syncWait(caller.invokeMethod(QStringLiteral("ping"), 7)).toString(), "ok");
    EXPECT_EQ(seen.method, "ping");
    EXPECT_EQ(seen.arguments, QVariant(7));
}

TEST(MethodChannel, AnErrorReplyThrowsWithCodeMessageAndDetails) {
    MethodMessenger messenger;
    MethodChannel(kChannel, messenger)
        .setMethodCallHandler([](const MethodCall&, const MethodResult::Reply& reply) {
            reply(MethodResult::error(QStringLiteral("BAD"), QStringLiteral("no"), 3));
        });
    try {
        syncWait(MethodChannel(kChannel, messenger).invokeMethod(QStringLiteral("x")));
        FAIL() << "expected a PlatformException";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code, "BAD");
        EXPECT_EQ(e.message, "no");
        EXPECT_EQ(e.details, QVariant(3));
    }
}

TEST(MethodChannel, NotImplementedAndMissingHandlerThrowMissingPlugin) {
    MethodMessenger messenger;
    MethodChannel channel(kChannel, messenger);
    EXPECT_THROW(syncWait(channel.invokeMethod(QStringLiteral("x"))), MissingPluginException);

    channel.setMethodCallHandler([](const MethodCall&, const MethodResult::Reply& reply) {
        reply(MethodResult::notImplemented());
    });
    EXPECT_THROW(syncWait(channel.invokeMethod(QStringLiteral("x"))), MissingPluginException);

    // Setting a null handler removes the registration rather than storing an empty function.
    channel.setMethodCallHandler(nullptr);
    EXPECT_FALSE(messenger.hasHandler(kChannel));
}

TEST(MethodChannel, ALateReplyResumesTheCallerAndOnlyTheFirstReplyCounts) {
    MethodMessenger messenger;
    // Keeps the reply beyond the handler's return, which leaves the caller suspended until the
    // timer uses it.
    MethodResult::Reply pending;
    MethodChannel(kChannel, messenger)
        .setMethodCallHandler(
            [&](const MethodCall&, const MethodResult::Reply& reply) { pending = reply; });
    auto call = MethodChannel(kChannel, messenger).invokeMethod(QStringLiteral("later"));
    // The timer fires while syncWait runs the event loop. Both replies come in the same turn, and
    // the result must be 1, so the second neither replaces the first nor resumes the caller again.
    QTimer::singleShot(10, [&] {
        pending(MethodResult::success(1));
        pending(MethodResult::success(2));
    });
    EXPECT_EQ(syncWait(std::move(call)).toInt(), 1);
}
