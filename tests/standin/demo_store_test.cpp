// The one store behind the frames: the demo family's dates follow the day,
// writes by id reach every person of the account and no other, both frames
// show the same entries, and what clients write outlives a restart.
#include "standin_fixture.h"

#include "standin/json_io.h"
#include "standin/seed_dates.h"
#include "support/fake_deployment.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>

#include <gmock/gmock.h>

using namespace zivazivu::standin;
using zivazivu::testing::Answer;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

// The expected values are compared as text, so a changed number of decimals or a lost offset fails
// as much as a wrong day. Three days after 31 December falls in the next year. The last case holds
// strings that only resemble dates: a month alone, an id, a time of day, a flight number, and a
// plain number. They stay as they are.
TEST(StandinSeedDates, MovesEveryDateByWholeDaysAndKeepsItsForm) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("2026-12-14")", R"("2026-12-17")"},
        {R"("2026-12-14T05:00:00")", R"("2026-12-17T05:00:00")"},
        {R"("2026-12-14T05:00:00.000000")", R"("2026-12-17T05:00:00.000000")"},
        {R"("2026-12-31T23:30:00Z")", R"("2027-01-03T23:30:00Z")"},
        {R"("2026-12-14T08:30:00+02:00")", R"("2026-12-17T08:30:00+02:00")"},
        {R"("2026-12-14T07:45")", R"("2026-12-17T07:45")"},
        {R"(["2026-12","v101-0-bp","12:30","FL2611",2026])",
         R"(["2026-12","v101-0-bp","12:30","FL2611",2026])"},
    };
    for (const auto& [seed, expected] : cases) {
        SCOPED_TRACE(seed);
        json::value value = json::parse(seed);
        moveDates(value, 3);
        EXPECT_EQ(json::serialize(value), expected);
    }
}

// Birth dates are known by their keys, in Romanian and in English. Moving them with the rest would
// change a person's age from day to day.
TEST(StandinSeedDates, LeavesBirthDatesWhereTheyAre) {
    json::value value = json::parse(
        R"({"data_nasterii":"1988-03-21","birth_date":"2018-05-02","created_at":"2026-12-14"})");
    moveDates(value, 3);
    EXPECT_EQ(
        json::serialize(value),
        R"({"data_nasterii":"1988-03-21","birth_date":"2018-05-02","created_at":"2026-12-17"})");
}

// The predicate picks the objects to keep: id 2 stays while id 1 moves. The -1 shows that dates
// can move backwards as well. The predicate reads id with at(), which throws when the key is
// absent, so each object in this value needs one.
TEST(StandinSeedDates, LeavesTheObjectsItIsToldToKeep) {
    json::value value = json::parse(R"([{"id":1,"at":"2026-12-14"},{"id":2,"at":"2026-12-14"}])");
    moveDates(value, -1, [](const json::object& o) { return o.at("id") == 2; });
    EXPECT_EQ(json::serialize(value), R"([{"id":1,"at":"2026-12-13"},{"id":2,"at":"2026-12-14"}])");
}

// The start is 06:30:15 UTC. A reading at 17:41 the same day would lie in the future and becomes
// 06:30:15, while 05:38 has passed and stays. Each value keeps its form: the one with milliseconds
// and Z ends in .000Z, and the one without seconds becomes 06:30. The event at 14:00 and the
// expiry on the next day are plans and remain, and text that is no date is left alone.
TEST(StandinSeedDates, BringsWhatHappenedAfterTheStartBackToItAndKeepsPlans) {
    json::value value = json::parse(R"({"vitals":[
        {"measured_at":"2026-12-17T17:41:00","created_at":"2026-12-17T05:38:00"},
        {"ts":"2026-12-17T09:00:00.250Z","end_at":"2026-12-17T10:00"}],
        "event":{"start_time":"2026-12-17T14:00:00","date":"2026-12-17T16:00:00",
                 "expires_at":"2026-12-18T08:00:00","note_at":"soon"}})");
    keepPastBy(value, QDateTime(QDate(2026, 12, 17), QTime(6, 30, 15), Qt::UTC));
    EXPECT_EQ(json::serialize(value),
              R"({"vitals":[)"
              R"({"measured_at":"2026-12-17T06:30:15","created_at":"2026-12-17T05:38:00"},)"
              R"({"ts":"2026-12-17T06:30:15.000Z","end_at":"2026-12-17T06:30"}],)"
              R"("event":{"start_time":"2026-12-17T14:00:00","date":"2026-12-17T16:00:00",)"
              R"("expires_at":"2026-12-18T08:00:00","note_at":"soon"}})");
}

