// The five older clients' wire forms, accepted statuses, "Eroare" failures
// and their 12 s limit.
#include "core/platform/platform_lists.h"
#include "services/activity_api.h"
#include "services/app_server_fixture.h"
#include "services/bmi_api.h"
#include "services/limited_request.h"
#include "services/profile_api.h"
#include "services/sleep_api.h"
#include "services/vitals_api.h"
#include "support/local_time.h"

#include "core/network/abort_signal.h"
#include "core/network/dio_client.h"
#include "models/read_failure.h"
#include "support/manual_clock.h"

#include <QTest>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

// The stored objects the server returns after a creation. They contain the fields the models need
// in order to read, so a test can vary the status alone.
const QByteArray kReading = R"({"id":4,"pulse":72,"measured_at":"2025-03-01T07:00:00"})";
const QByteArray kSleep =
    R"({"id":1,"start_at":"2025-03-01T21:00:00","end_at":"2025-03-02T05:00:00",)"
    R"("duration_min":480,"source":"manual","created_at":"2025-03-02T05:10:00"})";
const QByteArray kActivity =
    R"({"date":"2025-03-01","steps":8000,"source":"manual","created_at":"2025-03-01T20:00:00"})";
const QByteArray kWeighIn = R"({"id":2,"weight_kg":72.5,"created_at":"2025-03-01T07:00:00"})";

// Sets a single field, so the body {"pulse":72} proves that unset readings are left out and not
// sent as null.
VitalsEntry pulseOnly() {
    VitalsEntry entry;
    entry.pulse = 72;
    return entry;
}

// The two reals are treated differently on the wire: oxygen is rounded to a whole number, 97.5 to
// 98, while the temperature keeps its fraction and appears as 3.66E1.
VitalsEntry oxygen() {
    VitalsEntry entry;
    entry.spo2 = 97.5;
    entry.temperature = 36.6;
    return entry;
}

// From 23:00 to 07:00 is 480 minutes. The creation body holds the two ends and the score but not
// this duration.
SleepEntry night() {
    SleepEntry entry;
    entry.start = local(2025, 3, 1, 23, 0);
    entry.end = local(2025, 3, 2, 7, 0);
    entry.durationMin = 480;
    entry.qualityScore = 80;
    return entry;
}

// The time of day is there to be dropped: 18:45 on 1 March must be sent as the plain date
// 2025-03-01.
ActivityEntry firstOfMarch() {
    ActivityEntry entry;
    entry.date = local(2025, 3, 1, 18, 45);
    entry.steps = 1200;
    return entry;
}

BmiEntry weighIn() {
    BmiEntry entry;
    entry.weightKg = 72.5;
    return entry;
}

// Serves the request tests as well as the failure tests. Its helper turns the outcome of a call
// into text, so message and failure type can be compared in one line.
class OlderClientsFailures : public AppServerTest {
protected:
    // Returns the message of a ServiceFailure, the fixed word "TypeFailure" for a body of the
    // wrong shape, or "no failure" when the call succeeds. A failure of neither type passes
    // through to the test.
    template <class T> QString messageOf(QCoro::Task<T> task) {
        try {
            syncWait(std::move(task));
        } catch (const ServiceFailure& failure) {
            return failure.message();
        } catch (const TypeFailure&) {
            return QStringLiteral("TypeFailure");
        }
        return QStringLiteral("no failure");
    }
};

