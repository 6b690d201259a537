// The meal photo page's state: the stage each reading ends in, the portion,
// and the meal record it saves (as the bytes that reach the server).
#include "features/nutrition/meal_photo_page_state.h"
#include "features/nutrition/meal_record.h"
#include "features/nutrition/nutrition_views.h"
#include "services/app_server_fixture.h"
#include "services/service_failure.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

using Stage = MealPhotoPageState::Stage;

// Uses the same fromMap as the client. Malformed JSON or a root that is no object throws here, so
// a typo in a test's text can't pass as an empty analysis.
MealAnalysis parsedAnalysis(const char* json) {
    return MealAnalysis::fromMap(boost::json::parse(json).as_object());
}

// The meal has no fat_g of its own although its items do, which shows that the total is not summed
// up from them.
const char* const kDetailed =
    R"({"analysis_id":31,"media_id":12,"level":"detailed","is_food":true,"dish":"Ciorbă",)"
    R"("confidence":0.86,"kcal":400,"protein_g":30,"carbs_g":41.3,"grams":450,)"
    R"("items":[{"name":"Morcov","grams":60,"kcal":24,"protein_g":0.8,"carbs_g":6,"fat_g":0.2},)"
    R"({"name":"Cartof","grams":120,"kcal":92,"protein_g":2,"carbs_g":20.4,"fat_g":0.1}]})";

// The Bucharest local time the meal is saved at; 12:30 local is "LUNCH".
const QDateTime kMealTime(QDate(2026, 3, 10), QTime(10, 30), Qt::UTC);

// Checks the stored record at the level of serialised bytes, so member order, number format and
// null against absent all count.
class MealSaveTest : public AppServerTest {
protected:
    // Builds the record, sends it through the real HealthApi call and returns the body the server
    // received. The meal time is fixed, so analysis and portion are the two things that vary.
    QByteArray savedBody(const MealAnalysis& analysis, double portion) {
        server.reset();
        answer("POST", QStringLiteral("/health/records"),
               R"({"id":1,"kind":"meal","start_at":"2026-03-10T10:30:00"})", 201);
        // Blocks until the call has finished; last() would otherwise be read before the request
        // arrived.
        syncWait(HealthApi::createRecord(mealRecord(analysis, portion, kMealTime)));
        return last().body;
    }
};

// At 0.75 the 400 kcal become 300 (3E2) and 41.3 g of carbs become 30.975, saved as 31. Small
// amounts round too: the carrot's 0.2 g of fat gives 0.15 and is saved as 0.2. The missing fat
// total stays null, not zero. The offset is 120 minutes because Bucharest is on winter time,
// UTC+2, on 10 March. Doubles appear in the JSON library's exponent form, while the ids are
// integers.
TEST_F(MealSaveTest, ADetailedMealSavesItsPortionScaledToOneDecimal) {
    EXPECT_EQ(
        savedBody(parsedAnalysis(kDetailed), 0.75),
        R"({"kind":"meal","start_at":"2026-03-10T10:30:00.000Z","value":3E2,"unit":"kcal",)"
        R"("data":{"name":"Ciorbă","meal_type":"LUNCH","media_id":12,"analysis_id":31,)"
        R"("analysis":"detailed","portion":7.5E-1,"protein_g":2.25E1,"carbs_g":3.1E1,)"
        R"("fat_g":null,"grams":3.375E2,"items":[)"
        R"({"name":"Morcov","grams":4.5E1,"kcal":1.8E1,"protein_g":6E-1,"carbs_g":4.5E0,"fat_g":2E-1},)"
        R"({"name":"Cartof","grams":9E1,"kcal":6.9E1,"protein_g":1.5E0,"carbs_g":1.53E1,"fat_g":1E-1}]},)"
        R"("tz_offset_min":120})");
}

