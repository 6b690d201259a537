// The vaccinations editor: the sheet's values on the wire, the order of the
// list, the next dose due, and the page against a scripted app server.
#include "pages/medical_history/immunization_form.h"
#include "pages/medical_history/immunizations_page_state.h"

#include "core/clock.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/app_server_fixture.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::jsonReply;

namespace {

// The id is set after parsing, so a case's JSON holds only the fields it is about, down to "{}"
// for an entry with nothing but its id. The text must be a JSON object.
ImmunizationEntry entry(qint64 id, const char* json) {
    boost::json::object object = boost::json::parse(json).as_object();
    object["id"] = id;
    return ImmunizationEntry::fromJson(object);
}

// A sheet that is valid by itself: a name, a date and nothing else. Inserting a key that is
// already there replaces its value, so a case can pass its own name, as the blank-name test does.
QVariantMap sheet(std::initializer_list<std::pair<QString, QVariant>> values) {
    QVariantMap map{{u"name"_s, u"Gripal"_s}, {u"date"_s, u"2026-10-01"_s}};
    for (const auto& [key, value] : values)
        map.insert(key, value);
    return map;
}

// Both bodies are compared as serialized text, so a key that moves or drops out fails as surely as
// a wrong value. The update names all nine keys even when only two are filled in; the create body
// further down leaves the empty ones out.
TEST(ImmunizationForm, TheUpdateSendsEveryKeyInOrderWithNullsForWhatIsCleared) {
    // Three kinds of nothing end up as null: "2.5" is not a whole dose, blanks are trimmed away,
    // and "" is empty already. The keys this sheet never had are null too.
    const auto cleared = ImmunizationForm::fromSheet(sheet({{u"doseNumber"_s, u"2.5"_s},
                                                            {u"seriesDoses"_s, u" "_s},
                                                            {u"nextDoseDate"_s, u""_s},
                                                            {u"lotNumber"_s, u"  "_s}}));
    ASSERT_TRUE(cleared);
    EXPECT_EQ(boost::json::serialize(cleared->updateBody()),
              R"({"name":"Gripal","date":"2026-10-01","vaccine_code":null,"dose_number":null,)"
              R"("series_doses":null,"administered_by":null,"lot_number":null,)"
              R"("next_dose_date":null,"note":null})");

    // The padding shows the trimming: " Comirnaty " is sent as "Comirnaty", and " 2 " becomes the
    // number 2, without quotes.
    const auto full = ImmunizationForm::fromSheet(sheet({{u"name"_s, u" Comirnaty "_s},
                                                         {u"vaccineCode"_s, u"J07BN01"_s},
                                                         {u"doseNumber"_s, u" 2 "_s},
                                                         {u"seriesDoses"_s, u"3"_s},
                                                         {u"administeredBy"_s, u"Dr. Ionescu"_s},
                                                         {u"lotNumber"_s, u"FK1234"_s},
                                                         {u"nextDoseDate"_s, u"2027-04-01"_s},
                                                         {u"note"_s, u"braț stâng"_s}}));
    ASSERT_TRUE(full);
    EXPECT_EQ(boost::json::serialize(full->updateBody()),
              R"({"name":"Comirnaty","date":"2026-10-01","vaccine_code":"J07BN01","dose_number":2,)"
              R"("series_doses":3,"administered_by":"Dr. Ionescu","lot_number":"FK1234",)"
              R"("next_dose_date":"2027-04-01","note":"braț stâng"})");
}

// The sheet still has its valid date, so the blank name alone is what refuses the form.
TEST(ImmunizationForm, ABlankNameIsNoForm) {
    EXPECT_FALSE(ImmunizationForm::fromSheet(sheet({{u"name"_s, u"  "_s}})));
}

// Dose 2 of 3 reads as a series and dose 2 alone as a dose. A series of 3 without a dose adds
// nothing to the day, and an entry from outside adds its source. The expected words come from T()
// as well, so only the way the line is put together is tested here.
TEST(ImmunizationForm, TheDosePartNamesTheSeriesOnlyWithADose) {
    const LocaleFormat format(u"en"_s);
    const auto t = T();
    const QString day = u"Oct 1, 2026"_s;
    const struct {
        const char* json;
        QString line;
    } cases[] = {
        {R"({"date":"2026-10-01","dose_number":2,"series_doses":3})",
         day + u" · "_s + t->recDoseOf(2, 3)},
        {R"({"date":"2026-10-01","dose_number":2})", day + u" · "_s + t->recDose(2)},
        {R"({"date":"2026-10-01","series_doses":3})", day},
        {R"({"date":"2026-10-01","external":true})", day + u" · "_s + t->recExternalSource()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(immunizationCard(entry(1, c.json), format).value(u"line"_s), c.line) << c.json;
}

TEST(ImmunizationForm, UndatedVaccinationsSortLast) {
    std::vector<ImmunizationEntry> entries{entry(1, R"({"date":"2020-01-01"})"), entry(2, "{}"),
                                           entry(3, R"({"date":"2026-03-01"})")};
    sortNewestFirst(entries);
    EXPECT_EQ(entries[0].id, 3);
    EXPECT_EQ(entries[1].id, 1);
    EXPECT_EQ(entries[2].id, 2);
    EXPECT_EQ(entries[2].date.date(), QDate(1900, 1, 1));
}

// Whether a dose is due depends on today's date, which is read from the shared Clock. The members
// exist before the constructor's body runs and outlive the destructor's body, so the Clock never
// points at a dead object.
class NextDose : public ::testing::Test {
protected:
    NextDose() { Clock::setInstance(&clock); }
    ~NextDose() override { Clock::setInstance(nullptr); }
    // Six in the evening, so that a dose dated this same day is due by its date and not by the
    // hour.
    zivazivu::testing::ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(18, 0))};
};

// Against 15 December the dose of the 14th is past, which leaves the 15th and 1 February. The
// nearer one, id 3, is named although it stands last in the list.
TEST_F(NextDose, TodayIsDueYesterdayIsNotAndTheEarlierDueOneIsNamed) {
    const std::vector<ImmunizationEntry> entries{
        entry(1, R"({"date":"2026-01-01","next_dose_date":"2026-12-14"})"),
        entry(2, R"({"date":"2026-01-01","next_dose_date":"2027-02-01"})"),
        entry(3, R"({"date":"2026-01-01","next_dose_date":"2026-12-15"})"),
    };
    const ImmunizationEntry* due = nextDueDose(entries);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->id, 3);
    EXPECT_FALSE(entries[0].nextDoseDue());
    // A dose that has passed is no longer due, yet its card still shows the next-dose line.
    EXPECT_FALSE(
        immunizationCard(entries[0], LocaleFormat(u"en"_s)).value(u"next"_s).toString().isEmpty());
    EXPECT_EQ(nextDueDose({entries[0]}), nullptr);
}

