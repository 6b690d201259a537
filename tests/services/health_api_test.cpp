// The health-record and device-status clients: their requests, how they read
// answers, and that a body of the wrong shape fails the whole call.
#include "services/app_server_fixture.h"
#include "services/devices_api.h"
#include "services/health_api.h"

#include "models/health_types.h"
#include "models/read_failure.h"
#include "services/service_failure.h"

#include <limits>
#include <set>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// A moment in UTC with no seconds. Comparing two QDateTime values compares instants, so these also
// match local times for the same moment.
QDateTime utc(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// A stored record as the server answers it: times without a zone, and a null end. Its id, 7, is
// what the creation test looks for.
const char* const kRecord =
    R"({"id":7,"kind":"ecg","start_at":"2025-03-01T06:30:00","end_at":null,"value":72})";
// A four-hour bucket with some figures null and others given, so that one answer covers both
// readings.
const char* const kBucket =
    R"({"id":1,"metric":"heart_rate","period":"4h","period_start":"2025-03-01T08:00:00",)"
    R"("period_end":"2025-03-01T12:00:00","tz_offset_min":120,"min":null,"avg":70.5,)"
    R"("max":90,"sum":null,"count":null})";

class HealthApiTest : public AppServerTest {
protected:
    // Runs a call and turns its outcome into text, so that tables can name the failure they
    // expect. A ServiceFailure gives its message, the two reading failures their type name.
    // Another exception passes through and fails the test, and success gives "no failure".
    template <class T> QString failureOf(QCoro::Task<T> task) {
        try {
            syncWait(std::move(task));
        } catch (const ServiceFailure& failure) {
            return failure.message();
        } catch (const TypeFailure&) {
            return QStringLiteral("TypeFailure");
        } catch (const FormatFailure&) {
            return QStringLiteral("FormatFailure");
        }
        return QStringLiteral("no failure");
    }
};

TEST_F(HealthApiTest, EachOperationSendsItsRequest) {
    // With the offset of 120 minutes expected below, 22:00 UTC on 28 February is midnight on 1
    // March by local time: a window that starts with a local day.
    const QDateTime from = utc(2025, 2, 28, 22, 0);
    const QDateTime to = utc(2025, 3, 1, 9, 15);
    // Queries are compared as sent, so the order of their parts counts. Lists are joined by a
    // comma, written %2C, and the colons of a time become %3A. With no kinds the "kind" part is
    // left out, while "metric" is sent even with nothing in it. Records have a limit of 200 unless
    // the caller gives another, here 10.
    expectRequests(
        {RequestCase{"RecordsWithKindsAndWindow",
                     [=] {
                         return discard(HealthApi::records(
                             from, {QStringLiteral("ecg"), QStringLiteral("afib_burden")}, to));
                     },
                     "GET", "/health/records",
                     "kind=ecg%2Cafib_burden&from=2025-02-28T22%3A00%3A00.000Z"
                     "&to=2025-03-01T09%3A15%3A00.000Z&limit=200",
                     "", "[]"},
         RequestCase{"RecordsWithoutKindsStillLimit",
                     [] { return discard(HealthApi::records(std::nullopt, {}, std::nullopt, 10)); },
                     "GET", "/health/records", "limit=10", "", "[]"},
         RequestCase{
             "AggregatesSendAnEmptyMetric",
             [=] { return discard(HealthApi::aggregates(from, {}, QStringLiteral("day"))); }, "GET",
             "/health/aggregates", "metric=&period=day&from=2025-02-28T22%3A00%3A00.000Z", "",
             "[]"},
         RequestCase{
             "AggregatesJoinTheirMetrics",
             [=] {
                 // Without a start the "from" part disappears, and the end is still sent after the
                 // period.
                 return discard(HealthApi::aggregates(
                     std::nullopt, {QStringLiteral("spo2"), QStringLiteral("respiratory_rate")},
                     QStringLiteral("4h"), to));
             },
             "GET", "/health/aggregates",
             "metric=spo2%2Crespiratory_rate&period=4h&to=2025-03-01T09%3A15%3A00.000Z", "", "[]"},
         RequestCase{"CreateKeepsTheMemberOrder",
                     [=] {
                         // The body is compared as text, so its member order matters. Boost.JSON
                         // writes a double with an exponent, which turns 640.0 into 6.4E2. The
                         // local offset is added by the client, not passed by the caller.
                         return discard(HealthApi::createRecord(
                             {QStringLiteral("meal"), from, to, 640.0, QStringLiteral("kcal"),
                              boost::json::object{{"name", "supă"}}}));
                     },
                     "POST", "/health/records", "",
                     R"({"kind":"meal","start_at":"2025-02-28T22:00:00.000Z",)"
                     R"("end_at":"2025-03-01T09:15:00.000Z","value":6.4E2,"unit":"kcal",)"
                     R"("data":{"name":"supă"},"tz_offset_min":120})",
                     kRecord},
         RequestCase{
             "CreateLeavesOutWhatIsNotGiven",
             [=] {
                 // End, value, unit and data are missing from the body and not sent as null; the
                 // offset goes out all the same.
                 return discard(HealthApi::createRecord({QStringLiteral("mindfulness"), from}));
             },
             "POST", "/health/records", "",
             R"({"kind":"mindfulness","start_at":"2025-02-28T22:00:00.000Z","tz_offset_min":120})",
             kRecord},
         RequestCase{"Delete", [] { return HealthApi::deleteRecord(41); }, "DELETE",
                     "/health/records/41", "", "", nullptr},
         RequestCase{"DeviceStatus", [] { return discard(DevicesApi::status()); }, "GET",
                     "/devices/health/status", "", "", "{}"}});
}

TEST_F(HealthApiTest, RecordsReadTheServerTimeRule) {
    // The four records write the same clock time in different ways: without a zone, with Z, and
    // with an offset with or without its colon. The first also has a fractional id and null
    // members.
    answer("GET", QStringLiteral("/health/records"),
           R"([{"id":1.9,"kind":"workout","start_at":"2025-03-01T06:30:00",)"
           R"("end_at":"2025-03-01T08:00:54","value":72,"data":null,"source":null},)"
           R"({"id":2,"kind":"ecg","start_at":"2025-03-01T06:30:00Z","source":"manual"},)"
           R"({"id":3,"kind":"ecg","start_at":"2025-03-01T06:30:00+03:00"},)"
           R"({"id":4,"kind":"ecg","start_at":"2025-03-01T06:30:00+0200"}])");
    const std::vector<HealthRecord> records =
        syncWait(HealthApi::records(std::nullopt, {QStringLiteral("ecg")}));
    // Fatal, since the four records are read by index from here on.
    ASSERT_EQ(records.size(), 4u);
    // The fraction of 1.9 is cut off.
    EXPECT_EQ(records[0].id, 1);
    // A time without a zone is taken as UTC. It is then held as local time, which the next check
    // pins, and still equals the UTC value because the instant is the same.
    EXPECT_EQ(records[0].start, utc(2025, 3, 1, 6, 30));
    EXPECT_EQ(records[0].start.timeSpec(), Qt::LocalTime);
    // From 06:30:00 to 08:00:54 is 90 minutes and 54 seconds; the seconds left over are dropped.
    EXPECT_EQ(records[0].durationMin(), 90);
    EXPECT_EQ(records[0].value, 72.0);
    EXPECT_TRUE(records[0].data.empty());
    EXPECT_EQ(records[0].source, QString());
    // A record whose source is null is not taken for a manual one; the second record, with
    // "manual", is.
    EXPECT_FALSE(records[0].isManual());
    EXPECT_EQ(records[1].start, utc(2025, 3, 1, 6, 30));
    EXPECT_TRUE(records[1].isManual());
    EXPECT_FALSE(records[1].end.has_value());
    // No end means no duration, which is kept apart from a duration of 0.
    EXPECT_FALSE(records[1].durationMin().has_value());
    // Offsets are taken off to reach UTC: 06:30 at +03:00 is 03:30, and 06:30 at +0200 is 04:30.
    EXPECT_EQ(records[2].start, utc(2025, 3, 1, 3, 30));
    EXPECT_EQ(records[3].start, utc(2025, 3, 1, 4, 30));
}

TEST_F(HealthApiTest, AggregatesKeepAbsentFiguresAbsent) {
    // The joined text is a temporary that lives until the end of this statement, so the pointer
    // into it is good for this call alone.
    answer("GET", QStringLiteral("/health/aggregates"),
           (QByteArray("[") + kBucket + "]").constData());
    const std::vector<HealthAggregate> buckets =
        syncWait(HealthApi::aggregates(std::nullopt, {QStringLiteral("heart_rate")}, "4h"));
    ASSERT_EQ(buckets.size(), 1u);
    // A null minimum stays absent; read as 0 it would look like a measured value.
    EXPECT_FALSE(buckets[0].min.has_value());
    EXPECT_EQ(buckets[0].avg, 70.5);
    EXPECT_EQ(buckets[0].max, 90.0);
    // The count is the exception among the figures: null becomes 0.
    EXPECT_EQ(buckets[0].count, 0);
    EXPECT_EQ(buckets[0].unit, QString());
}

TEST_F(HealthApiTest, ABucketLateAtNightInUtcBelongsToTheNextLocalDay) {
    // The offset is null here, so the day has to come from the local zone. At two hours ahead,
    // 23:30 UTC on 1 March is 01:30 on 2 March. The test needs a local zone at least half an hour
    // ahead of UTC.
    answer("GET", QStringLiteral("/health/aggregates"),
           R"([{"id":1,"metric":"steps","period":"day","period_start":"2025-03-01T23:30:00",)"
           R"("period_end":"2025-03-02T23:30:00","tz_offset_min":null,"avg":5}])");
    const std::vector<HealthAggregate> buckets =
        syncWait(HealthApi::aggregates(std::nullopt, {QStringLiteral("steps")}, "day"));
    ASSERT_EQ(buckets.size(), 1u);
    // The day is given as local midnight, without the hour at which the bucket starts.
    EXPECT_EQ(buckets[0].day(), QDateTime(QDate(2025, 3, 2), QTime(0, 0), Qt::LocalTime));
}

TEST_F(HealthApiTest, AnswersOfTheWrongShapeFailTheWholeCall) {
    // A member that is missing or of the wrong type gives a TypeFailure. Text where a time
    // belongs, but which is no time, gives a FormatFailure. A bad element is not skipped: the call
    // throws and the caller gets no list.
    const struct {
        const char* name;
        const char* body;
        const char* failure;
    } records[] = {
        {"not a list", R"({"items":[]})", "TypeFailure"},
        {"an element that is no object", R"([1])", "TypeFailure"},
        {"no kind", R"([{"id":1,"start_at":"2025-03-01T06:30:00"}])", "TypeFailure"},
        {"an id that is text", R"([{"id":"1","kind":"ecg","start_at":"2025-03-01T06:30:00"}])",
         "TypeFailure"},
        {"a time that does not parse", R"([{"id":1,"kind":"ecg","start_at":"yesterday"}])",
         "FormatFailure"},
    };
    for (const auto& c : records) {
        // Queued inside the loop, so that each call meets its own row's answer.
        answer("GET", QStringLiteral("/health/records"), c.body);
        EXPECT_EQ(failureOf(HealthApi::records(std::nullopt, {})), c.failure) << c.name;
    }
    // These rows all end in the same failure, so the table has no column for it. The period must
    // be text: the number 4 is not read as "4".
    const struct {
        const char* name;
        const char* body;
    } buckets[] = {
        {"no period_end",
         R"([{"id":1,"metric":"spo2","period":"4h","period_start":"2025-03-01T08:00:00"}])"},
        {"a period that is no text",
         R"([{"id":1,"metric":"spo2","period":4,"period_start":"2025-03-01T08:00:00",)"
         R"("period_end":"2025-03-01T12:00:00"}])"},
        {"no id", R"([{"metric":"spo2","period":"4h","period_start":"2025-03-01T08:00:00",)"
                  R"("period_end":"2025-03-01T12:00:00"}])"},
    };
    for (const auto& c : buckets) {
        answer("GET", QStringLiteral("/health/aggregates"), c.body);
        EXPECT_EQ(failureOf(HealthApi::aggregates(std::nullopt, {}, "4h")), "TypeFailure")
            << c.name;
    }
}

TEST_F(HealthApiTest, StatusesBelow400OtherThanTheExpectedOnesFail) {
    // A status below 400 is not enough for success, even with a body that could be read. The
    // failure's message is a label for the call followed by the status, so these checks also show
    // which call refused it.
    answer("GET", QStringLiteral("/health/records"), "[]", 204);
    EXPECT_EQ(failureOf(HealthApi::records(std::nullopt, {})), "Înregistrări: 204");
    answer("GET", QStringLiteral("/health/aggregates"), "[]", 203);
    EXPECT_EQ(failureOf(HealthApi::aggregates(std::nullopt, {}, "4h")), "Agregate: 203");
    // A creation answered with 204 brings no record to return, so it counts as failed.
    answer("POST", QStringLiteral("/health/records"), nullptr, 204);
    EXPECT_EQ(failureOf(HealthApi::createRecord({QStringLiteral("meal"), utc(2025, 3, 1, 8, 0)})),
              "Înregistrare: 204");
    answer("GET", QStringLiteral("/devices/health/status"), "{}", 204);
    EXPECT_EQ(failureOf(DevicesApi::status()), "Dispozitive: 204");
}

// A creation takes 200 as success, though it refuses 204 above. Reported as failed, a record
// already stored could be sent again and end up there twice.
TEST_F(HealthApiTest, AStoredRecordAnsweredWith200IsNotReportedFailed) {
    answer("POST", QStringLiteral("/health/records"), kRecord, 200);
    EXPECT_EQ(syncWait(HealthApi::createRecord({QStringLiteral("meal"), utc(2025, 3, 1, 8, 0)})).id,
              7);
}

// Here 204 is a success, unlike for the reading calls and the creation: a deletion has nothing to
// read back.
TEST_F(HealthApiTest, ADeletionAnsweredWithNoContentSucceeds) {
    answer("DELETE", QStringLiteral("/health/records/41"), nullptr, 204);
    EXPECT_NO_THROW(syncWait(HealthApi::deleteRecord(41)));
}

TEST_F(HealthApiTest, TheDeviceStatusReadsStrictTypesAndLenientTimes) {
    // One answer mixes values that are converted, dropped or taken as false. None of them makes
    // the call throw.
    answer("GET", QStringLiteral("/devices/health/status"),
           R"({"connected":"true","provider":"apple_health","device_id":7.8,)"
           R"("last_sync_at":"2025-03-01T10:00:00+0200","groups_enabled":["heart",3],)"
           R"("last_sync":{"heart":"bad","sleep":"2025-03-01T06:00:00","vitals":12345},)"
           R"("counts":{"heart":12,"profile":3,"nutrition":4.9}})");
    const DeviceHealthStatus status = syncWait(DevicesApi::status());
    // Only a JSON true counts as connected, so the text "true" reads as false.
    EXPECT_FALSE(status.connected);
    EXPECT_EQ(status.deviceId, 7);
    // The offset without a colon is understood: 10:00 at +0200 is 08:00 UTC.
    EXPECT_EQ(status.lastSyncAt, utc(2025, 3, 1, 8, 0));
    // A number among the groups is turned into text and kept.
    EXPECT_EQ(status.groupsEnabled, (QStringList{QStringLiteral("heart"), QStringLiteral("3")}));
    // Entries whose time is unreadable or no text are left out of the map, so a missing key means
    // no known time.
    EXPECT_EQ(status.lastSync.keys(), QStringList{QStringLiteral("sleep")});
    EXPECT_EQ(status.lastSync.value(QStringLiteral("sleep")), utc(2025, 3, 1, 6, 0));
    EXPECT_EQ(status.counts.value(QStringLiteral("nutrition")), 4);
    // The total is not the sum of all counts: "profile" is left out. With 4.9 cut to 4, 12 + 4
    // gives 16, where adding the 3 would give 19.
    EXPECT_EQ(status.total(), 16);
}

// Checks the reader without a server. A time that cannot be read becomes no value here, while the
// same fault in a health record throws.
TEST(DeviceHealthStatus, TimesAndTypes) {
    const struct {
        const char* text;
        std::optional<QDateTime> time;
    } times[] = {
        {R"("2025-03-01T10:00:00")", utc(2025, 3, 1, 10, 0)},
        {R"("2025-03-01T10:00:00+02:00")", utc(2025, 3, 1, 8, 0)},
        {R"("2025-03-01T10:00:00+0200")", utc(2025, 3, 1, 8, 0)},
        {R"("2025-03-01T10:00:00Z")", utc(2025, 3, 1, 10, 0)},
        {R"("")", std::nullopt},
        {"12345", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : times) {
        // Kept in a variable because parse takes a pointer to the value.
        const boost::json::value value = boost::json::parse(c.text);
        EXPECT_EQ(DeviceHealthStatus::parse(&value), c.time) << c.text;
    }
    EXPECT_TRUE(DeviceHealthStatus::fromMap(boost::json::object{{"connected", true}}).connected);
    // An empty object is a valid status: not connected, no last time, and a total of 0.
    const DeviceHealthStatus empty = DeviceHealthStatus::fromMap({});
    EXPECT_FALSE(empty.connected);
    EXPECT_FALSE(empty.lastSyncAt.has_value());
    EXPECT_EQ(empty.total(), 0);
    // Twice 9,000,000,000,000,000,000 is more than the largest qint64, 9,223,372,036,854,775,807.
    // A plain sum would overflow, which is undefined for signed numbers.
    EXPECT_EQ(
        DeviceHealthStatus::fromMap(
            boost::json::parse(R"({"counts":{"a":9000000000000000000,"b":9000000000000000000}})")
                .as_object())
            .total(),
        std::numeric_limits<qint64>::max())
        << "counts past a whole number's range stop at its end";
    // These members throw where others are forgiven. A device id given as text is refused, though
    // "connected" as text just reads as false. A count given as text is refused, though a bad time
    // inside "last_sync" is dropped; the list shows that "last_sync" itself must still be an
    // object.
    for (const char* wrong :
         {R"({"provider":1})", R"({"device_id":"7"})", R"({"groups_enabled":"heart"})",
          R"({"counts":{"heart":"12"}})", R"({"last_sync":[]})"})
        EXPECT_THROW(DeviceHealthStatus::fromMap(boost::json::parse(wrong).as_object()),
                     TypeFailure)
            << wrong;
}

TEST(HealthTypes, GroupsParseExactlyAndKeysComeOncePerGroup) {
    // Pins the size of the table, so adding or removing a health type means changing this number
    // too.
    EXPECT_EQ(kHealthTypes.size(), 70u);
    // Names are matched with their case: "Heart" is no group, and the result is empty instead of a
    // default group.
    EXPECT_EQ(HealthGroupKey::parse(QStringLiteral("Heart")), std::nullopt);
    EXPECT_EQ(HealthGroupKey::parse(QStringLiteral("cycle")), HealthGroup::cycle);
    // The keys are picked by group and by how their values are kept. The comparison covers order
    // as well, so moving entries in the table can break it, and a key listed twice would show up
    // as an extra element.
    EXPECT_EQ(
        healthKeys(HealthGroup::activity, HealthKeep::dailySum),
        (std::vector<std::string_view>{"distance", "active_energy", "basal_energy", "total_energy",
                                       "flights", "exercise_min", "stand_min", "move_min"}));
    // The same group under another way of keeping gives a separate list, here with a single key.
    EXPECT_EQ(healthKeys(HealthGroup::activity, HealthKeep::dailyAvg),
              std::vector<std::string_view>{"walking_speed"});
    EXPECT_EQ(healthKeys(HealthGroup::other, HealthKeep::record),
              (std::vector<std::string_view>{"headache", "mindfulness", "audiogram", "uv_index"}));
}

} // namespace
