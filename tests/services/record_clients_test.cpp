// The wire forms of the calendar, care-team, journal, notice, share, import
// and transparency clients.
#include "services/calendar_events_api.h"
#include "services/family_care_api.h"
#include "services/mood_api.h"
#include "services/record_notices_api.h"
#include "services/service_fixture.h"
#include "services/shares_api.h"
#include "services/transparency_api.h"

#include "core/network/http_failure.h"
#include "models/read_failure.h"

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

template <class T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await std::move(task);
}

const QByteArray kEvent =
    R"({"id":9,"user_id":1,"title":"Control","category":"appointment",)"
    R"("start_time":"2025-03-01T08:30:00","created_at":"2025-02-01T10:00:00",)"
    R"("updated_at":"2025-02-01T10:00:00"})";
const QByteArray kContact = R"({"id":3,"kind":"family_doctor","name":"Dr. Ionescu"})";
const QByteArray kMood = R"({"id":5,"mood":"calm","score":4,"created_at":"2025-03-01T08:00:00"})";
const QByteArray kStreak =
    R"({"current":3,"logged_today":true,"today_count":1,"today":"2025-03-01","days":[]})";

QDateTime local(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

CareContactDraft paddedDraft() {
    CareContact contact;
    contact.id = 3;
    contact.kind = QStringLiteral(" clinic ");
    contact.name = QStringLiteral("  Clinica Sfântul Ion ");
    contact.profileIds = {101, 102, 101};
    return CareContactDraft::from(contact);
}

AppointmentDetails paidDetails() {
    AppointmentDetails details;
    details.practitioner = QStringLiteral("Dr. Pop");
    details.price = 150.0;
    details.careContactId = 3;
    return details.copyWith(QStringLiteral("paid"));
}

class RecordClientsWire : public ServiceTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(RecordClientsWire, SendsTheRequestOfTheOperation) {
    expectWire(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RecordClientsWire,
    ::testing::Values(
        WireCase{"EventsOwnWindow",
                 [] {
                     return discard(CalendarEventsApi::getEvents(local(2025, 3, 1, 10, 30),
                                                                 local(2025, 4, 1, 0, 0)));
                 },
                 "GET",
                 QStringLiteral("/calendar/events"),
                 "start_date=2025-03-01T08%3A30%3A00.000Z&end_date=2025-03-31T21%3A00%3A00.000Z",
                 {},
                 jsonReply(200, "[]")},
        WireCase{"EventsOfTheAccountByCategory",
                 [] {
                     return discard(CalendarEventsApi::getEvents(
                         local(2025, 3, 1, 10, 30), local(2025, 4, 1, 0, 0),
                         EventCategory::analysis, EventScope::account));
                 },
                 "GET",
                 QStringLiteral("/calendar/events"),
                 "start_date=2025-03-01T08%3A30%3A00.000Z&end_date=2025-03-31T21%3A00%3A00.000Z"
                 "&category=analysis&scope=account",
                 {},
                 jsonReply(200, "[]")},
        WireCase{
            "EventCreateWithoutConditions",
            [] {
                return discard(CalendarEventsApi::createEvent({QStringLiteral("Control"),
                                                               EventCategory::appointment,
                                                               local(2025, 3, 1, 10, 30)}));
            },
            "POST",
            QStringLiteral("/calendar/events"),
            {},
            R"({"title":"Control","category":"appointment","start_time":"2025-03-01T08:30:00.000",)"
            R"("end_time":null,"notes":null,"is_confirmed":false,"reminder_minutes":null})",
            jsonReply(201, kEvent)},
        WireCase{
            "EventCreateWithDetailsAndCondition",
            [] {
                NewCalendarEvent event{QStringLiteral("Analize"),
                                       EventCategory::analysis,
                                       local(2025, 3, 1, 10, 30),
                                       {7}};
                event.reminderMinutes = 30;
                event.details = paidDetails();
                return discard(CalendarEventsApi::createEvent(std::move(event)));
            },
            "POST",
            QStringLiteral("/calendar/events"),
            {},
            R"({"title":"Analize","category":"analysis","start_time":"2025-03-01T08:30:00.000",)"
            R"("end_time":null,"notes":null,"is_confirmed":false,"reminder_minutes":30,)"
            R"("practitioner":"Dr. Pop","specialty":null,"organization":null,"address":null,)"
            R"("price":1.5E2,"currency":null,"payment_status":"paid","care_contact_id":3,)"
            R"("condition_ids":[7]})",
            jsonReply(200, kEvent)},
        WireCase{"EventUpdateSendsOnlyTheGivenFields",
                 [] {
                     CalendarEventChanges changes;
                     changes.startTime = QDateTime(QDate(2025, 3, 1), QTime(8, 30), Qt::UTC);
                     changes.isConfirmed = true;
                     return discard(CalendarEventsApi::updateEvent(9, std::move(changes)));
                 },
                 "PUT",
                 QStringLiteral("/calendar/events/9"),
                 {},
                 R"({"start_time":"2025-03-01T08:30:00.000","is_confirmed":true})",
                 jsonReply(200, kEvent)},
        WireCase{"EventDelete",
                 [] { return discard(CalendarEventsApi::deleteEvent(9)); },
                 "DELETE",
                 QStringLiteral("/calendar/events/9"),
                 {},
                 {},
                 jsonReply(204, {})},
        WireCase{"CareTeamOfTheAccount",
                 [] { return discard(FamilyCareApi::careTeam()); },
                 "GET",
                 QStringLiteral("/care-team"),
                 "scope=account",
                 {},
                 jsonReply(200, "[]")},
        WireCase{"CareTeamOfTheActivePerson",
                 [] { return discard(FamilyCareApi::careTeam(true)); },
                 "GET",
                 QStringLiteral("/care-team"),
                 "scope=profile",
                 {},
                 jsonReply(200, "[]")},
        WireCase{"CareContactCreateTrimsTextsButNotTheKind",
                 [] { return discard(FamilyCareApi::create(paddedDraft())); },
                 "POST",
                 QStringLiteral("/care-team"),
                 {},
                 R"({"kind":" clinic ","name":"Clinica Sfântul Ion","specialty":"",)"
                 R"("organization":"","phone":"","email":"","address":"","hours":"","note":"",)"
                 R"("profile_ids":[101,102]})",
                 jsonReply(201, kContact)},
        WireCase{"CareContactUpdate",
                 [] { return discard(FamilyCareApi::update(3, paddedDraft())); },
                 "PATCH",
                 QStringLiteral("/care-team/3"),
                 {},
                 R"({"kind":" clinic ","name":"Clinica Sfântul Ion","specialty":"",)"
                 R"("organization":"","phone":"","email":"","address":"","hours":"","note":"",)"
                 R"("profile_ids":[101,102]})",
                 jsonReply(200, kContact)},
        WireCase{"CareContactDelete",
                 [] { return discard(FamilyCareApi::delete_(3)); },
                 "DELETE",
                 QStringLiteral("/care-team/3"),
                 {},
                 {},
                 jsonReply(204, {})},
        WireCase{"FamilyHistory",
                 [] { return discard(FamilyCareApi::familyHistory()); },
                 "GET",
                 QStringLiteral("/history/family-history"),
                 {},
                 {},
                 jsonReply(200, {})},
        WireCase{"FamilyLinks",
                 [] { return discard(FamilyCareApi::links()); },
                 "GET",
                 QStringLiteral("/family/links"),
                 {},
                 {},
                 jsonReply(200, {})},
        WireCase{
            "SetParents",
            [] {
                return discard(FamilyCareApi::setParents(
                    102, {{101, QStringLiteral("mother")}, {201, QStringLiteral("father")}}));
            },
            "PUT",
            QStringLiteral("/family/links/102"),
            {},
            R"({"parents":[{"profile_id":101,"role":"mother"},{"profile_id":201,"role":"father"}]})",
            jsonReply(200, "{}")},
        WireCase{"SetNoParents",
                 [] { return discard(FamilyCareApi::setParents(102, {})); },
                 "PUT",
                 QStringLiteral("/family/links/102"),
                 {},
                 R"({"parents":[]})",
                 jsonReply(200, "{}")},
        WireCase{"MoodsWithoutFrom",
                 [] { return discard(MoodApi::list(std::nullopt, local(2025, 3, 1, 10, 0), 200)); },
                 "GET",
                 QStringLiteral("/moods"),
                 "limit=200&offset=0&to=2025-03-01T08%3A00%3A00.000Z",
                 {},
                 jsonReply(200, "[]")},
        WireCase{
            "MoodsOfAPeriod",
            [] { return discard(MoodApi::list(local(2025, 3, 1, 0, 0), local(2025, 3, 2, 0, 0))); },
            "GET",
            QStringLiteral("/moods"),
            "limit=50&offset=0&from=2025-02-28T22%3A00%3A00.000Z&to=2025-03-01T22%3A00%3A00.000Z",
            {},
            jsonReply(200, "[]")},
        WireCase{"MoodCreateBare",
                 [] {
                     return discard(
                         MoodApi::create(QStringLiteral("calm"), 4, {}, std::nullopt, {}));
                 },
                 "POST",
                 QStringLiteral("/moods"),
                 {},
                 R"({"mood":"calm","score":4})",
                 jsonReply(201, kMood)},
        WireCase{
            "MoodCreateFull",
            [] {
                return discard(MoodApi::create(
                    QStringLiteral("calm"), 4, QStringLiteral("😌"), QStringLiteral("după plimbare"),
                    {QStringLiteral("dim:mood"), QStringLiteral("int:2")}));
            },
            "POST",
            QStringLiteral("/moods"),
            {},
            R"({"mood":"calm","score":4,"emoji":"😌","note":"după plimbare","tags":["dim:mood","int:2"]})",
            jsonReply(201, kMood)},
        WireCase{"MoodDelete",
                 [] { return discard(MoodApi::delete_(5)); },
                 "DELETE",
                 QStringLiteral("/moods/5"),
                 {},
                 {},
                 jsonReply(204, {})},
        WireCase{"Streak",
                 [] { return discard(StreakApi::get()); },
                 "GET",
                 QStringLiteral("/streak"),
                 "tz_offset_min=120",
                 {},
                 jsonReply(200, kStreak)},
        WireCase{"UnreadNotifications",
                 [] { return discard(NotificationsApi::list()); },
                 "GET",
                 QStringLiteral("/notifications"),
                 "unread=true&limit=50",
                 {},
                 jsonReply(200, "[]")},
        WireCase{"MarkRead",
                 [] { return discard(NotificationsApi::markRead(12)); },
                 "POST",
                 QStringLiteral("/notifications/12/read"),
                 {},
                 {},
                 jsonReply(200, {})},
        WireCase{"Summary",
                 [] { return discard(HistorySummaryApi::fetch()); },
                 "GET",
                 QStringLiteral("/history/summary"),
                 {},
                 {},
                 jsonReply(200, {})},
        WireCase{"ShareList",
                 [] { return discard(SharesApi::list()); },
                 "GET",
                 QStringLiteral("/shares"),
                 {},
                 {},
                 jsonReply(200, "[]")},
        WireCase{"ShareCreateDefault",
                 [] { return discard(SharesApi::create()); },
                 "POST",
                 QStringLiteral("/shares"),
                 {},
                 R"({"days":30})",
                 jsonReply(201, R"({"id":1})")},
        WireCase{"ShareCreateBlankLabel",
                 [] { return discard(SharesApi::create(7, QStringLiteral("  "))); },
                 "POST",
                 QStringLiteral("/shares"),
                 {},
                 R"({"days":7})",
                 jsonReply(201, R"({"id":1})")},
        WireCase{"ShareCreateTrimsTheLabel",
                 [] { return discard(SharesApi::create(30, QStringLiteral(" Dr. Pop "))); },
                 "POST",
                 QStringLiteral("/shares"),
                 {},
                 R"({"days":30,"label":"Dr. Pop"})",
                 jsonReply(201, R"({"id":1})")},
        WireCase{"ShareRevoke",
                 [] { return discard(SharesApi::revoke(4)); },
                 "DELETE",
                 QStringLiteral("/shares/4"),
                 {},
                 {},
                 jsonReply(204, {})},
        WireCase{"ImportPreview",
                 [] {
                     return discard(ImportApi::preview(
                         {{"resourceType", "Bundle"}, {"entry", boost::json::array{}}}));
                 },
                 "POST",
                 QStringLiteral("/import/fhir/preview"),
                 {},
                 R"({"bundle":{"resourceType":"Bundle","entry":[]}})",
                 jsonReply(200, "{}")},
        WireCase{"ImportApply",
                 [] {
                     return discard(ImportApi::apply({{"resourceType", "Bundle"}}, {1, 4}));
                 },
                 "POST",
                 QStringLiteral("/import/fhir/apply"),
                 {},
                 R"({"bundle":{"resourceType":"Bundle"},"select":[1,4]})",
                 jsonReply(200, "{}")},
        WireCase{"DonationOptions",
                 [] { return discard(TransparencyApi::donationOptions()); },
                 "GET",
                 QStringLiteral("/donations/options"),
                 {},
                 {},
                 jsonReply(200, {})},
        WireCase{"PublicMonth",
                 [] { return discard(TransparencyApi::publicMonth()); },
                 "GET",
                 QStringLiteral("/transparency/overview"),
                 "months=1",
                 {},
                 jsonReply(200, {})},
        WireCase{"DonateAnonymously",
                 [] {
                     return discard(
                         TransparencyApi::donate({2500, {}, {}, QStringLiteral("bank_transfer")}));
                 },
                 "POST",
                 QStringLiteral("/donations/intents"),
                 {},
                 R"({"amount_cents":2500,"show_publicly":false,"method":"bank_transfer"})",
                 jsonReply(201, "{}")},
        WireCase{"AddOrganizationAlwaysInRomania",
                 [] {
                     return discard(TransparencyApi::adminAddOrganization(
                         {QStringLiteral("Salvați Copiii"), QStringLiteral("ngo")}));
                 },
                 "POST",
                 QStringLiteral("/transparency/admin/organizations"),
                 {},
                 R"({"name":"Salvați Copiii","category":"ngo","country":"RO","share_weight":0})",
                 jsonReply(201, "{}")},
        WireCase{"AddEntry",
                 [] {
                     LedgerEntry entry;
                     entry.amountCents = 9900;
                     entry.kind = QStringLiteral("cost");
                     entry.category = QStringLiteral("hosting");
                     entry.vendor = QStringLiteral("Furnizor");
                     return discard(TransparencyApi::adminAddEntry(std::move(entry)));
                 },
                 "POST",
                 QStringLiteral("/transparency/admin/entries"),
                 {},
                 R"({"kind":"cost","amount_cents":9900,"category":"hosting","vendor":"Furnizor"})",
                 jsonReply(201, "{}")},
        WireCase{"SetPolicy",
                 [] { return discard(TransparencyApi::adminSetPolicy(10, {})); },
                 "POST",
                 QStringLiteral("/transparency/admin/policy"),
                 {},
                 R"({"charity_share_percent":10})",
                 jsonReply(200, "{}")},
        WireCase{
            "SetBankTransfer",
            [] {
                return discard(TransparencyApi::adminSetBankTransfer(
                    {QStringLiteral("Asociația"), QStringLiteral("RO49AAAA1B31007593840000")}));
            },
            "PUT",
            QStringLiteral("/transparency/admin/settings/donations"),
            {},
            R"({"value":{"bank_transfer":{"beneficiary":"Asociația","iban":"RO49AAAA1B31007593840000"}},"public":true})",
            jsonReply(200, "{}")}),
    wireCaseName);

class RecordClientsAnswers : public ServiceTest {};

TEST_F(RecordClientsAnswers, AnObjectWhereAListIsExpectedFailsAndAnEmptyListAnswerIsEmpty) {
    server.setReply("GET", QStringLiteral("/shares"), jsonReply(200, {}));
    EXPECT_TRUE(run(SharesApi::list()).empty());
    server.setReply("GET", QStringLiteral("/shares"), jsonReply(200, "{}"));
    EXPECT_THROW(run(SharesApi::list()), TypeFailure);
    server.setReply("GET", QStringLiteral("/care-team"), jsonReply(200, R"([{"name":"x"}])"));
    EXPECT_THROW(run(FamilyCareApi::careTeam()), TypeFailure);
    server.setReply("GET", QStringLiteral("/notifications"), jsonReply(200, "[3]"));
    EXPECT_THROW(run(NotificationsApi::list()), TypeFailure);
}

TEST_F(RecordClientsAnswers, CreationsRequireAnAnswer) {
    server.setReply("POST", QStringLiteral("/care-team"), jsonReply(201, {}));
    EXPECT_THROW(run(FamilyCareApi::create(paddedDraft())), TypeFailure);
    server.setReply("POST", QStringLiteral("/moods"), jsonReply(201, {}));
    EXPECT_THROW(run(MoodApi::create(QStringLiteral("calm"), 4, {}, std::nullopt, {})),
                 TypeFailure);
    server.setReply("POST", QStringLiteral("/shares"), jsonReply(201, {}));
    EXPECT_THROW(run(SharesApi::create()), TypeFailure);
}

TEST_F(RecordClientsAnswers, CalendarListsReadOnlyAListAndSkipMoodNotesThatAreNotObjects) {
    server.setReply("GET", QStringLiteral("/calendar/events"),
                    jsonReply(200, "{\"items\":[" + kEvent + "]}"));
    EXPECT_TRUE(run(CalendarEventsApi::getEvents(local(2025, 3, 1, 0, 0), local(2025, 4, 1, 0, 0)))
                    .empty());
    server.setReply("GET", QStringLiteral("/calendar/events"), jsonReply(200, "[" + kEvent + "]"));
    const auto events =
        run(CalendarEventsApi::getEvents(local(2025, 3, 1, 0, 0), local(2025, 4, 1, 0, 0)));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].startTime, local(2025, 3, 1, 10, 30));
    server.setReply("GET", QStringLiteral("/moods"), jsonReply(200, "[3," + kMood + "]"));
    EXPECT_EQ(run(MoodApi::list(std::nullopt, local(2025, 3, 2, 0, 0))).size(), 1u);
    server.setReply("GET", QStringLiteral("/moods"), jsonReply(200, "{}"));
    EXPECT_THROW(run(MoodApi::list(std::nullopt, local(2025, 3, 2, 0, 0))), TypeFailure);
}

TEST_F(RecordClientsAnswers, AServerRefusalPropagatesUnchanged) {
    server.setReply("GET", QStringLiteral("/transparency/me"), jsonReply(403, R"({"error":"no"})"));
    try {
        run(TransparencyApi::me());
        FAIL() << "no failure";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 403);
    }
}

} // namespace
