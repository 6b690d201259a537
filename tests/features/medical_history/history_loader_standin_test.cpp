// The record of the demo family loaded from the stand-in servers, and every
// way a list can fail there, set through the frames' fault switch.
#include "features/medical_history/history_insights.h"
#include "features/medical_history/history_loader.h"
#include "features/medical_history/lab_reports.h"

#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/network/http_client.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/standin_round_trip_fixture.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace zivazivu::testing {
namespace {

using namespace std::chrono_literals;

// Where a running load leaves its result. The optional doubles as the finished flag: it stays
// empty until the load has returned.
struct Pending {
    std::optional<HistorySnapshot> snapshot;
};

// The pointer is taken by value, so the coroutine's frame shares ownership and the result has a
// place to go even if the caller's scope has ended by then.
QCoro::Task<void> collect(std::shared_ptr<Pending> pending, std::chrono::milliseconds limit) {
    pending->snapshot = co_await HistoryLoader::load(limit);
}

// Runs the event loop until `done` holds or `budget` of real time passed.
template <class Done> bool spinUntil(Done done, std::chrono::milliseconds budget = 10s) {
    // Measures real time, not the manual clock, so a load that never finishes still ends the wait.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < budget.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more after the loop, so a condition met by the last round of events counts even
    // when the budget has just run out.
    return done();
}

class HistoryLoaderStandin : public StandinRoundTrip {
protected:
    // Both settings come before any load: the cases compare with Romanian labels written out in
    // full, and loadedAt is compared with this clock for equality.
    HistoryLoaderStandin() {
        CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
        clock.install();
    }

    // The fault is taken by value because the method and path are added to it here. The wait makes
    // sure the server holds the fault before the load starts. It must go through the client of the
    // server that serves the path.
    static void setFault(HttpClient& client, const char* path, boost::json::object fault) {
        fault["method"] = "GET";
        fault["path"] = path;
        syncWait(client.put(QStringLiteral("/_standin/faults"), boost::json::value(fault)));
    }

    // The load, driven to its end by the event loop alone.
    HistorySnapshot load() {
        auto pending = std::make_shared<Pending>();
        auto task = collect(pending, HistoryLoader::kGuardLimit);
        // An EXPECT, since ASSERT can't be used in a function that returns a value. After a
        // timeout the test is marked failed and goes on with an empty snapshot.
        EXPECT_TRUE(spinUntil([&] { return pending->snapshot.has_value(); }));
        return pending->snapshot.value_or(HistorySnapshot{});
    }