// Compares what goes out with exact texts, so key order and number format count too. Times differ
// by client: sleep sends local wall time without a zone, while the weigh-in is converted to UTC,
// from 09:30 local to 07:30Z. Without arguments the sleep and activity lists ask for 50 entries
// from offset 0.
TEST_F(OlderClientsFailures, EachOperationSendsItsRequest) {
    expectRequests(
        {RequestCase{"VitalsList", [] { return discard(VitalsApi::list()); }, "GET", "/vitals/", "",
                     "", "[]"},
         RequestCase{"VitalsCreatePulseOnly",
                     [] { return discard(VitalsApi::create(pulseOnly())); }, "POST", "/vitals/", "",
                     R"({"pulse":72})", kReading},
         RequestCase{"VitalsCreateRoundsOxygen",
                     [] { return discard(VitalsApi::create(oxygen())); }, "POST", "/vitals/", "",
                     R"({"spo2":98,"temperature":3.66E1})", kReading},
         RequestCase{"VitalsDelete", [] { return discard(VitalsApi::delete_(5)); }, "DELETE",
                     "/vitals/5", "", "", nullptr},
         RequestCase{"SleepListWithoutToAndTz",
                     [] { return discard(SleepApi::list(local(2025, 3, 1, 0, 0), std::nullopt)); },
                     "GET", "/sleep", "limit=50&offset=0&from=2025-03-01T00%3A00%3A00.000", "",
                     "[]"},
         RequestCase{
             "SleepListFromScreens",
             [] {
                 // With a limit, an end and a zone given, these replace or extend the defaults.
                 // The colons of the times and the slash of the zone name must arrive
                 // percent-encoded.
                 return discard(SleepApi::list(local(2025, 3, 1, 0, 0), local(2025, 3, 8, 0, 0),
                                               200, QStringLiteral("Europe/Bucharest")));
             },
             "GET", "/sleep",
             "limit=200&offset=0&from=2025-03-01T00%3A00%3A00.000&to=2025-03-08T00%3A00%3A00.000"
             "&tz=Europe%2FBucharest",
             "", "[]"},
         RequestCase{"SleepCreateKeepsLocalWallTimes",
                     [] { return discard(SleepApi::create(night())); }, "POST", "/sleep", "",
                     R"({"start_at":"2025-03-01T23:00:00.000","end_at":"2025-03-02T07:00:00.000",)"
                     R"("quality_score":80,"source":"manual"})",
                     kSleep},
         RequestCase{"ActivityListWithoutArguments", [] { return discard(ActivityApi::list()); },
                     "GET", "/activity", "limit=50&offset=0", "", "[]"},
         RequestCase{"ActivityCreateSendsTheDay",
                     [] { return discard(ActivityApi::create(firstOfMarch())); }, "POST",
                     "/activity", "", R"({"date":"2025-03-01","steps":1200,"source":"manual"})",
                     kActivity},
         RequestCase{"ProfileRead", [] { return discard(ProfileApi::getMe()); }, "GET", "/profile",
                     "", "", R"({"prenume":"Ana"})"},
         RequestCase{
             "ProfileSaveLeavesOutTheAvatarAddress",
             [] {
                 // The address is set on purpose and must be missing from the body; the picture is
                 // saved by its media id. Other unset fields are sent as null, an empty text or
                 // "Nespecificat", so a save writes the whole record.
                 Profile profile;
                 profile.prenume = QStringLiteral("Ana");
                 profile.avatarMediaId = 12;
                 profile.avatarUrl = QStringLiteral("https://zivazivu.test/a.png");
                 return discard(ProfileApi::save(profile));
             },
             "PUT", "/profile", "",
             R"({"nume":"","prenume":"Ana","varsta":null,"data_nasterii":null,"gen":"Nespecificat",)"
             R"("nationality":null,"avatar_media_id":12,"blood_type":null})",
             R"({"prenume":"Ana"})"},
         RequestCase{"ProfilePatchRemovesTheAvatar",
                     [] {
                         // A patch sends just the keys it is given. The explicit null is what
                         // removes the picture, so it must not be filtered out as an empty value.
                         return discard(ProfileApi::patch({{"avatar_media_id", nullptr}}));
                     },
                     "PUT", "/profile", "", R"({"avatar_media_id":null})", R"({"prenume":"Ana"})"},
         RequestCase{"BmiList", [] { return discard(BmiApi::list()); }, "GET", "/bmi", "", "",
                     "[]"},
         RequestCase{"BmiCreateWeightOnly",
                     [] { return discard(BmiApi::create(weighIn(), local(2025, 3, 1, 9, 30))); },
                     "POST", "/bmi", "",
                     R"({"weight_kg":7.25E1,"measured_at":"2025-03-01T07:30:00.000Z"})",
                     kWeighIn}});
}

// These answers are in the 2xx range and still refused, so the clients check the exact status or
// the body themselves. Vitals and BMI raise their message directly. Sleep and activity wrap it:
// the outer text names the operation, and the inner one follows after "Exception: ".
TEST_F(OlderClientsFailures, UnacceptedStatusesRaiseTheClientsOwnMessages) {
    answer("GET", QStringLiteral("/vitals/"), nullptr, 204);
    EXPECT_EQ(messageOf(VitalsApi::list()), "Eroare Vitals [GET]: 204");
    answer("POST", QStringLiteral("/vitals/"), nullptr, 204);
    EXPECT_EQ(messageOf(VitalsApi::create(pulseOnly())), "Eroare Vitals [POST]: 204");
    answer("GET", QStringLiteral("/bmi"), "[]", 203);
    EXPECT_EQ(messageOf(BmiApi::list()), "Eroare BMI [GET]: 203");
    answer("GET", QStringLiteral("/sleep"), nullptr, 204);
    EXPECT_EQ(messageOf(SleepApi::list(local(2025, 3, 1, 0, 0), std::nullopt)),
              "Eroare listare somn: Exception: Eroare somn [GET]: 204");
    answer("POST", QStringLiteral("/activity"), nullptr, 204);
    EXPECT_EQ(messageOf(ActivityApi::create(firstOfMarch())),
              "Eroare salvare activitate: Exception: Eroare activitate [POST]: 204");
}

