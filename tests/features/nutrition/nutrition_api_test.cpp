// The nutrition client: its two requests, how it reads targets and meal
// analyses, and which statuses end in which failure.
#include "features/nutrition/nutrition_api.h"
#include "services/app_server_fixture.h"

#include "core/network/http_failure.h"
#include "models/read_failure.h"
#include "services/service_failure.h"

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Throws on malformed text or a root that is no object, so a mistyped case is noticed.
boost::json::object parsed(const char* json) {
    return boost::json::parse(json).as_object();
}

// Turns each way an analysis can end into one string, so that answers and failures fit in the same
// table of cases.
class NutritionApiTest : public AppServerTest {
protected:
    // "quota:<level>", the failure's message, "TypeFailure" or "answer".
    QString outcomeOfAnalysis() {
        // syncWait passes the call's exception on to here. A type not listed below escapes and
        // fails the test, so an unexpected failure can't pass for a known outcome.
        try {
            syncWait(NutritionApi::analyze(42));
        } catch (const MealQuotaExceeded& quota) {
            return QStringLiteral("quota:") + quota.level();
        } catch (const ServiceFailure& failure) {
            return failure.message();
        } catch (const TypeFailure&) {
            return QStringLiteral("TypeFailure");
        }
        // Reached only when nothing was thrown; the analysis itself is not looked at.
        return QStringLiteral("answer");
    }
};

// The analyze row brings its own reply because the call reads its answer as an analysis, and a
// reply it couldn't read would make it throw.
TEST_F(NutritionApiTest, EachCallSendsItsRequest) {
    expectRequests({
        RequestCase{"Targets", [] { return discard(NutritionApi::targets()); }, "GET",
                    "/nutrition/targets", "", ""},
        RequestCase{"Analyze", [] { return discard(NutritionApi::analyze(42)); }, "POST",
                    "/nutrition/analyze", "", R"({"media_id":42})",
                    R"({"level":"simple","is_food":true})"},
    });
}

