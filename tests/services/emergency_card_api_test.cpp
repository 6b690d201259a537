/*
 * Runs the emergency card client against a scripted server and checks both what it sends and what
 * it makes of the answers. Most tests queue answers by method and path, wait for the call, then
 * look at the result or at the requests the server recorded. Answers queued for the same method
 * and path are used in the order given, which the read that creates a missing card depends on. The
 * failures fall in two groups: a refused request keeps its HTTP status and body, and an answer
 * that holds no card has a type of its own.
 */
#include "services/emergency_card_api.h"

#include "core/network/http_failure.h"
#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

using EmergencyCardApiTest = zivazivu::testing::AppServerTest;

// The smallest answer these tests use as a card: an object with an address and one switch.
const char* kCard = R"({"url":"https://card.test/e/1","switches":{"show_allergies":true}})";

TEST_F(EmergencyCardApiTest, RequestsGoOutAsTheServerExpectsThem) {
    // After the name and the call come the method, path, query, body sent and answer given. The
    // view count asks for limit=1, since the total is all it uses.
    expectRequests({
        {"get", [] { return discard(EmergencyCardApi::get()); }, "GET", "/emergency-card", "", "",
         kCard},
        {"one switch",
         [] {
             return discard(EmergencyCardApi::patch({{"show_medications", false}}));
         },
         "PATCH", "/emergency-card", "", R"({"show_medications":false})", kCard},
        {"views", [] { return discard(EmergencyCardApi::viewCount()); }, "GET",
         "/emergency-card/views", "limit=1", "", R"({"total":3})"},
        {"rotate", [] { return discard(EmergencyCardApi::rotate()); }, "POST",
         "/emergency-card/rotate", "", "", kCard},
    });
}

TEST_F(EmergencyCardApiTest, AMissingCardIsMadeThenReadInExactlyThreeRequests) {
    answer("GET", "/emergency-card", R"({"detail":"no emergency card"})", 404);
    // This body is not a card on purpose: the result must come from the second read, not from the
    // answer to the creation.
    answer("POST", "/emergency-card", R"({"ignored":true})", 201);
    answer("GET", "/emergency-card", kCard);
    const boost::json::object card = syncWait(EmergencyCardApi::get());
    EXPECT_EQ(card.at("url"), "https://card.test/e/1");
    // Fatal, because the creation is looked up by its place between the two reads.
    ASSERT_EQ(server.requests().size(), 3u);
    expectSent(server.requests()[1], "POST", "/emergency-card", "", "");
}

TEST_F(EmergencyCardApiTest, AFailedCreationIsNotFollowedByARead) {
    answer("GET", "/emergency-card", "{}", 404);
    answer("POST", "/emergency-card", "{}", 500);
    try {
        syncWait(EmergencyCardApi::get());
        ADD_FAILURE() << "no failure";
    } catch (const HttpFailure& failure) {
        // The caller sees the failure of the creation, 500, and not the 404 that led to it.
        EXPECT_EQ(failure.status(), 500);
    }
    EXPECT_EQ(server.requests().size(), 2u);
}

// A card is created after a 404 alone. On a 500 the card may well exist, so the client stops after
// its one request.
TEST_F(EmergencyCardApiTest, AnotherFailureMakesNoCard) {
    answer("GET", "/emergency-card", "{}", 500);
    EXPECT_THROW(syncWait(EmergencyCardApi::get()), HttpFailure);
    ASSERT_EQ(server.requests().size(), 1u);
}

TEST_F(EmergencyCardApiTest, AnAnswerWithoutACardIsAFailure) {
    // A null here means an answer with no body. The list used for the rotation below is valid
    // JSON, yet no object, and fails the same way.
    answer("GET", "/emergency-card", nullptr);
    EXPECT_THROW(syncWait(EmergencyCardApi::get()), NoCardFailure);
    answer("PATCH", "/emergency-card", nullptr);
    EXPECT_THROW(syncWait(EmergencyCardApi::patch({{"show_allergies", true}})), NoCardFailure);
    answer("POST", "/emergency-card/rotate", "[]");
    EXPECT_THROW(syncWait(EmergencyCardApi::rotate()), NoCardFailure);
}

TEST_F(EmergencyCardApiTest, TheViewCountIsTheTotalsIntegerPart) {
    // Fractions are cut, not rounded, so 7.9 gives 7. A total that is missing, null or text counts
    // as 0 and does not throw, even where the text is "7".
    for (const auto& [body, count] :
         {std::pair{R"({"total":7})", 7}, std::pair{R"({"total":7.9})", 7}, std::pair{"{}", 0},
          std::pair{R"({"total":null})", 0}, std::pair{R"({"total":"7"})", 0},
          std::pair<const char*, int>{nullptr, 0}}) {
        SCOPED_TRACE(body ? body : "no body");
        answer("GET", "/emergency-card/views", body);
        EXPECT_EQ(syncWait(EmergencyCardApi::viewCount()), count);
    }
}

TEST_F(EmergencyCardApiTest, ARefusedChangeReachesTheCallerWithItsBody) {
    answer("PATCH", "/emergency-card", R"({"detail":[{"loc":["body","contact_phone"]}]})", 422);
    try {
        syncWait(EmergencyCardApi::patch({{"contact_phone", "0712"}}));
        ADD_FAILURE() << "no failure";
    } catch (const HttpFailure& failure) {
        // The failure must bring the response with it, as the list under "detail" is how a caller
        // learns which field was refused.
        ASSERT_TRUE(failure.response());
        EXPECT_TRUE(failure.response()->body.as_object().at("detail").is_array());
    }
}

} // namespace
