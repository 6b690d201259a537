// Ticking today's doses off one at a time: the local copy changes only once
// the server confirmed, a failure keeps the dose, and only whole-number ids
// ever reach a request.
#include "features/home_layout/dose_checklist_state.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Takes the doses as raw JSON text, so tests can pass wrongly typed fields. The week's 9 of 14 is
// fixed and comes back in the progress text.
boost::json::object treatment(const char* doses) {
    return boost::json::parse(std::string(R"({"week_taken": 9, "week_total": 14, "doses": )") +
                              doses + "}")
        .as_object();
}

class DoseChecklistTest : public ::testing::Test {
protected:
    // Installing the clock makes Clock::instance() the manual one, so the sleeps in services() end
    // when a test advances it and not with real time.
    DoseChecklistTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
    }

    // Both requests write down their arguments before they sleep, so a test can see what was sent
    // while the dose is still saving. The lambdas hold this, which works because each list is a
    // local of the test and goes before the fixture.
    DoseChecklistState::Services services() {
        return {[this](qint64 medication, qint64 dose) -> QCoro::Task<MedicationIntakeEntry> {
                    marked.push_back({medication, dose});
                    co_await Clock::instance().sleep(answerAfter);
                    // Read after the sleep, so a test can still decide the outcome while the
                    // request is pending.
                    if (fail)
                        throw HttpFailure(HttpFailure::Kind::BadResponse, u"refused"_s);
                    MedicationIntakeEntry intake;
                    intake.id = intakeId;
                    co_return intake;
                },
                [this](qint64 intake) -> QCoro::Task<void> {
                    unmarked.push_back(intake);
                    co_await Clock::instance().sleep(answerAfter);
                    if (fail)
                        throw HttpFailure(HttpFailure::Kind::BadResponse, u"refused"_s);
                },
                [this](const QString& name) { noted.push_back(name); }};
    }

    QVariantMap row(const DoseChecklistState& list, int i) const {
        return list.doses().at(i).toMap();
    }

    zivazivu::testing::ManualClock clock;
    std::vector<std::pair<qint64, qint64>> marked;
    std::vector<qint64> unmarked;
    std::vector<QString> noted;
    std::chrono::milliseconds answerAfter{100};
    bool fail = false;
    qint64 intakeId = 9001;
};

// The second dose has neither a number nor a daily count. Its subtitle becomes 1 dose, and the
// request at the end sends dose number 1 for it.
TEST_F(DoseChecklistTest, MarksOneDoseAtATimeAndCountsIt) {
    DoseChecklistState list(treatment(R"([
        {"medication_id": 5, "name": "Metformin", "strength": "500 mg", "dose_number": 2, "doses_per_day": 3},
        {"medication_id": 6, "name": "Aspirin"}])"),
                            services());
    QSignalSpy saved(&list, &DoseChecklistState::saved);
    EXPECT_EQ(list.progressText(), u"0 of 2 · 9/14 in 7 days"_s);
    EXPECT_EQ(row(list, 0).value(u"subtitle"_s), u"dose 2 of 3"_s);
    EXPECT_EQ(row(list, 1).value(u"subtitle"_s), u"1 dose"_s);

    list.toggle(0);
    EXPECT_TRUE(row(list, 0).value(u"saving"_s).toBool());
    list.toggle(1); // ignored while the first is saving
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], (std::pair<qint64, qint64>{5, 2}));
    // Being saved is not being taken: the row stays unticked until the server's reply is in.
    EXPECT_FALSE(row(list, 0).value(u"taken"_s).toBool());

    clock.advance(100ms);
    // QTRY_COMPARE keeps processing events until the signal has come, so the test does not depend
    // on the save finishing inside advance().
    QTRY_COMPARE(saved.count(), 1);
    EXPECT_TRUE(row(list, 0).value(u"taken"_s).toBool());
    EXPECT_FALSE(list.saving());
    // The id from the server's reply is stored in the entry, because taking the dose back later
    // needs it.
    EXPECT_EQ(list.entries()[0].at("intake_id").as_int64(), 9001);
    EXPECT_TRUE(row(list, 0).value(u"subtitle"_s).toString().startsWith(u"taken at "_s));
    // The count for today goes from 0 to 1, but 9/14 stays: the week's numbers come from the
    // treatment as given and are not adjusted locally.
    EXPECT_EQ(list.progressText(), u"1 of 2 · 9/14 in 7 days"_s);
    EXPECT_DOUBLE_EQ(list.progress(), 0.5);

    list.toggle(1);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[1], (std::pair<qint64, qint64>{6, 1}));
}

