// The care team screen and the contact form against a scripted app server.
#include "features/careteam/care_contact_form_state.h"
#include "features/careteam/care_suggestions.h"
#include "features/careteam/care_team_screen_state.h"
#include "features/careteam/my_doctors_section_state.h"

#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/app_server_fixture.h"
#include "state/active_profile_state.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// The profile is built through the JSON reader, so the tests use the same parsing as server data.
PatientProfile careTeamPerson(qint64 id, const char* name, bool primary = false) {
    return PatientProfile::fromJson({{"id", id}, {"display_name", name}, {"is_primary", primary}});
}

// Flattens the groups into texts such as "pharmacy=Farmacia", with the names in a group joined by
// commas. One list comparison then checks the order of the groups and their contents together.
QStringList groupLabels(const CareTeamScreenState& screen) {
    QStringList kinds;
    for (const QVariant& group : screen.groups()) {
        QStringList names;
        for (const QVariant& card : group.toMap()["contacts"].toList())
            names.append(card.toMap()["name"].toString());
        kinds.append(group.toMap()["kind"].toString() + "=" + names.join(","));
    }
    return kinds;
}

// The contacts are deliberately out of kind order, and "nurse" is a kind the screen does not know.
// Nobody here is linked to profile 103, which the filter test relies on.
const char* kTeam = R"([
 {"id":1,"kind":"pharmacy","name":"Farmacia","profile_ids":[101]},
 {"id":2,"kind":"family_doctor","name":"Dr. Ionescu","profile_ids":[101,102]},
 {"id":3,"kind":"nurse","name":"Sora Ana","profile_ids":[102]},
 {"id":4,"kind":"other","name":"Logoped","profile_ids":[101]},
 {"id":5,"kind":"pediatrician","name":"Dr. Stan","profile_ids":[102]}
])";

// The screens read singletons that outlive a test, so the fixture sets them up before each test
// and clears them afterwards. Three profiles exist, and 101 is both the primary and the active
// one.
class CareTeamTest : public AppServerTest {
protected:
    CareTeamTest() {
        MemoryPreferencesStore::installFresh();
        PendingAdd::instance().reset();
        ActiveProfileState::instance().setProfilesForTesting(
            {careTeamPerson(101, "Ana Popescu", true), careTeamPerson(102, "Ioana Popescu"),
             careTeamPerson(103, "Elena Marin")},
            careTeamPerson(101, "Ana Popescu", true));
    }
    ~CareTeamTest() override {
        PendingAdd::instance().reset();
        // Clearing the profile state is asynchronous, so the destructor waits for it to finish
        // before the next test sets its own profiles.
        syncWait(ActiveProfileState::instance().clear());
    }

    // Waits until the content has left "loading" and no request is running, for at most five
    // seconds. A failed ASSERT here ends this helper only; the calling test goes on to its own
    // checks.
    void loaded(CareTeamScreenState& screen) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return screen.content() != "loading" && !screen.loading(); }, 5000));
    }
};

TEST_F(CareTeamTest, GroupsFollowTheKindTableAndTheFilterNarrowsThem) {
    answer("GET", "/care-team", kTeam);
    CareTeamScreenState screen;
    screen.start();
    loaded(screen);
    EXPECT_EQ(last().rawQuery, "scope=account");
    EXPECT_EQ(screen.content(), "groups");
    EXPECT_TRUE(screen.showFilter());
    // The groups follow the kind table, not the order of the answer, where the pharmacy came
    // first. "Sora Ana" is missing because her kind has no group.
    EXPECT_EQ(groupLabels(screen),
              QStringList({"family_doctor=Dr. Ionescu", "pediatrician=Dr. Stan",
                           "pharmacy=Farmacia", "other=Logoped"}));
    EXPECT_EQ(screen.preselected(), QVariantList({101}));

    // Person 102 is linked to contacts 2, 3 and 5, but 3 is the nurse, so two groups remain.
    screen.choosePerson(102);
    EXPECT_EQ(groupLabels(screen),
              QStringList({"family_doctor=Dr. Ionescu", "pediatrician=Dr. Stan"}));
    // A filter without hits gives "nobody", which is distinct from "empty", the state for an
    // account with no contacts at all. An invalid QVariant then lifts the filter.
    screen.choosePerson(103);
    EXPECT_EQ(screen.content(), "nobody");
    screen.choosePerson(QVariant());
    EXPECT_EQ(screen.groups().size(), 4);
}

