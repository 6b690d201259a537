// The scan review: what a save confirms of the extraction, the product
// groups, the person the entries are for and the moments of doses taken once.
#include "features/scan/scan_review_page_state.h"

#include "ai/services/ai_scan_api.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"

#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::ScopedTimeZone;

namespace {

// Feeds a recognised scan to the review page state, makes choices on it and reads the request body
// that a save would send. `open()` parses the JSON and starts the review, which fetches the people
// and the recent symptoms from the fixture's members, so these must be set before it. The fake
// confirm service turns each confirmation into its body with `AiScanApi::confirmBody` and keeps it
// for `lastBody()`. The extraction mixes product kinds with documents that have or lack a
// `media_id`, and the clock stands just before a change of hour.
constexpr const char* kExtraction = R"({"id": 40, "summary": {"photos": 3, "failed_photos": 1},
    "products": [
        {"kind": "medication", "name": "Paracetamol", "strength": "500 mg", "form": "comprimate",
         "dci": "paracetamol", "anmdmr_code": "W58221001", "media_id": 1,
         "colors": ["#2563EB", "#60A5FA"], "anmdmr": {"matched": true}},
        {"kind": "vaccine", "name": "Vaxigrip", "media_id": 2},
        {"kind": "supplement", "name": "Vitamina D3", "media_id": 2}],
    "documents": [
        {"document_type": "lab_report", "media_id": 3,
         "lab_report": {"lab_name": "Synevo", "report_date": "2026-03-20",
                        "items": [{"marker": "TSH", "value": 5.8, "unit": "mUI/L",
                                   "ref_low": 0.4, "ref_high": 4, "flag": "H"}]},
         "diagnoses": [{"name": "Hipotiroidism", "icd10_code": "E03.9"},
                       {"name": "Gușă", "kind": "other"}]},
        {"document_type": "prescription", "title": "Rețetă"},
        {"document_type": "discharge_note", "media_id": 5, "issuer": "Spital", "summary": "Externat"}]})";

PatientProfile person(qint64 id, QString name, bool active, bool primary) {
    PatientProfile p;
    p.id = id;
    p.displayName = std::move(name);
    p.isActive = active;
    p.isPrimary = primary;
    return p;
}

SymptomEntry symptom(qint64 id, QString name, QDateTime createdAt) {
    SymptomEntry s;
    s.id = id;
    s.name = std::move(name);
    s.createdAt = std::move(createdAt);
    return s;
}

class ScanReviewTest : public ::testing::Test {
protected:
    ScanReviewTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
    }

    // The answers are read from the fixture at each call, so a test may change `failConfirm`
    // between two saves of one review.
    ScanReviewPageState::Services services() {
        return {
            [this]() -> QCoro::Task<std::vector<PatientProfile>> { co_return people; },
            [this](QDateTime from, QDateTime to) -> QCoro::Task<std::vector<SymptomEntry>> {
                asked = {from, to};
                co_return recent;
            },
            [this](qint64 id, ScanConfirmation confirmation) -> QCoro::Task<boost::json::object> {
                // Recorded before the failure is thrown, so a refused save counts in `confirmed`
                // as well.
                confirmed.push_back({id, AiScanApi::confirmBody(confirmation)});
                if (failConfirm)
                    throw std::runtime_error("down");
                co_return boost::json::object{};
            },
            [this](qint64 id) -> QCoro::Task<void> {
                discarded.push_back(id);
                // Discarding fails in each test. The `co_return` after it is never reached but
                // makes the lambda a coroutine, so the exception travels in the task instead of
                // leaving the call directly.
                throw std::runtime_error("down");
                co_return;
            }};
    }

    void open(ScanReviewPageState& review, const char* json = kExtraction) {
        review.begin(ScanExtraction::fromJson(boost::json::parse(json).as_object()));
    }

    boost::json::object lastBody() const { return confirmed.back().second; }

    // Declared before `recent`, whose local times are to be read in this zone; members are built
    // in the order they are declared.
    ScopedTimeZone zone{"Europe/Bucharest"};
    // 23:30 in Bucharest, the night before summer time begins.
    ManualClock clock{QDateTime(QDate(2026, 3, 28), QTime(21, 30), Qt::UTC)};
    std::vector<PatientProfile> people{person(101, u"Ana Popescu"_s, true, true),
                                       person(102, u"Ștefan Popescu"_s, false, false)};
    std::vector<SymptomEntry> recent{
        symptom(7, u"Durere de cap"_s, QDateTime(QDate(2026, 3, 28), QTime(9, 5)))};
    std::pair<QDateTime, QDateTime> asked;
    std::vector<std::pair<qint64, boost::json::object>> confirmed;
    std::vector<qint64> discarded;
    bool failConfirm = false;
};

} // namespace

