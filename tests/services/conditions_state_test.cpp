/*
 * Checks the shared cache of conditions: when it sends a request, what it keeps and when it emits
 * changed. The tests set the server's answers, call load() and compare the returned list with the
 * cached items() and the number of requests. The state is one shared instance that outlives a
 * test, so the fixture invalidates it before and after each one.
 */
#include "state/conditions_state.h"

#include "services/app_server_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

class ConditionsStateTest : public zivazivu::testing::AppServerTest {
protected:
    void SetUp() override { state.invalidate(); }
    void TearDown() override { state.invalidate(); }

    void answerList(const char* json, int status = 200) {
        answer("GET", u"/history/diseases"_s, json, status);
    }
    std::size_t listRequests() const {
        return server.requestsTo("GET", u"/history/diseases"_s).size();
    }

    ConditionsState& state = ConditionsState::instance();
};

std::vector<qint64> idsOf(const std::vector<ConditionEntry>& list) {
    std::vector<qint64> ids;
    for (const ConditionEntry& e : list)
        ids.push_back(e.id);
    return ids;
}

} // namespace

TEST_F(ConditionsStateTest, TwoLoadsShareOneRequestAndItsList) {
    answerList(R"([{"id":1},{"id":2,"is_active":false}])");
    QSignalSpy changed(&state, &ConditionsState::changed);
    QCoro::Task<std::vector<ConditionEntry>> first = state.load();
    // Started before the first task is awaited, so the two loads overlap and must share one
    // request and one changed signal.
    QCoro::Task<std::vector<ConditionEntry>> second = state.load();
    EXPECT_EQ(idsOf(syncWait(std::move(first))), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(idsOf(syncWait(std::move(second))), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(idsOf(state.active()), (std::vector<qint64>{1}));

    EXPECT_EQ(idsOf(syncWait(state.load())), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(listRequests(), 1u) << "a cached list is no new request";
    ASSERT_TRUE(state.items());
    EXPECT_EQ(idsOf(*state.items()), (std::vector<qint64>{1, 2})) << "a cache hit keeps the cache";
}

TEST_F(ConditionsStateTest, ALoadBegunBeforeAnInvalidationStoresNothing) {
    answerList(R"([{"id":1}])");
    answerList(R"([{"id":9}])");
    QCoro::Task<std::vector<ConditionEntry>> old = state.load();
    state.invalidate(); // another person is now active
    // Must not join the load still under way, as overlapping loads otherwise do; hence the two
    // requests counted at the end.
    QCoro::Task<std::vector<ConditionEntry>> current = state.load();
    EXPECT_NE(idsOf(syncWait(std::move(old))), (std::vector<qint64>{1}))
        << "the former person's list reaches nobody";
    EXPECT_EQ(idsOf(syncWait(std::move(current))), (std::vector<qint64>{9}));
    ASSERT_TRUE(state.items());
    EXPECT_EQ(idsOf(*state.items()), (std::vector<qint64>{9}));
    EXPECT_EQ(listRequests(), 2u);
}

TEST_F(ConditionsStateTest, AFailedLoadLeavesTheCacheEmptyAndTheNextOneRetries) {
    answerList(R"({"detail":"boom"})", 500);
    QSignalSpy changed(&state, &ConditionsState::changed);
    // The failure is not thrown to the caller but shows as an empty list, while items() stays
    // unset. Were the empty list cached, the next load would be a cache hit and never retry.
    EXPECT_TRUE(syncWait(state.load()).empty());
    EXPECT_FALSE(state.items());
    EXPECT_EQ(changed.count(), 0);

    answerList(R"([{"id":"x"}])");
    EXPECT_TRUE(syncWait(state.load()).empty()) << "an unreadable answer fails too";
    EXPECT_FALSE(state.items());

    answerList(R"([{"id":3}])");
    EXPECT_EQ(idsOf(syncWait(state.load())), (std::vector<qint64>{3}));
    // The spy has watched all three loads, and only the successful one emits.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(listRequests(), 3u);
}

TEST_F(ConditionsStateTest, NothingIsActiveWhileNothingIsCached) {
    answerList(R"([{"id":1}])");
    syncWait(state.load());
    // Proves that an active entry was there, so the empty list below is the work of the
    // invalidation.
    ASSERT_EQ(state.active().size(), 1u);
    state.invalidate();
    EXPECT_TRUE(state.active().empty());
    EXPECT_FALSE(state.items());
}
