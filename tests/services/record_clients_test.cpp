// The wire forms of the calendar, care-team, journal, notice, share, import
// and transparency clients.
#include "services/app_server_fixture.h"
#include "services/calendar_events_api.h"
#include "services/family_care_api.h"
#include "services/mood_api.h"
#include "services/record_notices_api.h"
#include "services/shares_api.h"
#include "services/transparency_api.h"
#include "support/local_time.h"

#include "core/network/http_failure.h"
#include "models/read_failure.h"

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Answer for the event calls and the single element of the calendar list test. Its times have no
// zone designator and are read as UTC, so the start at 08:30 is 10:30 local time.
const QByteArray kEvent =
    R"({"id":9,"user_id":1,"title":"Control","category":"appointment",)"
    R"("start_time":"2025-03-01T08:30:00","created_at":"2025-02-01T10:00:00",)"
    R"("updated_at":"2025-02-01T10:00:00"})";
const QByteArray kContact = R"({"id":3,"kind":"family_doctor","name":"Dr. Ionescu"})";
// Answer to both mood creations and, further down, the one readable element of a mood list.
const QByteArray kMood = R"({"id":5,"mood":"calm","score":4,"created_at":"2025-03-01T08:00:00"})";
const QByteArray kStreak =
    R"({"current":3,"logged_today":true,"today_count":1,"today":"2025-03-01","days":[]})";

// A contact with stray spaces and a repeated profile, used to show what is cleaned up before
// sending. Creating and updating must produce the same body from it.
CareContactDraft paddedDraft() {
    CareContact contact;
    // The id does not reach the body; update() takes it as its own argument and puts it in the
    // path.
    contact.id = 3;
    // The kind is sent as it stands, spaces included, unlike the name below.
    contact.kind = QStringLiteral(" clinic ");
    contact.name = QStringLiteral("  Clinica Sfântul Ion ");
    // A repeated profile is sent once, at its first position: 101, 102, 101 goes out as [101,102].
    contact.profileIds = {101, 102, 101};
    return CareContactDraft::from(contact);
}

// Appointment details with some members left unset, so that the event body shows both written
// values and nulls.
AppointmentDetails paidDetails() {
    AppointmentDetails details;
    details.practitioner = QStringLiteral("Dr. Pop");
    // Boost.JSON writes doubles in exponent form, so the expected body has 1.5E2 for this price.
    details.price = 150.0;
    details.careContactId = 3;
    // copyWith adds the payment status and keeps the rest: practitioner, price and contact id all
    // appear beside "paid" in the expected body.
    return details.copyWith(QStringLiteral("paid"));
}