TEST_F(OlderClientsFailures, ACreationAnsweredWithAny2xxAndAStoredObjectSucceeds) {
    // The temporary byte array lives until the end of this statement, so its data pointer is valid
    // during the call that sets the answer.
    answer("POST", QStringLiteral("/sleep"), QByteArray(kSleep).constData(), 200);
    EXPECT_EQ(syncWait(SleepApi::create(night())).durationMin, 480);
    answer("POST", QStringLiteral("/vitals/"), QByteArray(kReading).constData(), 202);
    EXPECT_EQ(syncWait(VitalsApi::create(pulseOnly())).id, 4);
    // The same status 200 succeeded above with a stored object. Without a body there is nothing to
    // return, so the creation fails and names the status.
    answer("POST", QStringLiteral("/sleep"), nullptr, 200);
    EXPECT_EQ(messageOf(SleepApi::create(night())),
              "Eroare salvare somn: Exception: Eroare somn [POST]: 200");
}

// Only 404 means that no record exists yet and gives none. Status 500 must stay a failure, or a
// server fault would look like a person without a profile. A patch answered with 204 fails too, as
// it brings no record back.
TEST_F(OlderClientsFailures, AMissingPersonalRecordIsNoneAndOtherRefusalsFail) {
    answer("GET", QStringLiteral("/profile"), R"({"detail":"x"})", 404);
    EXPECT_EQ(syncWait(ProfileApi::getMe()), std::nullopt);
    answer("GET", QStringLiteral("/profile"), R"({"detail":"x"})", 500);
    EXPECT_THROW(syncWait(ProfileApi::getMe()), HttpFailure);
    answer("PUT", QStringLiteral("/profile"), nullptr, 204);
    EXPECT_EQ(messageOf(ProfileApi::patch({{"gen", "Feminin"}})), "Eroare profil [PUT]: 204");
}

// Stands in for the platform's health record. The source text marks the reading, so the test can
// tell it from one sent by the server.
QCoro::Task<PlatformList<VitalsEntry>> onePlatformReading() {
    VitalsEntry reading;
    reading.pulse = 64;
    reading.source = QStringLiteral("platform");
    co_return std::vector<VitalsEntry>{reading};
}

// An empty list is a successful answer from the platform, not a failure, and it is the case that
// sends the client on to the server.
QCoro::Task<PlatformList<VitalsEntry>> noPlatformReading() {
    co_return std::vector<VitalsEntry>{};
}

TEST_F(OlderClientsFailures, VitalsComeFromThePlatformRecordWhenItHoldsReadings) {
    // The hook sits in a shared instance, so it affects later list calls until it is replaced or
    // cleared.
    PlatformLists::instance().vitals = onePlatformReading;
    const std::vector<VitalsEntry> readings = syncWait(VitalsApi::list());
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].source, "platform");
    // Readings from the platform end the search: the server is not asked at all, and the lists are
    // not merged.
    EXPECT_TRUE(server.requests().empty());
    PlatformLists::instance().vitals = noPlatformReading;
    answer("GET", QStringLiteral("/vitals/"), QByteArray("[" + kReading + "]").constData(), 200);
    EXPECT_EQ(syncWait(VitalsApi::list()).size(), 1u);
    // Still one request in total, which confirms that the first list call sent none.
    EXPECT_EQ(server.requests().size(), 1u);
    // Clears the hook, so that later tests get their vitals from the server again.
    PlatformLists::instance() = {};
}

// An object without items counts as an empty list, but a missing body does not. One element that
// does not read fails the whole list: with a good reading followed by {}, the good one is not
// returned alone.
TEST_F(OlderClientsFailures, ListBodiesAreAListOrAnObjectWithItems) {
    answer("GET", QStringLiteral("/vitals/"), "{}", 200);
    EXPECT_TRUE(syncWait(VitalsApi::list()).empty());
    answer("GET", QStringLiteral("/vitals/"), R"({"items":[]})", 200);
    EXPECT_TRUE(syncWait(VitalsApi::list()).empty());
    // Three copies of the same entry come back as three, so the client does not remove duplicates.
    answer("GET", QStringLiteral("/sleep"),
           "{\"items\":[" + kSleep + "," + kSleep + "," + kSleep + "]}", 200);
    EXPECT_EQ(syncWait(SleepApi::list(local(2025, 3, 1, 0, 0), std::nullopt)).size(), 3u);
    answer("GET", QStringLiteral("/vitals/"), nullptr, 200);
    EXPECT_EQ(messageOf(VitalsApi::list()), "TypeFailure");
    answer("GET", QStringLiteral("/vitals/"), "[" + kReading + ",{}]", 200);
    EXPECT_EQ(messageOf(VitalsApi::list()), "TypeFailure");
    answer("GET", QStringLiteral("/vitals/"), "[3]", 200);
    EXPECT_EQ(messageOf(VitalsApi::list()), "TypeFailure");
}

