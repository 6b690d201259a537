/*
 * Checks the calendar event editor, from its plain rules up to the bytes of the request it sends.
 * The rule tests call free functions with tables of inputs and expected results. The fixture tests
 * drive an EventEditorState against a test server with prepared replies and a clock set by hand: a
 * reply is prepared, the form begins a new or an existing event, fields are set, and saved() runs
 * the save and returns the recorded body. The locale is shared by the whole process, so a test
 * that changes it puts the old one back before it ends.
 */
#include "features/calendar/event_editor_state.h"
#include "features/calendar/event_form_rules.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Runs the event loop while it waits, so that network traffic and signals can arrive. Gives false
// when the condition still fails after five seconds.
bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// The one contact the tests treat as already saved. Its id 3010 is what a linked event must carry,
// its title "Dr." exercises the name matching, and its clinic is what picking it writes into the
// form.
CareSuggestion savedDoctor() {
    return {u"Dr. Ilvana Marvenu"_s,
            false,
            u"specialist"_s,
            u"Specialist"_s,
            u"Cardiologie"_s,
            u"Clinica Inima"_s,
            std::nullopt,
            qint64(3010),
            true};
}

// The server's answer to both creating and changing an event. Its title and times match no test's
// input, since the tests look at what was sent and not at what came back. Its id is the 77 used in
// the PUT path.
const char* kStored =
    R"({"id":77,"user_id":1,"created_at":"2025-01-01T00:00:00","updated_at":"2025-01-01T00:00:00","title":"X","category":"appointment",)"
    R"("start_time":"2025-03-10T07:30:00"})";

class EventEditor : public AppServerTest {
protected:
    // Members are built before this body runs, so the time zone is already in force when the clock
    // is installed, and both are ready before a test creates its form. The two GET replies are
    // empty lists, so contacts a test needs are put in by hand.
    EventEditor() {
        clock.install();
        server.setReply("GET", u"/care-team"_s, jsonReply(200, "[]"));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, "[]"));
        ActiveProfileState::instance().setProfilesForTesting(
            {}, PatientProfile::fromJson({{"id", 101}, {"display_name", "Ana Popescu"}}));
    }

    // The body of the request of the method and path the save sent.
    QByteArray saved(EventEditorState& form, const QByteArray& method, const QByteArray& path) {
        // Both spies are attached before save(), so a signal sent during that call is caught too.
        QSignalSpy done(&form, &EventEditorState::saved);
        QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
        form.save();
        // wait() only reports a signal that arrives after it is called, so one already received is
        // checked first; without that the wait would run its full five seconds and fail. On
        // failure the first notice shown to the user is printed as the likely reason.
        EXPECT_TRUE(done.size() > 0 || done.wait(5000))
            << (notices.isEmpty() ? std::string()
                                  : notices.first().first().toString().toStdString());
        // Returns the first match, so a test that saves more than once has to reset the server in
        // between to see the later body.
        for (const RecordedRequest& r : server.requests())
            if (r.method == method && r.rawPath == path)
                return r.body;
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded and an empty body handed back, which then fails the caller's comparison as
        // well.
        ADD_FAILURE() << "nothing sent to " << path.toStdString();
        return {};
    }

    // Fixes what local time means: 09:30 on 12 March 2025 is 07:30 in UTC, whatever zone the
    // machine is in.
    ScopedTimeZone zone{"Europe/Bucharest"};
    // Monday 10 March 2025, 12:00 in Bucharest (UTC+2).
    ManualClock clock{QDateTime(QDate(2025, 3, 10), QTime(10, 0), Qt::UTC)};
};

} // namespace

