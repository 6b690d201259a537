// The devices screen and the imported-data list: what each group asks the
// server for, the order of the two reads, the status card and count rows,
// and the screens' states over failed loads.
#include "features/devices/device_status_view.h"
#include "features/devices/devices_screen_state.h"
#include "features/devices/imported_data.h"
#include "features/devices/imported_list_screen_state.h"
#include "l10n/app_localizations.h"
#include "l10n/current_locale_guard.h"
#include "l10n/t.h"
#include "services/health_sync_service.h"
#include "services/wear_link.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"
#include "widgets/when_text.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Runs without a server: each read is a function handed in, either to loadImported or to the
// constructor of a screen state. Calls writes every read into one log, so a test can tell which
// reads ran, in what order and from which date. Where a test passes the time itself it is a fixed
// value, which lets the expected dates and texts be literals. A state reports its load later, so
// tests turn the event loop with qWaitFor until it does; a check placed right after load() demands
// that the answer is already there.
QStringList split(const char* keys) {
    // Skipping empty parts turns "" into an empty list; without it the split would give a list
    // holding one empty string, and groups that ask for nothing would never match.
    return QString::fromLatin1(keys).split(u',', Qt::SkipEmptyParts);
}

// The lists are compared whole, so a missing key, a repeated key or a changed order fails. A new
// key in the catalogue has to be added here at the same place. An empty string means the group has
// nothing to ask on that side.
TEST(ImportedRequests, EachGroupAsksForItsCatalogueKeysOnce) {
    struct Case {
        HealthGroup group;
        const char* kinds;
        const char* metrics;
    } cases[] = {
        {HealthGroup::heart,
         "high_heart_rate_event,low_heart_rate_event,irregular_rhythm_event,afib_burden,ecg",
         "heart_rate,resting_heart_rate,walking_heart_rate,hrv_sdnn,hrv_rmssd"},
        {HealthGroup::respiratory, "fev1,perfusion_index", "spo2,respiratory_rate"},
        {HealthGroup::vitals, "insulin", ""},
        {HealthGroup::body, "body_fat,lean_mass,bmi_device,body_water,waist", ""},
        {HealthGroup::sleep, "", ""},
        {HealthGroup::activity, "workout",
         "distance,active_energy,basal_energy,total_energy,flights,exercise_min,stand_min,"
         "move_min,walking_speed"},
        {HealthGroup::nutrition, "meal",
         "water_ml,dietary_energy,protein,carbs,fat,fiber,sugar,caffeine,sodium"},
        {HealthGroup::cycle, "menstruation", ""},
        {HealthGroup::other, "headache,mindfulness,audiogram,uv_index", ""},
        {HealthGroup::profile, "", ""},
    };
    for (const Case& c : cases) {
        const ImportedRequests requests = importedRequestsFor(c.group);
        EXPECT_EQ(requests.kinds, split(c.kinds)) << HealthGroupKey::name(c.group).toStdString();
        EXPECT_EQ(requests.metrics, split(c.metrics))
            << HealthGroupKey::name(c.group).toStdString();
    }
}

// One day's average, starting at local midnight. Only the day differs between buckets, so a test
// can recognise the order by the date alone.
HealthAggregate bucket(int day) {
    HealthAggregate a;
    a.metric = QStringLiteral("spo2");
    a.start = QDateTime(QDate(2026, 3, day), QTime(0, 0), Qt::LocalTime);
    a.avg = 97;
    return a;
}

// The reads answered from fixed lists, each call written down in order.
struct Calls {
    // One log for both kinds of read, so their relative order shows as well as their arguments.
    QStringList log;
    bool failAggregates = false;

