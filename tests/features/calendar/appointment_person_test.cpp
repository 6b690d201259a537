// Ioana's appointments seen in the family calendar while Ana is the chosen
// person, against the stand-in: what is added to one is kept in Ioana's
// record, and its report's period is measured from Ioana's own visits.
#include "features/calendar/appointment_documents_state.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/calendar_events_api.h"
#include "services/history_api.h"
#include "services/standin_round_trip_fixture.h"
#include "state/active_profile_state.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Sets just the id and the display name; the other profile fields keep their defaults. The id is
// what an event's `profileId` is compared with, the name what the panel's texts show.
PatientProfile person(qint64 id, const QString& name) {
    PatientProfile profile;
    profile.id = id;
    profile.displayName = name;
    return profile;
}

// The constructor makes Ana (101) the chosen person beside Ioana (102) and reads the account's
// calendar once into `family`. Tests take an appointment from there with `event()` and open its
// panel with `panelOf()`.
class AppointmentPersonTest : public StandinRoundTrip {
protected:
    AppointmentPersonTest() {
        const PatientProfile ana = person(101, u"Ana Popescu"_s);
        ActiveProfileState::instance().setProfilesForTesting({ana, person(102, u"Ioana Popescu"_s)},
                                                             ana);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Account scope brings the events of both persons in one list: 3205 belongs to 102
        // although 101 is chosen. The window reaches two years to each side of now.
        family = syncWait(CalendarEventsApi::getEvents(now.addYears(-2), now.addYears(2),
                                                       std::nullopt, EventScope::account));
    }
    ~AppointmentPersonTest() override {
        // The profile state is one shared instance, so it is emptied here or Ana would still be
        // chosen in the next test.
        ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
    }

    CalendarScheduledEvent event(qint64 id) const {
        const auto found = std::find_if(family.begin(), family.end(),
                                        [id](const auto& event) { return event.id == id; });
        // Throws so that an unknown id ends the test with a message instead of dereferencing
        // `end()`.
        if (found == family.end())
            throw std::runtime_error("the family calendar lacks the event");
        return *found;
    }

    // The panel of `shown`, with a letter as what the user picks.
    std::unique_ptr<AppointmentDocumentsState> panelOf(const CalendarScheduledEvent& shown) {
        AppointmentDocumentsState::Services services = AppointmentDocumentsState::server();
        services.add.pickFile = []() -> QCoro::Task<std::optional<PickedPayload>> {
            co_return PickedPayload{"%PDF-1.4 scrisoare", u"scrisoare.pdf"_s, u"application/pdf"_s};
        };
        auto panel = std::make_unique<AppointmentDocumentsState>(services);
        panel->show(shown);
        // Runs the event loop until the first list is in. `ADD_FAILURE` is used because the
        // `ASSERT_` macros cannot return from a function that has a result.
        if (!QTest::qWaitFor([&] { return !panel->loading(); }))
            ADD_FAILURE() << "the documents did not load";
        return panel;
    }

    static bool holds(const std::vector<MedicalDocumentEntry>& list, const QString& title) {
        return std::any_of(list.begin(), list.end(),
                           [&](const MedicalDocumentEntry& entry) { return entry.title == title; });
    }

    std::vector<CalendarScheduledEvent> family;
};

} // namespace

TEST_F(AppointmentPersonTest, ANewDocumentIsNamedAndKeptAsThatPersonsAndOffersHerOwn) {
    const CalendarScheduledEvent vaccine = event(3205);
    ASSERT_EQ(vaccine.profileId, 102);
    const auto panel = panelOf(vaccine);
    const QString owner = T()->dsSavedForPerson(u"Ioana Popescu"_s);
    EXPECT_EQ(panel->adding()->ownerLine(), owner);
    // The documents offered to link are hers, and the row says so.
    EXPECT_EQ(panel->existingTitle(), T()->apdFromPersonDocuments(u"Ioana Popescu"_s));
    // Guards the line above: were both texts the same, the title would match without naming
    // anyone.
    EXPECT_NE(panel->existingTitle(), T()->apdFromExisting());

    QSignalSpy asked(panel->adding(), &DocumentAddSession::formRequested);
    panel->adding()->fromFile();
    // The signal may already have come during `fromFile()`, and `wait()` sees later ones only, so
    // the count is looked at first.
    ASSERT_TRUE(!asked.isEmpty() || asked.wait());
    EXPECT_EQ(asked[0][0].toMap().value(u"owner"_s).toString(), owner);
    QSignalSpy saved(panel->adding(), &DocumentAddSession::formSaved);
    // The three empty arguments are the date, the note and the chosen conditions.
    panel->adding()->submit(u"Adeverință vaccin"_s, int(DocKind::letter), {}, {}, {});
    ASSERT_TRUE(saved.wait(30000)) << panel->adding()->message().toStdString();

    EXPECT_TRUE(holds(syncWait(HistoryApi::listPersonDocuments(102)), u"Adeverință vaccin"_s));
    // Without a person id the list is that of the chosen person, Ana.
    EXPECT_FALSE(holds(syncWait(HistoryApi::listDocuments()), u"Adeverință vaccin"_s))
        << "nothing lands in Ana's record";
    EXPECT_TRUE(holds(syncWait(HistoryApi::listEventDocuments(3205, 102)), u"Adeverință vaccin"_s));

    // Linking offers Ioana's other documents, never Ana's.
    const std::vector<MedicalDocumentEntry> anas = syncWait(HistoryApi::listDocuments());
    QSignalSpy offered(panel.get(), &AppointmentDocumentsState::pickOffered);
    panel->pickExisting();
    ASSERT_TRUE(offered.wait());
    for (const QVariant& row : panel->offered()) {
        const qint64 id = row.toMap().value(u"id"_s).toLongLong();
        // Compared by id, as documents of two persons may share a title.
        EXPECT_FALSE(
            std::any_of(anas.begin(), anas.end(), [id](const auto& e) { return e.id == id; }))
            << "document " << id << " is Ana's";
    }
}

TEST_F(AppointmentPersonTest, TheChosenPersonsOwnAppointmentNamesNoOne) {
    const auto panel = panelOf(event(3201));
    EXPECT_EQ(panel->adding()->ownerLine(), QString());
    EXPECT_EQ(panel->existingTitle(), T()->apdFromExisting());
}

// Ioana's pediatrician saw her last for the flu vaccine, four days before
// her asthma check-up; Ana never saw that doctor, so a period measured from
// Ana's visits would be the last 30 days.
TEST_F(AppointmentPersonTest, TheReportPeriodRunsFromTheLastVisitOfTheAppointmentsPerson) {
    const CalendarScheduledEvent checkUp = event(5034);
    const CalendarScheduledEvent vaccine = event(3205);
    ASSERT_EQ(checkUp.profileId, 102);
    // The shared practitioner is what makes the vaccine count as an earlier visit to the same
    // doctor; without it the test would prove nothing.
    ASSERT_EQ(vaccine.details.practitioner, checkUp.details.practitioner);
    const auto panel = panelOf(checkUp);
    QSignalSpy asked(panel.get(), &AppointmentDocumentsState::periodRequested);
    panel->report();
    ASSERT_TRUE(!asked.isEmpty() || asked.wait());
    // The whole start time is kept, not just its day. The line below formats it in local time, so
    // the day named is the local one.
    EXPECT_EQ(panel->range().start, vaccine.startTime.toLocalTime());
    EXPECT_EQ(panel->sheetLine(), T()->apdSinceLast(LocaleFormat::current().skeleton(
                                      vaccine.startTime.toLocalTime(), u"yMMMd"_s)));
}
