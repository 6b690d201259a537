// The immune-state client on the wire, its 20 s bound, and today's question
// saving only the latest answers after a slow save.
#include "features/immunity/immunity_api.h"
#include "features/immunity/immunity_check_in_state.h"

#include "models/read_failure.h"
#include "services/app_server_fixture.h"
#include "services/service_failure.h"
#include "support/manual_clock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Fixes the clock so that the day in the queries and bodies is known. 10:00 UTC is far enough from
// midnight that Bucharest and UTC agree on the date.
class ImmunityApiTest : public AppServerTest {
protected:
    // Noon in Bucharest on 14 March 2026.
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0), Qt::UTC)};

    void SetUp() override { clock.install(); }
};

} // namespace

// A row holds a name, the call, the expected method, path, query and body, and the reply. An
// answer not given travels as an explicit null, not as a left-out key. The check-in replies vary
// between an object, no body and a list because a save does not depend on what comes back.
TEST_F(ImmunityApiTest, RequestsCarryTodayAndTheAnswersGiven) {
    expectRequests({
        {"get", [] { return discard(ImmunityApi::get()); }, "GET", "/immunity", "today=2026-03-14",
         "", "{}"},
        {"check-in with stress only", [] { return ImmunityApi::checkin(4, std::nullopt); }, "POST",
         "/immunity/checkin", "", R"({"stress":4,"rested":null,"day":"2026-03-14"})", "{}"},
        {"check-in with both", [] { return ImmunityApi::checkin(2, false); }, "POST",
         "/immunity/checkin", "", R"({"stress":2,"rested":false,"day":"2026-03-14"})", nullptr},
        {"check-in with none", [] { return ImmunityApi::checkin(std::nullopt, true); }, "POST",
         "/immunity/checkin", "", R"({"stress":null,"rested":true,"day":"2026-03-14"})", "[]"},
    });
}

// A successful status is not enough: the body must be an object that reads as a state. A readable
// body under status 500 fails as well.
TEST_F(ImmunityApiTest, AnswersThatAreNoObjectOrFailGiveNoState) {
    const struct {
        const char* name;
        const char* body;
        int status;
    } cases[] = {
        {"a list", "[]", 200},
        {"no body", nullptr, 200},
        {"a text", R"("ok")", 200},
        {"a server error", R"({"level":"acute"})", 500},
        {"an answer that does not read", R"({"watch":[]})", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("GET", u"/immunity"_s, c.body, c.status);
        EXPECT_ANY_THROW(syncWait(ImmunityApi::get()));
    }
    // The same path now gives a good answer, which shows that the failures above came from the
    // replies. A level alone is enough to read a state.
    answer("GET", u"/immunity"_s, R"({"level":"acute"})");
    EXPECT_EQ(syncWait(ImmunityApi::get()).level, ImmunityLevel::acute);
}

TEST_F(ImmunityApiTest, AServerSilentFor25SecondsFailsAt20) {
    FakeReply silent;
    silent.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("GET", u"/immunity"_s, silent);
    auto state = ImmunityApi::get();
    // The request has to be under way before the manual clock moves. The task is then still open
    // at 19,999 ms and fails with the one millisecond that makes 20,000.
    ASSERT_TRUE(server.waitForRequests(1));
    clock.advance(19'999ms);
    EXPECT_FALSE(state.isReady());
    clock.advance(1ms);
    EXPECT_THROW(syncWait(std::move(state)), TimeLimitFailure);

    server.setReply("POST", u"/immunity/checkin"_s, silent);
    auto save = ImmunityApi::checkin(3, std::nullopt);
    // The server counts requests over the whole test, so 2 means the earlier GET plus this POST.
    ASSERT_TRUE(server.waitForRequests(2));
    clock.advance(20s);
    EXPECT_THROW(syncWait(std::move(save)), TimeLimitFailure);
}

TEST_F(ImmunityApiTest, TapsDuringASlowSaveEndWithTheLatestAnswersOnTheServer) {
    FakeReply slow = jsonReply(200, "{}");
    slow.delayBeforeHeaders = 300ms;
    // The queued slow reply serves the first save, and the standing reply serves the later one.
    // The 300 ms delay leaves time for taps while the first save is open.
    server.enqueueReply("POST", u"/immunity/checkin"_s, slow);
    server.setReply("POST", u"/immunity/checkin"_s, jsonReply(200, "{}"));
    ImmunityCheckInState checkIn;
    checkIn.begin(QVariant(), QVariant());
    checkIn.chooseStress(3);
    ASSERT_TRUE(server.waitForRequests(1));
    // Both taps fall within the first save and are merged: one second request carries stress 4 and
    // rested true, so three taps make two requests.
    checkIn.chooseStress(4);
    checkIn.chooseRested(true);
    // The chips change at once, before any save ended.
    EXPECT_EQ(checkIn.stress(), 4);
    // rested() gives a number: 1 for yes and 0 for no.
    EXPECT_EQ(checkIn.rested(), 1);
    EXPECT_TRUE(checkIn.complete());
    ASSERT_TRUE(server.waitForRequests(2));
    const auto sent = server.requestsTo("POST", u"/immunity/checkin"_s);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, R"({"stress":3,"rested":null,"day":"2026-03-14"})");
    EXPECT_EQ(sent[1].body, R"({"stress":4,"rested":true,"day":"2026-03-14"})");
    // Nothing more is queued once the latest answers went out.
    EXPECT_FALSE(server.waitForRequests(3, 300ms));
}

TEST_F(ImmunityApiTest, AFailedSaveKeepsTheChoiceAndTheServersAnswersAreTakenOnce) {
    server.setReply("POST", u"/immunity/checkin"_s, jsonReply(500, "{}"));
    ImmunityCheckInState checkIn;
    checkIn.begin(2, false);
    EXPECT_EQ(checkIn.stress(), 2);
    EXPECT_EQ(checkIn.rested(), 0);
    // Only the first begin() fills in the answers. A later one with 5 and true must not overwrite
    // what the person sees or has chosen.
    checkIn.begin(5, true);
    EXPECT_EQ(checkIn.stress(), 2);
    // Choosing the value already shown still sends a save, together with the rested answer taken
    // from begin(). The 500 reply does not undo the choice.
    checkIn.chooseStress(2);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().back().body, R"({"stress":2,"rested":false,"day":"2026-03-14"})");
    EXPECT_EQ(checkIn.stress(), 2);
    EXPECT_TRUE(checkIn.complete());
}

TEST_F(ImmunityApiTest, TheLatestAnswersStillGoOutWhenTheScreenClosesDuringASave) {
    FakeReply slow = jsonReply(200, "{}");
    slow.delayBeforeHeaders = 300ms;
    server.enqueueReply("POST", u"/immunity/checkin"_s, slow);
    server.setReply("POST", u"/immunity/checkin"_s, jsonReply(200, "{}"));
    auto checkIn = std::make_unique<ImmunityCheckInState>();
    checkIn->chooseRested(false);
    ASSERT_TRUE(server.waitForRequests(1));
    // This answer waits behind the open save when the state object is destroyed. The second
    // request must still go out, so the pending save cannot depend on that object being alive.
    // Stress is null because it was not set.
    checkIn->chooseRested(true);
    checkIn.reset();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requests().back().body, R"({"stress":null,"rested":true,"day":"2026-03-14"})");
}