    // The returned functions hold a pointer to this object, so a Calls must stay in place and
    // outlive whatever load or state uses them.
    ImportedSources sources() {
        ImportedSources s;
        s.records = [this](QDateTime from,
                           QStringList kinds) -> QCoro::Task<std::vector<HealthRecord>> {
            // Written in UTC so that the text ends in Z and is the same in every time zone the
            // tests run in.
            log.append(QStringLiteral("records ") + from.toUTC().toString(Qt::ISODate) + u' ' +
                       kinds.join(u','));
            HealthRecord r;
            // Takes the first kind, so this read may only be called with a non-empty list; a group
            // without kinds must be skipped before it gets here.
            r.kind = kinds.front();
            co_return std::vector<HealthRecord>{r};
        };
        s.aggregates = [this](QDateTime from,
                              QStringList metrics) -> QCoro::Task<std::vector<HealthAggregate>> {
            log.append(QStringLiteral("aggregates ") + from.toUTC().toString(Qt::ISODate) + u' ' +
                       metrics.join(u','));
            // The throw comes after the log entry, so a failed read still counts as a call made.
            // The exception travels in the task and surfaces where the loader awaits it.
            if (failAggregates)
                throw std::runtime_error("aggregates");
            // Handed over oldest first, so a list that comes out newest first got its order from
            // the loader.
            co_return std::vector<HealthAggregate>{bucket(1), bucket(2), bucket(3)};
        };
        return s;
    }
};

const QDateTime kNow(QDate(2026, 3, 31), QTime(9, 30), Qt::UTC);

TEST(ImportedLoad, RecordsComeFirstThenAggregatesNewestFirstFromThirtyDaysBack) {
    Calls calls;
    const ImportedData data =
        syncWait(loadImported(HealthGroup::respiratory, kNow, calls.sources()));
    // Thirty days before 31 March 09:30 UTC is 1 March 09:30 UTC; the time of day is kept, not
    // rounded to midnight. Both reads get the same start.
    EXPECT_EQ(calls.log,
              (QStringList{u"records 2026-03-01T09:30:00Z fev1,perfusion_index"_qs,
                           u"aggregates 2026-03-01T09:30:00Z spo2,respiratory_rate"_qs}));
    ASSERT_EQ(data.records.size(), 1u);
    ASSERT_EQ(data.aggregates.size(), 3u);
    EXPECT_EQ(data.aggregates.front().start.date(), QDate(2026, 3, 3));
    EXPECT_EQ(data.aggregates.back().start.date(), QDate(2026, 3, 1));
}

// Sleep and profile have neither kinds nor metrics, so both reads are left out. Cycle has one kind
// and no metrics, so exactly one read is sent: each side is skipped on its own.
TEST(ImportedLoad, AGroupWithNothingToAskSendsNothing) {
    for (HealthGroup group : {HealthGroup::sleep, HealthGroup::profile}) {
        Calls calls;
        const ImportedData data = syncWait(loadImported(group, kNow, calls.sources()));
        EXPECT_TRUE(calls.log.isEmpty());
        EXPECT_TRUE(data.records.empty() && data.aggregates.empty());
    }
    Calls calls;
    syncWait(loadImported(HealthGroup::cycle, kNow, calls.sources()));
    EXPECT_EQ(calls.log, QStringList{u"records 2026-03-01T09:30:00Z menstruation"_qs});
}

TEST(ImportedListState, AFailedReadListsNothingAndTheListLoadsOnce) {
    Calls calls;
    calls.failAggregates = true;
    // Calls is declared before the list, so it is destroyed after it and the captured reference
    // stays good. The time comes from the state here, not from kNow, which is why this test counts
    // calls and doesn't compare their text.
    ImportedListScreenState list([&calls](HealthGroup group, QDateTime now) {
        return loadImported(group, std::move(now), calls.sources());
    });
    list.setGroup(QStringLiteral("heart"));
    EXPECT_FALSE(list.loaded());
    // Not loaded is not the same as empty: before the load ends the list must not claim that there
    // is nothing.
    EXPECT_FALSE(list.empty());
    list.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.loaded(); }, 5000));
    // The records read had succeeded with one row, but the two reads stand or fall together, so
    // that row isn't shown. The failure still ends the load, and loaded() turns true.
    EXPECT_TRUE(list.empty()) << "the records read is dropped with the failed aggregates";
    EXPECT_TRUE(list.records().isEmpty());
    // A second load() is ignored even after a failure: the log stays at the first load's two
    // calls, records and then aggregates.
    list.load();
    EXPECT_EQ(calls.log.size(), 2);
}

TEST(ImportedListState, TheSleepGroupShowsItsEmptyCardAtOnce) {
    Calls calls;
    ImportedListScreenState list([&calls](HealthGroup group, QDateTime now) {
        return loadImported(group, std::move(now), calls.sources());
    });
    list.setGroup(QStringLiteral("sleep"));
    list.load();
    // Checked with no wait: with nothing to ask, the load has to finish inside load() itself.
    EXPECT_TRUE(list.loaded());
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(calls.log.isEmpty());
}

