// The nutrition screen's data: one load of four reads, the day totals, the
// week, the meal rows, the screen's state over loads and deletions, and the
// shared photo lookups of the thumbnails.
#include "core/auth/firebase_auth_service.h"
#include "core/deployment_settings.h"
#include "features/nutrition/meal_photo_addresses.h"
#include "features/nutrition/nutrition_data.h"
#include "features/nutrition/nutrition_screen_state.h"
#include "features/nutrition/nutrition_screen_views.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "services/media_api.h"
#include "services/service_failure.h"
#include "state/app_notice.h"
#include "support/local_time.h"
#include "support/manual_clock.h"

#include <QSignalSpy>
#include <QUrlQuery>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Builds a meal record as the server would send it. A missing kcal is a meal without known energy,
// and data is JSON text so that a test can include mistyped members.
HealthRecord meal(QDateTime start, std::optional<double> kcal, const char* source,
                  const char* data = "{}") {
    HealthRecord record;
    record.kind = QStringLiteral("meal");
    record.start = start;
    record.value = kcal;
    record.source = QString::fromLatin1(source);
    record.data = boost::json::parse(data).as_object();
    return record;
}

// One day's sum from the aggregates. It starts at local midnight, because the totals are looked up
// by local day.
HealthAggregate daySum(const char* metric, QDate day, double sum) {
    HealthAggregate bucket;
    bucket.metric = QString::fromLatin1(metric);
    bucket.start = day.startOfDay();
    bucket.sum = sum;
    return bucket;
}

// Today's energy is the device sum of 1200 plus the manual 500. The phone's 300 is left out: its
// source is a device, and adding it to the device sums could count it twice. The meal without kcal
// still adds its 5 g of fat to the 10, and the 9th gets 900 + 700.
TEST(NutritionData, TheTotalsAddDeviceSumsToMealsEnteredByHand) {
    const QDate today(2026, 3, 10);
    NutritionData data;
    data.aggregates = {daySum("dietary_energy", today, 1200), daySum("protein", today, 40),
                       daySum("dietary_energy", today.addDays(-1), 900), daySum("fat", today, 10)};
    data.meals = {
        meal(local(2026, 3, 10, 13, 0), 500, "manual", R"({"protein_g":20,"carbs_g":"lots"})"),
        meal(local(2026, 3, 10, 16, 30), 300, "apple_health", R"({"protein_g":9})"),
        meal(local(2026, 3, 9, 23, 50), 700, "manual", R"({"fat_g":30})"),
        meal(local(2026, 3, 10, 8, 0), std::nullopt, "manual", R"({"fat_g":5})")};
    // The argument stands for its whole day: six in the evening here and midnight further down
    // both select by date.
    const DayTotals totals = data.totalsFor(local(2026, 3, 10, 18, 0));
    EXPECT_DOUBLE_EQ(totals.kcal, 1700);
    EXPECT_DOUBLE_EQ(totals.protein, 60);
    EXPECT_DOUBLE_EQ(totals.carbs, 0) << "a mistyped field counts as absent";
    EXPECT_DOUBLE_EQ(totals.fat, 15);
    EXPECT_DOUBLE_EQ(data.totalsFor(local(2026, 3, 9, 0, 0)).kcal, 1600);

    // Unlike the totals, the list takes meals from every source. It is sorted by start time: the
    // 8:00 meal was given last and comes first.
    const std::vector<HealthRecord> todays = data.mealsOn(local(2026, 3, 10, 23, 0));
    ASSERT_EQ(todays.size(), 3u) << "the phone's meal is listed too";
    EXPECT_EQ(todays[0].start.time(), QTime(8, 0));
    EXPECT_EQ(todays[2].source, QStringLiteral("apple_health"));
}

// Half past midnight on the 31st gives the 25th to the 31st, each at local midnight. Stepping back
// in blocks of 24 hours would miss that, since the 29th has 23 hours: midnight on the 30th less 48
// hours is 23:00 on the 27th.
TEST(NutritionData, TheWeekIsSevenCalendarDaysAcrossTheClockChange) {
    // Bucharest moves its clocks forward on 29 March 2026.
    const std::vector<QDateTime> week = nutritionWeek(local(2026, 3, 31, 0, 30));
    ASSERT_EQ(week.size(), 7u);
    for (std::size_t i = 0; i < week.size(); ++i) {
        EXPECT_EQ(week[i].date(), QDate(2026, 3, 25).addDays(qint64(i)));
        EXPECT_EQ(week[i].time(), QTime(0, 0));
    }
    EXPECT_EQ(nutritionWindow(local(2026, 3, 31, 0, 30)).from, week.front());
}