TEST_F(ScanReviewTest, SavingConfirmsExactlyTheChosenSelection) {
    ScanReviewPageState review(services());
    open(review);
    // Rows as shown: Paracetamol, Vitamina D3, then the vaccine under other products.
    review.setText(0, u"dose"_s, u"2,5"_s);
    review.setDoseUnit(0, u"ml"_s);
    review.setFrequency(0, u"3x/zi"_s);
    // One day from 28 March gives the `end_date` of 29 March below; the blank purpose after it
    // becomes null.
    review.setText(0, u"days"_s, u"1"_s);
    review.setText(0, u"purpose"_s, u"  "_s);
    // Row 1 is Vitamina D3, which stands at index 2 of the body: the body keeps the extraction's
    // order, the rows are grouped.
    review.setTakenOnce(1, true);
    review.setForSymptom(1, true);
    review.chooseSymptom(1, 7);
    review.setLabInclude(0, false);
    // Unticking and ticking again moves this diagnosis behind the other, so `conditions` below
    // begins with Gușă.
    review.setDiagnosis(0, 0, false);
    review.setDiagnosis(0, 0, true);
    review.save();

    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].first, 40);
    const boost::json::object body = lastBody();
    EXPECT_EQ(body.at("profile_id"), 101);
    const boost::json::array& products = body.at("products").as_array();
    ASSERT_EQ(products.size(), 3u) << "the product of an unknown kind is confirmed too";
    // The typed `2,5` is taken as a decimal comma and sent as 2.5, which Boost.JSON writes as
    // 2.5E0. Comparing serialised text also pins the order of the keys.
    EXPECT_EQ(boost::json::serialize(products[0]),
              R"({"name":"Paracetamol","kind":"medication","strength":"500 mg",)"
              R"("form":"comprimate","dci":"paracetamol","anmdmr_code":"W58221001",)"
              R"("media_id":1,"dose_value":2.5E0,"dose_unit":"ml","frequency":"3x/zi",)"
              R"("start_date":"2026-03-28","end_date":"2026-03-29",)"
              R"("colors":["#2563EB","#60A5FA"],"purpose":null})");
    EXPECT_EQ(products[1].at("kind").as_string(), "vaccine");
    // 23:30 in Bucharest is still two hours ahead of UTC that night, hence 21:30 with a Z.
    EXPECT_EQ(boost::json::serialize(products[2].at("taken_once")),
              R"({"taken_at":"2026-03-28T21:30:00.000Z","symptom_id":7})");
    EXPECT_TRUE(products[2].at("dose_value").is_null());
    EXPECT_EQ(boost::json::serialize(body.at("lab_reports")), "[]");
    // The unticked lab report still lends its diagnoses their `media_id` and date. Hipotiroidism
    // came without a kind and is given `illness`.
    EXPECT_EQ(boost::json::serialize(body.at("conditions")),
              R"([{"name":"Gușă","kind":"other","media_id":3,"document_type":"lab_report",)"
              R"("document_title":"Lab report","document_date":"2026-03-20"},)"
              R"({"name":"Hipotiroidism","kind":"illness","icd10_code":"E03.9","media_id":3,)"
              R"("document_type":"lab_report","document_title":"Lab report",)"
              R"("document_date":"2026-03-20"}])");
    // Only the discharge note is left: the lab report was unticked and the prescription has no
    // `media_id`. Having no title of its own, the note takes one from its type.
    EXPECT_EQ(boost::json::serialize(body.at("documents")),
              R"([{"media_id":5,"document_type":"discharge_note","title":"Discharge summary",)"
              R"("issuer":"Spital","summary":"Externat"}])");
}