class DemoStoreTest : public StandinTest {
protected:
    // Each test begins as Ana with no person chosen; tests that need another account or person
    // switch before the call.
    DemoStoreTest() { asAna(); }

    // Replaces the token for the calls that follow but leaves profile alone, so a test that
    // changes accounts clears the chosen person itself.
    void as(const char* uid, const char* email) {
        authorization = "Bearer " + FakeDeployment::idToken(uid, email).toLatin1();
    }
    void asAna() { as("u-ana", "demo@zivazivu.test"); }
    void asMihai() { as("u-mihai", "demo2@zivazivu.test"); }

    // A platform access token for the patient, from Ana's identity token.
    QByteArray platformToken(Standin& server, const char* patient) {
        // The platform does not take the app's token directly. It exchanges the identity token for
        // an access token bound to one patient, so each patient needs a token of its own.
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("client_id"), QStringLiteral("client_Hq7Tz2LwN9cVb4Xe"));
        form.addQueryItem(QStringLiteral("grant_type"),
                          QStringLiteral("urn:zivazivu:params:oauth:grant-type:identity"));
        form.addQueryItem(
            QStringLiteral("subject_token"),
            FakeDeployment::idToken(QStringLiteral("u-ana"), QStringLiteral("demo@zivazivu.test")));
        form.addQueryItem(QStringLiteral("patient"), QString::fromLatin1(patient));
        const Answer token = call(server.platform(), "POST", QStringLiteral("/oauth/token"),
                                  form.toString(QUrl::FullyEncoded).toUtf8());
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and so work
        // only in functions that return void.
        EXPECT_EQ(token.status, 200);
        return "Bearer " + QByteArray(token.json().at("access_token").as_string().c_str());
    }

    Answer onPlatform(Standin& server, const char* patient, const QByteArray& method,
                      const QString& path) {
        // The argument is evaluated before the exchange, so the token is requested while the app's
        // header is still in place. Both members are put back after the call, which lets a test
        // alternate between the app server and the platform without signing in again.
        const QByteArray app = std::exchange(authorization, platformToken(server, patient));
        const QByteArray person = std::exchange(profile, {});
        Answer answer = call(server.platform(), method, path);
        authorization = app;
        profile = person;
        return answer;
    }

    // The resources of a search on the platform.
    json::array search(Standin& server, const char* patient, const QString& typeAndQuery) {
        // The patient is joined with & when the query already has a ?, and with ? otherwise:
        // "Observation?category=vital-signs" ends in "&patient=pat-102", "Condition" in
        // "?patient=pat-102".
        const Answer bundle =
            onPlatform(server, patient, "GET",
                       QStringLiteral("/fhir/R4/%1%2patient=%3")
                           .arg(typeAndQuery, typeAndQuery.contains(u'?') ? u"&" : u"?",
                                QLatin1String(patient)));
        EXPECT_EQ(bundle.status, 200);
        const json::value answer = bundle.json();
        // Only the entries of this one answer are gathered; no link to a next page is followed.
        json::array resources;
        for (const json::value& entry : answer.at("entry").as_array())
            resources.push_back(entry.at("resource"));
        return resources;
    }

    // The own identifier values of the resources of the kind.
    static std::set<std::string> ownIdentifiers(const json::array& resources, const char* kind) {
        // These identifiers tie a platform resource to the app's entry. For the kind allergy the
        // system is urn:zivazivu:tamsel:allergy and the value is the app's id as text. Identifiers
        // of other systems are passed over, so a record from elsewhere adds nothing.
        std::set<std::string> values;
        const std::string system = std::string("urn:zivazivu:tamsel:") + kind;
        for (const json::value& resource : resources) {
            // A resource may have no identifier at all, in which case the loop runs over an empty
            // array.
            const json::value* identifiers = resource.as_object().if_contains("identifier");
            for (const json::value& identifier :
                 identifiers ? identifiers->as_array() : json::array()) {
                if (identifier.at("system") == system.c_str())
                    values.insert(std::string(identifier.at("value").as_string()));
            }
        }
        return values;
    }

    static StandinSettings onDay(const QDate& day, const QString& dataFile = {}) {
        StandinSettings settings = ephemeralSettings();
        settings.seedDay = day;
        settings.dataFile = dataFile;
        return settings;
    }

    static std::set<qint64> idsOf(const Answer& list) {
        std::set<qint64> ids;
        // Named so that it outlives the loop, which walks an array inside it.
        const json::value entries = list.json();
        for (const json::value& entry : entries.as_array())
            ids.insert(entry.at("id").to_number<qint64>());
        return ids;
    }
};