// Adds nothing to AppServerTest but a suite name. The tests either hand expectRequests a table or
// set an answer and run a single call through syncWait.
class RecordClientsAnswers : public AppServerTest {};
// Each row names a case and gives the call, then the expected method, path, query and body, and
// last the answer. That answer must suit the call: creations get an object, lists get an array,
// and calls that need no content get nullptr.
TEST_F(RecordClientsAnswers, EachOperationSendsItsRequest) {
    // Optional texts in this table are not treated alike. A share label of spaces is left out and
    // " Dr. Pop " is trimmed, whereas a care contact writes its unset texts as "". The care team
    // is asked for with scope=account unless true is passed, which turns it into scope=profile.
    expectRequests(
        {RequestCase{
             "EventsOwnWindow",
             [] {
                 // The two ends have different offsets because summer time starts between them:
                 // 10:30 on 1 March is 08:30Z, two hours back, but midnight on 1 April is 21:00Z
                 // on 31 March, three hours back. Colons are percent-encoded in the query. Without
                 // a category or scope neither parameter is sent.
                 return discard(CalendarEventsApi::getEvents(local(2025, 3, 1, 10, 30),
                                                             local(2025, 4, 1, 0, 0)));
             },
             "GET", "/calendar/events",
             "start_date=2025-03-01T08%3A30%3A00.000Z&end_date=2025-03-31T21%3A00%3A00.000Z", "",
             "[]"},
         RequestCase{"EventsOfTheAccountByCategory",
                     [] {
                         // Category and scope follow the dates in this order when they are given.
                         return discard(CalendarEventsApi::getEvents(
                             local(2025, 3, 1, 10, 30), local(2025, 4, 1, 0, 0),
                             EventCategory::analysis, EventScope::account));
                     },
                     "GET", "/calendar/events",
                     "start_date=2025-03-01T08%3A30%3A00.000Z&end_date=2025-03-31T21%3A00%3A00.000Z"
                     "&category=analysis&scope=account",
                     "", "[]"},
         RequestCase{
             "EventCreateWithoutConditions",
             [] {
                 // Creation writes unset end, notes and reminder as null, but leaves out
                 // condition_ids and all detail keys when there are none. The start is converted
                 // to UTC and sent without a Z, unlike the times in the query above.
                 return discard(CalendarEventsApi::createEvent({QStringLiteral("Control"),
                                                                EventCategory::appointment,
                                                                local(2025, 3, 1, 10, 30)}));
             },
             "POST", "/calendar/events", "",
             R"({"title":"Control","category":"appointment","start_time":"2025-03-01T08:30:00.000",)"
             R"("end_time":null,"notes":null,"is_confirmed":false,"reminder_minutes":null})",
             kEvent},
         RequestCase{
             "EventCreateWithDetailsAndCondition",
             [] {
                 // The fourth member holds the conditions and goes out as "condition_ids":[7],
                 // after all other keys.
                 NewCalendarEvent event{QStringLiteral("Analize"),
                                        EventCategory::analysis,
                                        local(2025, 3, 1, 10, 30),
                                        {7}};
                 event.reminderMinutes = 30;
                 // The details are not nested: their keys sit directly in the event. Once details
                 // exist, all eight keys are written, with null for specialty, organization,
                 // address and currency, which paidDetails() leaves unset.
                 event.details = paidDetails();
                 return discard(CalendarEventsApi::createEvent(std::move(event)));
             },
             "POST", "/calendar/events", "",
             R"({"title":"Analize","category":"analysis","start_time":"2025-03-01T08:30:00.000",)"
             R"("end_time":null,"notes":null,"is_confirmed":false,"reminder_minutes":30,)"
             R"("practitioner":"Dr. Pop","specialty":null,"organization":null,"address":null,)"
             R"("price":1.5E2,"currency":null,"payment_status":"paid","care_contact_id":3,)"
             R"("condition_ids":[7]})",
             kEvent},
         RequestCase{"EventUpdateSendsOnlyTheGivenFields",
                     [] {
                         // An update writes only the members that were set, so an untouched field
                         // cannot be overwritten with null. Creation, by contrast, does write
                         // nulls.
                         CalendarEventChanges changes;
                         // This start is already in UTC, so 08:30 stays 08:30. As in creation, the
                         // text carries no Z.
                         changes.startTime = QDateTime(QDate(2025, 3, 1), QTime(8, 30), Qt::UTC);
                         changes.isConfirmed = true;
                         return discard(CalendarEventsApi::updateEvent(9, std::move(changes)));
                     },
                     "PUT", "/calendar/events/9", "",
                     R"({"start_time":"2025-03-01T08:30:00.000","is_confirmed":true})", kEvent},
         RequestCase{"EventDelete", [] { return discard(CalendarEventsApi::deleteEvent(9)); },
                     "DELETE", "/calendar/events/9", "", "", nullptr},
         RequestCase{"CareTeamOfTheAccount", [] { return discard(FamilyCareApi::careTeam()); },
                     "GET", "/care-team", "scope=account", "", "[]"},
         RequestCase{"CareTeamOfTheActivePerson",
                     [] { return discard(FamilyCareApi::careTeam(true)); }, "GET", "/care-team",
                     "scope=profile", "", "[]"},
         RequestCase{"CareContactCreateTrimsTextsButNotTheKind",
                     [] { return discard(FamilyCareApi::create(paddedDraft())); }, "POST",
                     "/care-team", "",
                     R"({"kind":" clinic ","name":"Clinica Sfântul Ion","specialty":"",)"
                     R"("organization":"","phone":"","email":"","address":"","hours":"","note":"",)"
                     R"("profile_ids":[101,102]})",
                     kContact},
         RequestCase{"CareContactUpdate",
                     [] { return discard(FamilyCareApi::update(3, paddedDraft())); }, "PATCH",
                     "/care-team/3", "",
                     R"({"kind":" clinic ","name":"Clinica Sfântul Ion","specialty":"",)"
                     R"("organization":"","phone":"","email":"","address":"","hours":"","note":"",)"
                     R"("profile_ids":[101,102]})",
                     kContact},
         RequestCase{"CareContactDelete", [] { return discard(FamilyCareApi::delete_(3)); },
                     "DELETE", "/care-team/3", "", "", nullptr},
         RequestCase{"FamilyHistory", [] { return discard(FamilyCareApi::familyHistory()); }, "GET",
                     "/history/family-history", "", "", nullptr},
         RequestCase{"FamilyLinks", [] { return discard(FamilyCareApi::links()); }, "GET",
                     "/family/links", "", "", nullptr},
         RequestCase{
             "SetParents",
             [] {
                 // The path names the person whose parents are set, and the body lists the parents
                 // in the order given. The next row shows that an empty list is still sent as [],
                 // not left out.
                 return discard(FamilyCareApi::setParents(
                     102, {{101, QStringLiteral("mother")}, {201, QStringLiteral("father")}}));
             },
             "PUT", "/family/links/102", "",
             R"({"parents":[{"profile_id":101,"role":"mother"},{"profile_id":201,"role":"father"}]})",
             "{}"},
         RequestCase{"SetNoParents", [] { return discard(FamilyCareApi::setParents(102, {})); },
                     "PUT", "/family/links/102", "", R"({"parents":[]})", "{}"},
         RequestCase{
             "MoodsWithoutFrom",
             [] { return discard(MoodApi::list(std::nullopt, local(2025, 3, 1, 10, 0), 200)); },
             "GET", "/moods", "limit=200&offset=0&to=2025-03-01T08%3A00%3A00.000Z", "", "[]"},
         RequestCase{
             "MoodsOfAPeriod",
             [] {
                 // Local midnight is 22:00Z on the day before, so 1 March to 2 March becomes 28
                 // February to 1 March in UTC. Without a limit argument 50 is sent, and the row
                 // above shows that a missing start drops "from" altogether.
                 return discard(MoodApi::list(local(2025, 3, 1, 0, 0), local(2025, 3, 2, 0, 0)));
             },
             "GET", "/moods",
             "limit=50&offset=0&from=2025-02-28T22%3A00%3A00.000Z&to=2025-03-01T22%3A00%3A00.000Z",
             "", "[]"},
         RequestCase{"MoodCreateBare",
                     [] {
                         // Empty emoji, note and tags leave no keys behind, not even null or [],
                         // so the body holds mood and score only.
                         return discard(
                             MoodApi::create(QStringLiteral("calm"), 4, {}, std::nullopt, {}));
                     },
                     "POST", "/moods", "", R"({"mood":"calm","score":4})", kMood},
         RequestCase{
             "MoodCreateFull",
             [] {
                 return discard(
                     MoodApi::create(QStringLiteral("calm"), 4, QStringLiteral("😌"),
                                     QStringLiteral("după plimbare"),
                                     {QStringLiteral("dim:mood"), QStringLiteral("int:2")}));
             },
             "POST", "/moods", "",
             R"({"mood":"calm","score":4,"emoji":"😌","note":"după plimbare","tags":["dim:mood","int:2"]})",
             kMood},
         RequestCase{"MoodDelete", [] { return discard(MoodApi::delete_(5)); }, "DELETE",
                     "/moods/5", "", "", nullptr},
         RequestCase{"Streak", [] { return discard(StreakApi::get()); }, "GET", "/streak",
                     "tz_offset_min=120", "", kStreak},
         RequestCase{"UnreadNotifications", [] { return discard(NotificationsApi::list()); }, "GET",
                     "/notifications", "unread=true&limit=50", "", "[]"},
         RequestCase{"MarkRead", [] { return discard(NotificationsApi::markRead(12)); }, "POST",
                     "/notifications/12/read", "", "", nullptr},
         RequestCase{"Summary", [] { return discard(HistorySummaryApi::fetch()); }, "GET",
                     "/history/summary", "", "", nullptr},
         RequestCase{"ShareList", [] { return discard(SharesApi::list()); }, "GET", "/shares", "",
                     "", "[]"},
         RequestCase{"ShareCreateDefault", [] { return discard(SharesApi::create()); }, "POST",
                     "/shares", "", R"({"days":30})", R"({"id":1})"},
         RequestCase{"ShareCreateBlankLabel",
                     [] { return discard(SharesApi::create(7, QStringLiteral("  "))); }, "POST",
                     "/shares", "", R"({"days":7})", R"({"id":1})"},
         RequestCase{"ShareCreateTrimsTheLabel",
                     [] { return discard(SharesApi::create(30, QStringLiteral(" Dr. Pop "))); },
                     "POST", "/shares", "", R"({"days":30,"label":"Dr. Pop"})", R"({"id":1})"},
         RequestCase{"ShareRevoke", [] { return discard(SharesApi::revoke(4)); }, "DELETE",
                     "/shares/4", "", "", nullptr},
         RequestCase{"ImportPreview",
                     [] {
                         // The braced pairs build a JSON object, which the client wraps under
                         // "bundle". The empty entry array must survive as [] in the body.
                         return discard(ImportApi::preview(
                             {{"resourceType", "Bundle"}, {"entry", boost::json::array{}}}));
                     },
                     "POST", "/import/fhir/preview", "",
                     R"({"bundle":{"resourceType":"Bundle","entry":[]}})", "{}"},
         RequestCase{"ImportApply",
                     [] {
                         // The chosen numbers go beside the bundle under "select", in the order
                         // given.
                         return discard(ImportApi::apply({{"resourceType", "Bundle"}}, {1, 4}));
                     },
                     "POST", "/import/fhir/apply", "",
                     R"({"bundle":{"resourceType":"Bundle"},"select":[1,4]})", "{}"},
         RequestCase{"DonationOptions", [] { return discard(TransparencyApi::donationOptions()); },
                     "GET", "/donations/options", "", "", nullptr},
         RequestCase{"PublicMonth", [] { return discard(TransparencyApi::publicMonth()); }, "GET",
                     "/transparency/overview", "months=1", "", nullptr},
         RequestCase{"DonateAnonymously",
                     [] {
                         // The amount is a whole number of cents. With the two middle members left
                         // empty the body has three keys, and show_publicly is written as false
                         // instead of being dropped.
                         return discard(TransparencyApi::donate(
                             {2500, {}, {}, QStringLiteral("bank_transfer")}));
                     },
                     "POST", "/donations/intents", "",
                     R"({"amount_cents":2500,"show_publicly":false,"method":"bank_transfer"})",
                     "{}"},
         RequestCase{
             "AddOrganizationAlwaysInRomania",
             [] {
                 // The caller passes only name and category. The client adds the country RO
                 // itself, and the share weight goes out as 0.
                 return discard(TransparencyApi::adminAddOrganization(
                     {QStringLiteral("Salvați Copiii"), QStringLiteral("ngo")}));
             },
             "POST", "/transparency/admin/organizations", "",
             R"({"name":"Salvați Copiii","category":"ngo","country":"RO","share_weight":0})", "{}"},
         RequestCase{
             "AddEntry",
             [] {
                 // Only the members set here reach the body. Its key order is fixed by the client
                 // and not by these assignments: kind comes first although the amount is set
                 // first.
                 LedgerEntry entry;
                 entry.amountCents = 9900;
                 entry.kind = QStringLiteral("cost");
                 entry.category = QStringLiteral("hosting");
                 entry.vendor = QStringLiteral("Furnizor");
                 return discard(TransparencyApi::adminAddEntry(std::move(entry)));
             },
             "POST", "/transparency/admin/entries", "",
             R"({"kind":"cost","amount_cents":9900,"category":"hosting","vendor":"Furnizor"})",
             "{}"},
         RequestCase{"SetPolicy", [] { return discard(TransparencyApi::adminSetPolicy(10, {})); },
                     "POST", "/transparency/admin/policy", "", R"({"charity_share_percent":10})",
                     "{}"},
         RequestCase{
             "SetBankTransfer",
             [] {
                 // The two texts are nested under value and bank_transfer, and the client adds
                 // "public":true on its own.
                 return discard(TransparencyApi::adminSetBankTransfer(
                     {QStringLiteral("Asociația"), QStringLiteral("RO49AAAA1B31007593840000")}));
             },
             "PUT", "/transparency/admin/settings/donations", "",
             R"({"value":{"bank_transfer":{"beneficiary":"Asociația","iban":"RO49AAAA1B31007593840000"}},"public":true})",
             "{}"}});
}

