// The five older clients' wire forms, accepted statuses, "Eroare" failures
// and their 12 s limit.
#include "services/activity_api.h"
#include "services/bmi_api.h"
#include "services/limited_request.h"
#include "services/profile_api.h"
#include "services/service_fixture.h"
#include "services/sleep_api.h"
#include "services/vitals_api.h"

#include "core/network/abort_signal.h"
#include "core/network/dio_client.h"
#include "models/read_failure.h"
#include "support/manual_clock.h"

#include <QTest>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

template <class T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await std::move(task);
}

const QByteArray kReading = R"({"id":4,"pulse":72,"measured_at":"2025-03-01T07:00:00"})";
const QByteArray kSleep =
    R"({"id":1,"start_at":"2025-03-01T21:00:00","end_at":"2025-03-02T05:00:00",)"
    R"("duration_min":480,"source":"manual","created_at":"2025-03-02T05:10:00"})";
const QByteArray kActivity =
    R"({"date":"2025-03-01","steps":8000,"source":"manual","created_at":"2025-03-01T20:00:00"})";
const QByteArray kWeighIn = R"({"id":2,"weight_kg":72.5,"created_at":"2025-03-01T07:00:00"})";

QDateTime local(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

VitalsEntry pulseOnly() {
    VitalsEntry entry;
    entry.pulse = 72;
    return entry;
}

VitalsEntry oxygen() {
    VitalsEntry entry;
    entry.spo2 = 97.5;
    entry.temperature = 36.6;
    return entry;
}

SleepEntry night() {
    SleepEntry entry;
    entry.start = local(2025, 3, 1, 23, 0);
    entry.end = local(2025, 3, 2, 7, 0);
    entry.durationMin = 480;
    entry.qualityScore = 80;
    return entry;
}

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

class OlderClientsWire : public ServiceTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(OlderClientsWire, SendsTheRequestOfTheOperation) {
    expectWire(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OlderClientsWire,
    ::testing::Values(
        WireCase{"VitalsList",
                 [] { return discard(VitalsApi::list()); },
                 "GET",
                 QStringLiteral("/vitals/"),
                 {},
                 {},
                 jsonReply(200, "[]")},
        WireCase{"VitalsCreatePulseOnly",
                 [] { return discard(VitalsApi::create(pulseOnly())); },
                 "POST",
                 QStringLiteral("/vitals/"),
                 {},
                 R"({"pulse":72})",
                 jsonReply(201, kReading)},
        WireCase{"VitalsCreateRoundsOxygen",
                 [] { return discard(VitalsApi::create(oxygen())); },
                 "POST",
                 QStringLiteral("/vitals/"),
                 {},
                 R"({"spo2":98,"temperature":3.66E1})",
                 jsonReply(200, kReading)},
        WireCase{"VitalsDelete",
                 [] { return discard(VitalsApi::delete_(5)); },
                 "DELETE",
                 QStringLiteral("/vitals/5"),
                 {},
                 {},
                 jsonReply(204, {})},
        WireCase{"SleepListWithoutToAndTz",
                 [] { return discard(SleepApi::list(local(2025, 3, 1, 0, 0), std::nullopt)); },
                 "GET",
                 QStringLiteral("/sleep"),
                 "limit=50&offset=0&from=2025-03-01T00%3A00%3A00.000",
                 {},
                 jsonReply(200, "[]")},
        WireCase{
            "SleepListFromScreens",
            [] {
                return discard(SleepApi::list(local(2025, 3, 1, 0, 0), local(2025, 3, 8, 0, 0), 200,
                                              QStringLiteral("Europe/Bucharest")));
            },
            "GET",
            QStringLiteral("/sleep"),
            "limit=200&offset=0&from=2025-03-01T00%3A00%3A00.000&to=2025-03-08T00%3A00%3A00.000"
            "&tz=Europe%2FBucharest",
            {},
            jsonReply(200, "[]")},
        WireCase{"SleepCreateKeepsLocalWallTimes",
                 [] { return discard(SleepApi::create(night())); },
                 "POST",
                 QStringLiteral("/sleep"),
                 {},
                 R"({"start_at":"2025-03-01T23:00:00.000","end_at":"2025-03-02T07:00:00.000",)"
                 R"("quality_score":80,"source":"manual"})",
                 jsonReply(201, kSleep)},
        WireCase{"ActivityListWithoutArguments",
                 [] { return discard(ActivityApi::list()); },
                 "GET",
                 QStringLiteral("/activity"),
                 "limit=50&offset=0",
                 {},
                 jsonReply(200, "[]")},
        WireCase{"ActivityCreateSendsTheDay",
                 [] { return discard(ActivityApi::create(firstOfMarch())); },
                 "POST",
                 QStringLiteral("/activity"),
                 {},
                 R"({"date":"2025-03-01","steps":1200,"source":"manual"})",
                 jsonReply(201, kActivity)},
        WireCase{"ProfileRead",
                 [] { return discard(ProfileApi::getMe()); },
                 "GET",
                 QStringLiteral("/profile"),
                 {},
                 {},
                 jsonReply(200, R"({"prenume":"Ana"})")},
        WireCase{
            "ProfileSaveLeavesOutTheAvatarAddress",
            [] {
                Profile profile;
                profile.prenume = QStringLiteral("Ana");
                profile.avatarMediaId = 12;
                profile.avatarUrl = QStringLiteral("https://zivazivu.test/a.png");
                return discard(ProfileApi::save(profile));
            },
            "PUT",
            QStringLiteral("/profile"),
            {},
            R"({"nume":"","prenume":"Ana","varsta":null,"data_nasterii":null,"gen":"Nespecificat",)"
            R"("nationality":null,"avatar_media_id":12,"blood_type":null})",
            jsonReply(200, R"({"prenume":"Ana"})")},
        WireCase{"ProfilePatchRemovesTheAvatar",
                 [] {
                     return discard(ProfileApi::patch({{"avatar_media_id", nullptr}}));
                 },
                 "PUT",
                 QStringLiteral("/profile"),
                 {},
                 R"({"avatar_media_id":null})",
                 jsonReply(201, R"({"prenume":"Ana"})")},
        WireCase{"BmiList",
                 [] { return discard(BmiApi::list()); },
                 "GET",
                 QStringLiteral("/bmi"),
                 {},
                 {},
                 jsonReply(200, "[]")},
        WireCase{"BmiCreateWeightOnly",
                 [] { return discard(BmiApi::create(weighIn(), local(2025, 3, 1, 9, 30))); },
                 "POST",
                 QStringLiteral("/bmi"),
                 {},
                 R"({"weight_kg":7.25E1,"measured_at":"2025-03-01T07:30:00.000Z"})",
                 jsonReply(201, kWeighIn)}),
    wireCaseName);

class OlderClientsFailures : public ServiceTest {
protected:
    template <class T> QString messageOf(QCoro::Task<T> task) {
        try {
            run(std::move(task));
        } catch (const ServiceFailure& failure) {
            return failure.message();
        } catch (const TypeFailure&) {
            return QStringLiteral("TypeFailure");
        }
        return QStringLiteral("no failure");
    }
};

TEST_F(OlderClientsFailures, UnacceptedStatusesRaiseTheClientsOwnMessages) {
    server.setReply("GET", QStringLiteral("/vitals/"), jsonReply(204, {}));
    EXPECT_EQ(messageOf(VitalsApi::list()), "Eroare Vitals [GET]: 204 null");
    server.setReply("POST", QStringLiteral("/vitals/"), jsonReply(204, {}));
    EXPECT_EQ(messageOf(VitalsApi::create(pulseOnly())), "Eroare Vitals [POST]: 204 null");
    server.setReply("GET", QStringLiteral("/bmi"), jsonReply(203, "[]"));
    EXPECT_EQ(messageOf(BmiApi::list()), "Eroare BMI [GET]: 203 []");
    server.setReply("GET", QStringLiteral("/sleep"), jsonReply(204, {}));
    EXPECT_EQ(messageOf(SleepApi::list(local(2025, 3, 1, 0, 0), std::nullopt)),
              "Eroare listare somn: Exception: Eroare somn [GET]: 204");
    server.setReply("POST", QStringLiteral("/activity"), jsonReply(204, {}));
    EXPECT_EQ(messageOf(ActivityApi::create(firstOfMarch())),
              "Eroare salvare activitate: Exception: Eroare activitate [POST]: 204");
}

TEST_F(OlderClientsFailures, ACreationAnsweredWithAny2xxAndAStoredObjectSucceeds) {
    server.setReply("POST", QStringLiteral("/sleep"), jsonReply(200, kSleep));
    EXPECT_EQ(run(SleepApi::create(night())).durationMin, 480);
    server.setReply("POST", QStringLiteral("/vitals/"), jsonReply(202, kReading));
    EXPECT_EQ(run(VitalsApi::create(pulseOnly())).id, 4);
    server.setReply("POST", QStringLiteral("/sleep"), jsonReply(200, {}));
    EXPECT_EQ(messageOf(SleepApi::create(night())),
              "Eroare salvare somn: Exception: Eroare somn [POST]: 200");
}

TEST_F(OlderClientsFailures, AMissingPersonalRecordIsNoneAndOtherRefusalsFail) {
    server.setReply("GET", QStringLiteral("/profile"), jsonReply(404, R"({"detail":"x"})"));
    EXPECT_EQ(run(ProfileApi::getMe()), std::nullopt);
    server.setReply("GET", QStringLiteral("/profile"), jsonReply(500, R"({"detail":"x"})"));
    EXPECT_THROW(run(ProfileApi::getMe()), HttpFailure);
    server.setReply("PUT", QStringLiteral("/profile"), jsonReply(204, {}));
    EXPECT_EQ(messageOf(ProfileApi::patch({{"gen", "Feminin"}})), "Eroare profil [PUT]: 204 null");
}

TEST_F(OlderClientsFailures, ListBodiesAreAListOrAnObjectWithItems) {
    server.setReply("GET", QStringLiteral("/vitals/"), jsonReply(200, "{}"));
    EXPECT_TRUE(run(VitalsApi::list()).empty());
    server.setReply("GET", QStringLiteral("/vitals/"), jsonReply(200, R"({"items":[]})"));
    EXPECT_TRUE(run(VitalsApi::list()).empty());
    server.setReply("GET", QStringLiteral("/sleep"),
                    jsonReply(200, "{\"items\":[" + kSleep + "," + kSleep + "," + kSleep + "]}"));
    EXPECT_EQ(run(SleepApi::list(local(2025, 3, 1, 0, 0), std::nullopt)).size(), 3u);
    server.setReply("GET", QStringLiteral("/vitals/"), jsonReply(200, {}));
    EXPECT_EQ(messageOf(VitalsApi::list()), "TypeFailure");
    server.setReply("GET", QStringLiteral("/vitals/"), jsonReply(200, "[" + kReading + ",{}]"));
    EXPECT_EQ(messageOf(VitalsApi::list()), "TypeFailure");
    server.setReply("GET", QStringLiteral("/vitals/"), jsonReply(200, "[3]"));
    EXPECT_EQ(messageOf(VitalsApi::list()), "TypeFailure");
}

TEST_F(OlderClientsFailures, TheWeighInClientWrapsNothing) {
    server.setReply("POST", QStringLiteral("/bmi"), jsonReply(201, R"({"weight_kg":72.5})"));
    EXPECT_EQ(messageOf(BmiApi::create(weighIn(), local(2025, 3, 1, 9, 30))), "TypeFailure");
    server.setReply("POST", QStringLiteral("/bmi"), jsonReply(204, {}));
    EXPECT_EQ(messageOf(BmiApi::create(weighIn(), local(2025, 3, 1, 9, 30))),
              "Eroare BMI [POST]: 204 null");
}

TEST_F(OlderClientsFailures, AServerRefusalReachesTheCallerAsTheHttpFailure) {
    server.setReply("GET", QStringLiteral("/bmi"), jsonReply(500, R"({"error":"x"})"));
    EXPECT_THROW(run(BmiApi::list()), HttpFailure);
    server.setReply("GET", QStringLiteral("/activity"), jsonReply(500, R"({"error":"x"})"));
    const QString wrapped = messageOf(ActivityApi::list());
    EXPECT_TRUE(wrapped.startsWith(QStringLiteral("Eroare listare activitate: ")))
        << wrapped.toStdString();
}

QStringList g_netWarnings;

void keepNetWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && QByteArrayView(context.category) == "zivazivu.net")
        g_netWarnings.append(message);
}