// Group names are matched with their case, so "Heart" is not "heart". An unknown name ends like a
// group without keys: loaded, empty, and no read sent.
TEST(ImportedListState, AnUnknownGroupAsksNothing) {
    Calls calls;
    ImportedListScreenState list([&calls](HealthGroup group, QDateTime now) {
        return loadImported(group, std::move(now), calls.sources());
    });
    list.setGroup(QStringLiteral("Heart"));
    list.load();
    EXPECT_TRUE(list.loaded() && list.empty());
    EXPECT_TRUE(calls.log.isEmpty());
}

class DeviceStatusView : public CurrentLocaleTest {
protected:
    // The expected texts below are English, so the language is fixed before a test body asks for
    // its strings.
    DeviceStatusView() { CurrentLocale::set(u"en"_qs, QString()); }
};

// Local time, like the sync times it is compared with, so "today" and "yesterday" come out the
// same in any time zone.
const QDateTime kLocalNow(QDate(2026, 3, 31), QTime(12, 0), Qt::LocalTime);

// Gives an empty map for a group without a row; its "value" is then an invalid variant, which
// equals no expected text, so a missing row fails the comparison.
QVariantMap rowOf(const QVariantMap& view, const char* group) {
    for (const QVariant& row : view[QStringLiteral("rows")].toList()) {
        if (row.toMap()[QStringLiteral("group")] == QLatin1String(group))
            return row.toMap();
    }
    return {};
}