TEST_F(DemoStoreTest, AnEntryWrittenThroughOneFrameShowsOnTheOtherWithTheSameId) {
    profile = "102";
    const Answer added = call(standin.app(), "POST", QStringLiteral("/history/allergies"),
                              R"({"substance":"Arahide","category":"food","status":"active"})");
    ASSERT_EQ(added.status, 201);
    // Serialized because the app's id is a number while the identifier on the platform is a
    // string.
    const std::string id = json::serialize(added.json().at("id"));
    EXPECT_TRUE(
        ownIdentifiers(search(standin, "pat-102", QStringLiteral("AllergyIntolerance")), "allergy")
            .contains(id));

    const Answer measured = call(standin.app(), "POST", QStringLiteral("/vitals/"),
                                 R"({"bp_sys":118,"bp_dia":74,"pulse":81})");
    ASSERT_EQ(measured.status, 201);
    // One reading in the app becomes several observations on the platform, one for each thing
    // measured, told apart by a suffix: id:bp and id:pulse here. No oxygen saturation was sent, so
    // there must be no id:spo2.
    const std::string reading = json::serialize(measured.json().at("id"));
    const std::set<std::string> vitals = ownIdentifiers(
        search(standin, "pat-102", QStringLiteral("Observation?category=vital-signs")), "vital");
    EXPECT_TRUE(vitals.contains(reading + ":bp") && vitals.contains(reading + ":pulse"));
    EXPECT_FALSE(vitals.contains(reading + ":spo2"));

    // And the reverse: what the platform deletes is gone from the app server.
    ASSERT_EQ(onPlatform(standin, "pat-102", "DELETE",
                         QStringLiteral("/fhir/R4/AllergyIntolerance/allergy-") +
                             QString::fromStdString(id))
                  .status,
              204);
    EXPECT_FALSE(idsOf(call(standin.app(), "GET", QStringLiteral("/history/allergies")))
                     .contains(std::stoll(id)));
    // The resource's id is written with dashes, vital-<reading>-bp, where the identifier has a
    // colon. Deleting it takes away only the blood pressure: the reading stays in the app with
    // bp_sys null and the pulse still 81.
    ASSERT_EQ(
        onPlatform(
            standin, "pat-102", "DELETE",
            QStringLiteral("/fhir/R4/Observation/vital-%1-bp").arg(QString::fromStdString(reading)))
            .status,
        204);
    const json::value kept = call(standin.app(), "GET", QStringLiteral("/vitals/")).json();
    const auto keptReading =
        std::find_if(kept.as_array().begin(), kept.as_array().end(),
                     [&](const json::value& v) { return json::serialize(v.at("id")) == reading; });
    ASSERT_NE(keptReading, kept.as_array().end());
    EXPECT_EQ(json::serialize(keptReading->at("bp_sys")), "null");
    EXPECT_EQ(keptReading->at("pulse"), 81);
    // The same deletion again finds nothing, although the reading it belonged to still exists.
    EXPECT_EQ(
        onPlatform(
            standin, "pat-102", "DELETE",
            QStringLiteral("/fhir/R4/Observation/vital-%1-bp").arg(QString::fromStdString(reading)))
            .status,
        404);
}