// The content state follows the stored contacts, not the visible groups. One contact of an unknown
// kind therefore gives "groups" with nothing in it, and the screen does not claim that the book is
// empty.
TEST_F(CareTeamTest, OnlyAnUnknownKindIsNotAnEmptyBook) {
    answer("GET", "/care-team", R"([{"id":3,"kind":"nurse","name":"Sora Ana"}])");
    CareTeamScreenState screen;
    screen.load();
    loaded(screen);
    EXPECT_EQ(screen.content(), "groups");
    EXPECT_TRUE(screen.groups().isEmpty());
}

TEST_F(CareTeamTest, APendingAddOpensTheFormOnceAfterAFailedFirstLoad) {
    // The answers are used in the order they are queued: the first load fails and the second
    // returns an empty list.
    answer("GET", "/care-team", R"({"error":"down"})", 503);
    answer("GET", "/care-team", "[]");
    PendingAdd::instance().set(QStringLiteral("/care-team"));
    CareTeamScreenState screen;
    // The spy is attached before start() so that a signal sent early is counted too.
    QSignalSpy adds(&screen, &CareTeamScreenState::addRequested);
    screen.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return adds.size() == 1; }, 5000));
    EXPECT_EQ(screen.content(), "error");
    // The request to add was used up by the first load, even though that load failed. A second,
    // successful load must not open the form again.
    screen.load();
    loaded(screen);
    EXPECT_EQ(screen.content(), "empty");
    EXPECT_EQ(adds.size(), 1);
}

TEST_F(CareTeamTest, AnOlderAnswerNeverReplacesANewerOne) {
    // The first load gets the full team, but its answer is held back for 400 ms, so the second
    // load's single contact can overtake it.
    FakeReply slow = jsonReply(200, kTeam);
    slow.delayBeforeHeaders = std::chrono::milliseconds(400);
    server.enqueueReply("GET", "/care-team", std::move(slow));
    answer("GET", "/care-team", R"([{"id":2,"kind":"family_doctor","name":"Dr. Ionescu"}])");
    CareTeamScreenState screen;
    screen.load();
    // The second load starts only once the first request is at the server. Otherwise the two
    // requests could swap their queued answers and the test would prove nothing.
    ASSERT_TRUE(server.waitForRequests(1));
    screen.load();
    loaded(screen);
    EXPECT_EQ(groupLabels(screen), QStringList({"family_doctor=Dr. Ionescu"}));
}

// While a retry runs the screen shows its loading, not the failure it retries.
TEST_F(CareTeamTest, ARetryAfterAFailureShowsItsLoadingInPlaceOfTheError) {
    answer("GET", "/care-team", R"({"error":"down"})", 503);
    FakeReply slow = jsonReply(200, kTeam);
    slow.delayBeforeHeaders = std::chrono::milliseconds(400);
    server.enqueueReply("GET", "/care-team", std::move(slow));
    CareTeamScreenState screen;
    screen.load();
    loaded(screen);
    ASSERT_EQ(screen.content(), "error");
    screen.load();
    // This is checked before the event loop runs again, so load() itself must drop the error.
    // Waiting for the second request and checking again shows that the state holds while the
    // answer is delayed.
    EXPECT_EQ(screen.content(), "loading");
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(screen.content(), "loading");
    loaded(screen);
    EXPECT_EQ(screen.content(), "groups");
}

TEST_F(CareTeamTest, AFailedReloadShowsTheErrorOverTheStoredList) {
    answer("GET", "/care-team", kTeam);
    answer("GET", "/care-team", "{}", 500);
    CareTeamScreenState screen;
    screen.load();
    loaded(screen);
    // The first load stored four visible groups, so this failure has a list to compete with, and
    // the error must win.
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.content() == QStringLiteral("error"); }, 5000));
}

TEST_F(CareTeamTest, AFailedDeleteKeepsTheListAndASuccessReloads) {
    answer("GET", "/care-team", kTeam);
    answer("DELETE", "/care-team/2", "{}", 500);
    CareTeamScreenState screen;
    screen.load();
    loaded(screen);
    screen.remove(2);
    // The two requests are the first GET and the refused DELETE. Waiting for them makes sure that
    // the 500 is taken by contact 2 before the answers for contact 4 are queued.
    ASSERT_TRUE(server.waitForRequests(2));
    answer("DELETE", "/care-team/4", nullptr, 204);
    answer("GET", "/care-team", R"([{"id":2,"kind":"family_doctor","name":"Dr. Ionescu"}])");
    screen.remove(4);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return groupLabels(screen) == QStringList({"family_doctor=Dr. Ionescu"}); }, 5000));
    // One GET is the first load and the other follows the successful delete, so the refused delete
    // caused no reload.
    EXPECT_EQ(server.requestsTo("GET", "/care-team").size(), 2u);
}