// Status 200 alone counts as an answer; even 201 is a failure that names its status. A 429 takes
// its level from detail.level and falls back to "simple" when the body or that member is missing.
// With 200 the content decides: a number sent as text, an item that is no object or an array at
// the root ends in TypeFailure.
TEST_F(NutritionApiTest, TheAnalysisReadsEveryStatusItselfWithoutATokenRefresh) {
    struct Case {
        int status;
        const char* body;
        const char* outcome;
    } cases[] = {
        {200, R"({"level":"detailed","is_food":true,"kcal":400})", "answer"},
        {429, nullptr, "quota:simple"},
        {429, R"({"detail":{"level":"detailed","limit":20}})", "quota:detailed"},
        {429, R"({"detail":{"limit":20}})", "quota:simple"},
        {503, R"({"detail":"down"})", "Meal analysis: 503"},
        {401, R"({"detail":"expired"})", "Meal analysis: 401"},
        {404, nullptr, "Meal analysis: 404"},
        {201, R"({"level":"detailed"})", "Meal analysis: 201"},
        {200, R"({"kcal":"400"})", "TypeFailure"},
        {200, R"({"items":[{"name":"x"},7]})", "TypeFailure"},
        {200, R"([1,2])", "TypeFailure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + (c.body ? c.body : "<none>"));
        // The server keeps the requests of earlier cases, so the check is on the increase, not on
        // the total.
        const std::size_t before = server.requests().size();
        answer("POST", QStringLiteral("/nutrition/analyze"), c.body, c.status);
        EXPECT_EQ(outcomeOfAnalysis(), QString::fromLatin1(c.outcome));
        // One request each: a 401 is not resent after a refresh.
        EXPECT_EQ(server.requests().size(), before + 1);
    }
}

// The fraction is cut off, not rounded: 1850.7 gives 1850. A success status other than 200 and an
// error status end in different failures: 204 is a ServiceFailure with its own message, 500 an
// HttpFailure.
TEST_F(NutritionApiTest, TargetsTakeTheirAnswerOnlyOn200) {
    answer("GET", QStringLiteral("/nutrition/targets"), R"({"kcal":1850.7,"basis":"profile"})");
    const NutritionTargets targets = syncWait(NutritionApi::targets());
    EXPECT_EQ(targets.kcal, 1850);
    EXPECT_FALSE(targets.isDefault());

    answer("GET", QStringLiteral("/nutrition/targets"), "{}", 204);
    try {
        syncWait(NutritionApi::targets());
        // ADD_FAILURE records the failure without leaving the test, so the check of the 500 still
        // runs.
        ADD_FAILURE() << "a 204 is no answer";
    } catch (const ServiceFailure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Nutrition targets: 204"));
    }
    answer("GET", QStringLiteral("/nutrition/targets"), "{}", 500);
    EXPECT_THROW(syncWait(NutritionApi::targets()), HttpFailure);
}

// Each bound falls back on its own. A fat range with just max 30 keeps the default min of 20, and
// a protein range with min 18.9 and a null max becomes 18 to 25, again with the fraction cut off.
// The basis is kept as it came, even a number as the text "7".
TEST(NutritionModels, TargetsFallBackMemberByMember) {
    struct Case {
        const char* json;
        qint64 kcal;
        const char* basis;
        // True for each basis here except the exact text "profile"; "Profile" with a capital still
        // counts as default.
        bool isDefault;
        // In the order protein, carbs, fat, which callers index by position.
        std::array<EnergyRange, 3> ranges;
    } cases[] = {
        {"{}", 2000, "default", true, {{{15, 25}, {45, 60}, {20, 35}}}},
        {R"({"ranges":{"fat":{"max":30}}})",
         2000,
         "default",
         true,
         {{{15, 25}, {45, 60}, {20, 30}}}},
        {R"({"kcal":1850.7,"basis":"profile","ranges":{"protein":{"min":18.9,"max":null}}})",
         1850,
         "profile",
         false,
         {{{18, 25}, {45, 60}, {20, 35}}}},
        {R"({"basis":"Profile","kcal":null})",
         2000,
         "Profile",
         true,
         {{{15, 25}, {45, 60}, {20, 35}}}},
        {R"({"basis":7})", 2000, "7", true, {{{15, 25}, {45, 60}, {20, 35}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const NutritionTargets targets = NutritionTargets::fromMap(parsed(c.json));
        EXPECT_EQ(targets.kcal, c.kcal);
        EXPECT_EQ(targets.basis, QString::fromLatin1(c.basis));
        EXPECT_EQ(targets.isDefault(), c.isDefault);
        EXPECT_EQ(targets.ranges, c.ranges);
    }
    // The default macronutrients fit the default energy: 100 × 4 + 250 × 4 + 67 × 9 is 2003 kcal,
    // next to the target of 2000.
    const NutritionTargets empty = NutritionTargets::fromMap({});
    EXPECT_EQ(empty.proteinG, 100);
    EXPECT_EQ(empty.carbsG, 250);
    EXPECT_EQ(empty.fatG, 67);
    // Missing and null members fall back, but a member of the wrong type throws instead of being
    // quietly replaced. The basis is the lenient exception in the cases above.
    for (const char* wrong :
         {R"({"ranges":[]})", R"({"ranges":{"fat":{"min":"20"}}})", R"({"kcal":"2000"})"})
        EXPECT_THROW(NutritionTargets::fromMap(parsed(wrong)), TypeFailure) << wrong;
}

// Covers both levels. Missing ids and confidence read as 0, while missing macronutrients stay
// empty optionals, so "not known" and "none" remain distinct.
TEST(NutritionModels, ASimpleAnalysisHasNoMacronutrients) {
    const MealAnalysis simple = MealAnalysis::fromMap(
        parsed(R"({"level":"simple","is_food":true,"kcal":560,"heaviness":"heavy"})"));
    EXPECT_FALSE(simple.detailed);
    EXPECT_TRUE(simple.isFood);
    // Tests whether the optionals hold a value; a macronutrient of 0 would count as present and
    // fail this.
    EXPECT_FALSE(simple.proteinG || simple.carbsG || simple.fatG || simple.grams);
    EXPECT_EQ(simple.heaviness, QStringLiteral("heavy"));
    EXPECT_EQ(simple.analysisId, 0);
    EXPECT_EQ(simple.confidence, 0);

    // is_food holds the text "true", which reads as false without throwing, unlike a kcal sent as
    // text. The dish loses its outer spaces, and the item without kcal gets 0.
    const MealAnalysis detailed = MealAnalysis::fromMap(parsed(
        R"({"analysis_id":9,"media_id":4,"level":"detailed","is_food":"true","dish":"  Ciorbă ",)"
        R"("confidence":0.86,"kcal":310,"protein_g":9.5,"items":[{"name":"Morcov","grams":60}],)"
        R"("quota":{"remaining":3}})"));
    EXPECT_TRUE(detailed.detailed);
    EXPECT_FALSE(detailed.isFood) << "only the JSON value true is food";
    EXPECT_EQ(detailed.dish, QStringLiteral("Ciorbă"));
    EXPECT_EQ(detailed.proteinG, 9.5);
    EXPECT_FALSE(detailed.fatG);
    ASSERT_EQ(detailed.items.size(), 1u);
    EXPECT_EQ(detailed.items[0].grams, 60);
    EXPECT_EQ(detailed.items[0].kcal, 0);
    // The remaining quota is checked for its type as well, so a text there rejects the whole
    // analysis.
    EXPECT_THROW(MealAnalysis::fromMap(parsed(R"({"quota":{"remaining":"3"}})")), TypeFailure);
}

// 12.25 is exact in binary and so a true half: it goes up to 12.3, where rounding halves to even
// would give 12.2. Whole numbers pass unchanged.
TEST(NutritionModels, AnItemIsWrittenWithOneDecimalRoundedHalfAwayFromZero) {
    struct Case {
        double grams;
        const char* written;
    } cases[] = {{12.25, "12.3"}, {12.24, "12.2"}, {0.05, "0.1"}, {60, "60"}};
    for (const Case& c : cases) {
        MealItem item;
        item.name = QStringLiteral("Orez");
        item.grams = c.grams;
        const boost::json::object map = item.toMap();
        // Compares numbers and not text, because the serialiser writes doubles in exponent form
        // and "12.3" would never match.
        EXPECT_DOUBLE_EQ(map.at("grams").to_number<double>(), std::stod(c.written)) << c.grams;
        EXPECT_EQ(boost::json::serialize(map.at("name")), "\"Orez\"");
    }
    // An empty item still writes all six members, in this order, so a reader can count on the
    // keys.
    MealItem item;
    EXPECT_EQ(boost::json::serialize(item.toMap()),
              R"({"name":"","grams":0E0,"kcal":0E0,"protein_g":0E0,"carbs_g":0E0,"fat_g":0E0})");
}

} // namespace