TEST_F(DemoStoreTest, TheAppsOwnEntriesAreOnThePlatformBesideTheRecordsFromElsewhere) {
    // Each app list is paired with the search that shows the same entries on the platform.
    const std::pair<const char*, const char*> lists[] = {
        {"/history/medications", "MedicationStatement"}, {"/history/immunizations", "Immunization"},
        {"/history/allergies", "AllergyIntolerance"},    {"/history/diseases", "Condition"},
        {"/labs/", "Observation?category=laboratory"},
    };
    const std::pair<const char*, const char*> people[] = {
        {"101", "pat-101"}, {"102", "pat-102"}, {"103", "pat-103"}};
    for (const auto& [person, patient] : people) {
        profile = person;
        for (const auto& [path, query] : lists) {
            SCOPED_TRACE(std::string(patient) + " " + query);
            std::set<std::string> app;
            for (qint64 id : idsOf(call(standin.app(), "GET", QString::fromLatin1(path))))
                app.insert(std::to_string(id));
            // A string_view makes == compare the characters; on the bare pointers it would compare
            // addresses.
            const std::string_view type(query);
            const char* kind = type.starts_with("Observation") ? "lab"
                               : type == "MedicationStatement" ? "medication"
                               : type == "Immunization"        ? "immunization"
                               : type == "AllergyIntolerance"  ? "allergy"
                                                               : "condition";
            // Equality works both ways: an app entry missing on the platform fails, and so does a
            // platform resource that claims an app id the list does not have. Records from
            // elsewhere may be there too, as they carry no identifier of ours.
            EXPECT_EQ(ownIdentifiers(search(standin, patient, QString::fromLatin1(query)), kind),
                      app);
        }
    }
    const json::array hospital = search(standin, "pat-103", QStringLiteral("Observation"));
    // A record from elsewhere keeps the identifiers its source gave it, none of them ours.
    const auto fromElsewhere =
        std::find_if(hospital.begin(), hospital.end(),
                     [](const json::value& r) { return r.at("id") == "spital-elena-tensiune"; });
    // Without this check a missing record would be dereferenced below.
    ASSERT_NE(fromElsewhere, hospital.end());
    EXPECT_TRUE(ownIdentifiers(json::array{*fromElsewhere}, "vital").empty());
}