// The last entry is today, still incomplete and so left out, and days of 0 don't pull the average
// down: (1800 + 2100) / 2 is 1950. With no earlier day left there is no average at all, rather
// than 0.
TEST(NutritionData, TheWeekAverageCountsOnlyEarlierDaysWithEnergy) {
    EXPECT_EQ(weekAverage({0, 1800, 0, 2100, 0, 0, 2500}), 1950);
    EXPECT_EQ(weekAverage({0, 0, 0, 0, 0, 0, 2500}), std::nullopt);
    EXPECT_EQ(weekAverage({}), std::nullopt);
}

class NutritionLoadTest : public AppServerTest {};

// Two of the four reads go wrong at first, one by status and one by content, and the load still
// succeeds with an empty list and default targets. The meals are the one part it can't do without.
TEST_F(NutritionLoadTest, OneLoadAsksForTheWeekAndOnlyAFailedMealsReadFailsIt) {
    // Noon in Bucharest. The first day of the week is 4 March, whose local midnight is 22:00 UTC
    // on the 3rd, as in both queries below.
    ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC));
    clock.install();
    server.setReply("GET", "/health/aggregates", jsonReply(500, "{}"));
    // The meal starts four minutes after the clock's time, inside the five minutes the records
    // query allows beyond now.
    server.setReply("GET", "/health/records",
                    jsonReply(200, R"([{"id":5,"kind":"meal","start_at":"2026-03-10T10:04:00",)"
                                   R"("value":500,"source":"manual","data":{}}])"));
    server.setReply("GET", "/nutrition/targets", jsonReply(200, R"({"kcal":"many"})"));
    server.setReply("GET", "/devices/health/status", jsonReply(200, R"({"connected":true})"));
    const NutritionData data = syncWait(loadNutritionData());
    EXPECT_TRUE(data.aggregates.empty());
    ASSERT_EQ(data.meals.size(), 1u);
    EXPECT_EQ(data.targets.kcal, 2000) << "unreadable targets are the defaults";
    EXPECT_TRUE(data.connected);

    const auto records = server.requestsTo("GET", "/health/records");
    ASSERT_EQ(records.size(), 1u);
    // Six calendar days back from local midnight, to five minutes past now.
    EXPECT_EQ(records[0].rawQuery, "kind=meal&from=2026-03-03T22%3A00%3A00.000Z"
                                   "&to=2026-03-10T10%3A05%3A00.000Z&limit=300");
    // The aggregates query begins at the same moment but ends exactly at now, without the extra
    // minutes.
    const auto aggregates = server.requestsTo("GET", "/health/aggregates");
    ASSERT_EQ(aggregates.size(), 1u);
    EXPECT_EQ(aggregates[0].rawQuery,
              "metric=dietary_energy%2Cprotein%2Ccarbs%2Cfat&period=day"
              "&from=2026-03-03T22%3A00%3A00.000Z&to=2026-03-10T10%3A00%3A00.000Z");

    // The meals reply alone changes, so the failure that follows can't come from another read.
    server.setReply("GET", "/health/records", jsonReply(503, "{}"));
    EXPECT_ANY_THROW(syncWait(loadNutritionData()));
}