// A reading has two parts, because a blank field is acceptable yet holds no price: "  " gives ok
// with no value, while "abc" gives not ok with no value. "1e400" is well formed but too large for
// a double, so it counts as unreadable.
TEST(EventFormRules, APriceIsAFiniteDecimalWithCommaOrPoint) {
    struct Case {
        const char* typed;
        bool ok;
        std::optional<double> value;
    } cases[] = {
        {"99,50", true, 99.5},
        {"99.50", true, 99.5},
        {"250", true, 250.0},
        {"  ", true, std::nullopt},
        {"abc", false, std::nullopt},
        {"1e400", false, std::nullopt},
        {"nan", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"-5", false, std::nullopt},
        {"1,2,3", false, std::nullopt},
        {"-250,5", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const PriceReading reading = readPrice(QString::fromLatin1(c.typed));
        EXPECT_EQ(reading.ok, c.ok);
        EXPECT_EQ(reading.value, c.value);
    }
    // A negative price is told so; anything else unreadable as not a number.
    const auto t = T();
    // A minus sign alone does not make a price negative: "-abc" is told as not a number. The
    // typographic minus U+2212 counts like the plain hyphen, which is why these texts are read as
    // UTF-8. A blank or readable price has no problem text.
    const struct {
        const char* typed;
        QString problem;
    } problems[] = {
        {"-250,5", t->sePriceNegative()},
        {"\u2212"
         "12",
         t->sePriceNegative()},
        {"-abc", t->aemPretulTrebuieSaFieUn()},
        {"abc", t->aemPretulTrebuieSaFieUn()},
        {"250,5", QString()},
        {"", QString()},
    };
    for (const auto& p : problems)
        EXPECT_EQ(priceProblem(QString::fromUtf8(p.typed), *t), p.problem) << p.typed;
    // A whole price is shown without decimals and any other with two, so 99.5 reads "99.50".
    EXPECT_EQ(priceFieldText(250), u"250"_s);
    EXPECT_EQ(priceFieldText(99.5), u"99.50"_s);
}

// The editor's choices and the card's reminder, whatever the server holds:
// minutes below an hour, else whole hours rounded down, in the count's form
// of each language; only the editor calls a whole day a day.
TEST(EventFormRules, RemindersReadInMinutesOrWholeHoursAndOnlyTheEditorSaysADay) {
    // Rounding goes down: 90 minutes is 1 hour and 150 is 2. The editor's day wording holds for
    // 1440 but not for 2880, which stays 48 hours. Romanian puts "de" before the noun at 30 but
    // not at 15, Russian has different forms for 2 and 5, and Arabic writes two hours as one word
    // without a digit.
    struct Case {
        const char* language;
        std::optional<qint64> minutes;
        const char* option;
        const char* card;
    } cases[] = {
        {"en", std::nullopt, "No reminder", nullptr},
        {"en", 0, "0 minutes before", "0 minutes before"},
        {"en", 1, "1 minute before", "1 minute before"},
        {"en", 15, "15 minutes before", "15 minutes before"},
        {"en", 60, "1 hour before", "1 hour before"},
        {"en", 90, "1 hour before", "1 hour before"},
        {"en", 120, "2 hours before", "2 hours before"},
        {"en", 150, "2 hours before", "2 hours before"},
        {"en", 1440, "1 day before", "24 hours before"},
        {"en", 2880, "48 hours before", "48 hours before"},
        {"ro", 15, "15 minute înainte", "15 minute înainte"},
        {"ro", 30, "30 de minute înainte", "30 de minute înainte"},
        {"ro", 1440, "1 zi înainte", "24 de ore înainte"},
        {"ru", 120, "За 2 часа", "За 2 часа"},
        {"ru", 300, "За 5 часов", "За 5 часов"},
        {"ar", 120, "قبل ساعتين", "قبل ساعتين"},
        {"ar", 180, "قبل 3 ساعات", "قبل 3 ساعات"},
    };
    // Kept so that later tests run in the locale they expect. The checks in the loop are EXPECTs,
    // which do not leave the function, so the line that restores it is reached even when one
    // fails.
    const QLocale before = CurrentLocale::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.minutes.value_or(-1)));
        CurrentLocale::set(QLocale(QString::fromUtf8(c.language)));
        EXPECT_EQ(reminderOptionText(c.minutes, *T()), QString::fromUtf8(c.option));
        // The card's text takes a plain number of minutes, so the row without a reminder has no
        // card text to compare.
        if (c.minutes) {
            EXPECT_EQ(reminderText(*c.minutes, *T()), QString::fromUtf8(c.card));
        }
    }
    CurrentLocale::set(before);
}

