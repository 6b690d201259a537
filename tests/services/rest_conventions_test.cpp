/*
 * Pins down the small rules for requests and answers: what an empty answer means, how bodies, path
 * segments and query items are tidied, how a status that is not accepted becomes a failure, and
 * how a time limit ends a slow call. The helpers are called directly, without a server, and the
 * time limit runs on a manual clock.
 */
#include "models/read_failure.h"
#include "services/rest_request.h"
#include "services/service_failure.h"
#include "services/time_limit.h"
#include "zivazivu_sdk/src/path_segment.h"

#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;

// Only null counts as empty. An array where an object is expected fails even though it holds
// nothing.
TEST(RestConventions, AnEmptyAnswerIsAnEmptyListOrObjectUnlessOneIsRequired) {
    EXPECT_TRUE(rest::expectArray(nullptr).empty());
    EXPECT_TRUE(rest::expectObject(nullptr).empty());
    EXPECT_THROW(rest::expectObject(nullptr, rest::Answer::Required), TypeFailure);
    EXPECT_THROW(rest::expectArray(boost::json::object{}), TypeFailure);
    EXPECT_THROW(rest::expectObject(boost::json::array{}), TypeFailure);
}

// A plain erase in a Boost.JSON object moves the last element into the gap: removing b that way
// would give a, e, c, d.
TEST(RestConventions, PurgingNullsKeepsTheOrderOfTheRest) {
    boost::json::object body{{"a", 1}, {"b", nullptr}, {"c", 2}, {"d", nullptr}, {"e", 3}};
    rest::purgeNulls(body);
    EXPECT_EQ(boost::json::serialize(body), R"({"a":1,"c":2,"e":3})");
}

TEST(RestConventions, TypedCodesBecomeOnePathSegment) {
    // Left as they are, the slash would split the segment, the question mark would start a query
    // and the hash a fragment.
    EXPECT_EQ(sdk::pathSegment(QStringLiteral("AB C/12?x#y")), "AB%20C%2F12%3Fx%23y");
    EXPECT_EQ(rest::segment(42), "42");
}

TEST(RestConventions, TextParametersAreLeftOutWhenEmpty) {
    QueryItems query;
    rest::addText(query, "type", QString());
    rest::addText(query, "q", QStringLiteral("   "), true);
    EXPECT_TRUE(query.empty());
    rest::addText(query, "q", QStringLiteral(" tuse "), true);
    EXPECT_EQ(boost::json::serialize(query), R"({"q":"tuse"})");
}

TEST(RestConventions, AnUnacceptedStatusRaisesTheClientsOwnMessageAndKeepsTheBodyAsData) {
    EXPECT_NO_THROW(
        rest::acceptStatus(201, {200, 201}, QStringLiteral("Eroare Vitals [POST]: "), nullptr));
    try {
        // 204 fails although it is a success code, because only the listed statuses are accepted.
        rest::acceptStatus(204, {200}, QStringLiteral("Eroare Vitals [GET]: "), nullptr);
        FAIL() << "no failure";
    } catch (const ServiceFailure& failure) {
        EXPECT_EQ(failure.message(), "Eroare Vitals [GET]: 204");
        EXPECT_EQ(failureText(std::current_exception()), "Exception: Eroare Vitals [GET]: 204");
        EXPECT_TRUE(failure.body().is_null());
    }
    const boost::json::value reading = boost::json::parse(R"({"pulse":72,"note":"ameteli"})");
    try {
        rest::acceptStatus(202, {201}, QStringLiteral("Eroare Vitals [POST]: "), reading);
        FAIL() << "no failure";
    } catch (const ServiceFailure& failure) {
        // The message is the prefix plus the status; the pulse and the note do not appear in it
        // and are read through body().
        EXPECT_EQ(failure.message(), "Eroare Vitals [POST]: 202");
        EXPECT_EQ(std::string(failure.what()), "Eroare Vitals [POST]: 202");
        EXPECT_EQ(failure.kind(), ServiceFailure::Kind::Status);
        EXPECT_EQ(failure.status(), 202);
        EXPECT_EQ(failure.body(), reading);
    }
}

namespace {

QCoro::Task<int> answerAfter(std::chrono::milliseconds delay, int value) {
    co_await Clock::instance().sleep(delay);
    co_return value;
}

} // namespace

// The clock is installed before the tasks are made, since their sleeps ask Clock::instance(). One
// step of 14 seconds passes every deadline, so they must fire in order: the answer at 11 before
// the limit at 12, and that limit before the answer at 13.
TEST(RestConventions, TheTimeLimitPassesAnAnswerInTimeAndFailsALateOne) {
    zivazivu::testing::ManualClock clock;
    clock.install();
    auto inTime = rest::withTimeLimit(answerAfter(11s, 7), 12s);
    auto late = rest::withTimeLimit(answerAfter(13s, 8), 12s);
    clock.advance(14s);
    EXPECT_EQ(zivazivu::testing::syncWait(std::move(inTime)), 7);
    EXPECT_THROW(zivazivu::testing::syncWait(std::move(late)), TimeLimitFailure);
}