TEST_F(DemoStoreTest, WritesByIdReachEveryPersonOfTheAccountAndNoOther) {
    // Ana is active; Ioana's allergy and Elena's reading are hers to change.
    const Answer changed = call(standin.app(), "PATCH", QStringLiteral("/history/allergies/1130"),
                                R"({"severity":"moderate"})");
    ASSERT_EQ(changed.status, 200);
    profile = "102";
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/history/allergies"))
                  .json()
                  .at(0)
                  .at("severity"),
              "moderate");
    profile = "103";
    // The lowest id of Elena's readings. This relies on the seed giving her at least one, since
    // begin() of an empty set must not be dereferenced.
    const qint64 reading = *idsOf(call(standin.app(), "GET", QStringLiteral("/vitals/"))).begin();
    const qint64 metformin = 1201;
    // Back to the default person before the writes, so that they reach Elena's entries by id alone
    // and not because she is the chosen one.
    profile = {};
    EXPECT_EQ(call(standin.app(), "DELETE", QStringLiteral("/vitals/%1").arg(reading)).status, 204);
    const Answer dose = call(standin.app(), "POST",
                             QStringLiteral("/history/medications/%1/intakes").arg(metformin),
                             R"({"dose_number":2})");
    ASSERT_EQ(dose.status, 201);
    // The writes have to show in Elena's lists: the reading is gone, and the dose is recorded
    // under her.
    profile = "103";
    EXPECT_FALSE(idsOf(call(standin.app(), "GET", QStringLiteral("/vitals/"))).contains(reading));
    EXPECT_TRUE(idsOf(call(standin.app(), "GET", QStringLiteral("/history/medications/intakes")))
                    .contains(dose.json().at("id").to_number<qint64>()));

    asMihai();
    profile = {};
    // These ids exist but belong to the other account, which gives 403, whereas an id nobody has
    // gives 404 below. The empty body shows that ownership is what gets refused, not the content.
    for (const auto& [method, path] :
         {std::pair{"PATCH", "/history/allergies/1030"}, std::pair{"DELETE", "/vitals/10000"},
          std::pair{"POST", "/history/medications/1001/intakes"}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(call(standin.app(), method, QString::fromLatin1(path), "{}").status, 403);
    }
    EXPECT_EQ(
        call(standin.app(), "PATCH", QStringLiteral("/history/allergies/999999"), "{}").status,
        404);
}

TEST_F(DemoStoreTest, AFixedSeedDayGivesTheSameAnswersOnEveryRun) {
    // Gathers whole bodies, so ids, order and times all have to agree, on the platform as well as
    // on the app server. It leaves profile set to 103.
    const auto answers = [this](Standin& server) {
        QByteArrayList bodies;
        profile = "103";
        for (const char* path : {"/vitals/", "/history/medications", "/labs/", "/calendar/events",
                                 "/history/documents"})
            bodies.append(call(server.app(), "GET", QString::fromLatin1(path)).body);
        bodies.append(onPlatform(server, "pat-103", "GET",
                                 QStringLiteral("/fhir/R4/Observation?patient=pat-103&_sort=-date"))
                          .body);
        return bodies;
    };
    QByteArrayList first;
    {
        // The clock is the real one, so the two servers start at different moments. With the day
        // fixed, that must not show in their answers.
        Standin server(onDay(QDate(2027, 3, 1)), {},
                       [] { return QDateTime::currentDateTimeUtc(); });
        server.start();
        first = answers(server);
    }
    Standin again(onDay(QDate(2027, 3, 1)), {}, [] { return QDateTime::currentDateTimeUtc(); });
    again.start();
    EXPECT_EQ(answers(again), first);
    // Guards against both runs agreeing on the wrong day. The first body is the list of vitals,
    // and it has to hold a reading of the seed day.
    EXPECT_THAT(first.front().toStdString(), ::testing::HasSubstr("\"measured_at\":\"2027-03-01T"));
}

TEST_F(DemoStoreTest, WithoutASeedDayTheNewestReadingsAreRecent) {
    Standin server(onDay({}), {}, [] { return QDateTime::currentDateTimeUtc(); });
    server.start();
    for (const char* person : {"101", "103"}) {
        SCOPED_TRACE(person);
        profile = person;
        const json::value vitals = call(server.app(), "GET", QStringLiteral("/vitals/")).json();
        QDateTime newest = QDateTime::fromString(
            fromJson(vitals.at(0).at("measured_at").as_string()), Qt::ISODate);
        // The time is written without a zone and is parsed as local. setTimeZone relabels it as
        // UTC without moving the clock's hands, and only toLocalTime then converts it.
        newest.setTimeZone(QTimeZone::utc());
        const qint64 age = newest.toLocalTime().date().daysTo(QDate::currentDate());
        // Yesterday is allowed as well, since early in the day the newest reading can still be
        // from the evening before.
        EXPECT_TRUE(age == 0 || age == 1) << age;
    }
}