TEST_F(ScanReviewTest, ATickedLabReportGoesWithItsValuesAndItsFile) {
    ScanReviewPageState review(services());
    open(review);
    // Nothing was touched, so this sends the choices the review starts with, in which the lab
    // report is ticked.
    review.save();
    const boost::json::object body = lastBody();
    // The extraction's `flag` is not passed on. Numbers go out as doubles, so 0.4 is written 4E-1
    // and the whole number 4 becomes 4E0.
    EXPECT_EQ(boost::json::serialize(body.at("lab_reports")),
              R"([{"media_id":3,"document_date":"2026-03-20","title":"Lab tests · Synevo",)"
              R"("items":[{"marker":"TSH","value":5.8E0,"unit":"mUI/L","ref_low":4E-1,)"
              R"("ref_high":4E0}],"issuer":"Synevo"}])");
    const boost::json::array& documents = body.at("documents").as_array();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].at("title").as_string(), "Lab tests · Synevo");
    EXPECT_EQ(documents[1].at("media_id"), 5);
}

TEST_F(ScanReviewTest, AnEmptyExtractionOffersNothingToSave) {
    ScanReviewPageState review(services());
    open(review, R"({"id": 2, "summary": {"photos": 1}})");
    EXPECT_EQ(review.selectedCount(), 0);
    EXPECT_EQ(review.summary(), T()->srpNothingRecognised(1));
    EXPECT_EQ(review.failedLine(), QString());
    // A lab report without values: it counts as one choice and goes out as a document, but adds
    // nothing to `lab_reports`.
    const char* lone = R"({"id": 3, "summary": {"photos": 2, "failed_photos": 2},
        "documents": [{"document_type": "lab_report", "media_id": 9}]})";
    ScanReviewPageState labOnly(services());
    open(labOnly, lone);
    EXPECT_EQ(labOnly.selectedCount(), 1);
    EXPECT_EQ(labOnly.failedLine(), u"2 photos could not be read."_s);
    labOnly.save();
    const boost::json::object body = lastBody();
    EXPECT_EQ(boost::json::serialize(body.at("products")), "[]");
    EXPECT_EQ(boost::json::serialize(body.at("lab_reports")), "[]");
    EXPECT_EQ(body.at("documents").as_array().size(), 1u);
    // With no diagnoses found the key is absent, unlike `products` and `lab_reports`, which stay
    // as empty arrays.
    EXPECT_FALSE(body.contains("conditions"));
}

TEST_F(ScanReviewTest, ProductsShowInTheirGroupsAndEveryChoiceCounts) {
    ScanReviewPageState review(services());
    open(review);
    const QVariantList rows = review.products();
    ASSERT_EQ(rows.size(), 3);
    // Vaxigrip is second in the extraction but last here, as its kind belongs to neither of the
    // two named groups.
    const struct {
        QString name;
        QString heading;
    } shown[] = {{u"Paracetamol"_s, u"MEDICATIONS"_s},
                 {u"Vitamina D3"_s, u"SUPPLEMENTS"_s},
                 {u"Vaxigrip"_s, u"OTHER PRODUCTS"_s}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].toMap().value(u"boxName"_s).toString(), shown[i].name);
        EXPECT_EQ(rows[i].toMap().value(u"heading"_s).toString(), shown[i].heading);
    }
    EXPECT_EQ(rows[0].toMap().value(u"note"_s).toString(), u"Found in the ANMDMR register"_s);
    EXPECT_EQ(review.summary(),
              u"Found 3 products and 3 documents in 3 photos. Tick what you want to keep; "
              u"you can correct anything."_s);
    // Three products, one lab report, two diagnoses and the two other documents.
    EXPECT_EQ(review.selectedCount(), 8);
    // From 8, Vaxigrip, the lab report and Gușă each take one off, which leaves 5. The call for
    // document 1, the prescription, changes nothing.
    review.setSelected(2, false);
    review.setLabInclude(0, false);
    review.setLabInclude(1, false);
    review.setDiagnosis(0, 1, false);
    EXPECT_EQ(review.selectedCount(), 5) << "a prescription cannot be left out";
}