TEST_F(RecordClientsAnswers, AnObjectWhereAListIsExpectedFailsAndAnEmptyListAnswerIsEmpty) {
    // A missing body counts as an empty list, but an object in place of the list, as in the next
    // answer, is a failure.
    answer("GET", QStringLiteral("/shares"), nullptr, 200);
    EXPECT_TRUE(syncWait(SharesApi::list()).empty());
    answer("GET", QStringLiteral("/shares"), "{}", 200);
    EXPECT_THROW(syncWait(SharesApi::list()), TypeFailure);
    // A contact with nothing but a name is not skipped; it fails the whole list.
    answer("GET", QStringLiteral("/care-team"), R"([{"name":"x"}])", 200);
    EXPECT_THROW(syncWait(FamilyCareApi::careTeam()), TypeFailure);
    // Notifications are strict about their elements too: the number 3 fails the list, whereas the
    // mood list further down skips it.
    answer("GET", QStringLiteral("/notifications"), "[3]", 200);
    EXPECT_THROW(syncWait(NotificationsApi::list()), TypeFailure);
}

TEST_F(RecordClientsAnswers, CreationsRequireAnAnswer) {
    // Status 201 is not enough. The created object is read from the answer, so a missing body
    // raises TypeFailure, although the share list above accepts one as empty.
    answer("POST", QStringLiteral("/care-team"), nullptr, 201);
    EXPECT_THROW(syncWait(FamilyCareApi::create(paddedDraft())), TypeFailure);
    answer("POST", QStringLiteral("/moods"), nullptr, 201);
    EXPECT_THROW(syncWait(MoodApi::create(QStringLiteral("calm"), 4, {}, std::nullopt, {})),
                 TypeFailure);
    // The share needs a body like the others; the table above answers its creations with at least
    // an id.
    answer("POST", QStringLiteral("/shares"), nullptr, 201);
    EXPECT_THROW(syncWait(SharesApi::create()), TypeFailure);
}