TEST_F(DemoStoreTest, WhatClientsWroteOutlivesARestartAndKeepsItsDates) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.json"));
    qint64 written = 0;
    // Two seeded readings take part: the second in the list is deleted, and the first lends its
    // time of day for the comparison after the restart.
    qint64 seedReading = 0;
    QString seedTime;
    {
        Standin server(onDay(QDate(2027, 3, 1), file), {}, [this] { return now; });
        server.start();
        const json::value seedVitals = call(server.app(), "GET", QStringLiteral("/vitals/")).json();
        seedReading = seedVitals.at(1).at("id").to_number<qint64>();
        seedTime = fromJson(seedVitals.at(0).at("measured_at").as_string());
        written = call(server.app(), "POST", QStringLiteral("/vitals/"),
                       R"({"pulse":70,"measured_at":"2027-03-01T09:15:00"})")
                      .json()
                      .at("id")
                      .to_number<qint64>();
        EXPECT_EQ(
            call(server.app(), "DELETE", QStringLiteral("/vitals/%1").arg(seedReading)).status,
            204);
    }
    // The same file opened three days later. Seeded dates have to follow to 4 March, while the
    // reading a client wrote stays on 1 March at 09:15.
    Standin later(onDay(QDate(2027, 3, 4), file), {}, [this] { return now; });
    later.start();
    const json::value vitals = call(later.app(), "GET", QStringLiteral("/vitals/")).json();
    std::map<qint64, QString> times;
    for (const json::value& entry : vitals.as_array())
        times[entry.at("id").to_number<qint64>()] = fromJson(entry.at("measured_at").as_string());
    EXPECT_EQ(times.at(written), QStringLiteral("2027-03-01T09:15:00"));
    // The seed is applied again at a start, but it must not bring back what a client deleted.
    EXPECT_FALSE(times.contains(seedReading));
    const QString moved = fromJson(vitals.at(1).at("measured_at").as_string());
    EXPECT_TRUE(moved.startsWith(u"2027-03-04T")) << moved.toStdString();
    // The date takes the first ten characters, so mid(10) compares from the T on: the day has
    // moved and the time has not.
    EXPECT_EQ(moved.mid(10), seedTime.mid(10));
}

// A person's photo is one the account uploaded; its address serves the
// bytes, and both outlive a restart.
TEST_F(DemoStoreTest, APersonsUploadedPhotoIsServedAtItsAddressAndOutlivesARestart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.json"));
    // The length is given because the text is bytes and not a string: the first two are those a
    // JPEG starts with. The 17 counts the 16 characters and the zero that ends the literal, so a
    // zero byte has to come back as well.
    const QByteArray photo("\xFF\xD8 Elena's photo", 17);
    const auto upload = [&](Standin& server) {
        return postFile(server.app(), QStringLiteral("/media/upload"), "file", "elena.jpg",
                        "image/jpeg", photo);
    };
    // Returns the answer unchecked, as some of the calls below are meant to be refused.
    const auto setPhoto = [&](Standin& server, qint64 media) {
        return call(server.app(), "PATCH", QStringLiteral("/profiles/103"),
                    QByteArray(R"({"avatar_media_id":)") + QByteArray::number(media) + '}');
    };
    QString address;
    {
        Standin server(onDay(QDate(2027, 3, 1), file), {}, [this] { return now; });
        server.start();
        asMihai();
        // Uploaded as Mihai, so the file exists but belongs to another account. Setting it fails
        // with the same 422 as an id that does not exist.
        const Answer others = upload(server);
        ASSERT_EQ(others.status, 201);
        asAna();
        EXPECT_EQ(setPhoto(server, others.json().at("id").as_int64()).status, 422);
        EXPECT_EQ(setPhoto(server, 987654).status, 422);
        const Answer own = upload(server);
        ASSERT_EQ(own.status, 201);
        const Answer person = setPhoto(server, own.json().at("id").as_int64());
        ASSERT_EQ(person.status, 200);
        address = fromJson(person.json().at("avatar_url").as_string());
        EXPECT_EQ(address, fromJson(own.json().at("url").as_string()));
        // The address is a full URL, while call() is given the server and a path, hence only the
        // path is passed.
        EXPECT_EQ(call(server.app(), "GET", QUrl(address).path()).body, photo);
    }
    Standin later(onDay(QDate(2027, 3, 2), file), {}, [this] { return now; });
    later.start();
    const json::value people = call(later.app(), "GET", QStringLiteral("/profiles/")).json();
    const auto elena = std::find_if(people.as_array().begin(), people.as_array().end(),
                                    [](const json::value& p) { return p.at("id") == 103; });
    ASSERT_NE(elena, people.as_array().end());
    const QString kept = fromJson(elena->at("avatar_url").as_string());
    // Paths and not whole addresses are compared, because the second server is a new one and its
    // host part may differ.
    EXPECT_EQ(QUrl(kept).path(), QUrl(address).path());
    const Answer served = call(later.app(), "GET", QUrl(kept).path());
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, photo);
}

