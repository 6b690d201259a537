/*
 * Covers the AI home cards and the analysis insights, from JSON reading up to the HTTP calls. The
 * plain tests hand literal JSON to the model readers, while the fixture tests queue an answer on
 * the fake server, run the call and check the request, the parsed result or the failure. The two
 * clients treat trouble differently: the AI home calls throw a ServiceFailure on an unexpected
 * success status, whereas insights turn refusals and unreadable replies into an access value.
 */
#include "services/app_server_fixture.h"

#include "models/read_failure.h"
#include "services/ai_home_api.h"
#include "services/analysis_api.h"
#include "services/service_failure.h"

#include <boost/json/parse.hpp>

namespace zivazivu::testing {
namespace {

using AiHomeApiTest = AppServerTest;

// The text must hold a JSON object at its top level, since as_object throws on any other kind.
boost::json::object parsed(const char* json) {
    return boost::json::parse(json).as_object();
}

TEST(AiHomeCards, AQuestionReadsItsOptionsAsTextsAndItsAnswerAsNoneOrText) {
    // Numbers are cut, not rounded, so id 7.9 becomes 7. Options accept any of these kinds and
    // turn them into text, so 2 and null come out as "2" and "null".
    const AiQuestionData question = AiQuestionData::fromJson(parsed(
        R"({"id":7.9,"kind":"med_helps","params":{"medication":"Sumatriptan"},"options":["yes",2,null]})"));
    EXPECT_EQ(question.id, 7);
    EXPECT_EQ(question.kind, u"med_helps");
    EXPECT_EQ(question.options, QStringList({"yes", "2", "null"}));
    EXPECT_FALSE(question.answer);
    EXPECT_EQ(AiQuestionData::fromJson(parsed(R"({"id":1,"answer":"gone"})")).answer, u"gone");
    // Missing params read as an empty object; params of another kind fail, as the next test shows.
    EXPECT_TRUE(AiQuestionData::fromJson(parsed(R"({"id":1})")).params.empty());
}

TEST(AiHomeCards, AValueOfTheWrongKindFailsTheRead) {
    const struct {
        const char* name;
        // The read is held as a callable so that it throws inside EXPECT_THROW in the loop and not
        // while the table is being built.
        std::function<void()> read;
    } cases[] = {
        {"question id as text", [] { AiQuestionData::fromJson(parsed(R"({"id":"3"})")); }},
        {"question without id", [] { AiQuestionData::fromJson(parsed(R"({})")); }},
        {"params not an object",
         [] { AiQuestionData::fromJson(parsed(R"({"id":3,"params":[1]})")); }},
        {"answer a number", [] { AiQuestionData::fromJson(parsed(R"({"id":3,"answer":1})")); }},
        {"a fact that is no object", [] { AiLearnedData::fromJson(parsed(R"({"facts":[1]})")); }},
        {"a link that is no object", [] { AiLinkData::listFrom(parsed(R"({"links":["x"]})")); }},
        {"an entity id as text",
         [] { AiLinkData::fromJson(parsed(R"({"id":1,"entity":{"id":"4"}})")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), TypeFailure);
    }
}

TEST(AiHomeCards, LearnedFiguresTruncateAndDefaultToZero) {
    // 57.8 truncates to 57 and the absent total becomes 0. The second fact carries "new" as text,
    // which does not count as true.
    const AiLearnedData learned = AiLearnedData::fromJson(parsed(
        R"({"percent":57.8,"this_week":2,"facts":[{"kind":"linked","new":true},{"kind":"x","new":"true"}]})"));
    EXPECT_EQ(learned.percent, 57);
    EXPECT_EQ(learned.total, 0);
    EXPECT_EQ(learned.thisWeek, 2);
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(learned.facts.size(), 2u);
    EXPECT_TRUE(learned.facts[0].isNew);
    EXPECT_FALSE(learned.facts[1].isNew);
}

TEST(AiHomeCards, ALinkJoinsItsEntityToTheCondition) {
    // The first link is complete and the second has nothing but its id, which shows what is
    // required and what may be missing.
    const std::vector<AiLinkData> links = AiLinkData::listFrom(parsed(
        R"({"links":[{"id":4,"entity":{"type":"symptom","id":9,"title":"Migrenă","detail":"x"},
                     "condition":{"id":2,"name":"Migrenă","kind":"illness"},"reason":"  la fel  ","source":"ai"},
                    {"id":5}]})"));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].from.type, u"symptom");
    EXPECT_EQ(links[0].from.title, u"Migrenă");
    // The condition in the JSON has no type of its own, so the reader supplies this one.
    EXPECT_EQ(links[0].to.type, u"condition");
    EXPECT_EQ(links[0].to.kind, u"illness");
    // The spaces around the reason are trimmed, while those inside it stay.
    EXPECT_EQ(links[0].reason, u"la fel");
    EXPECT_EQ(links[1].to.title, QString());
    EXPECT_FALSE(links[1].to.kind);
    EXPECT_FALSE(links[1].reason);
    EXPECT_TRUE(AiLinkData::listFrom(parsed("{}")).empty());
}

TEST_F(AiHomeApiTest, SendsTheAnswerAndTheDecision) {
    // The first case scripts its own answer because the default "{}" has no id, and a question
    // without an id fails to read.
    expectRequests({
        {"answer", [] { return discard(AiHomeApi::answer(7, QStringLiteral("gone"))); }, "POST",
         "/home/ai/question/7/answer", "", R"({"answer":"gone"})", R"({"id":7,"answer":"gone"})"},
        {"decide", [] { return discard(AiHomeApi::decide(12, false)); }, "POST",
         "/home/ai/links/12", "", R"({"accept":false})", R"({"links":[]})"},
    });
}

TEST_F(AiHomeApiTest, ReadsTheAnsweredQuestionAndTheRemainingLinks) {
    answer("POST", QStringLiteral("/home/ai/question/7/answer"),
           R"({"id":7,"kind":"still_have","answer":"gone"})");
    EXPECT_EQ(syncWait(AiHomeApi::answer(7, QStringLiteral("gone"))).answer, u"gone");
    answer("POST", QStringLiteral("/home/ai/links/3"), R"({"links":[{"id":4}]})");
    const std::vector<AiLinkData> remaining = syncWait(AiHomeApi::decide(3, true));
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(remaining[0].id, 4);
}

TEST_F(AiHomeApiTest, AnotherSuccessThan200FailsWithItsOwnMessage) {
    // A 204 without a body is still a failure here, and its message joins the operation's word
    // with the status.
    answer("POST", QStringLiteral("/home/ai/question/7/answer"), nullptr, 204);
    try {
        syncWait(AiHomeApi::answer(7, QStringLiteral("yes")));
        // ADD_FAILURE records the problem without leaving the test, so the second call is still
        // checked.
        ADD_FAILURE() << "no failure";
    } catch (const ServiceFailure& failure) {
        EXPECT_EQ(failure.message(), u"Answer: 204");
    }
    // This body would read as an empty list of links, so the failure comes from the status 201
    // alone.
    answer("POST", QStringLiteral("/home/ai/links/3"), "{}", 201);
    try {
        syncWait(AiHomeApi::decide(3, true));
        ADD_FAILURE() << "no failure";
    } catch (const ServiceFailure& failure) {
        EXPECT_EQ(failure.message(), u"Link: 201");
    }
}

using AnalysisApiTest = AppServerTest;

TEST_F(AnalysisApiTest, InsightsAreGrantedOrUnavailableNeverAFailure) {
    struct Case {
        const char* name;
        const char* body;
        int status;
        InsightsAccess access;
        QStringList titles;
    };
    // The rows mark the line between skipping and giving up. An element that is no object is
    // dropped and the rest kept, but one mistyped field inside an object makes the whole reply
    // unavailable. A missing body counts as an empty list, and a null or missing title becomes an
    // empty text.
    const Case cases[] = {
        {"empty list", "[]", 200, InsightsAccess::granted, {}},
        {"no body", nullptr, 200, InsightsAccess::granted, {}},
        {"non-objects skipped",
         R"([1,{"id":3,"title":"Sleep improved"}])",
         200,
         InsightsAccess::granted,
         {"Sleep improved"}},
        {"no title", R"([{"id":3,"title":null},{"id":4}])", 200, InsightsAccess::granted, {"", ""}},
        {"an id as text",
         R"([{"id":"3","title":"Sleep improved"}])",
         200,
         InsightsAccess::unavailable,
         {}},
        {"a confidence as text",
         R"([{"id":3,"confidence":"high"}])",
         200,
         InsightsAccess::unavailable,
         {}},
        {"not a list", R"({"items":[]})", 200, InsightsAccess::unavailable, {}},
        {"a refusal", R"({"detail":"x"})", 500, InsightsAccess::unavailable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer("GET", QStringLiteral("/analysis/insights"), c.body, c.status);
        const InsightsResult result = syncWait(AnalysisApi::insights(), std::chrono::seconds(30));
        EXPECT_EQ(result.access, c.access);
        // Collecting the titles lets one comparison check the number of insights, their order and
        // their text.
        QStringList titles;
        for (const HealthInsight& insight : result.insights)
            titles << insight.title;
        EXPECT_EQ(titles, c.titles);
    }
}

} // namespace
} // namespace zivazivu::testing