TEST_F(RecordClientsAnswers, CalendarListsReadOnlyAListAndSkipMoodNotesThatAreNotObjects) {
    // getEvents reads only a top-level array. The same event wrapped in "items" gives an empty
    // list and no failure, so a changed answer shape would show up as a calendar without events.
    answer("GET", QStringLiteral("/calendar/events"), "{\"items\":[" + kEvent + "]}", 200);
    EXPECT_TRUE(
        syncWait(CalendarEventsApi::getEvents(local(2025, 3, 1, 0, 0), local(2025, 4, 1, 0, 0)))
            .empty());
    answer("GET", QStringLiteral("/calendar/events"), "[" + kEvent + "]", 200);
    const auto events =
        syncWait(CalendarEventsApi::getEvents(local(2025, 3, 1, 0, 0), local(2025, 4, 1, 0, 0)));
    // ASSERT ends the test here if nothing was read, before events[0] is used.
    ASSERT_EQ(events.size(), 1u);
    // 08:30 without a designator is taken as UTC, which is 10:30 local time on 1 March.
    EXPECT_EQ(events[0].startTime, local(2025, 3, 1, 10, 30));
    // The 3 is skipped and the mood object after it is still read, hence one element.
    answer("GET", QStringLiteral("/moods"), "[3," + kMood + "]", 200);
    EXPECT_EQ(syncWait(MoodApi::list(std::nullopt, local(2025, 3, 2, 0, 0))).size(), 1u);
    // Moods reject an object in place of the list, while the calendar above reads one as empty.
    answer("GET", QStringLiteral("/moods"), "{}", 200);
    EXPECT_THROW(syncWait(MoodApi::list(std::nullopt, local(2025, 3, 2, 0, 0))), TypeFailure);
}

TEST_F(RecordClientsAnswers, AServerRefusalPropagatesUnchanged) {
    answer("GET", QStringLiteral("/transparency/me"), R"({"error":"no"})", 403);
    // A try block instead of EXPECT_THROW, because the status inside the failure has to be checked
    // as well.
    try {
        syncWait(TransparencyApi::me());
        // Without this line a call that returned normally would let the test pass.
        FAIL() << "no failure";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 403);
    }
}

} // namespace