// The rows keep the order they were given, here 13:05, 16:30 and 8:00, so sorting is up to the
// caller. Each row falls back separately for name, photo, energy and macronutrients.
TEST(NutritionRows, ARowNamesTheMealAndShowsWhatItHas) {
    const auto t = localizationsFor(QLocale(QStringLiteral("en")));
    const QDateTime now = local(2026, 3, 10, 18, 0);
    const QVariantList rows = mealRowsView(
        {meal(local(2026, 3, 10, 13, 5), 512.6, "manual",
              R"({"name":"Ciorbă <i>","meal_type":"LUNCH","protein_g":20,"carbs_g":30,"fat_g":8,)"
              R"("media_id":7,"items":[{"name":"Morcov","grams":60.4,"kcal":24.5},3]})"),
         meal(local(2026, 3, 10, 16, 30), std::nullopt, "apple_health",
              R"({"meal_type":"snack","protein_g":20})"),
         meal(local(2026, 3, 10, 8, 0), 300, "manual", R"({"meal_type":"brunch","media_id":"7"})")},
        now, *t, QStringLiteral("en"));
    ASSERT_EQ(rows.size(), 3);
    const QVariantMap lunch = rows[0].toMap();
    EXPECT_EQ(lunch.value(QStringLiteral("name")), QStringLiteral("Ciorbă <i>"));
    EXPECT_EQ(lunch.value(QStringLiteral("mediaId")).toLongLong(), 7);
    EXPECT_TRUE(lunch.value(QStringLiteral("hasMacros")).toBool());
    EXPECT_EQ(lunch.value(QStringLiteral("kcal")), QStringLiteral("513 kcal"));
    EXPECT_EQ(lunch.value(QStringLiteral("time")), QStringLiteral("13:05"));
    const QVariantList items = lunch.value(QStringLiteral("items")).toList();
    ASSERT_EQ(items.size(), 1) << "an item that is no object is skipped";
    // 60.4 g loses its fraction and 24.5 kcal goes up to 25, both rounded for display alone.
    EXPECT_EQ(items[0].toMap().value(QStringLiteral("value")), QStringLiteral("60 g · 25 kcal"));

    // Without a name the row takes the label of its meal type, written in lower case here. Missing
    // energy gives an empty text and not "0 kcal", and protein alone is not enough for the
    // macronutrient display.
    const QVariantMap snack = rows[1].toMap();
    EXPECT_EQ(snack.value(QStringLiteral("name")), t->nsGustare());
    EXPECT_FALSE(snack.value(QStringLiteral("hasMacros")).toBool());
    EXPECT_FALSE(snack.value(QStringLiteral("manual")).toBool());
    EXPECT_EQ(snack.value(QStringLiteral("kcal")), QString());

    // Neither a name nor a known type is left, so the general word for meals is used. The photo id
    // is the text "7", which is not converted.
    const QVariantMap brunch = rows[2].toMap();
    EXPECT_EQ(brunch.value(QStringLiteral("name")), t->hdMeals());
    EXPECT_EQ(brunch.value(QStringLiteral("mediaId")).toLongLong(), 0) << "a mistyped id is none";
}

// Takes its time from the current clock, so the manual clock has to be installed first. A manual
// meal at this moment counts towards today, which makes kcal the whole of today's total.
NutritionData bundle(double kcal) {
    NutritionData data;
    data.meals = {meal(Clock::instance().now().toLocalTime(), kcal, "manual")};
    return data;
}

// Each load yields 400 + 100 × its number, so the energy shown tells which load it came from: 500
// after the first and 700 after the third. The second fails and leaves no trace.
TEST(NutritionScreen, AReloadKeepsTheDataAndAFailedDeletionSaysSo) {
    ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC));
    clock.install();
    int loads = 0;
    bool failLoad = false;
    std::vector<qint64> removed;
    bool failRemove = true;
    NutritionScreenState state(
        [&]() -> QCoro::Task<NutritionData> {
            // Counted before the throw, so failed loads use up a number too.
            ++loads;
            if (failLoad)
                throw ServiceFailure(QStringLiteral("Înregistrări: 503"));
            co_return bundle(400 + 100 * loads);
        },
        [&](qint64 id) -> QCoro::Task<void> {
            removed.push_back(id);
            if (failRemove)
                throw ServiceFailure(QStringLiteral("down"));
            co_return;
        },
        []() -> QCoro::Task<std::optional<PickedPayload>> { co_return std::nullopt; });
    // The screen counts as loading from the start, before load() is called, so it doesn't flash an
    // empty state.
    EXPECT_TRUE(state.loading());
    EXPECT_TRUE(state.meals().isEmpty());
    // None of these functions suspends, so load() and deleteMeal() have finished when they return.
    state.load();
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(state.today().value(QStringLiteral("eatenKcal")).toDouble(), 500);

    failLoad = true;
    state.load();
    EXPECT_EQ(state.today().value(QStringLiteral("eatenKcal")).toDouble(), 500)
        << "a failed reload keeps what was shown";

    failLoad = false;
    // Attached after the failed reload, so the count covers the deletion alone.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    state.deleteMeal(9);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(loads, 2) << "a failed deletion reloads nothing";
    failRemove = false;
    state.deleteMeal(9);
    EXPECT_EQ(removed, (std::vector<qint64>{9, 9}));
    // A successful deletion reloads the data instead of removing the row itself, which is why the
    // new total of 700 appears.
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(state.today().value(QStringLiteral("eatenKcal")).toDouble(), 700);
}