TEST_F(OlderClientsFailures, GivingUpAfter12SecondsAbortsTheRequest) {
    FakeReply silent;
    silent.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("POST", QStringLiteral("/vitals/"), silent);
    ManualClock clock;
    clock.install();
    g_netWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepNetWarnings);
    auto creation = VitalsApi::create(pulseOnly());
    ASSERT_TRUE(server.waitForRequests(1));
    clock.advance(12s);
    EXPECT_THROW(run(std::move(creation)), TimeLimitFailure);
    // The abandoned request ends at once as cancelled instead of waiting on.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return g_netWarnings.join(u'\n').contains(u"type=cancel"); }, 2000))
        << g_netWarnings.join(u'\n').toStdString();
    qInstallMessageHandler(previous);
}

TEST_F(OlderClientsFailures, AnAbortedRequestStopsAtOnce) {
    FakeReply silent;
    silent.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("POST", QStringLiteral("/vitals/"), silent);
    auto abort = std::make_shared<AbortSignal>();
    HttpRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/vitals/");
    request.body = boost::json::value(boost::json::object{});
    request.options.abort = abort;
    auto sent = DioClient::instance().send(std::move(request));
    ASSERT_TRUE(server.waitForRequests(1));
    abort->abort();
    try {
        run(std::move(sent));
        FAIL() << "the aborted request succeeded";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.kind(), HttpFailure::Kind::Cancel);
    }
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