    ManualClock clock{QDateTime::currentDateTimeUtc()};
};

// The label of every list, in the order the lists are fetched.
QStringList labelsInFetchOrder() {
    const auto t = T();
    return {t->flSimptome(),    t->flVitale(),    t->flCantariri(),  t->flAfectiuni(),
            t->flTratamente(),  t->flDocumente(), t->flAnalize(),    t->flProgramari(),
            t->flConversatii(), t->flStari(),     t->flActivitate(), t->flSomn(),
            t->flAlergii(),     t->flVaccinari(), t->flMemorieChat()};
}

// Counts the lists that hold at least one entry, whether or not a label was reported. A full
// record gives 15, one list lost gives 14 and no answers at all give 0.
std::size_t filled(const HistorySnapshot& s) {
    const std::size_t sizes[] = {s.symptoms.size(),  s.vitals.size(),        s.weighIns.size(),
                                 s.diseases.size(),  s.medications.size(),   s.documents.size(),
                                 s.labs.size(),      s.events.size(),        s.conversations.size(),
                                 s.moods.size(),     s.activity.size(),      s.sleep.size(),
                                 s.allergies.size(), s.immunizations.size(), s.memoryFacts.size()};
    // count_if returns a signed number; the cast lets the tests compare it with unsigned literals
    // such as 15u.
    return std::size_t(
        std::count_if(std::begin(sizes), std::end(sizes), [](std::size_t n) { return n > 0; }));
}

TEST_F(HistoryLoaderStandin, AnaPopescuHasEveryListOfHerRecord) {
    const HistorySnapshot s = load();
    EXPECT_TRUE(s.failed.isEmpty()) << s.failed.join(u", ").toStdString();
    EXPECT_EQ(filled(s), 15u);
    // Exact equality holds because the manual clock doesn't move during the load.
    EXPECT_EQ(s.loadedAt, clock.now().toLocalTime());
    EXPECT_TRUE(std::any_of(s.diseases.begin(), s.diseases.end(),
                            [](const DiseaseEntry& d) { return d.name == u"Hipotiroidism"; }));
    // Labs come linked to the documents they were read from.
    EXPECT_TRUE(std::any_of(s.labs.begin(), s.labs.end(),
                            [](const LabResult& l) { return l.documentId.has_value(); }));
    EXPECT_FALSE(s.upcomingAppointments().empty());
}

TEST_F(HistoryLoaderStandin, AnasRecordReachesEveryRuleOfTheInsights) {
    const HistorySnapshot s = load();
    // The blood count read from the lab's file is linked by its reference.
    const auto hemoglobin =
        std::find_if(s.labs.begin(), s.labs.end(), [](const LabResult& l) { return l.id == 1080; });
    // Has to stop the test on failure, since the iterator is dereferenced next.
    ASSERT_NE(hemoglobin, s.labs.end());
    EXPECT_EQ(hemoglobin->documentId, 1015);
    // The record also needs a result with neither a document nor reference bounds, the opposite of
    // the linked hemoglobin.
    EXPECT_TRUE(std::any_of(s.labs.begin(), s.labs.end(), [](const LabResult& l) {
        return !l.documentId && !l.refLow && !l.refHigh;
    }));
    // Her symptoms name every region of the body.
    std::vector<BodyRegion> regions;
    for (const RegionStat& r : regionStats(s.symptoms))
        regions.push_back(r.region);
    // Sorted so that the order regionStats gives doesn't matter. Comparing whole vectors then also
    // fails on a region that is missing or listed twice, and relies on kBodyRegions being in
    // ascending order.
    std::sort(regions.begin(), regions.end());
    EXPECT_EQ(regions, std::vector<BodyRegion>(std::begin(kBodyRegions), std::end(kBodyRegions)));
    // A stopped treatment ends, a scan and a lab document are milestones.
    const std::vector<Milestone> milestones = deriveMilestones(s);
    const auto t = T();
    for (const QString& detail : {t->hiTratamentIncheiat(), t->cdsInvestigatie(), t->rsAnalize()})
        EXPECT_TRUE(std::any_of(milestones.begin(), milestones.end(), [&](const Milestone& m) {
            return m.detail == detail;
        })) << detail.toStdString();
    const auto reports = groupLabReports(s.labs, s.documents);
    // A report may have no document, so that is checked before its id is read. 1015 is the
    // document the hemoglobin result was linked to above.
    const auto march = std::find_if(reports.begin(), reports.end(), [](const LabReport& r) {
        return r.document() && r.document()->id == 1015;
    });
    ASSERT_NE(march, reports.end());
    EXPECT_EQ(march->name().first, QStringLiteral("Hemoleucogramă"));
    EXPECT_EQ(march->name().second, QStringLiteral("martie"));
    EXPECT_EQ(march->results().size(), 4u);
    EXPECT_EQ(march->pages(), 1);
}

TEST_F(HistoryLoaderStandin, EachPersonGetsTheirOwnRecord) {
    // The person is switched before the load. Finding Metformin shows that Elena's record arrived,
    // and the missing Hipotiroidism shows that Ana's did not come with it.
    actAs(103);
    const HistorySnapshot elena = load();
    EXPECT_TRUE(elena.failed.isEmpty());
    EXPECT_TRUE(std::any_of(elena.medications.begin(), elena.medications.end(),
                            [](const MedicationEntry& m) { return m.name == u"Metformin"; }));
    EXPECT_TRUE(std::none_of(elena.diseases.begin(), elena.diseases.end(),
                             [](const DiseaseEntry& d) { return d.name == u"Hipotiroidism"; }));
}

// The record reads weights in the account's own unit: Mihai weighs in
// pounds, Ana in kilograms.
TEST_F(HistoryLoaderStandin, TheWeightsComeInTheAccountsUnit) {
    EXPECT_EQ(load().weightUnit, WeightUnit::kg);
    signInAs("demo2@zivazivu.test");
    EXPECT_EQ(load().weightUnit, WeightUnit::lb);
}

// One way for a single list to fail. A fault either sets the HTTP status or replaces the body,
// with text that is broken JSON or with valid JSON of the wrong shape.
struct FailingList {
    const char* name;
    // Chooses the client that both sets the fault and clears it.
    bool aiServer;
    const char* path;
    boost::json::object fault;
    QString label; // empty: no label expected
};

TEST_F(HistoryLoaderStandin, AFailingListLeavesItsLabelOrNothing) {
    const auto t = T();
    // A 404 is not judged alike for every list: on conditions and conversations it leaves no
    // label, while on activity and sleep it is reported as a failure.
    const FailingList cases[] = {
        {"500 on medications",
         false,
         "/history/medications",
         {{"status", 500}},
         QStringLiteral("tratamente")},
        {"404 on conditions", false, "/history/diseases", {{"status", 404}}, {}},
        {"404 on activity", false, "/activity", {{"status", 404}}, QStringLiteral("activitate")},
        {"404 on sleep", false, "/sleep", {{"status", 404}}, QStringLiteral("somn")},
        {"malformed moods", false, "/moods", {{"body", "[{\"id\":"}}, t->flStari()},
        {"wrong-typed labs",
         false,
         "/labs/",
         {{"body", "{\"labs\":[]}"}},
         QStringLiteral("analize")},
        {"wrong-typed allergy",
         false,
         "/history/allergies",
         {{"body", "[{\"id\":\"x\"}]"}},
         QStringLiteral("alergii")},
        {"503 on memory", true, "/ai/memory", {{"status", 503}}, t->flMemorieChat()},
        {"404 on conversations", true, "/journal/conversations", {{"status", 404}}, {}},
    };
    for (const FailingList& c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient& client = c.aiServer ? DioClient::aiInstance() : DioClient::instance();
        setFault(client, c.path, c.fault);
        const HistorySnapshot s = load();
        // Cleared before the next case, or its load would lose two lists and the count would be 13
        // instead of 14.
        syncWait(client.delete_(QStringLiteral("/_standin/faults")));
        EXPECT_EQ(s.failed, c.label.isEmpty() ? QStringList() : QStringList{c.label});
        // Holds for the cases without a label too: the list is empty there, only not reported as
        // failed.
        EXPECT_EQ(filled(s), 14u);
    }
}

TEST_F(HistoryLoaderStandin, AStalledListIsGivenUpAfterTheGuardAndItsLateAnswerDropped) {
    // The server holds its answer back for three seconds of real time, while the guard runs on the
    // manual clock.
    setFault(DioClient::instance(), "/bmi", {{"delay_ms", 3000}});
    auto pending = std::make_shared<Pending>();
    auto task = collect(pending, HistoryLoader::kGuardLimit);
    // Every other list answered: what waits is the stalled one's guard, its
    // client's own 12 s limit, its transfer's limit and its request's whole
    // limit.
    spinUntil([&] { return clock.pendingCalls() == 4; }, 5s);
    ASSERT_EQ(clock.pendingCalls(), 4u);
    EXPECT_FALSE(pending->snapshot);
    // Stops one millisecond short of the limit, where the load must still be waiting. The next
    // millisecond must end it, which pins the guard to its exact length.
    clock.advance(HistoryLoader::kGuardLimit - 1ms);
    EXPECT_FALSE(pending->snapshot);
    clock.advance(1ms);
    ASSERT_TRUE(spinUntil([&] { return pending->snapshot.has_value(); }));
    EXPECT_EQ(pending->snapshot->failed, QStringList{T()->flCantariri()});
    EXPECT_TRUE(pending->snapshot->weighIns.empty());
    EXPECT_EQ(filled(*pending->snapshot), 14u);
}

TEST_F(HistoryLoaderStandin, WhenEveryListHangsAllFifteenLabelsStandInFetchOrder) {
    // Thirteen lists come from the app server and the last two from the AI server, so the faults
    // are set through two clients. Ten minutes is far beyond the real time the test waits.
    for (const char* path :
         {"/symptoms/", "/vitals/", "/bmi", "/history/diseases", "/history/medications",
          "/history/documents", "/labs/", "/calendar/events", "/moods", "/activity", "/sleep",
          "/history/allergies", "/history/immunizations"})
        setFault(DioClient::instance(), path, {{"delay_ms", 600000}});
    for (const char* path : {"/journal/conversations", "/ai/memory"})
        setFault(DioClient::aiInstance(), path, {{"delay_ms", 600000}});
    auto pending = std::make_shared<Pending>();
    auto task = collect(pending, HistoryLoader::kGuardLimit);
    // The clock moves before the event loop has run again, so the guards must already be started
    // when collect first suspends. A guard started later would miss this advance.
    clock.advance(HistoryLoader::kGuardLimit);
    ASSERT_TRUE(spinUntil([&] { return pending->snapshot.has_value(); }));

    EXPECT_EQ(pending->snapshot->failed, labelsInFetchOrder());
    EXPECT_EQ(filled(*pending->snapshot), 0u);
}

TEST_F(HistoryLoaderStandin, WithNoServerToReachEveryListFailsAndTheLoadStillEnds) {
    // Works on a copy of the current settings, so everything but the two addresses stays. The
    // clients are reset after the new settings are in place, so that the load doesn't go on with
    // clients made for the old addresses.
    DeploymentSettings unreachable = DeploymentSettings::instance();
    unreachable.appServer = QUrl(QStringLiteral("http://127.0.0.1:1"));
    unreachable.aiServer = QUrl(QStringLiteral("http://127.0.0.1:1"));
    DeploymentSettings::setInstance(unreachable);
    DioClient::reset();
    auto pending = std::make_shared<Pending>();
    auto task = collect(pending, HistoryLoader::kGuardLimit);
    // Refused connections are retried after pauses of the client's clock.
    for (int step = 0; step < 40 && !pending->snapshot; ++step) {
        spinUntil([&] { return pending->snapshot.has_value(); }, 50ms);
        clock.advance(250ms);
    }
    ASSERT_TRUE(spinUntil([&] { return pending->snapshot.has_value(); }));
    QStringList failed = pending->snapshot->failed;
    // Both lists are sorted, so only which labels failed is compared here, not their order.
    failed.sort();
    QStringList all = labelsInFetchOrder();
    all.sort();
    EXPECT_EQ(failed, all);
    EXPECT_EQ(filled(*pending->snapshot), 0u);
}

TEST_F(HistoryLoaderStandin, OnALeapDayListsAreAskedFromTheFirstOfMarchFiveYearsBack) {
    // Replaces the fixture's clock for this test. 10:00 is local time, so the day is 29 February
    // on the local calendar that the ranges are counted in.
    ManualClock leapDay(QDateTime(QDate(2028, 2, 29), QTime(10, 0)).toUTC());
    leapDay.install();
    auto pending = std::make_shared<Pending>();
    auto task = collect(pending, HistoryLoader::kGuardLimit);
    ASSERT_TRUE(spinUntil([&] { return pending->snapshot.has_value(); }));

    // Each client writes the instant its own way (UTC or local wall clock).
    const auto instant = [](const QString& text) {
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    };
    const auto queryOf = [&](const char* path) {
        // Insert overwrites, so when a path was requested more than once the last request's values
        // remain.
        QMap<QString, QDateTime> query;
        for (const http::Request& r : standin().app().recordedRequests()) {
            if (r.path == QLatin1StringView(path)) {
                for (const auto& [name, value] : r.query)
                    query.insert(name, instant(value));
            }
        }
        return query;
    };
    // 2023 has no 29 February, so five years back from 2028-02-29 lands on 1 March, at local
    // midnight.
    const QDateTime from(QDate(2023, 3, 1), QTime(0, 0));
    for (const char* path : {"/moods", "/activity", "/sleep"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(queryOf(path).value(QStringLiteral("from")), from);
        EXPECT_EQ(queryOf(path).value(QStringLiteral("to")), leapDay.now());
    }
    // Visits are read from the record's first year.
    EXPECT_EQ(queryOf("/calendar/events").value(QStringLiteral("start_date")),
              QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    // One year ahead meets the same rule: 2029 is no leap year, so the range ends on 1 March.
    EXPECT_EQ(queryOf("/calendar/events").value(QStringLiteral("end_date")),
              QDateTime(QDate(2029, 3, 1), QTime(0, 0)));
}

} // namespace
} // namespace zivazivu::testing