// The 201 answer lacks the id and the creation time. Its TypeFailure reaches the caller as it is,
// and the message for 204 has no outer text, unlike the sleep and activity clients.
TEST_F(OlderClientsFailures, TheWeighInClientWrapsNothing) {
    answer("POST", QStringLiteral("/bmi"), R"({"weight_kg":72.5})", 201);
    EXPECT_EQ(messageOf(BmiApi::create(weighIn(), local(2025, 3, 1, 9, 30))), "TypeFailure");
    answer("POST", QStringLiteral("/bmi"), nullptr, 204);
    EXPECT_EQ(messageOf(BmiApi::create(weighIn(), local(2025, 3, 1, 9, 30))),
              "Eroare BMI [POST]: 204");
}

TEST_F(OlderClientsFailures, AServerRefusalReachesTheCallerAsTheHttpFailure) {
    answer("GET", QStringLiteral("/bmi"), R"({"error":"x"})", 500);
    EXPECT_THROW(syncWait(BmiApi::list()), HttpFailure);
    answer("GET", QStringLiteral("/activity"), R"({"error":"x"})", 500);
    // The same status 500 takes two ways: the BMI list lets HttpFailure through, while the
    // activity list turns it into its own failure. Only the start is compared, because the rest is
    // the text of the inner failure.
    const QString wrapped = messageOf(ActivityApi::list());
    EXPECT_TRUE(wrapped.startsWith(QStringLiteral("Eroare listare activitate: ")))
        << wrapped.toStdString();
}

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_netWarnings;

// Keeps the warnings of the network category. While it is installed, other messages are dropped
// without being printed.
void keepNetWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && QByteArrayView(context.category) == "zivazivu.net")
        g_netWarnings.append(message);
}

// The caller's failure alone would not show that the request was stopped, since the server stays
// silent either way. The test therefore also looks for the network warning of a cancelled request.
TEST_F(OlderClientsFailures, GivingUpAfter12SecondsAbortsTheRequest) {
    FakeReply silent;
    silent.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("POST", QStringLiteral("/vitals/"), silent);
    // Installed before the call, so the 12 seconds run on this clock and the test does not wait
    // for them in real time.
    ManualClock clock;
    clock.install();
    g_netWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepNetWarnings);
    auto creation = VitalsApi::create(pulseOnly());
    // The request must have reached the server first, so that the time limit cuts off a request
    // that is really open.
    ASSERT_TRUE(server.waitForRequests(1));
    clock.advance(12s);
    EXPECT_THROW(syncWait(std::move(creation)), TimeLimitFailure);
    // The abandoned request ends at once as cancelled instead of waiting on.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return g_netWarnings.join(u'\n').contains(u"type=cancel"); }, 2000))
        << g_netWarnings.join(u'\n').toStdString();
    // Puts the earlier handler back, so messages of later tests are printed again.
    qInstallMessageHandler(previous);
}

// Uses the network client directly, without a service and its time limit, so the abort signal
// alone can end the request.
TEST_F(OlderClientsFailures, AnAbortedRequestStopsAtOnce) {
    FakeReply silent;
    silent.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("POST", QStringLiteral("/vitals/"), silent);
    // Shared between the test and the request. The request is moved into send(), and the test
    // needs its own handle to abort it afterwards.
    auto abort = std::make_shared<AbortSignal>();
    HttpRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/vitals/");
    request.body = boost::json::value(boost::json::object{});
    request.options.abort = abort;
    auto sent = DioClient::instance().send(std::move(request));
    ASSERT_TRUE(server.waitForRequests(1));
    // Called while the request is open and unanswered. Without the abort the wait below would have
    // no reply to end it.
    abort->abort();
    try {
        syncWait(std::move(sent));
        FAIL() << "the aborted request succeeded";
    } catch (const HttpFailure& failure) {
        // The kind sets a deliberate stop apart from other network failures, so a caller can tell
        // the two apart.
        EXPECT_EQ(failure.kind(), HttpFailure::Kind::Cancel);
    }
    // The count is still one after the failure, so the abort did not lead to a second attempt.
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