// Toggling a taken dose goes to the other request, which is given the intake id 7301 and not the
// medication id.
TEST_F(DoseChecklistTest, UnmarkSendsTheIntakeIdAndReopensTheDose) {
    DoseChecklistState list(treatment(R"([{"medication_id": 5, "name": "Levothyroxine",
        "taken": true, "intake_id": 7301, "taken_at": "2026-03-28T05:10:00"}])"),
                            services());
    QSignalSpy saved(&list, &DoseChecklistState::saved);
    list.toggle(0);
    clock.advance(100ms);
    QTRY_COMPARE(saved.count(), 1);
    EXPECT_EQ(unmarked, std::vector<qint64>{7301});
    EXPECT_FALSE(row(list, 0).value(u"taken"_s).toBool());
    // Both keys must go from the entry, not just the taken flag. A leftover intake id would name a
    // record that has been taken back, and a leftover time would belong to a dose no longer taken.
    EXPECT_FALSE(list.entries()[0].contains("intake_id"));
    EXPECT_FALSE(list.entries()[0].contains("taken_at"));
    EXPECT_EQ(row(list, 0).value(u"subtitle"_s), u"1 dose"_s);
}

// The two doses start in opposite states, so the same toggle covers taking back and marking.
TEST_F(DoseChecklistTest, OnlyARecordedDoseIsNotedForTheStreak) {
    DoseChecklistState list(treatment(R"([
        {"medication_id": 5, "name": "Metformin"},
        {"medication_id": 6, "name": "Aspirin", "taken": true, "intake_id": 7301}])"),
                            services());
    QSignalSpy saved(&list, &DoseChecklistState::saved);
    list.toggle(1);
    clock.advance(100ms);
    QTRY_COMPARE(saved.count(), 1);
    EXPECT_TRUE(noted.empty()) << "taking a dose back is no note";

    list.toggle(0);
    EXPECT_TRUE(noted.empty()) << "nothing before the server confirmed";
    clock.advance(100ms);
    QTRY_COMPARE(saved.count(), 2);
    EXPECT_EQ(noted, std::vector<QString>{u"Metformin"_s});

    // Aspirin was taken back above, so this toggle marks it, which is the kind that would be noted
    // on success. The count staying at 1 is therefore due to the failure.
    fail = true;
    list.toggle(1);
    clock.advance(100ms);
    QTRY_VERIFY(!list.saving());
    EXPECT_EQ(noted.size(), 1u) << "a failed save is no note";
}

// A refused request leaves the row unticked and the list ready for another try. The saved signal
// must stay silent, since its listeners would take the dose as recorded.
TEST_F(DoseChecklistTest, FailureKeepsTheDoseAndShowsTheNotice) {
    fail = true;
    DoseChecklistState list(treatment(R"([{"medication_id": 5, "name": "Aspirin"}])"), services());
    QSignalSpy saved(&list, &DoseChecklistState::saved);
    QSignalSpy notice(&AppNotice::instance(), &AppNotice::shown);
    list.toggle(0);
    clock.advance(100ms);
    QTRY_COMPARE(notice.count(), 1);
    EXPECT_EQ(notice[0][0].toString(), u"Couldn't save the dose."_s);
    EXPECT_FALSE(row(list, 0).value(u"taken"_s).toBool());
    EXPECT_FALSE(list.saving());
    EXPECT_EQ(saved.count(), 0);
}