// The photos drawn at start are the seed's notes' own: a note written
// without a photo keeps none through a restart, and the seed's notes keep
// theirs.
TEST_F(DemoStoreTest, ANoteWrittenWithoutAPhotoGetsNoneAtARestart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.json"));
    // Counts the photos of each note by id. The limit is set high so that the list is not cut
    // short and the comparison covers the seed's notes too.
    const auto photosById = [&](Standin& server) {
        std::map<qint64, std::size_t> photos;
        const json::value notes =
            call(server.app(), "GET", QStringLiteral("/symptoms/?limit=500")).json();
        for (const json::value& note : notes.as_array())
            photos[note.at("id").to_number<qint64>()] = note.at("photos").as_array().size();
        return photos;
    };
    // The note is the newest: the stand-in stamps it with the clock's time,
    // after the seed's day.
    const QDate seedDay = QDate::currentDate().addDays(-1);
    qint64 written = 0;
    std::map<qint64, std::size_t> before;
    {
        Standin server(onDay(seedDay, file), {}, [this] { return now; });
        server.start();
        const Answer note = call(server.app(), "POST", QStringLiteral("/symptoms/"),
                                 R"({"name":"Durere de genunchi"})");
        ASSERT_EQ(note.status, 201) << note.body.toStdString();
        written = note.json().at("id").to_number<qint64>();
        before = photosById(server);
    }
    // Two restarts, as the second one reads what the first left in the file; a photo added while
    // loading could show up only then.
    for (const int run : {2, 3}) {
        SCOPED_TRACE(run);
        Standin later(onDay(seedDay, file), {}, [this] { return now; });
        later.start();
        std::map<qint64, std::size_t> after = photosById(later);
        // at() throws if the note itself was lost, so a missing note does not pass as one without
        // photos.
        EXPECT_EQ(after.at(written), 0u) << "a photo the user never added";
        // The whole map is compared, so a seeded note that lost its photo or gained one fails as
        // well.
        EXPECT_EQ(after, before);
    }
}

TEST_F(DemoStoreTest, AKeptStoreOfAnotherSeedIsSetAsideAndABrokenOneStopsTheStart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.json"));
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // A well-formed file whose seed name differs from the real one. It is renamed to .old and not
    // deleted, and the store is filled from the current seed, which the family entry shows.
    other.write(R"({"seed":"another","day":"2027-03-01","store":{}})");
    other.close();
    {
        // The file is read in the constructor, so start() is not needed. The block ends the server
        // before the file is written again.
        Standin server(onDay(QDate(2027, 3, 1), file), {}, [this] { return now; });
        EXPECT_NE(server.store().find("family"), nullptr);
    }
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".old")));

    // WriteOnly empties the file first, so nothing of the earlier content remains behind the
    // broken text.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("{oops");
    other.close();
    try {
        Standin server(onDay(QDate(2027, 3, 1), file), {}, [this] { return now; });
        ADD_FAILURE() << "a broken kept store was used";
    } catch (const SeedError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(file.toStdString()));
    }
}

} // namespace