TEST_F(DeviceStatusView, TheCountRowsShowADashTheCountOrTheCountAndItsSync) {
    const auto t = T();
    DeviceHealthStatus status;
    status.connected = true;
    // Covers each mix: heart has a count and a sync, body a count only, cycle a count of zero, and
    // other nothing. Sleep has a sync but no count and still gets a dash, because the sync time is
    // shown only beside a count.
    status.counts = {{u"heart"_qs, 12}, {u"body"_qs, 3}, {u"profile"_qs, 3}, {u"cycle"_qs, 0}};
    const QDateTime synced(QDate(2026, 3, 31), QTime(9, 42), Qt::LocalTime);
    status.lastSync = {{u"heart"_qs, synced}, {u"sleep"_qs, synced}};
    const QVariantMap view = deviceStatusView(status, kLocalNow, *t);

    const QVariantList rows = view[QStringLiteral("rows")].toList();
    ASSERT_EQ(rows.size(), 9) << "every group but the profile";
    EXPECT_EQ(rows.front().toMap()[QStringLiteral("name")], QStringLiteral("Heart"));
    EXPECT_EQ(rows.back().toMap()[QStringLiteral("group")], QStringLiteral("other"));
    struct Case {
        const char* group;
        QString value;
    } cases[] = {
        {"heart", QStringLiteral("12 · ") + fmtWhen(synced, kLocalNow)},
        {"body", QStringLiteral("3")},
        {"cycle", QStringLiteral("—")},
        {"sleep", QStringLiteral("—")},
        {"other", QStringLiteral("—")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowOf(view, c.group)[QStringLiteral("value")], c.value) << c.group;
    // Pins the wording that the heart case above took from fmtWhen itself, making that row "12 ·
    // today 09:42".
    EXPECT_EQ(fmtWhen(synced, kLocalNow), QStringLiteral("today 09:42"));
}

// An unknown provider is treated like an absent one: the card names both services.
TEST_F(DeviceStatusView, TheStatusCardNamesTheProviderAndTheLastSync) {
    const auto t = T();
    struct Case {
        std::optional<QString> provider;
        const char* name;
    } cases[] = {
        {u"health_connect"_qs, "Health Connect"},
        {u"apple_health"_qs, "Apple Health"},
        {u"fitbit"_qs, "Apple Health and Health Connect"},
        {std::nullopt, "Apple Health and Health Connect"},
    };
    for (const Case& c : cases) {
        DeviceHealthStatus status;
        status.provider = c.provider;
        EXPECT_EQ(deviceStatusView(status, kLocalNow, *t)[QStringLiteral("provider")].toString(),
                  QString::fromUtf8(c.name));
    }

    DeviceHealthStatus status;
    EXPECT_EQ(deviceStatusView(status, kLocalNow, *t)[QStringLiteral("line")],
              QStringLiteral("No sync yet"));
    status.lastSyncAt = QDateTime(QDate(2026, 3, 30), QTime(21, 5), Qt::LocalTime);
    // The total leaves out the profile, as the rows do: 1200 + 34 = 1234, where counting its 3
    // would give 1237. The number is written without a thousands separator.
    status.counts = {{u"heart"_qs, 1200}, {u"profile"_qs, 3}, {u"activity"_qs, 34}};
    EXPECT_EQ(deviceStatusView(status, kLocalNow, *t)[QStringLiteral("line")],
              QStringLiteral("Last sync yesterday 21:05 · 1234 data points imported"));
}

// The text "true" is not the boolean true, so it reads as not connected, yet the reply isn't
// rejected and its count of 12 is kept.
TEST_F(DeviceStatusView, CountsWithoutALinkStillReadAsNotConnected) {
    DeviceHealthStatus status = DeviceHealthStatus::fromMap(
        boost::json::parse(R"({"connected":"true","counts":{"heart":12}})").as_object());
    const QVariantMap view = deviceStatusView(status, kLocalNow, *T());
    EXPECT_FALSE(view[QStringLiteral("connected")].toBool());
    EXPECT_EQ(rowOf(view, "heart")[QStringLiteral("value")], QStringLiteral("12"));
}

TEST_F(DeviceStatusView, AFailedFirstLoadShowsTheEmptyStatusALaterOneKeepsTheHeldStatus) {
    bool fail = true;
    int calls = 0;
    DevicesScreenState screen([&]() -> QCoro::Task<DeviceHealthStatus> {
        ++calls;
        if (fail)
            throw std::runtime_error("status");
        DeviceHealthStatus status;
        status.connected = true;
        status.provider = u"health_connect"_qs;
        co_return status;
    });
    // The state begins as loading, before any load() call, so a first load has no change to
    // announce when it starts.
    EXPECT_TRUE(screen.loading());
    std::vector<bool> loadingAtChange;
    QObject::connect(&screen, &DevicesScreenState::changed,
                     [&] { loadingAtChange.push_back(screen.loading()); });
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadingAtChange.size() == 1; }, 5000));
    EXPECT_FALSE(screen.loading());
    EXPECT_FALSE(screen.status().has_value());
    // With no status held, view() still returns a full map, built as for an empty status.
    EXPECT_FALSE(screen.view()[QStringLiteral("connected")].toBool());
    EXPECT_EQ(screen.view()[QStringLiteral("line")], QStringLiteral("No sync yet"));

    fail = false;
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.status().has_value(); }, 5000));
    EXPECT_FALSE(screen.loading());

    fail = true;
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 3 && loadingAtChange.size() == 4; }, 5000));
    // Traced: the first load fails and reports false; the second starts with nothing held, so it
    // reports true and then false; the third starts with a status held, so it reports only its
    // end, false.
    EXPECT_EQ(loadingAtChange, (std::vector<bool>{false, true, false, false}))
        << "the placeholder only while no status is held";
    EXPECT_TRUE(screen.view()[QStringLiteral("connected")].toBool());
    EXPECT_EQ(screen.view()[QStringLiteral("provider")], QStringLiteral("Health Connect"));
}

// The phone's sync starting or stopping redraws the screen without a load;
// the desktop itself never starts it, nor links a watch.
TEST(DevicesScreen, RedrawsWhenThePhonesSyncStartsOrStops) {
    int calls = 0;
    DevicesScreenState screen([&]() -> QCoro::Task<DeviceHealthStatus> {
        ++calls;
        co_return DeviceHealthStatus{};
    });
    EXPECT_FALSE(HealthSyncService::instance().running());
    EXPECT_FALSE(WearLink::instance().linked());
    QSignalSpy changed(&screen, &DevicesScreenState::changed);
    // The service is one shared instance, so the test has to leave it stopped, as it found it; the
    // last call below does that.
    HealthSyncService::instance().setRunningForTesting(true);
    EXPECT_EQ(changed.count(), 1);
    HealthSyncService::instance().setRunningForTesting(true);
    EXPECT_EQ(changed.count(), 1) << "no change, no redraw";
    HealthSyncService::instance().setRunningForTesting(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(calls, 0);
}

} // namespace