// PendingAdd is one object for the whole process. It is reset on both sides of a test, so a
// request left over from one cannot open the sheet in another.
class ImmunizationsPageTest : public zivazivu::testing::AppServerTest {
protected:
    ImmunizationsPageTest() { PendingAdd::instance().reset(); }
    ~ImmunizationsPageTest() override { PendingAdd::instance().reset(); }

    // The spy is made before start() so that it cannot miss the signal. The ASSERT macros return
    // from the function they stand in, which is why this helper returns void.
    void loadInto(ImmunizationsPageState& page) {
        QSignalSpy changed(&page, &ImmunizationsPageState::changed);
        page.start();
        ASSERT_TRUE(changed.wait(5000));
        ASSERT_TRUE(page.loaded());
    }
};

TEST_F(ImmunizationsPageTest, ANewOldVaccinationIsPlacedByDate) {
    server.setReply("GET", "/history/immunizations",
                    jsonReply(200, R"([{"id":1,"name":"Tetanos","date":"2019-05-01"},)"
                                   R"({"id":2,"name":"Gripal","date":"2026-10-01"}])"));
    ImmunizationsPageState page;
    loadInto(page);
    ASSERT_EQ(page.items().size(), 2);
    EXPECT_EQ(page.items().at(0).toMap().value(u"key"_s), u"imm-2"_s);

    server.setReply("POST", "/history/immunizations",
                    jsonReply(201, R"({"id":3,"name":"Hepatita B","date":"2010-02-03"})"));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    // "x" is no number, so the dose counts as not filled in, and the create body leaves its key
    // out altogether.
    page.create(
        {{u"name"_s, u"Hepatita B"_s}, {u"date"_s, u"2010-02-03"_s}, {u"doseNumber"_s, u"x"_s}});
    // Read before the event loop runs again, so the reply cannot have come yet.
    EXPECT_TRUE(page.busy());
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recImmunizationSaved());
    const auto sent = server.requestsTo("POST", "/history/immunizations");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"name":"Hepatita B","date":"2010-02-03"})");
    ASSERT_EQ(page.items().size(), 3);
    // The entry comes from the server's reply, with its id 3. Dated 2010 it belongs after 2026 and
    // 2019, so it lands at index 2 and not at the top.
    EXPECT_EQ(page.items().at(2).toMap().value(u"id"_s), 3);
    EXPECT_FALSE(page.busy());
}