TEST_F(ScanReviewTest, ASymptomOfTheActivePersonIsNotSentForAnother) {
    ScanReviewPageState review(services());
    open(review);
    EXPECT_EQ(asked.second, clock.now());
    EXPECT_EQ(asked.first.secsTo(asked.second), 259200);
    EXPECT_EQ(review.targetProfileId(), 101);
    EXPECT_EQ(review.personName(), u"Ana Popescu"_s);
    EXPECT_EQ(review.personInitial(), u"A"_s);
    // Row 0 is tied to a known symptom, row 1 to a new one, before the person is changed; the two
    // must fare differently.
    review.setTakenOnce(0, true);
    review.setForSymptom(0, true);
    review.chooseSymptom(0, 7);
    review.setTakenOnce(1, true);
    review.setForSymptom(1, true);
    review.chooseNewSymptom(1);
    review.setText(1, u"newSymptomName"_s, u" Greață "_s);
    review.setSeverity(1, 6);
    review.choosePerson(102);
    EXPECT_TRUE(review.symptomsForTarget().empty());
    EXPECT_EQ(review.personInitial(), u"Ș"_s);
    review.save();
    const boost::json::object body = lastBody();
    const boost::json::array& products = body.at("products").as_array();
    EXPECT_EQ(body.at("profile_id"), 102);
    // The dose keeps its moment but loses symptom 7, an id that belongs to Ana.
    EXPECT_EQ(boost::json::serialize(products[0].at("taken_once")),
              R"({"taken_at":"2026-03-28T21:30:00.000Z"})");
    // A new symptom holds no id of another person, so it goes along, with the spaces around its
    // name cut off.
    EXPECT_EQ(
        boost::json::serialize(products[2].at("taken_once")),
        R"({"taken_at":"2026-03-28T21:30:00.000Z","new_symptom":{"name":"Greață","severity":6}})");
}

