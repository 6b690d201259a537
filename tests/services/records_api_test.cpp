/*
 * Checks the history and lab clients against a fake server: the request each call puts on the
 * wire, the answers that fail a read or count as empty, and the cases in which a platform list
 * takes the place of the HTTP call. A test sets its reply with answer() and then runs the client's
 * coroutine to its end with syncWait. The request shapes sit in one table, where the list calls
 * and the lab batch name "[]" as their answer because they read an array.
 */
#include "core/platform/platform_lists.h"
#include "services/labs_api.h"
#include "services/records_api.h"

#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

class RecordsApiTest : public zivazivu::testing::AppServerTest {
protected:
    // PlatformLists is one instance for the whole process. Without this reset, a provider
    // installed by one test would still answer the list calls of a later one, and the request that
    // test waits for would not reach the server.
    void TearDown() override { PlatformLists::instance() = {}; }
};

} // namespace

TEST_F(RecordsApiTest, RequestsGoOutAsTheServerExpectsThem) {
    expectRequests({
        {"listAllergies", [] { return discard(RecordsApi::listAllergies()); }, "GET",
         "/history/allergies", "", "", "[]"},
        {"createAllergy with a substance only",
         [] { return discard(RecordsApi::createAllergy({.substance = u"Polen"_s})); }, "POST",
         "/history/allergies", "", R"({"substance":"Polen","status":"active"})"},
        {"createAllergy from an assistant fact",
         [] {
             // The body is compared as text, so the order of the keys counts. The status is not
             // set here and still goes out as "active", between severity and onset_date, while a
             // field that is left unset, as in the case above, gives no key at all.
             return discard(RecordsApi::createAllergy({.substance = u"Penicilină"_s,
                                                       .category = u"medication"_s,
                                                       .severity = u"severe"_s,
                                                       .onsetDate = QDate(2010, 5, 6),
                                                       .source = u"chat"_s,
                                                       .memoryFactId = 44}));
         },
         "POST", "/history/allergies", "",
         R"({"substance":"Penicilină","category":"medication","severity":"severe",)"
         R"("status":"active","onset_date":"2010-05-06","source":"chat","memory_fact_id":44})"},
        {"updateAllergy",
         [] {
             // The caller's object goes out as it is: no default status or other field is added to
             // a partial update.
             return discard(
                 RecordsApi::updateAllergy(3, boost::json::object{{"status", "resolved"}}));
         },
         "PATCH", "/history/allergies/3", "", R"({"status":"resolved"})"},
        {"deleteAllergy", [] { return RecordsApi::deleteAllergy(3); }, "DELETE",
         "/history/allergies/3", "", ""},
        {"listImmunizations", [] { return discard(RecordsApi::listImmunizations()); }, "GET",
         "/history/immunizations", "", "", "[]"},
        {"createImmunization",
         [] {
             return discard(RecordsApi::createImmunization({.name = u"Gripal"_s,
                                                            .date = QDate(2025, 10, 14),
                                                            .doseNumber = 1,
                                                            .lotNumber = u"AB123"_s,
                                                            .nextDoseDate = QDate(2026, 10, 14)}));
         },
         "POST", "/history/immunizations", "",
         R"({"name":"Gripal","date":"2025-10-14","dose_number":1,"lot_number":"AB123",)"
         R"("next_dose_date":"2026-10-14"})"},
        {"updateImmunization",
         [] {
             // A null given by the caller has to reach the wire. If it were dropped like the unset
             // fields of a creation, the body would be {} and the patch would name no field.
             return discard(
                 RecordsApi::updateImmunization(5, boost::json::object{{"note", nullptr}}));
         },
         "PATCH", "/history/immunizations/5", "", R"({"note":null})"},
        {"deleteImmunization", [] { return RecordsApi::deleteImmunization(5); }, "DELETE",
         "/history/immunizations/5", "", ""},
        {"LabsApi.list", [] { return discard(LabsApi::list()); }, "GET", "/labs/", "", "", "[]"},
        {"LabsApi.createMany of nothing", [] { return discard(LabsApi::createMany({})); }, "POST",
         "/labs/batch", "", R"({"items":[]})", "[]"},
        {"LabsApi.createMany",
         [] {
             // Values are written as doubles, which Boost.JSON puts in exponent form: 92 becomes
             // 9.2E1 and 2.5 becomes 2.5E0. The first result has no code and the second no unit,
             // and each leaves out just the key it lacks.
             return discard(LabsApi::createMany({{.marker = u"Glicemie"_s,
                                                  .value = 92,
                                                  .unit = u"mg/dL"_s,
                                                  .measuredAt = QDate(2025, 11, 3)},
                                                 {.marker = u"TSH"_s,
                                                  .code = u"3016-3"_s,
                                                  .value = 2.5,
                                                  .measuredAt = QDate(2025, 11, 3)}}));
         },
         "POST", "/labs/batch", "",
         R"({"items":[{"marker":"Glicemie","value":9.2E1,"unit":"mg/dL","measured_at":"2025-11-03"},)"
         R"({"marker":"TSH","code":"3016-3","value":2.5E0,"measured_at":"2025-11-03"}]})",
         "[]"},
    });
}