// With nothing to keep, the screen falls back to an empty bundle: default targets and a week of
// seven days, so its charts still have something to draw.
TEST(NutritionScreen, AFirstLoadThatFailsShowsTheEmptyBundle) {
    // The loader contains no co_await or co_return, so it is a plain function that throws when
    // called, before a task exists. load() therefore has to guard the call itself and not just the
    // waiting.
    NutritionScreenState state(
        []() -> QCoro::Task<NutritionData> { throw ServiceFailure(QStringLiteral("down")); },
        [](qint64) -> QCoro::Task<void> { co_return; },
        []() -> QCoro::Task<std::optional<PickedPayload>> { co_return std::nullopt; });
    state.load();
    EXPECT_FALSE(state.loading());
    EXPECT_FALSE(state.connected());
    EXPECT_TRUE(state.targets().value(QStringLiteral("isDefault")).toBool());
    EXPECT_EQ(state.week().value(QStringLiteral("subtitle")), QString());
    EXPECT_EQ(state.week().value(QStringLiteral("days")).toList().size(), 7);
}

// Follows one id through a shared lookup, a failure, a retry, a kept address and a sign-out. The
// list of asked ids shows when a thumbnail caused a new lookup.
TEST(MealPhotoThumbs, RowsOfOneIdShareALookupAndAFailedOneIsAskedAgain) {
    ManualClock clock;
    clock.install();
    std::vector<qint64> asked;
    bool fail = true;
    // Replaces the lookup of the shared instance. The closure refers to this test's local
    // variables, so it must not stay in place once the test ends.
    MealPhotoAddresses::instance().reset([&](qint64 id) -> QCoro::Task<UploadedMedia> {
        asked.push_back(id);
        // Holds the lookup open until the clock advances, which leaves time for a second row to
        // join it. The fail flag is read after this wait, so its value at the advance decides.
        co_await Clock::instance().sleep(std::chrono::milliseconds(10));
        if (fail)
            throw ServiceFailure(QStringLiteral("media: 404"));
        UploadedMedia media;
        media.id = id;
        // The app server's own address, or plain http elsewhere.
        media.url = id == 8 ? QStringLiteral("http://example.org/p.jpg")
                            : joinUrl(DeploymentSettings::instance().appServer,
                                      QStringLiteral("/media/7/file"))
                                  .toString();
        co_return media;
    });
    MealPhotoThumbState first;
    MealPhotoThumbState second;
    // Both rows ask before the first lookup has ended, so they share it, and one failure turns
    // both to the badge.
    first.setMediaId(7);
    second.setMediaId(7);
    EXPECT_EQ(asked, std::vector<qint64>{7});
    EXPECT_EQ(first.look(), QStringLiteral("pending"));
    clock.advance(std::chrono::milliseconds(10));
    EXPECT_EQ(first.look(), QStringLiteral("badge"));
    EXPECT_EQ(second.look(), QStringLiteral("badge"));

    // The failure is not remembered, so a row created from now on starts a second lookup for the
    // same id.
    fail = false;
    MealPhotoThumbState later;
    later.setMediaId(7);
    EXPECT_EQ(asked, (std::vector<qint64>{7, 7})) << "a failed lookup is not kept";
    clock.advance(std::chrono::milliseconds(10));
    EXPECT_EQ(later.look(), QStringLiteral("photo"));
    EXPECT_TRUE(later.source().startsWith(QStringLiteral("image://storedphoto/")));

    MealPhotoThumbState again;
    again.setMediaId(7);
    EXPECT_EQ(asked.size(), 2u) << "a found address is kept";
    // No time has passed since the id was set: a kept address shows its photo at once, without a
    // pending stage.
    EXPECT_EQ(again.look(), QStringLiteral("photo"));

    // Signing out empties the kept addresses, since a stored one belongs to the account that
    // looked it up.
    Q_EMIT FirebaseAuthService::instance().signedOut();
    MealPhotoThumbState nextAccount;
    nextAccount.setMediaId(7);
    EXPECT_EQ(asked.size(), 3u) << "the next account looks its own address up";
    EXPECT_EQ(nextAccount.look(), QStringLiteral("pending"));
    // Lets the open lookup finish before the next case, so it doesn't remain suspended on this
    // test's clock.
    clock.advance(std::chrono::milliseconds(10));

    // The lookup for id 8 succeeds; it is the address it returns that gets turned down, and the
    // row ends in the same badge as after a failure.
    MealPhotoThumbState plain;
    plain.setMediaId(8);
    clock.advance(std::chrono::milliseconds(10));
    EXPECT_EQ(plain.look(), QStringLiteral("badge")) << "plain http off the loopback is refused";
    // Puts the real lookup back, because the one above refers to variables that end with this test
    // while the instance lives on.
    MealPhotoAddresses::instance().reset([](qint64 id) { return MediaApi::getMedia(id); });
}

} // namespace