TEST(EventFormRules, DetailsTravelOnlyForVisitsAndTests) {
    // Holds more than a visit needs: outer spaces to trim, an empty address that must become no
    // value, and a price without a payment status, which must come out as "unpaid".
    const DetailFields fields{u" Dr. Pop "_s, u"Cardio"_s, u" Clinica "_s, u""_s,
                              u"99,50"_s,     u"EUR"_s,    std::nullopt,   qint64(4)};
    // A symptom carries no details at all, so even the typed price and the contact id 4 must
    // vanish and leave the JSON of an untouched object.
    const AppointmentDetails none = collectDetails(EventCategory::symptom, fields);
    EXPECT_EQ(none.toJson(), AppointmentDetails().toJson());
    const AppointmentDetails visit = collectDetails(EventCategory::appointment, fields);
    EXPECT_EQ(visit.practitioner, u"Dr. Pop"_s);
    EXPECT_EQ(visit.address, std::nullopt);
    EXPECT_EQ(visit.price, 99.5);
    EXPECT_EQ(visit.currency, u"EUR"_s);
    EXPECT_EQ(visit.paymentStatus, u"unpaid"_s);
    // A test keeps the place but not the doctor or the specialty, though both were typed.
    const AppointmentDetails test = collectDetails(EventCategory::analysis, fields);
    EXPECT_EQ(test.practitioner, std::nullopt);
    EXPECT_EQ(test.specialty, std::nullopt);
    EXPECT_EQ(test.organization, u"Clinica"_s);
    DetailFields free = fields;
    // Currency and payment status depend on the price. With the price gone, the EUR still in the
    // fields is dropped, and no "unpaid" is filled in.
    free.price.clear();
    const AppointmentDetails unpriced = collectDetails(EventCategory::appointment, free);
    EXPECT_EQ(unpriced.currency, std::nullopt);
    EXPECT_EQ(unpriced.paymentStatus, std::nullopt);
}

TEST(CareSuggestions, NamesMatchWithoutCaseSpacesOrTitle) {
    // The title is cut only as a whole word, with or without its dot. "Drăgan" begins with the
    // same two letters and must stay intact.
    struct Case {
        const char* name;
        const char* normal;
    } cases[] = {{"Dr.  Ilvana Marvenu", "ilvana marvenu"},
                 {"dr Ilvana  Marvenu", "ilvana marvenu"},
                 {"Doctor ILVANA marvenu ", "ilvana marvenu"},
                 {"Drăgan Pop", "drăgan pop"}};
    for (const Case& c : cases)
        EXPECT_EQ(normalizedCareName(QString::fromUtf8(c.name)), QString::fromUtf8(c.normal));
    const std::vector<CareSuggestion> all{savedDoctor()};
    // Lookup compares normalized names, so case, spacing and title do not matter. The last
    // argument narrows the search, as the same name with true finds nothing, and an empty name
    // matches no contact.
    EXPECT_TRUE(savedNamed(all, u"dr. ilvana   MARVENU"_s, false));
    EXPECT_FALSE(savedNamed(all, u"dr. ilvana marvenu"_s, true));
    EXPECT_FALSE(savedNamed(all, u""_s, false));
    // A saved contact whose name is typed in full is not proposed again.
    EXPECT_TRUE(matchCareSuggestions(all, u"Ilvana Marvenu"_s, false).empty());
    // Part of a name is enough, and the specialty is searched too: "cardio" occurs only in
    // "Cardiologie".
    EXPECT_EQ(matchCareSuggestions(all, u"marv"_s, false).size(), 1u);
    EXPECT_EQ(matchCareSuggestions(all, u"cardio"_s, false).size(), 1u);
    EXPECT_TRUE(matchCareSuggestions(all, u"xyz"_s, false).empty());
}

TEST_F(EventEditor, ANewEventSendsItsStartAsUtcAndTheDetailKeysAsNull) {
    server.setReply("POST", u"/calendar/events"_s, jsonReply(201, kStored));
    EventEditorState form;
    form.beginNew(QDateTime(QDate(2025, 3, 12), QTime(9, 30), Qt::LocalTime));
    form.setProperty("title", u" Febră "_s);
    form.chooseCategory(static_cast<int>(EventCategory::symptom));
    // Compares the whole body byte for byte, so key order counts as well. The title is trimmed,
    // 09:30 local time becomes 07:30 without a zone suffix, the detail keys are present as null,
    // and there is no condition_ids key.
    EXPECT_EQ(saved(form, "POST", "/calendar/events"),
              R"({"title":"Febră","category":"symptom","start_time":"2025-03-12T07:30:00.000",)"
              R"("end_time":null,"notes":null,"is_confirmed":false,"reminder_minutes":null,)"
              R"("practitioner":null,"specialty":null,"organization":null,"address":null,)"
              R"("price":null,"currency":null,"payment_status":null,"care_contact_id":null})");
}

