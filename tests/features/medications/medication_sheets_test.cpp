// The medications sheets against a scripted app server: the bytes each
// action sends, one request per tap, and what stays after a failure.
#include "features/medications/add_person_sheet_state.h"
#include "features/medications/medication_add_sheet_state.h"
#include "features/medications/medication_detail_sheet_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"

#include "services/app_server_fixture.h"
#include "support/manual_clock.h"
#include "support/scoped_locale.h"
#include "support/scoped_time_zone.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::RecordedRequest;
using zivazivu::testing::ScopedTimeZone;

namespace {

// The parse and as_object() throw on malformed text or a non-object, so a broken fixture fails its
// test instead of yielding an empty entry.
MedicationEntry entryOf(const char* json) {
    return MedicationEntry::fromJson(boost::json::parse(json).as_object());
}

// Completes once the gate opens.
QCoro::Task<MedicationEntry> afterGate(QTimer* gate, bool& answered) {
    // Suspends here until the timer fires. The timer and the flag belong to the calling test and
    // must both outlive this coroutine.
    co_await qCoro(gate, &QTimer::timeout);
    // Set just before the result is handed back, so a test that sees the flag knows the gate was
    // passed and the answer delivered.
    answered = true;
    co_return MedicationEntry{};
}

PatientProfile person(const char* json) {
    return PatientProfile::fromJson(boost::json::parse(json).as_object());
}

class MedicationSheetsTest : public zivazivu::testing::AppServerTest {
protected:
    // The tests compare English texts and dates counted from today, so language and clock are
    // fixed before a test body creates its sheet.
    MedicationSheetsTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
    }

    // The sheet's one request, once it is on the wire.
    const RecordedRequest& sent(std::size_t count = 1) {
        // Requests go out asynchronously, so this waits until the server has counted that many in
        // total and then returns the latest. The check is EXPECT_TRUE because ASSERT_TRUE compiles
        // only in functions returning void.
        EXPECT_TRUE(server.waitForRequests(count));
        return server.requests().back();
    }

    ScopedTimeZone zone{"Europe/Bucharest"};
    // 11:00 in Bucharest.
    ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC)};
};

} // namespace

TEST_F(MedicationSheetsTest, EndingSendsOnlyTheStatusAndReactivatingClearsTheEndDate) {
    // Whether a treatment has ended follows from its status or its end date. With today at
    // 2026-12-15, the first entry still runs and gets stopped; the second is stopped by status;
    // the third has no status but ended yesterday, so the same tap reactivates it and must clear
    // the old date.
    const struct {
        const char* stored;
        const char* body;
    } cases[] = {
        {R"({"id":7,"name":"Euthyrox","end_date":"2027-01-01"})", R"({"status":"stopped"})"},
        {R"({"id":7,"name":"Euthyrox","status":"stopped","end_date":"2026-01-01"})",
         R"({"status":"active","end_date":null})"},
        {R"({"id":7,"name":"Euthyrox","end_date":"2026-12-14"})",
         R"({"status":"active","end_date":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case starts from a reset server, so sent() waits for this case's request and not
        // one left from the case before. The answer is registered after the reset.
        server.reset();
        answer("PATCH", u"/history/medications/7"_s, R"({"id":7})");
        MedicationDetailSheetState sheet;
        QSignalSpy done(&sheet, &MedicationDetailSheetState::done);
        sheet.start(entryOf(c.stored), {});
        sheet.toggleStatus();
        expectSent(sent(), "PATCH", "/history/medications/7", "", c.body);
        // Waiting for the signal also lets the reply finish before the sheet goes out of scope.
        ASSERT_TRUE(done.wait());
    }
}

// A treatment of 30 days opens with its days left, which send nothing until
// changed; stopped before its end, it shows no end it never reached. A span
// across a new year names both years.
TEST_F(MedicationSheetsTest, TheDetailShowsTheDaysLeftAndAStoppedTreatmentsEnd) {
    MedicationDetailSheetState sheet;
    const char* course =
        R"({"id":7,"name":"Amoxicilină","start_date":"2026-12-10","end_date":"2027-01-14"})";
    sheet.start(entryOf(course), {});
    // Days left count from today, not from the start date: December 15 to January 14 is 16 days to
    // the end of the month plus 14, so 30, although the whole course spans 35.
    EXPECT_EQ(sheet.draft()->daysText(), u"30"_s);
    EXPECT_FALSE(sheet.dirty());
    // The dash in a span sits between thin spaces, U+2009, written as escapes because they look
    // like ordinary spaces in an editor.
    EXPECT_EQ(sheet.view().value(u"period"_s).toString(),
              u"Dec 10, 2026\u2009–\u2009Jan 14, 2027"_s);
    sheet.draft()->setDaysText(u"10"_s);
    EXPECT_TRUE(sheet.dirty());

    // Starting the same sheet again replaces the draft, so the 10 typed above must not survive
    // into this entry.
    sheet.start(entryOf(R"({"id":7,"name":"Amoxicilină","status":"stopped",
                        "start_date":"2026-12-10","end_date":"2027-01-14"})"),
                {});
    EXPECT_EQ(sheet.draft()->daysText(), QString()) << "an ended treatment has no days left";
    EXPECT_EQ(sheet.view().value(u"period"_s).toString(), u"Dec 10, 2026 – Ended"_s);
}