// 333 × 1.5 is 499.5, which is saved as 500. Ids missing from the analysis are written as 0, not
// left out.
TEST_F(MealSaveTest, TheValueRoundsHalvesUp) {
    const QByteArray body =
        savedBody(parsedAnalysis(R"({"level":"detailed","is_food":true,"kcal":333})"), 1.5);
    EXPECT_TRUE(body.contains(R"("value":5E2,)")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("media_id":0,"analysis_id":0,)")) << body.toStdString();
    // The search covers the whole body, so it works only because this analysis has no items, whose
    // names would match as well.
    EXPECT_FALSE(body.contains(R"("name")")) << "no dish, no name";
}

// The first analysis does carry protein_g, yet the saved data leaves it out: the level decides
// which members are written, not what happens to be present. A missing heaviness is written as
// null, so the key itself stays.
TEST_F(MealSaveTest, ASimpleMealSavesItsHeavinessAndNoMacronutrients) {
    struct Case {
        const char* analysis;
        const char* data;
    } cases[] = {
        {R"({"level":"simple","is_food":true,"kcal":560,"heaviness":"heavy","protein_g":20})",
         R"("data":{"meal_type":"LUNCH","media_id":0,"analysis_id":0,"analysis":"simple",)"
         R"("portion":1E0,"heaviness":"heavy"})"},
        {R"({"level":"simple","is_food":true,"kcal":560})",
         R"("data":{"meal_type":"LUNCH","media_id":0,"analysis_id":0,"analysis":"simple",)"
         R"("portion":1E0,"heaviness":null})"},
    };
    for (const Case& c : cases) {
        const QByteArray body = savedBody(parsedAnalysis(c.analysis), 1);
        EXPECT_TRUE(body.contains(c.data)) << body.toStdString();
    }
}

// Runs the page state without a server, on a reader and a store passed in as functions. Neither
// suspends when built by page(), so read() and save() have finished when they return and the tests
// can check the stage on the next line.
class MealPhotoPageTest : public ::testing::Test {
protected:
    MealPhotoPageTest() { clock.install(); }

    // Both functions may throw to play a failing service; the default store accepts every record.
    // The photo is set here, so a test can call read() straight away.
    std::unique_ptr<MealPhotoPageState> page(
        std::function<MealAnalysis()> read, std::function<void()> store = [] {}) {
        // The page keeps both closures after this helper returns, so read and store are captured
        // by copy. The counters belong to the fixture, which outlives the page.
        auto state = std::make_unique<MealPhotoPageState>(
            [this, read](PickedPayload photo) -> QCoro::Task<MealAnalysis> {
                // Counted before read() can throw, so failed readings are included.
                ++reads;
                lastPhoto = photo;
                co_return read();
            },
            [this, store](NewHealthRecord record) -> QCoro::Task<void> {
                // Kept before store() can throw, so a refused save still shows up in the list as
                // an attempt.
                saved.push_back(std::move(record));
                store();
                co_return;
            });
        state->setPhoto(QVariant::fromValue(PickedPayload{
            QByteArray("jpeg"), QStringLiteral("supa.jpg"), QStringLiteral("image/jpeg")}));
        state->setTargets(nutritionTargetsView({}));
        return state;
    }

    // Set to the meal time, which lets a test compare a record's start with the moment of saving.
    ManualClock clock{kMealTime};
    int reads = 0;
    PickedPayload lastPhoto;
    std::vector<NewHealthRecord> saved;
};

// "Not food" is a normal answer with is_food false, while quota, service failure and time-out
// arrive as exceptions. The last two share one stage; quota has its own.
TEST_F(MealPhotoPageTest, EachReadingEndsInItsStage) {
    struct Case {
        const char* name;
        std::function<MealAnalysis()> read;
        Stage stage;
    } cases[] = {
        {"food", [] { return parsedAnalysis(kDetailed); }, Stage::Result},
        {"not food", [] { return parsedAnalysis(R"({"level":"simple","is_food":false})"); },
         Stage::NotFood},
        {"quota", []() -> MealAnalysis { throw MealQuotaExceeded(QStringLiteral("simple")); },
         Stage::Quota},
        {"failure",
         []() -> MealAnalysis { throw ServiceFailure(QStringLiteral("Meal analysis: 503")); },
         Stage::Failed},
        {"time-out", []() -> MealAnalysis { throw TimeLimitFailure(std::chrono::seconds(45)); },
         Stage::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = page(c.read);
        // Reading is also the stage before read() is called, so it doesn't prove that a request is
        // under way.
        EXPECT_EQ(state->stage(), Stage::Reading);
        state->read();
        EXPECT_EQ(state->stage(), c.stage);
        EXPECT_EQ(lastPhoto.name, QStringLiteral("supa.jpg"));
    }
}

// The failure flag is captured by reference and flipped between the calls. The photo is not set a
// second time: the page has to keep it through a failure for the retry to work.
TEST_F(MealPhotoPageTest, ARetryReadsThePhotoAgain) {
    bool fail = true;
    auto state = page([&]() -> MealAnalysis {
        if (fail)
            throw ServiceFailure(QStringLiteral("Meal analysis: upload"));
        return parsedAnalysis(kDetailed);
    });
    state->read();
    ASSERT_EQ(state->stage(), Stage::Failed);
    fail = false;
    state->read();
    EXPECT_EQ(state->stage(), Stage::Result);
    EXPECT_EQ(reads, 2);
}

TEST_F(MealPhotoPageTest, ThePortionSnapsToQuarterStepsAndScalesTheView) {
    auto state = page([] { return parsedAnalysis(kDetailed); });
    state->read();
    struct Case {
        double moved;
        double portion;
    } cases[] = {{0.74, 0.75}, {0.1, 0.25}, {3, 2}, {1.6, 1.5}, {1, 1}};
    for (const Case& c : cases) {
        state->setPortion(c.moved);
        EXPECT_DOUBLE_EQ(state->portion(), c.portion) << c.moved;
    }
    state->setPortion(0.75);
    // 400 kcal × 0.75, already formatted as text for the view.
    EXPECT_EQ(state->result().value(QStringLiteral("kcal")).toString(), QStringLiteral("300"));
}

// Follows one page through a save too early, a refused one and a good one. Result, portion and the
// ability to save must survive the refusal.
TEST_F(MealPhotoPageTest, ASaveClosesThePageAndAFailedOneKeepsTheResult) {
    bool refuse = true;
    auto state = page([] { return parsedAnalysis(kDetailed); },
                      [&] {
                          if (refuse)
                              throw ServiceFailure(QStringLiteral("Înregistrare: 500"));
                      });
    QSignalSpy closed(state.get(), &MealPhotoPageState::saved);
    // The count of one further down covers both calls so far, so it also shows that the save
    // without a result raises no notice.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    // The page is still in its Reading stage, so the store is not called.
    state->save();
    EXPECT_TRUE(saved.empty()) << "nothing to save before a result";
    state->read();
    state->setPortion(0.75);
    state->save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value, 300);
    EXPECT_EQ(saved[0].startAt, kMealTime);
    EXPECT_EQ(closed.size(), 0);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(state->stage(), Stage::Result);
    EXPECT_DOUBLE_EQ(state->portion(), 0.75);
    // The flag has to be cleared on the failure path too, or the save below would be ignored as a
    // repeat.
    EXPECT_FALSE(state->saving());

    refuse = false;
    state->save();
    // Two attempts reached the store but just one was accepted, hence the single close signal.
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(closed.size(), 1);
}

// Builds its page by hand because page() takes a plain function as the store, and a plain function
// can't suspend. Here the first save has to stay open while the second is tried.
TEST_F(MealPhotoPageTest, ASecondSaveWaitsForTheFirst) {
    auto state = std::make_unique<MealPhotoPageState>(
        [](PickedPayload) -> QCoro::Task<MealAnalysis> { co_return parsedAnalysis(kDetailed); },
        [this](NewHealthRecord record) -> QCoro::Task<void> {
            saved.push_back(std::move(record));
            // Sleeps on the manual clock, so the save stays pending until the test advances the
            // time.
            co_await clock.sleep(std::chrono::seconds(1));
        });
    state->read();
    state->save();
    EXPECT_TRUE(state->saving());
    state->save();
    // With the first save still pending, the second call hands no record to the store, so a double
    // tap can't store the meal twice.
    EXPECT_EQ(saved.size(), 1u);
    clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(state->saving());
}

} // namespace