TEST_F(EventEditor, LinkedConditionsTravelOnlyWhenSomeAreLinked) {
    server.setReply("POST", u"/calendar/events"_s, jsonReply(201, kStored));
    EventEditorState form;
    form.beginNew();
    form.setProperty("title", u"Control"_s);
    form.chooseCategory(static_cast<int>(EventCategory::medication));
    form.setConditions({qint64(1020), qint64(1021)});
    // The list of conditions is the last key of the body, so checking the end is enough.
    EXPECT_TRUE(
        saved(form, "POST", "/calendar/events").endsWith(R"("condition_ids":[1020,1021]})"));
}

TEST_F(EventEditor, AnEditClearsItsEndNotesAndReminderAndNeverSendsConditions) {
    server.setReply("PUT", u"/calendar/events/77"_s, jsonReply(200, kStored));
    CalendarScheduledEvent event;
    event.id = 77;
    event.title = u"Pastila"_s;
    event.category = EventCategory::medication;
    event.startTime = QDateTime(QDate(2025, 3, 12), QTime(9, 30), Qt::LocalTime);
    event.endTime = event.startTime.addSecs(1800);
    event.notes = u"după masă"_s;
    event.reminderMinutes = 30;
    event.conditionIds = {1020};
    EventEditorState form;
    form.beginEdit(QVariant::fromValue(event));
    EXPECT_TRUE(form.hasEnd());
    form.clearEnd();
    form.setProperty("notes", u"  "_s);
    // Choice 0 is no reminder, not a reminder at 0 minutes: the body below carries null where the
    // event had 30.
    form.chooseReminder(0);
    // Cleared values are sent as explicit nulls and not left out, and blank notes count as
    // cleared. The event was opened with condition 1020, yet the body has no condition_ids.
    EXPECT_EQ(
        saved(form, "PUT", "/calendar/events/77"),
        R"({"title":"Pastila","category":"medication","start_time":"2025-03-12T07:30:00.000",)"
        R"("end_time":null,"notes":null,"is_confirmed":false,"reminder_minutes":null,)"
        R"("practitioner":null,"specialty":null,"organization":null,"address":null,)"
        R"("price":null,"currency":null,"payment_status":null,"care_contact_id":null})");
}

TEST_F(EventEditor, ACommaPriceIsSentAsANumberAndAnUnreadableOneSendsNothing) {
    server.setReply("POST", u"/calendar/events"_s, jsonReply(201, kStored));
    EventEditorState form;
    form.beginNew();
    form.setProperty("title", u"Control"_s);
    form.setProperty("organization", u"Clinica Inima"_s);
    // Keeps the typed clinic from being saved as a contact, for which this test prepares no reply.
    form.setProperty("saveCare", false);
    for (const char* bad : {"abc", "1e400", "nan"}) {
        form.setProperty("price", QString::fromLatin1(bad));
        form.save();
        EXPECT_FALSE(form.saving()) << bad;
    }
    // Beginning a form may already have sent GET requests, so the check looks for a POST and not
    // for an empty list.
    EXPECT_TRUE(server.requests().empty() ||
                std::none_of(server.requests().begin(), server.requests().end(),
                             [](const RecordedRequest& r) { return r.method == "POST"; }));
    form.setProperty("price", u"99,50"_s);
    const QByteArray body = saved(form, "POST", "/calendar/events");
    // 9.95E1 is 99.5 as a JSON number. The test sets neither currency nor payment status, so RON
    // and "unpaid" are what the form supplies once there is a price.
    EXPECT_TRUE(body.contains(R"("price":9.95E1,"currency":"RON","payment_status":"unpaid")"))
        << body.toStdString();
}

// An end before the start and a negative price are told at their fields and
// keep the save back; once mended, the event is sent.
TEST_F(EventEditor, AnImpossibleEndOrPriceIsToldAtItsFieldAndNothingIsSent) {
    server.setReply("POST", u"/calendar/events"_s, jsonReply(201, kStored));
    EventEditorState form;
    form.beginNew();
    form.setProperty("title", u"Control"_s);
    form.setProperty("saveCare", false);
    // Start 21:16 and end 18:17 fall on the same day, so the end comes first and is refused; it is
    // not taken as the next day's.
    form.setStart(21, 16);
    form.setEnd(18, 17);
    EXPECT_EQ(form.endError(), T()->seEndsBeforeStart());
    form.setProperty("price", u"-250,5"_s);
    EXPECT_EQ(form.priceError(), T()->sePriceNegative());
    form.save();
    EXPECT_FALSE(form.saving());

    // Mends the end while the price stays negative, so the next save shows that one fault is
    // enough to hold the event back.
    form.setEnd(21, 16);
    EXPECT_EQ(form.endError(), QString()) << "an end at the start is no fault";
    form.save();
    EXPECT_FALSE(form.saving()) << "the price still keeps it back";
    EXPECT_TRUE(std::none_of(server.requests().begin(), server.requests().end(),
                             [](const RecordedRequest& r) { return r.method == "POST"; }));

    form.setProperty("price", u"250,5"_s);
    EXPECT_EQ(form.priceError(), QString());
    const QByteArray body = saved(form, "POST", "/calendar/events");
    EXPECT_TRUE(body.contains(R"("price":2.505E2)")) << body.toStdString();
}