// A treatment's span and its early end read as each language writes dates.
TEST_F(MedicationSheetsTest, TheDetailsPeriodIsWrittenAsTheLanguageWritesDates) {
    zivazivu::testing::ScopedLocale locale;
    MedicationDetailSheetState sheet;
    const char* course =
        R"({"id":7,"name":"Amoxicilină","start_date":"2027-01-04","end_date":"2027-01-14"})";
    const char* stopped = R"({"id":7,"name":"Amoxicilină","status":"stopped",
                          "start_date":"2026-12-10","end_date":"2027-01-14"})";
    // The span lies within one month, so month and year are written once, in the order and
    // punctuation of each language. The stopped entry shows its start and the word for ended,
    // never its stored end date.
    const struct {
        const char* language;
        const char16_t* span;
        const char16_t* ended;
    } cases[] = {
        {"ro", u"4–14 ian. 2027", u"10 dec. 2026 – Încheiat"},
        {"de", u"4.–14. Jan. 2027", u"10. Dez. 2026 – Beendet"},
        {"ja", u"2027年1月4日～14日", u"2026年12月10日 – 終了"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is switched before start(), so each case opens its entries entirely in its
        // own language.
        locale.set(c.language);
        sheet.start(entryOf(course), {});
        EXPECT_EQ(sheet.view().value(u"period"_s).toString(), QString::fromUtf16(c.span));
        sheet.start(entryOf(stopped), {});
        EXPECT_EQ(sheet.view().value(u"period"_s).toString(), QString::fromUtf16(c.ended));
    }
}

// The entry stores the first swatch's colours in lower-case hex. Comparing them as plain text
// would find no matching swatch, or count picking that same swatch as a change.
TEST_F(MedicationSheetsTest, TheStoredColoursInAnotherCaseChangeNothing) {
    MedicationDetailSheetState sheet;
    sheet.start(entryOf(R"({"id":7,"name":"Euthyrox","color_primary":"#2563eb",
                        "color_secondary":"#60a5fa"})"),
                {});
    EXPECT_EQ(sheet.swatchIndex(), 0);
    sheet.draft()->pickSwatch(0);
    EXPECT_FALSE(sheet.dirty());
    sheet.draft()->pickSwatch(1);
    EXPECT_TRUE(sheet.dirty());
    // Dirty compares the draft with what was opened; it does not remember that something was
    // tapped. Going back to the first swatch therefore clears it.
    sheet.draft()->pickSwatch(0);
    EXPECT_FALSE(sheet.dirty());
}