TEST_F(CareTeamTest, TheFormSendsTheDraftOnceWithHiddenTextsAndUnknownPeople) {
    const char* stored = R"({"id":9,"kind":"clinic","name":"Clinica Sud","profile_ids":[999]})";
    answer("PATCH", "/care-team/9", stored);
    CareContact edited;
    edited.id = 9;
    edited.kind = QStringLiteral("specialist");
    edited.name = QStringLiteral("Dr. Pop");
    // No profile has id 999. The form lists the three known people, yet it must send this id back
    // unchanged, or saving would silently cut the link.
    edited.profileIds = {999};
    CareContactFormState form;
    QSignalSpy saved(&form, &CareContactFormState::saved);
    form.begin(QVariant::fromValue(edited), {});
    EXPECT_TRUE(form.editing());
    EXPECT_EQ(form.people().size(), 3);
    // The specialty is entered while the kind is a specialist, and switching to a clinic then
    // turns the contact into a place. The text is kept and sent, trimmed to "Cardiologie",
    // although the kind has changed.
    form.setText("specialty", " Cardiologie ");
    form.setText("organization", "Spitalul Mare");
    form.chooseKind("clinic");
    EXPECT_TRUE(form.place());
    form.setText("name", "  Clinica Sud ");
    form.save();
    // The second call comes while the first save is still running and must be ignored; the server
    // sees one PATCH.
    form.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.size() == 1; }, 5000));
    ASSERT_EQ(server.requests().size(), 1u);
    // Blank fields are sent as empty strings rather than left out.
    expectSent(last(), "PATCH", "/care-team/9", "",
               R"({"kind":"clinic","name":"Clinica Sud","specialty":"Cardiologie",)"
               R"("organization":"Spitalul Mare","phone":"","email":"","address":"",)"
               R"("hours":"","note":"","profile_ids":[999]})");
    // The signal carries the contact as read from the server's answer.
    EXPECT_EQ(saved[0][0].value<CareContact>().id, 9);
}

// A phone or an e-mail that cannot be one is told under its field and keeps
// the contact from being sent; blank ones are fine.
TEST_F(CareTeamTest, AnImpossiblePhoneOrEmailIsToldAndNothingIsSent) {
    // In every row at least one field is blank, so an error can be traced to the other. For
    // phones, "12" is refused and "112" passes, punctuation is tolerated, and a plus sign inside
    // the number is not. An e-mail needs a dot in its domain: "ana@clinica" is refused.
    const struct {
        const char* phone;
        const char* email;
        bool phoneRefused;
        bool emailRefused;
    } cases[] = {
        {"-0000abc+++", "", true, false},
        {"12", "", true, false},
        {"+40 7+2", "", true, false},
        {"+40 (21) 555-01.23", "", false, false},
        {"112", "", false, false},
        {"", "nu-e-email@", false, true},
        {"", "ana @clinica.ro", false, true},
        {"", "ana@clinica", false, true},
        {"", "ana@clinica.ro", false, false},
        {"", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " / " + c.email);
        CareContactFormState form;
        form.begin(QVariant(), {});
        form.setText("name", "Dr. Pop");
        form.setText("phone", QString::fromUtf8(c.phone));
        form.setText("email", QString::fromUtf8(c.email));
        // The errors are there as soon as the text is set, without a save attempt, and either one
        // is enough to block saving.
        EXPECT_EQ(form.phoneError(), c.phoneRefused ? T()->sePhoneNotANumber() : QString());
        EXPECT_EQ(form.emailError(), c.emailRefused ? T()->seEmailNotAnAddress() : QString());
        EXPECT_EQ(form.canSave(), !c.phoneRefused && !c.emailRefused);
        if (!form.canSave()) {
            // Calling save() directly must respect the same rule as canSave(), so a form that
            // cannot be saved never enters the saving state.
            form.save();
            EXPECT_FALSE(form.saving());
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CareTeamTest, AddingStartsFromTheFamilyDoctorAndTheGivenPeople) {
    const struct {
        const char* name;
        QVariantList preselected;
        const char* ids;
    } cases[] = {
        {"the active careTeamPerson", {101}, "[101]"},
        {"no active careTeamPerson", {}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the request recorded in the first pass would make the check for an
        // empty request list fail in the second.
        server.reset();
        answer("POST", "/care-team", R"({"id":10,"kind":"family_doctor","name":"Dr. Ana"})");
        CareContactFormState form;
        QSignalSpy saved(&form, &CareContactFormState::saved);
        form.begin(QVariant(), c.preselected);
        EXPECT_FALSE(form.editing());
        EXPECT_EQ(form.kind(), "family_doctor");
        // A name of blanks counts as missing, so saving is refused and nothing is sent.
        form.setText("name", "   ");
        EXPECT_FALSE(form.canSave());
        form.save();
        EXPECT_TRUE(server.requests().empty());
        form.setText("name", "Dr. Ana");
        // The first toggle adds person 103 and the second removes it, so the ids sent are the
        // preselected ones again.
        form.togglePerson(103);
        form.togglePerson(103);
        form.save();
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved.size() == 1; }, 5000));
        // The body is compared as raw bytes, so the order of the keys matters as well as their
        // values.
        EXPECT_EQ(last().body, QByteArray(R"({"kind":"family_doctor","name":"Dr. Ana",)"
                                          R"("specialty":"","organization":"","phone":"",)"
                                          R"("email":"","address":"","hours":"","note":"",)"
                                          R"("profile_ids":)") +
                                   c.ids + "}");
    }
}