TEST_F(EventEditor, ATypedSavedDoctorIsLinkedAndANewOneIsSavedFirst) {
    server.setReply("POST", u"/calendar/events"_s, jsonReply(201, kStored));
    server.setReply("POST", u"/care-team"_s,
                    jsonReply(201, R"({"id":3050,"kind":"specialist","name":"Dr. Nou"})"));
    struct Case {
        const char* doctor;
        bool created;
        const char* link;
    } cases[] = {{"Dr.  Ilvana Marvenu", false, R"("care_contact_id":3010)"},
                 {"Dr. Nou Venit", true, R"("care_contact_id":3050)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doctor);
        // Clears the previous row's requests, since the posts are compared as a complete list
        // below. All replies are then set again, those of the fixture's constructor included.
        server.reset();
        server.setReply("GET", u"/care-team"_s, jsonReply(200, "[]"));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, "[]"));
        server.setReply("POST", u"/calendar/events"_s, jsonReply(201, kStored));
        server.setReply("POST", u"/care-team"_s,
                        jsonReply(201, R"({"id":3050,"kind":"specialist","name":"Dr. Nou"})"));
        EventEditorState form;
        form.beginNew();
        // Lets the two requests that follow beginNew() arrive first, so that they come before the
        // contact put in by hand and before anything the save sends.
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= 2; }));
        form.setSuggestions({savedDoctor()});
        form.setProperty("title", u"Control"_s);
        form.setProperty("practitioner", QString::fromUtf8(c.doctor));
        form.setProperty("specialty", u"Cardiologie"_s);
        // Saving a contact is offered only for a name that no saved contact has. "Dr.  Ilvana
        // Marvenu" with two spaces still counts as the saved one.
        EXPECT_EQ(form.showSaveCare(), c.created);
        const QByteArray body = saved(form, "POST", "/calendar/events");
        EXPECT_TRUE(body.contains(c.link)) << body.toStdString();
        QStringList posts;
        for (const RecordedRequest& r : server.requests())
            if (r.method == "POST")
                posts << QString::fromUtf8(r.rawPath);
        // A new contact has to be posted before the event, because its id, 3050 in the reply, goes
        // into the event's care_contact_id. A known contact needs no request of its own.
        const QStringList expected = c.created ? QStringList{u"/care-team"_s, u"/calendar/events"_s}
                                               : QStringList{u"/calendar/events"_s};
        EXPECT_EQ(posts, expected);
        if (c.created) {
            // The event is the last request, so the contact is the one before it.
            EXPECT_TRUE(server.requests()[server.requests().size() - 2].body.startsWith(
                R"({"kind":"specialist","name":"Dr. Nou Venit","specialty":"Cardiologie")"));
        }
    }
}

TEST_F(EventEditor, PickingADoctorThenRetypingTheNameUnlinksIt) {
    EventEditorState form;
    form.beginNew();
    form.setSuggestions({savedDoctor()});
    // Picking copies the contact's clinic into the form and links the contact. Changing the clinic
    // afterwards keeps the link, while a different doctor's name breaks it and brings back the
    // offer to save.
    form.pickSuggestion(savedDoctor());
    EXPECT_EQ(form.property("organization").toString(), u"Clinica Inima"_s);
    EXPECT_FALSE(form.showSaveCare());
    form.setProperty("organization", u"Alta"_s);
    EXPECT_FALSE(form.showSaveCare());
    form.setPractitioner(u"Dr. Ilvana Marvenu-Pop"_s);
    EXPECT_TRUE(form.showSaveCare());
}

