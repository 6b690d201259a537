/*
 * Exercises the control route /_standin/faults, through which a frame is told to answer a given
 * method and path with a chosen status, body or delay. PUT adds a fault, GET lists the faults and
 * DELETE clears them. The tests go from refused requests, to faults on the app, AI and platform
 * frames, to delays, which hold back an answer without replacing it. Faults stay in force until
 * they are cleared, so a test that compares behaviour before and after has to delete them in
 * between.
 */
#include "standin_fixture.h"

#include "standin/json_io.h"

#include <QElapsedTimer>

using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

TEST_F(StandinTest, AFaultNeedsAMethodAPathAndSomethingToDo) {
    // Each body breaks one rule, so the error can be tied to that rule. A method of the wrong type
    // counts as missing, a status must be a number and 99 is too low, and a delay can be neither
    // negative nor an hour long. Paths under /_standin/ are refused, which keeps the routes that
    // list and clear faults reachable.
    struct Case {
        const char* body;
        const char* error;
    } cases[] = {
        {R"({"path":"/bmi","status":500})", "missing_method"},
        {R"({"method":"GET","status":500})", "missing_path"},
        {R"({"method":"GET","path":"bmi","status":500})", "bad_path"},
        {R"({"method":"GET","path":"/_standin/health","status":500})", "bad_path"},
        {R"({"method":"GET","path":"/bmi"})", "no_fault"},
        {R"({"method":"GET","path":"/bmi","status":"500"})", "bad_status"},
        {R"({"method":"GET","path":"/bmi","status":99})", "bad_status"},
        {R"({"method":"GET","path":"/bmi","body":[1]})", "bad_body"},
        {R"({"method":"GET","path":"/bmi","delay_ms":-1})", "bad_delay_ms"},
        {R"({"method":"GET","path":"/bmi","delay_ms":3600000})", "bad_delay_ms"},
        {R"({"method":7,"path":"/bmi","status":500})", "missing_method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto answer = call(standin.app(), "PUT", QStringLiteral("/_standin/faults"), c.body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.json().at("error"), c.error);
    }
    // A body that is not valid JSON is refused with the same status.
    EXPECT_EQ(call(standin.app(), "PUT", QStringLiteral("/_standin/faults"), "[").status, 400);
    // None of the refused requests may leave a fault behind.
    EXPECT_EQ(
        json::serialize(call(standin.app(), "GET", QStringLiteral("/_standin/faults")).json()),
        R"({"faults":[]})");
}

TEST_F(StandinTest, EveryFrameAnswersItsFaultsUntilCleared) {
    for (zivazivu::standin::Frame* frame : {&standin.app(), &standin.ai(), &standin.platform()}) {
        SCOPED_TRACE(frame->name().toStdString());
        // The frames need not answer an unknown path alike, so the status without a fault is noted
        // first and compared again after the faults are cleared.
        const int before = call(*frame, "GET", QStringLiteral("/somewhere?x=1")).status;
        // The method is given in lower case and must still match a GET request.
        ASSERT_EQ(call(*frame, "PUT", QStringLiteral("/_standin/faults"),
                       R"({"method":"get","path":"/somewhere","status":503})")
                      .status,
                  204);
        // The body is a JSON string whose content is cut-off JSON. It has to be sent as it stands,
        // so that a client can be shown an answer it cannot parse. No status is given, and the
        // answer is then 200.
        ASSERT_EQ(call(*frame, "PUT", QStringLiteral("/_standin/faults"),
                       R"({"method":"GET","path":"/raw","body":"[{\"id\":","delay_ms":30})")
                      .status,
                  204);

        // The query does not matter; the method does.
        const auto failed = call(*frame, "GET", QStringLiteral("/somewhere?x=1"));
        EXPECT_EQ(failed.status, 503);
        // A fault with a status but no body gets this default body.
        EXPECT_EQ(failed.body, R"({"error":"standin_fault"})");
        EXPECT_NE(call(*frame, "POST", QStringLiteral("/somewhere")).status, 503);
        const auto raw = call(*frame, "GET", QStringLiteral("/raw"));
        EXPECT_EQ(raw.status, 200);
        EXPECT_EQ(raw.body, R"([{"id":)");

        const json::value listed = call(*frame, "GET", QStringLiteral("/_standin/faults")).json();
        // Answering does not use a fault up: after the requests above, both are still listed.
        EXPECT_EQ(listed.at("faults").as_array().size(), 2u);
        EXPECT_EQ(call(*frame, "DELETE", QStringLiteral("/_standin/faults")).status, 204);
        EXPECT_EQ(call(*frame, "GET", QStringLiteral("/somewhere?x=1")).status, before);
    }
}

TEST_F(StandinTest, ADelayAloneLetsTheRouteAnswerLate) {
    ASSERT_EQ(call(standin.app(), "PUT", QStringLiteral("/_standin/faults"),
                   R"({"method":"GET","path":"/_nothing_here","delay_ms":20})")
                  .status,
              204);
    const auto late = call(standin.app(), "GET", QStringLiteral("/_nothing_here"));
    // The 404 and its body are the route's own answer, not the standin_fault body, so the delay
    // held the answer back without replacing it.
    EXPECT_EQ(late.status, 404);
    EXPECT_EQ(late.body, R"({"error":"not_found"})");
}

// A far server: every answer waits, a fault's delay on top; the control
// routes answer at once.
TEST_F(StandinTest, AnAnswerDelayHoldsEveryAnswerAndAddsToAFaultsDelay) {
    standin.app().setAnswerDelay(120);
    ASSERT_EQ(call(standin.app(), "PUT", QStringLiteral("/_standin/faults"),
                   R"({"method":"GET","path":"/slow","delay_ms":80})")
                  .status,
              204);
    // The clock starts after the fault is set, so that request is not timed.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/_nothing_here")).status, 404);
    // Only a lower bound is checked, because a busy machine may take longer but an answer must not
    // come sooner.
    EXPECT_GE(clock.elapsed(), 120);
    clock.restart();
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/slow")).status, 404);
    // The frame's 120 ms and the fault's 80 ms add up to 200.
    EXPECT_GE(clock.elapsed(), 200);
}

} // namespace