// A reply with intake id 0 counts as a failure although the request itself succeeded. Ticking the
// dose without a real id would leave it with nothing to send when it is taken back.
TEST_F(DoseChecklistTest, AnIntakeWithoutIdChangesNothing) {
    intakeId = 0;
    DoseChecklistState list(treatment(R"([{"medication_id": 5, "name": "Aspirin"}])"), services());
    QSignalSpy notice(&AppNotice::instance(), &AppNotice::shown);
    list.toggle(0);
    clock.advance(100ms);
    QTRY_COMPARE(notice.count(), 1);
    EXPECT_FALSE(row(list, 0).value(u"taken"_s).toBool());
    EXPECT_FALSE(list.entries()[0].contains("intake_id"));
}

// Text is accepted as an id when it is a positive whole number that fits, so "12" is sent as 12,
// while "-3" and the twenty-digit text are refused. The number 1e3 is refused too, since the
// parser reads it as a floating-point value. The last two doses count as taken, so they would need
// a valid intake id to be taken back.
TEST_F(DoseChecklistTest, TakenOnlyWhenExactlyTrueAndIdsOnlyAsWholeNumbers) {
    const struct {
        const char* dose;
        bool sends;
        qint64 medication = 0;
    } cases[] = {
        {R"({"medication_id": 5, "taken": "true"})", true, 5}, // a text is not taken: marks
        {R"({"medication_id": "12"})", true, 12},
        {R"({"medication_id": 7.9})", false},
        {R"({"medication_id": 1e3})", false},
        {R"({"medication_id": "abc"})", false},
        {R"({"medication_id": "-3"})", false},
        {R"({"medication_id": "99999999999999999999"})", false},
        {R"({"name": "no id"})", false},
        {R"({"medication_id": 5, "taken": true})", false}, // taken without an intake id
        {R"({"medication_id": 5, "taken": true, "intake_id": "7.5"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dose);
        // The fixture's records are shared by all the cases, so they are emptied before each one.
        marked.clear();
        unmarked.clear();
        DoseChecklistState list(treatment((std::string("[") + c.dose + "]").c_str()), services());
        list.toggle(0);
        // A refused dose must not enter the saving state either, because no reply would ever come
        // to end it and the other rows would stay blocked.
        EXPECT_EQ(list.saving(), c.sends);
        // Adds both kinds of request together, so a dose sent the wrong way would still be
        // noticed.
        EXPECT_EQ(marked.size() + unmarked.size(), c.sends ? 1u : 0u);
        // A medication of 0 marks the cases that send nothing, where at(0) on the empty list would
        // throw.
        if (c.medication) {
            EXPECT_EQ(marked.at(0).first, c.medication);
        }
        // Lets a pending request finish before the list is destroyed at the end of this round. For
        // a refused dose it changes nothing.
        clock.advance(100ms);
        QTRY_VERIFY(!list.saving());
    }
}

// Missing keys count as no doses and as 0 for both week numbers. Progress must come out as 0.0,
// although 0 divided by 0 would give NaN.
TEST_F(DoseChecklistTest, EmptyTreatmentShowsZeroOfZero) {
    DoseChecklistState list(boost::json::object{}, services());
    EXPECT_EQ(list.progressText(), u"0 of 0 · 0/0 in 7 days"_s);
    EXPECT_DOUBLE_EQ(list.progress(), 0.0);
    EXPECT_TRUE(list.doses().isEmpty());
}

// The pending save belongs to row 0, medication 5. In the new map row 0 is medication 6, so
// swapping the rows now could tick a dose that was not the one sent.
TEST_F(DoseChecklistTest, NewMapIsIgnoredWhileSaving) {
    DoseChecklistState list(treatment(R"([{"medication_id": 5, "name": "A"}])"), services());
    list.toggle(0);
    list.setTreatment(
        treatment(R"([{"medication_id": 6, "name": "B"}, {"medication_id": 7, "name": "C"}])"));
    EXPECT_EQ(list.doses().size(), 1);
    clock.advance(100ms);
    QTRY_VERIFY(!list.saving());
    // The same map is handed over again once the save is done, and this time it replaces the rows.
    list.setTreatment(
        treatment(R"([{"medication_id": 6, "name": "B"}, {"medication_id": 7, "name": "C"}])"));
    EXPECT_EQ(list.doses().size(), 2);
}

} // namespace