TEST_F(EventEditor, AnOlderEventMovesThePickersFirstDayBackToItsOwn) {
    CalendarScheduledEvent old;
    old.id = 5;
    old.title = u"Vechi"_s;
    old.category = EventCategory::busy;
    old.startTime = QDateTime(QDate(2023, 1, 2), QTime(8, 0), Qt::LocalTime);
    old.details.currency = u"gbp"_s;
    EventEditorState form;
    form.beginEdit(QVariant::fromValue(old));
    // The range has to contain the event's own day, here more than two years before the clock's.
    // The last day is exactly two years after the clock's 10 March 2025.
    EXPECT_EQ(form.firstDay(), u"2023-01-02"_s);
    EXPECT_EQ(form.lastDay(), u"2027-03-10"_s);
    // A category the editor cannot offer keeps the event's own; a fourth
    // currency shows beside the three.
    EXPECT_EQ(form.category(), static_cast<int>(EventCategory::busy));
    EXPECT_EQ(form.currencies().size(), 4);
    // The event holds "gbp" in lower case, but the extra choice is offered in capitals and comes
    // after the usual ones.
    EXPECT_EQ(form.currencies().last().toMap().value(u"value"_s), u"GBP"_s);
}

// The shell keeps its editor: a new language reaches the texts it shows.
TEST_F(EventEditor, ANewLanguageReachesTheTextsOfAnOpenEditor) {
    const QLocale before = CurrentLocale::get();
    CurrentLocale::set(QLocale(u"ro"_s));
    EventEditorState form;
    EXPECT_EQ(form.reminderText(), u"Fără reminder"_s);
    // The signal is what makes bound texts be read again, so the change of language must send it
    // although no field of the form changed. It may come more than once, hence at least one.
    QSignalSpy changed(&form, &EventEditorState::changed);
    CurrentLocale::set(QLocale(u"de"_s));
    EXPECT_GE(changed.size(), 1);
    EXPECT_EQ(form.reminderText(), u"Keine Erinnerung"_s);
    CurrentLocale::set(before);
}

// A form counts as changed only by what the user changed since it began:
// conditions it was opened with and a change taken back leave it unchanged.
TEST_F(EventEditor, AFormIsChangedOnlyByWhatTheUserChangedSinceItBegan) {
    CalendarScheduledEvent event;
    event.id = 77;
    event.title = u"Pastila"_s;
    event.category = EventCategory::medication;
    event.startTime = QDateTime(QDate(2025, 3, 12), QTime(9, 30), Qt::LocalTime);
    // Each change must give a value that differs both from this event's and from a new form's, or
    // modified() would rightly stay false. For example, the event is on the 12th, so the day moves
    // to the 13th.
    const struct {
        const char* name;
        std::function<void(EventEditorState&)> change;
    } cases[] = {
        {"title", [](EventEditorState& f) { f.setProperty("title", u"Pastila!"_s); }},
        {"notes", [](EventEditorState& f) { f.setProperty("notes", u"după masă"_s); }},
        {"doctor", [](EventEditorState& f) { f.setPractitioner(u"Dr. Sorin Matei"_s); }},
        {"day", [](EventEditorState& f) { f.setDate(2025, 3, 13); }},
        {"start", [](EventEditorState& f) { f.setStart(10, 0); }},
        {"end", [](EventEditorState& f) { f.setEnd(11, 0); }},
        {"reminder", [](EventEditorState& f) { f.chooseReminder(1); }},
        {"category",
         [](EventEditorState& f) { f.chooseCategory(static_cast<int>(EventCategory::analysis)); }},
        {"paid", [](EventEditorState& f) { f.setPaid(true); }},
        {"conditions", [](EventEditorState& f) { f.setConditions({qint64(1020)}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool editing : {false, true}) {
            // A new form for every change and mode, so that no earlier change can make modified()
            // true.
            EventEditorState form;
            if (editing)
                form.beginEdit(QVariant::fromValue(event));
            else
                form.beginNew();
            EXPECT_FALSE(form.modified());
            c.change(form);
            EXPECT_TRUE(form.modified());
        }
    }

    EventEditorState form;
    // Conditions passed at the start belong to the starting state, unlike those set later with
    // setConditions().
    form.beginNewLinked({qint64(1020), qint64(1021)});
    EXPECT_FALSE(form.modified());
    form.setProperty("title", u"Control"_s);
    EXPECT_TRUE(form.modified());
    // An empty title is what the form began with, so modified() must compare with the starting
    // values and not remember that something was once touched.
    form.setProperty("title", QString());
    EXPECT_FALSE(form.modified());
    // Beginning again on the same form takes the event's values as the new starting state,
    // replacing the empty title and the linked conditions from before.
    form.beginEdit(QVariant::fromValue(event));
    EXPECT_FALSE(form.modified());
}