// A creation or update fails when the answer is null or absent, while a list reads an absent
// answer as no entries. These lists are strict about their rows: a single bad one fails the whole
// read.
TEST_F(RecordsApiTest, WritesNeedAnAnswerAndListsNeedObjects) {
    answer("POST", u"/history/allergies"_s, nullptr, 201);
    EXPECT_THROW(syncWait(RecordsApi::createAllergy({.substance = u"x"_s})), TypeFailure);
    answer("POST", u"/history/immunizations"_s, "null", 201);
    EXPECT_THROW(
        syncWait(RecordsApi::createImmunization({.name = u"x"_s, .date = QDate(2025, 1, 1)})),
        TypeFailure);
    answer("PATCH", u"/history/allergies/1"_s, nullptr);
    EXPECT_THROW(syncWait(RecordsApi::updateAllergy(1, {})), TypeFailure);
    // The first row can be read, yet the bare string beside it still fails the list.
    answer("GET", u"/history/allergies"_s, R"([{"id": 1}, "x"])");
    EXPECT_THROW(syncWait(RecordsApi::listAllergies()), TypeFailure);
    // The id is text here, and it is not converted to the number 1.
    answer("GET", u"/history/immunizations"_s, R"([{"id": "1"}])");
    EXPECT_THROW(syncWait(RecordsApi::listImmunizations()), TypeFailure);
    answer("GET", u"/history/immunizations"_s, nullptr);
    EXPECT_TRUE(syncWait(RecordsApi::listImmunizations()).empty());
}

// One result that cannot be read hides no other; a written value is a text
// result.
TEST_F(RecordsApiTest, LabListsSkipWhatTheyCannotReadAndKeepWrittenValues) {
    // Two of the four rows drop out: the bare 1 is no object, and id 2 has "soon" as its measuring
    // time. Ids 1 and 3 stay in the order of the answer, so labs[1] below is id 3.
    answer("GET", u"/labs/"_s, R"([1, {"id": 1, "marker": "TSH", "code": "3016-3", "value": 2,
        "measured_at": "2025-11-03", "created_at": "2025-11-03T08:00:00"},
        {"id": 2, "marker": "TSH", "value": 3, "measured_at": "soon", "created_at": "2025-11-03"},
        {"id": 3, "marker": "HIV", "code": "75622-1", "value": "negativ",
         "measured_at": "2025-11-03",
         "created_at": "2025-11-03"}])");
    const auto labs = syncWait(LabsApi::list());
    ASSERT_EQ(labs.size(), 2u);
    EXPECT_EQ(labs[0].value, 2.0);
    // "negativ" is no number, so the numeric value stays unset and the word is kept in valueText.
    // A reader of a result has to look at both.
    EXPECT_FALSE(labs[1].value);
    EXPECT_EQ(labs[1].valueText, u"negativ"_s);
    // An absent answer to the batch gives an empty list, unlike the single creations above, which
    // fail on it.
    answer("POST", u"/labs/batch"_s, nullptr);
    EXPECT_TRUE(syncWait(LabsApi::createMany({})).empty());
}

TEST_F(RecordsApiTest, PlatformListsComeFirstWhenTheyHoldEntries) {
    PlatformLists::instance().allergies = []() -> QCoro::Task<PlatformList<AllergyEntry>> {
        co_return std::vector{AllergyEntry::fromJson(
            boost::json::parse(R"({"id": 8, "substance": "Arahide"})").as_object())};
    };
    // nullopt means that the provider has no list to offer, so the client goes on to ask the
    // server.
    PlatformLists::instance().labs = []() -> QCoro::Task<PlatformList<LabResult>> {
        co_return std::nullopt;
    };
    EXPECT_EQ(syncWait(RecordsApi::listAllergies())[0].substance, "Arahide");
    // Checked before the labs call, because the count runs on: none after the allergies, then one
    // in all after the labs, which shows that only the second list went over HTTP.
    EXPECT_TRUE(server.requests().empty());
    answer("GET", u"/labs/"_s, "[]");
    EXPECT_TRUE(syncWait(LabsApi::list()).empty());
    EXPECT_EQ(server.requests().size(), 1u);
}
