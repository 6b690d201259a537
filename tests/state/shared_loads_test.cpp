// Loads shared by key: begun once for everyone asking, held once ended, and
// answering their callers however they end.
#include "state/shared_loads.h"

#include "state/shared_completion.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

struct Asked {
    bool done = false;
    std::optional<QByteArray> bytes;
};

QCoro::Task<void> ask(QCoro::Task<std::optional<QByteArray>> task, std::shared_ptr<Asked> out) {
    out->bytes = co_await task;
    out->done = true;
}

// A load that ends when the test says so.
struct Gate {
    SharedCompletion open;
    std::optional<QByteArray> bytes;
    int begun = 0;

    // The load is not kept past the ask: the coroutine is the gate's own.
    SharedLoads::Load load() {
        return [this] { return run(); };
    }
    QCoro::Task<std::optional<QByteArray>> run() {
        ++begun;
        co_await open.wait();
        co_return bytes;
    }
};

TEST(SharedLoads, ALoadIsBegunOnceForEveryoneAndHeldOnceEnded) {
    SharedLoads loads;
    Gate gate;
    auto first = std::make_shared<Asked>();
    auto second = std::make_shared<Asked>();
    ask(loads.of(u"a"_s, gate.load()), first);
    ask(loads.of(u"a"_s, gate.load()), second);
    EXPECT_EQ(gate.begun, 1);
    EXPECT_FALSE(first->done);

    gate.bytes = QByteArray("photo");
    gate.open.complete();
    ASSERT_TRUE(first->done && second->done);
    EXPECT_EQ(first->bytes, QByteArray("photo"));
    EXPECT_EQ(second->bytes, QByteArray("photo"));
    EXPECT_EQ(syncWait(loads.of(u"a"_s, gate.load())), QByteArray("photo"));
    EXPECT_EQ(gate.begun, 1);
}

// A load that ends before it is first awaited, or that throws, still
// answers; one that throws answers none.
TEST(SharedLoads, ALoadThatEndsAtOnceOrThrowsAnswersItsCallers) {
    SharedLoads loads;
    int begun = 0;
    const SharedLoads::Load atOnce = [&begun]() -> QCoro::Task<std::optional<QByteArray>> {
        ++begun;
        co_return QByteArray("page");
    };
    const SharedLoads::Load throws = [&begun]() -> QCoro::Task<std::optional<QByteArray>> {
        ++begun;
        throw std::runtime_error("unreadable");
        co_return std::nullopt;
    };
    EXPECT_EQ(syncWait(loads.of(u"page"_s, atOnce)), QByteArray("page"));
    EXPECT_EQ(syncWait(loads.of(u"page"_s, throws)), QByteArray("page")) << "held, not begun";
    EXPECT_EQ(syncWait(loads.of(u"broken"_s, throws)), std::nullopt);
    EXPECT_EQ(begun, 2);
}

// A load forgotten while it runs answers those who asked for it; the next
// ask begins another, which a clear forgets in its turn.
TEST(SharedLoads, AForgottenLoadStillAnswersAndTheNextAskBeginsAnother) {
    SharedLoads loads;
    Gate before;
    Gate after;
    auto early = std::make_shared<Asked>();
    ask(loads.of(u"a"_s, before.load()), early);
    loads.forget(u"a"_s);
    auto late = std::make_shared<Asked>();
    ask(loads.of(u"a"_s, after.load()), late);
    EXPECT_EQ(after.begun, 1);

    before.bytes = QByteArray("old");
    before.open.complete();
    ASSERT_TRUE(early->done);
    EXPECT_EQ(early->bytes, QByteArray("old"));
    EXPECT_FALSE(late->done);
    after.bytes = QByteArray("new");
    after.open.complete();
    ASSERT_TRUE(late->done);
    EXPECT_EQ(late->bytes, QByteArray("new"));

    loads.clear();
    Gate again;
    again.open.complete();
    EXPECT_EQ(syncWait(loads.of(u"a"_s, again.load())), std::nullopt);
    EXPECT_EQ(again.begun, 1);
}

} // namespace
