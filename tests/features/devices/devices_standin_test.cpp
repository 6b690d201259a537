// The devices screen and the imported lists against the stand-in's demo
// family: Ana's phone has uploaded data of each group but sleep, one group's
// last sync came with a time nobody can read, and a failing server leaves a
// loaded screen as it was.
#include "features/devices/devices_screen_state.h"
#include "features/devices/imported_list_screen_state.h"

#include "../../services/standin_round_trip_fixture.h"
#include "core/network/dio_client.h"
#include "core/network/http_client.h"
#include "l10n/current_locale.h"
#include "services/devices_api.h"
#include "support/sync_wait.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// Sends real requests through the app's own network client and reads the results back either from
// DevicesApi or from the screen states. A test that needs a failure first registers a fault for
// the status path and only then starts the load that should meet it. Row texts are compared by
// their beginnings, since what follows can vary with the data. The states answer later, so every
// load is followed by a qWaitFor before its result is read.
class DevicesStandin : public StandinRoundTrip {
protected:
    DevicesStandin() { CurrentLocale::set(u"en"_qs, QString()); }
    // Sets Romanian whatever was set before, so the English chosen for these tests doesn't leak
    // into later ones.
    ~DevicesStandin() override { CurrentLocale::set(u"ro"_qs, u"RO"_qs); }

    static void failStatus(boost::json::object fault = {{"status", 503}}) {
        // Method and path are written over whatever the caller passed, so a case only describes
        // the answer: a status or a body.
        fault["method"] = "GET";
        fault["path"] = "/devices/health/status";
        // Waits for the fault to be accepted, so a load started after this returns can't overtake
        // it.
        syncWait(DioClient::instance().put(QStringLiteral("/_standin/faults"),
                                           boost::json::value(std::move(fault))));
    }

    // The names of a loaded list's rows.
    static QStringList names(const QVariantList& rows) {
        QStringList found;
        for (const QVariant& row : rows)
            found.append(row.toMap()[QStringLiteral("name")].toString());
        return found;
    }

    static bool anyStartsWith(const QStringList& names, const char* start) {
        return std::ranges::any_of(names, [start](const QString& name) {
            // Read as UTF-8 because the expected beginnings contain "·", which Latin-1 decoding
            // would break into two characters.
            return name.startsWith(QString::fromUtf8(start));
        });
    }
};

TEST_F(DevicesStandin, TheStatusHoldsEachGroupsCountAndDropsTheUnreadableSync) {
    const DeviceHealthStatus status = syncWait(DevicesApi::status());
    EXPECT_TRUE(status.connected);
    EXPECT_EQ(status.provider, u"apple_health"_qs);
    ASSERT_TRUE(status.lastSyncAt.has_value());
    EXPECT_TRUE(status.lastSync.contains(u"heart"_qs));
    EXPECT_FALSE(status.lastSync.contains(u"body"_qs)) << "its time does not parse";
    for (const char* group :
         {"heart", "respiratory", "vitals", "body", "activity", "cycle", "other"})
        EXPECT_GT(status.counts.value(QString::fromLatin1(group), 0), 0) << group;
    // The default of 0 lets both a missing entry and a stored zero pass.
    EXPECT_EQ(status.counts.value(u"sleep"_qs, 0), 0);
    // The status keeps the profile's count; it is the view built from it that leaves the profile
    // out of rows and total.
    EXPECT_EQ(status.counts.value(u"profile"_qs, 0), 3);
}

TEST_F(DevicesStandin, EachGroupListsWhatThePhoneUploaded) {
    struct Case {
        const char* group;
        const char* record; // the start of one record's line
        // Null for groups that ask for no metrics, whose aggregates are then not checked.
        const char* aggregate;
    } cases[] = {
        {"heart", "ECG: sinus rhythm · ", "Heart rate · resting · "},
        {"respiratory", "fev1 ", "Blood oxygen · "},
        {"vitals", "insulin 4 IU", nullptr},
        {"body", "body fat ", nullptr},
        {"activity", "running · ", "distance · "},
        {"cycle", "Cycle · heavy", nullptr},
        {"other", "Durere de cap · moderate", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // A new state for each group, since a list loads only once.
        ImportedListScreenState list;
        list.setGroup(QString::fromLatin1(c.group));
        list.load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.loaded(); }, 10000));
        EXPECT_FALSE(list.empty());
        const QStringList records = names(list.records());
        EXPECT_TRUE(anyStartsWith(records, c.record)) << records.join(u'\n').toStdString();
        if (c.aggregate) {
            const QStringList aggregates = names(list.aggregates());
            EXPECT_TRUE(anyStartsWith(aggregates, c.aggregate))
                << aggregates.join(u'\n').toStdString();
        }
    }
    // Checks a second and third row of the same group. Inside the lambda EXPECT is used because
    // ASSERT returns without a value and would not compile in a function that returns a list.
    const QStringList other = [] {
        ImportedListScreenState list;
        list.setGroup(u"other"_qs);
        list.load();
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.loaded(); }, 10000));
        return names(list.records());
    }();
    // The kind "uv_index" is shown with a space for its underscore, followed by more text;
    // "audiogram" must be the whole row.
    EXPECT_TRUE(anyStartsWith(other, "uv index ")) << "a kind without a rule of its own";
    EXPECT_TRUE(other.contains(u"audiogram"_qs));
}

TEST_F(DevicesStandin, AFailingServerLeavesTheLoadedScreenAsItWas) {
    DevicesScreenState screen;
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.status().has_value(); }, 10000));
    const QVariantMap before = screen.view();
    EXPECT_TRUE(before[QStringLiteral("connected")].toBool());

    failStatus();
    int changes = 0;
    // Connected after the first load, so only the failing one is counted. One change is expected,
    // its end: with a status held, no loading state is announced at the start.
    QObject::connect(&screen, &DevicesScreenState::changed, [&] { ++changes; });
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 10000));
    EXPECT_FALSE(screen.loading());
    EXPECT_EQ(screen.view()[QStringLiteral("rows")], before[QStringLiteral("rows")]);
    EXPECT_TRUE(screen.view()[QStringLiteral("connected")].toBool());
}

// One field of the wrong type discards the whole reply, even when "connected" is true beside it. A
// count given as "12" is not converted to a number.
TEST_F(DevicesStandin, AFailedOrMistypedFirstStatusShowsNotConnected) {
    const std::pair<const char*, boost::json::object> cases[] = {
        {"a refused request", {{"status", 503}}},
        {"a body that is no object", {{"body", "[1]"}}},
        {"a count that is text", {{"body", R"({"connected":true,"counts":{"heart":"12"}})"}}},
        {"a provider that is a number", {{"body", R"({"connected":true,"provider":1})"}}},
    };
    for (const auto& [what, fault] : cases) {
        SCOPED_TRACE(what);
        failStatus(fault);
        DevicesScreenState screen;
        screen.load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 10000));
        // Tells a failed load from a reply that honestly said not connected: the view would look
        // alike, but here no status is held.
        EXPECT_FALSE(screen.status().has_value());
        EXPECT_FALSE(screen.view()[QStringLiteral("connected")].toBool());
        EXPECT_EQ(screen.view()[QStringLiteral("line")], QStringLiteral("No sync yet"));
    }
}

} // namespace
} // namespace zivazivu::testing