TEST_F(ScanReviewTest, ThePersonIsTheActiveOneElseThePrimaryOne) {
    // The active person wins over the primary one, and the primary one is used when nobody is
    // active. A lone person who is neither is not chosen, and switching needs at least two people.
    const struct {
        std::vector<PatientProfile> people;
        std::optional<qint64> chosen;
        bool switchable;
    } cases[] = {
        {{person(101, u"Ana"_s, false, true), person(102, u"Ion"_s, true, false)}, 102, true},
        {{person(101, u"Ana"_s, false, false), person(102, u"Ion"_s, false, true)}, 102, true},
        {{person(101, u"Ana"_s, false, false)}, std::nullopt, false},
        {{}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        people = c.people;
        ScanReviewPageState review(services());
        open(review);
        EXPECT_EQ(review.targetProfileId(), c.chosen);
        EXPECT_EQ(review.canSwitchProfile(), c.switchable);
        if (!c.chosen) {
            EXPECT_EQ(review.personName(), T()->navEu());
        }
    }
}

TEST_F(ScanReviewTest, ThePersonTheAnswerNamesIsTakenOnlyFromTheAccountsPeople) {
    // 102 is on the account and wins over the active 101; 999 is not, so the choice falls back to
    // 101.
    const struct {
        const char* extraction;
        qint64 chosen;
    } cases[] = {
        {R"({"id": 41, "profile_id": 102, "products": [{"kind": "medication", "name": "Nurofen"}]})",
         102},
        {R"({"id": 41, "profile_id": 999, "products": [{"kind": "medication", "name": "Nurofen"}]})",
         101},
    };
    for (const auto& c : cases) {
        people = {person(101, u"Ana Popescu"_s, true, true),
                  person(102, u"Ștefan Popescu"_s, false, false)};
        confirmed.clear();
        ScanReviewPageState review(services());
        open(review, c.extraction);
        EXPECT_EQ(review.targetProfileId(), c.chosen) << c.extraction;
        review.save();
        ASSERT_EQ(confirmed.size(), 1u);
        EXPECT_EQ(lastBody().at("profile_id"), c.chosen) << c.extraction;
    }
}

TEST_F(ScanReviewTest, NoRecentSymptomsChoosesANewOneAtOnce) {
    recent.clear();
    ScanReviewPageState review(services());
    open(review);
    review.setTakenOnce(0, true);
    review.setForSymptom(0, true);
    EXPECT_TRUE(review.products()[0].toMap().value(u"newSymptom"_s).toBool());

    ScanReviewPageState formula(services());
    open(formula, R"({"id": 5, "products": [{"kind": "infant_formula", "name": "Lapte 1"}]})");
    // Infant formula is not offered as taken once, and the setter leaves the row unchanged.
    formula.setTakenOnce(0, true);
    const QVariantMap row = formula.products()[0].toMap();
    EXPECT_FALSE(row.value(u"offersTakenOnce"_s).toBool());
    EXPECT_FALSE(row.value(u"takenOnce"_s).toBool());
}

TEST_F(ScanReviewTest, AFailedSaveKeepsTheChoicesAndASecondBuildsTheBodyAfresh) {
    failConfirm = true;
    ScanReviewPageState review(services());
    open(review);
    QSignalSpy finished(&review, &ScanReviewPageState::finished);
    review.setTakenOnce(0, true);
    review.save();
    EXPECT_FALSE(review.saving());
    EXPECT_EQ(review.error(), T()->masSalvareaNuAReusitIncearca());
    EXPECT_EQ(finished.size(), 0);
    // The moment is read from the clock at each save: a body kept from the failed try would still
    // say 21:30, not 21:32.
    clock.advance(std::chrono::minutes(2));
    failConfirm = false;
    review.save();
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_EQ(lastBody().at("products").as_array()[0].at("taken_once").at("taken_at").as_string(),
              "2026-03-28T21:32:00.000Z");
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_TRUE(review.saving()) << "the page closes";
}

TEST_F(ScanReviewTest, AFailedDiscardClosesThePageAll) {
    ScanReviewPageState review(services());
    open(review);
    QSignalSpy finished(&review, &ScanReviewPageState::finished);
    review.discard();
    EXPECT_EQ(discarded, (std::vector<qint64>{40}));
    // The service threw, yet the page is told to close just the same.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
}

TEST_F(ScanReviewTest, EndDatesCountCalendarDaysAcrossTheSpringChange) {
    // 29 March 2026 has 23 hours in Bucharest, so 24 hours after 23:30 on the 28th is 00:30 on the
    // 30th. Adding a calendar day gives the 29th as expected. Ten days give 7 April, with the
    // spaces ignored; zero, a negative number, a word and an empty text give no date.
    const struct {
        QString days;
        std::optional<QDate> end;
    } cases[] = {{u"1"_s, QDate(2026, 3, 29)}, {u" 10 "_s, QDate(2026, 4, 7)},
                 {u"0"_s, std::nullopt},       {u"-2"_s, std::nullopt},
                 {u"zece"_s, std::nullopt},    {u""_s, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(endDateAfter(c.days, clock.now()), c.end) << c.days.toStdString();
}

TEST_F(ScanReviewTest, MomentsNameTodayAndTheCalendarDayBefore) {
    // 09:00 in Bucharest on the first full day of summer time.
    const QDateTime now(QDate(2026, 3, 30), QTime(6, 0), Qt::UTC);
    // The calendar decides, not the hours gone by: 00:10 on the 29th is over 31 hours before `now`
    // and still yesterday, while 23:50 on the 28th, twenty minutes earlier, already shows a date.
    // The day is written without a leading zero, the month with one.
    const struct {
        std::optional<QDateTime> moment;
        QString text;
    } cases[] = {
        {std::nullopt, u"Now"_s},
        {QDateTime(QDate(2026, 3, 30), QTime(7, 5)), u"Today, 07:05"_s},
        {QDateTime(QDate(2026, 3, 29), QTime(23, 40)), u"Yesterday, 23:40"_s},
        {QDateTime(QDate(2026, 3, 29), QTime(0, 10)), u"Yesterday, 00:10"_s},
        {QDateTime(QDate(2026, 3, 28), QTime(23, 50)), u"28.03, 23:50"_s},
        {QDateTime(QDate(2026, 3, 2), QTime(8, 0)), u"2.03, 08:00"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(momentText(c.moment, now), c.text) << c.text.toStdString();
    // `now` is 09:00 in Bucharest, so 9:30 has not come yet and is refused, while 8:15 is kept as
    // a local time.
    EXPECT_EQ(pickedMoment(QDate(2026, 3, 30), 9, 30, now), std::nullopt) << "after now";
    EXPECT_EQ(pickedMoment(QDate(2026, 3, 30), 8, 15, now),
              QDateTime(QDate(2026, 3, 30), QTime(8, 15)));
}
