/*
 * Takes the QR sign-in pane through its states against a fake app server, with a manual clock in
 * place of the process clock. A test sets the server's replies, calls begin(), runs the event loop
 * until the start answer ends Loading, and then moves the clock to bring on a poll or the expiry.
 * Two kinds of time are at work: the manual clock decides when the pane acts, and the real 5 s
 * limits of the wait helpers bound how long an answer may take.
 */
#include "pages/qr_login_pane_state.h"

#include "core/clock.h"
#include "core/network/dio_client.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

using State = QrLoginPaneState::State;

TEST(QrCountdown, WritesMinutesAndTwoDigitSeconds) {
    // The cap is on the minutes, not on the whole time: 5999 s is 99:59, while 6000 s, 100 minutes
    // and 0 seconds, reads 99:00. A negative time reads as zero.
    const std::pair<int, const char*> cases[] = {
        {180, "3:00"}, {179, "2:59"}, {61, "1:01"},    {59, "0:59"},
        {0, "0:00"},   {-5, "0:00"},  {6000, "99:00"}, {99 * 60 + 59, "99:59"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(QrLoginPaneState::countdownText(std::chrono::seconds(seconds)), text) << seconds;
}

// The pane against the fake app server, with the process clock in hand.
class QrLoginPaneTest : public ::testing::Test {
protected:
    QrLoginPaneTest() { clock.install(); }

    void startWith(const std::string& body) {
        deployment.server.setReply("POST", "/auth/device-login", jsonReply(200, body));
    }
    void pollAnswers(const std::string& body) {
        deployment.server.setReply("GET", "/auth/device-login/AB 12/3", jsonReply(200, body));
    }
    // Runs the event loop until the pane leaves `state`.
    [[nodiscard]] static bool waitWhile(const QrLoginPaneState& pane, State state) {
        return QTest::qWaitFor([&] { return pane.state() != state; }, 5000);
    }
    // Runs the event loop until the pane has taken in `count` poll answers.
    [[nodiscard]] bool waitForAnswers(int count) {
        // An answer that leaves the pane in Waiting changes no state, so waitWhile() can't see it;
        // the count can.
        return QTest::qWaitFor([&] { return answers >= count; }, 5000);
    }
    // The app server's client, counting the answers the pane gets.
    QrLoginPaneState::Dependencies counted() {
        QrLoginPaneState::Dependencies dependencies = QrLoginPaneState::defaultDependencies();
        dependencies.poll = [this](QString code, QString key) -> QCoro::Task<DeviceLoginPoll> {
            try {
                DeviceLoginPoll answer = co_await DeviceLoginApi::poll(code, key);
                ++answers;
                co_return answer;
            } catch (...) {
                // A failed poll counts as an answer too; otherwise the test of the retry would
                // wait until its time limit.
                ++answers;
                throw;
            }
        };
        return dependencies;
    }
    int polls() const {
        return static_cast<int>(
            deployment.server.requestsTo("GET", "/auth/device-login/AB 12/3").size());
    }

    FakeDeployment deployment;
    ManualClock clock;
    int answers = 0;
    const std::string start =
        R"({"code":"AB 12/3","poll_key":"pk-1","qr":"zivazivu:login:AB","expires_in":120})";
};

TEST_F(QrLoginPaneTest, ShowsTheCodeAndPollsItAsOneSegmentWithItsKey) {
    startWith(start);
    pollAnswers(R"({"status":"pending"})");
    QrLoginPaneState pane;
    pane.begin();
    EXPECT_EQ(pane.state(), State::Loading);
    ASSERT_TRUE(waitWhile(pane, State::Loading));
    ASSERT_EQ(pane.state(), State::Waiting);
    EXPECT_EQ(pane.qrText(), "zivazivu:login:AB");
    EXPECT_EQ(pane.countdown(), "2:00");
    const RecordedRequest sent = deployment.server.requestsTo("POST", "/auth/device-login").at(0);
    EXPECT_EQ(sent.body, R"({"platform":"macos"})");
    EXPECT_FALSE(sent.header("Authorization"));

    clock.advance(2s);
    ASSERT_TRUE(deployment.server.waitForRequests(2));
    const auto& poll = deployment.server.requests().back();
    EXPECT_EQ(poll.rawPath, "/auth/device-login/AB%2012%2F3");
    EXPECT_EQ(poll.rawQuery, "k=pk-1");
    // The lifetime of 120 s less the 2 s the clock moved leaves 118 s.
    EXPECT_EQ(pane.countdown(), "1:58");
}

TEST_F(QrLoginPaneTest, AStartWithoutCodeKeyOrQrIsAFailedStart) {
    // In turn: no code, no key, a null qr, and a lifetime that is not a number. A wrong expires_in
    // fails the start, whereas a missing one takes the default.
    for (const char* body : {R"({"poll_key":"k","qr":"q"})", R"({"code":"c","qr":"q"})",
                             R"({"code":"c","poll_key":"k","qr":null})",
                             R"({"code":"c","poll_key":"k","qr":"q","expires_in":"soon"})"}) {
        SCOPED_TRACE(body);
        startWith(body);
        QrLoginPaneState pane;
        pane.begin();
        ASSERT_TRUE(waitWhile(pane, State::Loading));
        EXPECT_EQ(pane.state(), State::Error);
    }
}

TEST_F(QrLoginPaneTest, TheLifetimeDefaultsToThreeMinutesAndRunsOutLocally) {
    startWith(R"({"code":"AB 12/3","poll_key":"pk-1","qr":"q"})");
    pollAnswers(R"({})");
    QrLoginPaneState pane;
    pane.begin();
    ASSERT_TRUE(waitWhile(pane, State::Loading));
    EXPECT_EQ(pane.countdown(), "3:00");
    startWith(R"({"code":"AB 12/3","poll_key":"pk-1","qr":"q","expires_in":0})");
    // begin() on a used pane has to be back in Loading when it returns. With the old state still
    // there, waitWhile() would end at once and the countdown would be read too early.
    pane.begin();
    ASSERT_TRUE(waitWhile(pane, State::Loading));
    EXPECT_EQ(pane.countdown(), "0:00");
    // One second on, a lifetime of 0 has run out with no poll answer needed. No call may be left
    // on the clock, neither from this start nor from the one before.
    clock.advance(1s);
    EXPECT_EQ(pane.state(), State::Expired);
    EXPECT_EQ(clock.pendingCalls(), 0u);
}

TEST_F(QrLoginPaneTest, ThePollStatusDecidesTheNextState) {
    struct Case {
        const char* answer;
        State state;
    };
    // An approval with an empty token keeps the pane waiting, as does a status it doesn't know. A
    // consumed code ends like an expired one.
    const Case cases[] = {
        {R"({"status":"approved","token":"custom-1"})", State::Approving},
        {R"({"status":"approved","token":""})", State::Waiting},
        {R"({"status":"rejected"})", State::Rejected},
        {R"({"status":"expired"})", State::Expired},
        {R"({"status":"consumed"})", State::Expired},
        {R"({"status":"later"})", State::Waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        deployment.server.reset();
        // Without this the count of the case before would satisfy waitForAnswers(1) before this
        // pane has polled.
        answers = 0;
        startWith(start);
        pollAnswers(c.answer);
        QrLoginPaneState pane(counted());
        QSignalSpy approved(&pane, &QrLoginPaneState::approved);
        pane.begin();
        ASSERT_TRUE(waitWhile(pane, State::Loading));
        clock.advance(2s);
        ASSERT_TRUE(waitForAnswers(1));
        EXPECT_EQ(pane.state(), c.state);
        EXPECT_EQ(approved.size(), c.state == State::Approving ? 1 : 0);
        // In Waiting the countdown and the polls go on, so calls stay on the clock; a pane that
        // has left it must have stopped both.
        if (c.state != State::Waiting) {
            EXPECT_EQ(clock.pendingCalls(), 0u);
        }
    }
}

TEST_F(QrLoginPaneTest, AFailedPollIsRetriedByTheNextTick) {
    startWith(start);
    deployment.server.setReply("GET", "/auth/device-login/AB 12/3", jsonReply(500, "{}"));
    QrLoginPaneState pane(counted());
    pane.begin();
    ASSERT_TRUE(waitWhile(pane, State::Loading));
    clock.advance(2s);
    // The first answer must be in before the clock moves again: a tick that finds a poll still
    // waiting sends none, and the retry would not come.
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(pane.state(), State::Waiting);
    pollAnswers(R"({"status":"rejected"})");
    clock.advance(2s);
    ASSERT_TRUE(waitWhile(pane, State::Waiting));
    EXPECT_EQ(pane.state(), State::Rejected);
    EXPECT_EQ(polls(), 2);
}

TEST_F(QrLoginPaneTest, ATickWhileAPollWaitsSendsNoOther) {
    startWith(start);
    int asked = 0;
    QrLoginPaneState::Dependencies dependencies = QrLoginPaneState::defaultDependencies();
    // Each answer takes 5 s of the test's clock.
    dependencies.poll = [&asked](QString, QString) -> QCoro::Task<DeviceLoginPoll> {
        ++asked;
        co_await Clock::instance().sleep(5s);
        co_return DeviceLoginPoll{};
    };
    QrLoginPaneState pane(dependencies);
    pane.begin();
    ASSERT_TRUE(waitWhile(pane, State::Loading));
    clock.advance(2s);
    EXPECT_EQ(asked, 1);
    // The poll begun at 2 s sleeps until 7 s. This step ends at 6 s and the next at 8 s, where a
    // tick finds no poll waiting and asks again.
    clock.advance(4s);
    EXPECT_EQ(asked, 1) << "the ticks at 4 s and 6 s came while the first poll waited";
    clock.advance(2s);
    EXPECT_EQ(asked, 2) << "the first answer came at 7 s";
    EXPECT_EQ(pane.state(), State::Waiting);
}

} // namespace