TEST_F(MedicationSheetsTest, AFailedDeleteKeepsTheSheetOpenWithItsMessage) {
    answer("DELETE", u"/history/medications/7"_s, R"({"detail":"nu"})", 500);
    MedicationDetailSheetState sheet;
    QSignalSpy done(&sheet, &MedicationDetailSheetState::done);
    sheet.start(entryOf(R"({"id":7,"name":"Euthyrox"})"), {});
    sheet.remove();
    // The busy flag is up as soon as remove() returns, before the event loop has run, so the sheet
    // can refuse further taps at once.
    EXPECT_TRUE(sheet.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.busy(); }, 5000));
    EXPECT_EQ(sheet.error(), u"Deletion failed."_s);
    // No done signal after a failure: it reports a finished action, and the sheet has to stay to
    // show its message. The single request below also shows that nothing retries by itself.
    EXPECT_EQ(done.size(), 0);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(MedicationSheetsTest, TheAddBodyLeavesOutWhatIsNoneAndNamesChosenConditions) {
    answer("POST", u"/history/medications"_s, R"({"id":50})");
    MedicationAddSheetState sheet;
    QSignalSpy saved(&sheet, &MedicationAddSheetState::saved);
    sheet.start(101, {person(R"({"id":101,"display_name":"Ana","is_primary":true})")});
    sheet.setName(u"  Euthyrox "_s);
    sheet.setStrength(u"75 mcg"_s);
    sheet.draft()->setDoseText(u"1"_s);
    sheet.draft()->chooseFrequency(2);
    sheet.draft()->setDaysText(u"10"_s);
    sheet.setConditions({1020});
    // With only one person there is nobody to choose between, so the list offered is empty, yet
    // profile 101 still goes into the body.
    EXPECT_TRUE(sheet.people().isEmpty());
    sheet.save();
    // The second save falls while the first is still under way and must be ignored; the request
    // count at the end of the test confirms it.
    sheet.save();
    // The name is trimmed, frequency 2 becomes "2x/zi", and 10 days from December 15 give the end
    // date December 25. The dose is a double, which Boost.JSON writes as 1E0, and its unit is
    // filled in as "cp" without being set here.
    expectSent(sent(), "POST", "/history/medications", "",
               R"({"name":"Euthyrox","frequency":"2x/zi","dose_value":1E0,"dose_unit":"cp",)"
               R"("start_date":"2026-12-15","end_date":"2026-12-25","profile_id":101,)"
               R"("kind":"medication","strength":"75 mcg","color_primary":"#DB2777",)"
               R"("color_secondary":"#F472B6","condition_ids":[1020]})");
    ASSERT_TRUE(saved.wait());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(MedicationSheetsTest, ANameAloneSendsItsFallbackColoursAndNoConditions) {
    answer("POST", u"/history/medications"_s, R"({"id":50})");
    MedicationAddSheetState sheet;
    sheet.start(std::nullopt, {});
    EXPECT_FALSE(sheet.ready());
    EXPECT_EQ(sheet.boxName(), u"Name"_s);
    // The colours shown follow the name: this pair belongs to the still empty one, and the request
    // below carries another for Paracetamol, with no swatch picked in between.
    EXPECT_EQ(sheet.palette().value(u"primary"_s).value<QColor>(), QColor(0x4F46E5));
    sheet.setName(u"   "_s);
    EXPECT_FALSE(sheet.ready());
    sheet.setName(u"Paracetamol"_s);
    // Zero days counts as no length given, so neither a start nor an end date appears in the body.
    // The person is left out too, because the sheet was started without one.
    sheet.draft()->setDaysText(u"0"_s);
    sheet.save();
    expectSent(sent(), "POST", "/history/medications", "",
               R"({"name":"Paracetamol","kind":"medication","color_primary":"#F59E0B",)"
               R"("color_secondary":"#FCD34D"})");
}

// A dose that is no number above 0 and a strength of 0 or less are told at
// their fields and keep the medicine from being sent.
TEST_F(MedicationSheetsTest, AnImpossibleDoseOrStrengthIsToldAndNothingIsSent) {
    // The refused strengths include a typographic minus, U+2212, and a minus separated from its
    // number by a space. A decimal comma is accepted even under the English locale, an empty dose
    // is simply none, and a strength without a number, such as "forte", passes.
    const struct {
        const char* dose;
        const char* strength;
        bool doseRefused;
        bool strengthRefused;
    } cases[] = {
        {"0", "500 mg", true, false},
        {"-1", "500 mg", true, false},
        {"o jumătate", "500 mg", true, false},
        {"1", "-500 mg", false, true},
        {"1",
         "\u2212"
         "500 mg",
         false, true},
        {"1", "0 mg", false, true},
        {"1", "- 5 ml", false, true},
        {"0,5", "0,5 mg", false, false},
        {"", "forte", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dose) + " / " + c.strength);
        MedicationAddSheetState sheet;
        bool sent = false;
        // Replaces the network call. A QCoro task runs at once up to its first suspension, and
        // this one never suspends, so the flag can be read directly after save() without running
        // the event loop.
        sheet.setCreate([&](MedicationInput) -> QCoro::Task<MedicationEntry> {
            sent = true;
            co_return MedicationEntry{};
        });
        sheet.start(std::nullopt, {});
        sheet.setName(u"Paracetamol"_s);
        sheet.draft()->setDoseText(QString::fromUtf8(c.dose));
        sheet.setStrength(QString::fromUtf8(c.strength));
        // Both messages are expected before any save: they follow the typed text, and ready()
        // turns false along with them.
        EXPECT_EQ(sheet.draft()->doseError(), c.doseRefused ? T()->seDoseAboveZero() : QString());
        EXPECT_EQ(sheet.strengthError(),
                  c.strengthRefused ? T()->seStrengthAboveZero() : QString());
        const bool refused = c.doseRefused || c.strengthRefused;
        EXPECT_EQ(sheet.ready(), !refused);
        sheet.save();
        EXPECT_EQ(sent, !refused);
    }
}

TEST_F(MedicationSheetsTest, AFrequencyWithoutADoseStartsTodayWithoutAUnit) {
    answer("POST", u"/history/medications"_s, R"({"id":50})");
    MedicationAddSheetState sheet;
    sheet.start(std::nullopt, {});
    sheet.setName(u"Zinc"_s);
    // Choosing a frequency is enough to set today as the start. No dose was typed, so no unit is
    // sent, and without a number of days there is no end date.
    sheet.draft()->chooseFrequency(1);
    sheet.draft()->pickSwatch(5);
    sheet.save();
    expectSent(sent(), "POST", "/history/medications", "",
               R"({"name":"Zinc","frequency":"1x/zi","start_date":"2026-12-15",)"
               R"("kind":"medication","color_primary":"#0D9488","color_secondary":"#2DD4BF"})");
}

TEST_F(MedicationSheetsTest, AFailedAddKeepsWhatWasTypedAndALateAnswerIsDropped) {
    answer("POST", u"/history/medications"_s, R"({"detail":"nu"})", 500);
    MedicationAddSheetState sheet;
    QSignalSpy saved(&sheet, &MedicationAddSheetState::saved);
    sheet.start(std::nullopt, {});
    sheet.setName(u"Zinc"_s);
    sheet.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.saving(); }, 5000));
    EXPECT_EQ(sheet.error(), u"Saving failed. Try again."_s);
    EXPECT_EQ(sheet.name(), u"Zinc"_s);
    // Still ready after the failure, so the same input can be saved again without retyping.
    EXPECT_TRUE(sheet.ready());

    // An answer that comes once the sheet is closed.
    QTimer gate;
    gate.setSingleShot(true);
    bool answered = false;
    sheet.setCreate([&](MedicationInput) { return afterGate(&gate, answered); });
    sheet.save();
    EXPECT_TRUE(sheet.saving());
    // Closing while the answer is pending has to detach the sheet from it: the late result may
    // neither announce a save nor leave the saving flag up.
    sheet.close();
    gate.start(0);
    // Waiting for the flag proves that the answer really arrived, so the zero signals below cannot
    // just mean the check came too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    EXPECT_EQ(saved.size(), 0);
    EXPECT_FALSE(sheet.saving());
}