TEST_F(CareTeamTest, AFailedSaveKeepsTheFormAndTheNextSaveClearsTheError) {
    answer("POST", "/care-team", "{}", 500);
    answer("POST", "/care-team", R"({"id":10,"kind":"family_doctor","name":"Dr. Ana"})");
    CareContactFormState form;
    QSignalSpy saved(&form, &CareContactFormState::saved);
    form.begin(QVariant(), {});
    form.setText("name", "Dr. Ana");
    form.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.error().isEmpty(); }, 5000));
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(form.texts()["name"].toString(), "Dr. Ana");
    form.save();
    // The event loop has not run since save(), so the old error is cleared when the new attempt
    // starts, not when its answer arrives.
    EXPECT_TRUE(form.error().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.size() == 1; }, 5000));
}

TEST_F(CareTeamTest, SuggestionsReadThreeYearsOfAppointmentsAndSurviveTheirFailure) {
    // The time is fixed because the query holds the exact start and end of the period.
    ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    Clock::setInstance(&clock);
    answer("GET", "/care-team", R"([{"id":2,"kind":"family_doctor","name":"Dr. Ionescu"}])");
    answer("GET", "/calendar/events", "{}", 500);
    // The calendar answers with a 500, yet the saved contact is still proposed: the appointments
    // are an optional source.
    const std::vector<CareSuggestion> list = syncWait(loadCareSuggestions(101));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].contactId, 2);
    const std::vector<RecordedRequest> events = server.requestsTo("GET", "/calendar/events");
    ASSERT_EQ(events.size(), 1u);
    // The period is 3 times 365, or 1095 days. It crosses 29 February 2024, so it starts on 2
    // March 2023 rather than 1 March. The colons of the times are sent as %3A.
    EXPECT_EQ(events[0].rawQuery,
              "start_date=2023-03-02T10%3A00%3A00.000Z&end_date=2026-03-01T10%3A00%3A00.000Z");

    // A failing care team is different from a failing calendar: the error reaches the caller
    // instead of giving a shorter list.
    answer("GET", "/care-team", "{}", 500);
    EXPECT_ANY_THROW(syncWait(loadCareSuggestions(101)));
    // The installed clock is a local of this test, so it is taken out before it is destroyed.
    Clock::setInstance(nullptr);
}

} // namespace

namespace {

TEST_F(CareTeamTest, TheDoctorsSectionReadsTheActivePersonsContacts) {
    answer("GET", "/care-team", "[]");
    MyDoctorsSectionState section;
    // Before any load the section already reports "loading", so it does not show an empty state
    // that nothing has confirmed yet.
    EXPECT_EQ(section.content(), "loading");
    EXPECT_EQ(section.count(), "");
    section.load();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return section.content() == QStringLiteral("empty"); }, 5000));
    // The section asks for the active person's contacts, unlike the full screen, which asks for
    // the whole account. An empty answer leaves the count blank rather than "0".
    EXPECT_EQ(last().rawQuery, "scope=profile");
    EXPECT_EQ(section.count(), "");
    EXPECT_EQ(section.emptyText(), T()->mdsAdaugaMediculDeFamilieSau());
    // The active person becomes 102, built without the primary flag. The text follows at once
    // without a reload and uses the first name alone, "Ioana" from "Ioana Maria Popescu".
    ActiveProfileState::instance().setProfilesForTesting(
        ActiveProfileState::instance().profiles(), careTeamPerson(102, "Ioana Maria Popescu"));
    EXPECT_TRUE(section.emptyText().contains("Ioana"));
    EXPECT_FALSE(section.emptyText().contains("Maria"));

    answer("GET", "/care-team", R"([{"id":2,"kind":"family_doctor","name":"Dr. Ionescu"}])");
    answer("GET", "/care-team", "{}", 500);
    section.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return section.count() == QStringLiteral("1"); }, 5000));
    // One contact is already stored when this load fails, so the error must replace a filled list.
    section.load();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return section.content() == QStringLiteral("error"); }, 5000));
}

} // namespace