TEST_F(ImmunizationsPageTest, ClearingTheNextDoseSendsNull) {
    server.setReply("GET", "/history/immunizations",
                    jsonReply(200, R"([{"id":1,"name":"Tetanos","date":"2019-05-01",)"
                                   R"("next_dose_date":"2029-05-01"}])"));
    ImmunizationsPageState page;
    loadInto(page);
    // The editor is filled from the loaded entry and only one value is changed, as a user would do
    // it.
    QVariantMap form = page.formFor(1);
    EXPECT_EQ(form.value(u"nextDoseDate"_s), u"2029-05-01"_s);
    form[u"nextDoseDate"_s] = QString();
    server.setReply("PATCH", "/history/immunizations/1",
                    jsonReply(200, R"({"id":1,"name":"Tetanos","date":"2019-05-01"})"));
    // This spy is made after the load, so the only change it can wait for is the update's.
    QSignalSpy changed(&page, &ImmunizationsPageState::changed);
    page.update(1, form);
    ASSERT_TRUE(changed.wait(5000));
    const auto sent = server.requestsTo("PATCH", "/history/immunizations/1");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].body.contains(R"("next_dose_date":null)")) << sent[0].body.toStdString();
    // The card is made from the reply, which has no next date any more.
    EXPECT_TRUE(page.items().at(0).toMap().value(u"next"_s).toString().isEmpty());
}

TEST_F(ImmunizationsPageTest, ARefusedDeleteReadsCouldNotLoadAndKeepsTheEntry) {
    server.setReply("GET", "/history/immunizations",
                    jsonReply(200, R"([{"id":1,"name":"Tetanos","date":"2019-05-01"}])"));
    ImmunizationsPageState page;
    loadInto(page);
    // The list was loaded before the fault is set, so there is an entry to keep.
    server.setReply("DELETE", "/history/immunizations/1", jsonReply(500, "{}"));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.remove(1);
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recLoadError());
    EXPECT_EQ(page.items().size(), 1);
}

TEST_F(ImmunizationsPageTest, APendingQuickAddOpensTheSheetAfterTheFirstLoad) {
    server.setReply("GET", "/history/immunizations", jsonReply(200, "[]"));
    // The request is set before the page exists, and the page has to pick it up by itself.
    PendingAdd::instance().set(u"immunizations"_s);
    ImmunizationsPageState page;
    QSignalSpy asked(&page, &ImmunizationsPageState::addRequested);
    page.start();
    // Right after start() no reply has been read, so the sheet must not have been asked for. An
    // empty list is enough of an answer to count as loaded.
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_TRUE(page.loaded());
}

} // namespace