TEST_F(MedicationSheetsTest, TheAddPersonSheetSendsAChildOnceAndRetriesAfterAFailure) {
    answer("POST", u"/profiles/"_s, R"({"detail":"nu"})", 500);
    AddPersonSheetState sheet;
    QSignalSpy saved(&sheet, &AddPersonSheetState::saved);
    sheet.setName(u"   "_s);
    EXPECT_FALSE(sheet.ready());
    // Saving a blank name sends nothing. The count of one request further down would expose it.
    sheet.save();
    sheet.setName(u" Tessa "_s);
    sheet.save();
    sheet.save();
    expectSent(sent(), "POST", "/profiles/", "", R"({"display_name":"Tessa","relation":"child"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.saving(); }, 5000));
    EXPECT_EQ(sheet.error(), u"Couldn't add the person."_s);
    EXPECT_EQ(server.requests().size(), 1u);

    // From here the same path succeeds. The name is not set again, so the retry has to send what
    // the sheet kept.
    answer("POST", u"/profiles/"_s, R"({"id":104,"display_name":"Tessa"})");
    sheet.save();
    // The count is a running total, so 2 waits for the retry and returns it instead of the failed
    // first request.
    expectSent(sent(2), "POST", "/profiles/", "", R"({"display_name":"Tessa","relation":"child"})");
    ASSERT_TRUE(saved.wait());
    ASSERT_TRUE(sheet.created());
    EXPECT_EQ(sheet.created()->id, 104);
}
