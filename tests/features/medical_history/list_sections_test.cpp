/*
 * Checks the sections of the medical record page: which rows each list yields, in what order, and
 * with which title, subtitle, tag and flags. The section functions turn plain entries into a
 * ListSection, and the tests compare its columns. The model tests then hand a whole snapshot,
 * wrapped in a QVariant, to the section models and watch what these tell their views. Expected
 * texts depend on the language and on the current day, so the fixture sets English and a fixed
 * clock before each test and restores Romanian afterwards.
 */
#include "features/medical_history/record_sections/list_section_models.h"
#include "features/medical_history/record_sections/list_sections.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "record_builders.h"
#include "support/manual_clock.h"

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zivazivu::testing {
namespace {

// The locale is global, so the destructor puts Romanian back even when an assertion has ended a
// test early. Tests may therefore switch language freely.
class ListSections : public ::testing::Test {
protected:
    ListSections() {
        CurrentLocale::set(QStringLiteral("en"), QString());
        clock.install();
    }
    ~ListSections() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }

    // Noon on 10 March 2026 is the "today" behind words such as "yesterday" and "upcoming". The
    // member is built before the constructor body runs, so install() acts on a finished clock.
    ManualClock clock{at(2026, 3, 10, 12).toUTC()};
};

// This helper and the three after it pull one column out of the rows. Comparing a whole column
// checks the order and the number of rows as well as the values.
QStringList titles(const ListSection& s) {
    QStringList out;
    for (const SectionRow& r : s.rows)
        out.append(r.title);
    return out;
}

QStringList tags(const ListSection& s) {
    QStringList out;
    for (const SectionRow& r : s.rows)
        out.append(r.tag);
    return out;
}

std::vector<bool> muted(const ListSection& s) {
    std::vector<bool> out;
    for (const SectionRow& r : s.rows)
        out.push_back(r.muted);
    return out;
}

std::vector<bool> lasts(const ListSection& s) {
    std::vector<bool> out;
    for (const SectionRow& r : s.rows)
        out.push_back(r.last);
    return out;
}

// Onset and creation dates are separate arguments because the order of conditions falls back from
// the first to the second.
DiseaseEntry condition(QString name, std::optional<QString> status,
                       std::optional<QDateTime> onset = std::nullopt,
                       std::optional<QDateTime> created = std::nullopt) {
    DiseaseEntry d;
    d.name = std::move(name);
    d.status = std::move(status);
    d.onsetDate = onset;
    d.createdAt = created;
    return d;
}

TEST_F(ListSections, StatusLabelsAndResolvedFlags) {
    // Romanian and English words lead to the same label, and letter case does not matter.
    // Remission keeps its own label yet counts as resolved, while an unknown status is shown as it
    // was typed and counts as unresolved.
    struct Case {
        const char* status;
        const char* label;
        bool resolved;
    };
    const Case cases[] = {
        {"activă", "Ongoing", false},        {"active", "Ongoing", false},
        {"cronică", "Chronic", false},       {"Chronic", "Chronic", false},
        {"vindecată", "Resolved", true},     {"Inactive", "Resolved", true},
        {"resolved", "Resolved", true},      {"în remisie", "In remission", true},
        {"remission", "In remission", true}, {"în observație", "în observație", false},
    };
    for (const Case& c : cases) {
        const QString status = QString::fromUtf8(c.status);
        EXPECT_EQ(statusLabel(status), QString::fromUtf8(c.label)) << c.status;
        EXPECT_EQ(isResolved(status), c.resolved) << c.status;
    }
    // A condition without a status is treated as still going on.
    EXPECT_FALSE(isResolved(std::nullopt));
}

TEST_F(ListSections, ConditionsUnresolvedFirstNewestFirst) {
    // Răceală is the newest entry but is resolved, so it follows the unresolved ones. Creată has
    // no onset and is placed by its creation date, June 2021, between Diabet (2022) and Astm
    // (2020). Fără dată has neither date and closes the unresolved part.
    const std::vector<DiseaseEntry> list = {
        condition(u"Gastrită"_s, u"vindecată"_s, at(2024, 1, 1)),
        condition(u"Astm"_s, u"activă"_s, at(2020, 5, 1)),
        condition(u"Diabet"_s, u"cronică"_s, at(2022, 3, 1)),
        condition(u"Răceală"_s, u"Inactive"_s, at(2025, 1, 1)),
        condition(u"Fără dată"_s, u"activă"_s),
        condition(u"Creată"_s, u"  "_s, std::nullopt, at(2021, 6, 1)),
    };
    const ListSection s = conditionsSection(list);
    EXPECT_EQ(s.count, 6);
    EXPECT_TRUE(s.actionable);
    EXPECT_EQ(titles(s), QStringList({u"Diabet"_s, u"Creată"_s, u"Astm"_s, u"Fără dată"_s,
                                      u"Răceală"_s, u"Gastrită"_s}));
    // A status made of spaces gives an empty tag and leaves the row unmuted, just as a missing
    // status would.
    EXPECT_EQ(tags(s), QStringList({u"Chronic"_s, QString(), u"Ongoing"_s, u"Ongoing"_s,
                                    u"Resolved"_s, u"Resolved"_s}));
    EXPECT_EQ(muted(s), (std::vector<bool>{false, false, false, false, true, true}));
    // Only the final row of the section carries the flag; the change from unresolved to resolved
    // does not count as an end.
    EXPECT_EQ(lasts(s), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(s.rows[0].subtitle, u"since Mar 2022"_s);
}

TEST_F(ListSections, ConditionSubtitleAndAnUnknownStatus) {
    DiseaseEntry d = condition(u"Migrenă"_s, QString::fromUtf8("în observație"), at(2023, 10, 2));
    // The note is trimmed before it is joined to the date, so its padding does not show around the
    // separator.
    d.note = u"  la stres  "_s;
    const ListSection s = conditionsSection({d});
    EXPECT_EQ(s.rows[0].subtitle, u"since Oct 2023 · la stres"_s);
    EXPECT_EQ(s.rows[0].tag, QString::fromUtf8("în observație"));
    EXPECT_FALSE(s.rows[0].muted);
}

// A year or a month alone, as the source gave it, stays so on the record.
TEST_F(ListSections, DatesReadAtThePrecisionTheyWereGiven) {
    // The precision is pasted into the JSON as it stands, so "year" and "month" bring their own
    // quotes and null goes in bare. An absent precision reads like a month.
    const struct {
        const char* precision;
        const char* condition;
        const char* vaccine;
    } cases[] = {
        {R"("year")", "since 2015", "2015"},
        {R"("month")", "since Jan 2015", "Jan 2015"},
        {"null", "since Jan 2015", "Jan 2015"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.precision);
        // For "onset_date" and year this yields
        // {"id":1,"onset_date":"2015-01-01","onset_date_precision":"year"}. The date is the same
        // in each case, so a difference in the text can come only from the precision.
        const auto json = [&c](const char* key) {
            return boost::json::parse(std::string(R"({"id":1,")") + key + R"(":"2015-01-01",")" +
                                      key + "_precision\":" + c.precision + "}")
                .as_object();
        };
        EXPECT_EQ(conditionsSection({DiseaseEntry::fromJson(json("onset_date"))}).rows[0].subtitle,
                  QLatin1StringView(c.condition));
        // Only the end is compared, because an allergy's subtitle may hold other parts before the
        // date.
        EXPECT_TRUE(allergiesSection({AllergyEntry::fromJson(json("onset_date"))}, 0)
                        .rows[0]
                        .subtitle.endsWith(QLatin1StringView(c.condition)));
        // A vaccination happened on one date, so its subtitle has no "since".
        EXPECT_EQ(
            immunizationsSection({ImmunizationEntry::fromJson(json("date"))}).rows[0].subtitle,
            QLatin1StringView(c.vaccine));
    }
}

TEST_F(ListSections, EmptyConditionsOfferToAdd) {
    const ListSection s = conditionsSection({});
    EXPECT_EQ(s.count, 0);
    // Without rows the section is not actionable; the offer to add stands in the empty text's
    // action instead.
    EXPECT_FALSE(s.actionable);
    EXPECT_EQ(s.emptyText, u"No conditions recorded."_s);
    EXPECT_EQ(s.emptyAction, u"Add condition"_s);
}

TEST_F(ListSections, AllergiesActiveFirstByCodeOrder) {
    const auto allergy = [](QString substance, QString status) {
        AllergyEntry a;
        a.substance = std::move(substance);
        a.status = std::move(status);
        return a;
    };
    // The second argument is the number of allergies mentioned in the chat and still to be
    // confirmed; it is zero here. Arahide would sort first by its letters but is resolved, so it
    // goes last.
    const ListSection s =
        allergiesSection({allergy(u"zmeură"_s, u"active"_s), allergy(u"ăloe"_s, u"active"_s),
                          allergy(u"Arahide"_s, u"resolved"_s), allergy(u"Polen"_s, u"active"_s)},
                         0);
    // ă sorts after z by character code.
    EXPECT_EQ(titles(s), QStringList({u"Polen"_s, u"zmeură"_s, u"ăloe"_s, u"Arahide"_s}));
    // An active status is left untagged, and another one is shown as stored: "resolved" stays in
    // lower case, unlike the "Resolved" label of conditions.
    EXPECT_EQ(tags(s), QStringList({QString(), QString(), QString(), u"resolved"_s}));
    EXPECT_EQ(muted(s), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ListSections, AllergySubtitleKeepsItsFixedWords) {
    AllergyEntry a;
    a.substance = u"Penicilină"_s;
    // The stored category "medication" is shown as "medicament" even though the interface is in
    // English. This is one of the fixed words, so a translation here would break the expectation.
    a.category = u"medication"_s;
    a.kind = u"intolerance"_s;
    a.severity = u"severe"_s;
    const ListSection plain = allergiesSection({a}, 0);
    EXPECT_EQ(plain.rows[0].subtitle, u"medicament · intolerance"_s);
    // With no resolved status to show, the tag holds the severity.
    EXPECT_EQ(plain.rows[0].tag, u"severe"_s);

    a.reaction = u" urticarie "_s;
    a.onsetDate = at(2019, 4, 1);
    // An external entry that names no source gets the general wording; once a source is set below,
    // its name takes that place.
    a.external = true;
    const ListSection outside = allergiesSection({a}, 0);
    EXPECT_EQ(outside.rows[0].subtitle,
              u"medicament · intolerance · urticarie · since Apr 2019 · from another source"_s);
    a.externalSource = u"Spitalul Județean"_s;
    EXPECT_TRUE(allergiesSection({a}, 0).rows[0].subtitle.endsWith(u"· Spitalul Județean"_s));
}

TEST_F(ListSections, AllergiesEmptyOrWaitingForConfirmation) {
    // Pending allergies change both the text and the action, and they make the section actionable
    // while it has no rows. The sentence has separate forms for one and for several.
    struct Case {
        int pending;
        const char* text;
        const char* action;
        bool actionable;
    };
    const Case cases[] = {
        {0, "No allergies recorded yet.", "Add allergy", false},
        {1, "You said in the chat that you have 1 allergy. Confirm it here.", "Confirm", true},
        {2, "You said in the chat that you have 2 allergies. Confirm them here.", "Confirm", true},
    };
    for (const Case& c : cases) {
        const ListSection s = allergiesSection({}, c.pending);
        EXPECT_EQ(s.emptyText, QString::fromUtf8(c.text));
        EXPECT_EQ(s.emptyAction, QString::fromUtf8(c.action));
        // "Manage" without a count.
        EXPECT_EQ(s.actionable, c.actionable);
        // Pending allergies are not part of the record yet, so they do not enter the count.
        EXPECT_EQ(s.count, 0);
    }
}

// The vaccination date is a plain argument, not an optional one, so the "undated" entry further
// down has to use a real date in 1900.
ImmunizationEntry vaccine(QString name, QDateTime date,
                          std::optional<QDateTime> next = std::nullopt) {
    ImmunizationEntry i;
    i.name = std::move(name);
    i.date = date;
    i.nextDoseDate = next;
    return i;
}

TEST_F(ListSections, TheDueDoseLeadsTheVaccinations) {
    // Today is 10 March at noon. Hepatită B was due at 8:00 the same day and still counts as
    // upcoming, since days are compared and not hours. Tetanos was due on 3 March and is passed
    // over, and Gripal is due later, so Hepatită B takes the single leading row.
    const ListSection s =
        immunizationsSection({vaccine(u"Gripal"_s, at(2025, 10, 1), at(2026, 4, 10)),
                              vaccine(u"Hepatită B"_s, at(2025, 9, 1), at(2026, 3, 10, 8)),
                              vaccine(u"Tetanos"_s, at(2024, 1, 1), at(2026, 3, 3)),
                              vaccine(u"Fără dată"_s, at(1900, 1, 1))});
    // The leading row repeats a vaccination that is also listed below it, so there are 5 rows for
    // a count of 4.
    EXPECT_EQ(s.count, 4);
    EXPECT_EQ(titles(s), QStringList({u"Next dose: Hepatită B"_s, u"Gripal"_s, u"Hepatită B"_s,
                                      u"Tetanos"_s, u"Fără dată"_s}));
    EXPECT_EQ(s.rows[0].tag, u"upcoming"_s);
    EXPECT_EQ(s.rows[0].subtitle, u"Mar 2026"_s);
    EXPECT_FALSE(s.rows[0].last);
    EXPECT_FALSE(s.rows[0].muted);
    // The year 1900 gets no special treatment and is written like other dates.
    EXPECT_EQ(s.rows[4].subtitle, u"Jan 1900"_s);
    EXPECT_TRUE(s.rows[4].last);
}

TEST_F(ListSections, VaccinationDoseLotAndGiver) {
    ImmunizationEntry i = vaccine(u"HPV"_s, at(2025, 2, 1));
    i.doseNumber = 2;
    i.administeredBy = u"  Dr. Pop "_s;
    i.lotNumber = u"AB12"_s;
    EXPECT_EQ(immunizationsSection({i}).rows[0].subtitle, u"Feb 2025 · dose 2 · Dr. Pop"_s);
    EXPECT_EQ(immunizationsSection({i}).rows[0].tag, u"lot AB12"_s);
    // Once the length of the series is known, "dose 2" becomes "dose 2/3". Without a giver that
    // part disappears together with its separator.
    i.seriesDoses = 3;
    i.administeredBy.reset();
    EXPECT_EQ(immunizationsSection({i}).rows[0].subtitle, u"Feb 2025 · dose 2/3"_s);
}

// Status and end date are independent because either one can end a treatment.
MedicationEntry medicine(QString name, std::optional<QDateTime> start,
                         std::optional<QDateTime> end = std::nullopt,
                         std::optional<QString> status = std::nullopt) {
    MedicationEntry m;
    m.name = std::move(name);
    m.startDate = start;
    m.endDate = end;
    m.status = std::move(status);
    return m;
}

TEST_F(ListSections, TreatmentsRunningFirstWithTheirPeriods) {
    MedicationEntry dosed = medicine(u"Metformin"_s, at(2024, 5, 2));
    dosed.doseValue = 500;
    dosed.doseUnit = u"mg"_s;
    dosed.frequency = u" de 2 ori pe zi "_s;
    // Oprit has ended by its status, without an end date; Încheiat has ended because 14 June 2025
    // is past, without a status. Both go below the running ones. Within each part the newest start
    // leads, and a missing start comes after the dated ones.
    const ListSection s = medicationsSection(
        {medicine(u"Oprit"_s, at(2025, 1, 5), std::nullopt, u"stopped"_s),
         medicine(u"Încheiat"_s, at(2025, 6, 1), at(2025, 6, 14)), dosed,
         medicine(u"Nou"_s, at(2026, 2, 1)), medicine(u"Fără început"_s, std::nullopt)});
    EXPECT_EQ(titles(s), QStringList({u"Nou"_s, u"Metformin"_s, u"Fără început"_s, u"Încheiat"_s,
                                      u"Oprit"_s}));
    EXPECT_EQ(muted(s), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(s.rows[1].subtitle, u"500 mg · de 2 ori pe zi"_s);
    EXPECT_EQ(s.rows[1].trailingText, u"since May 2, 2024"_s);
    // Without a start date there is no period to write.
    EXPECT_EQ(s.rows[2].trailingText, QString());
    // Start and end share month and year, so each of these is written once. The dash stands
    // between thin spaces, U+2009, which look like ordinary ones in a failure message.
    EXPECT_EQ(s.rows[3].trailingText, u"Jun 1\u2009–\u200914, 2025"_s);
    // Stopped without an end date: still "since" its start.
    EXPECT_EQ(s.rows[4].trailingText, u"since Jan 5, 2025"_s);
    // A running treatment is marked by a leading dot and the active flag; a stopped one is not
    // active.
    EXPECT_EQ(s.rows[0].leading, SectionRow::Leading::dot);
    EXPECT_TRUE(s.rows[0].active);
    EXPECT_FALSE(s.rows[4].active);
}

// A frequency in the form the app writes is worded as the medicines page
// words it, in the interface's language; any other text stays as it was
// typed, with what it says beyond the count.
TEST_F(ListSections, AKnownFrequencyReadsAsTheMedicinesWordIt) {
    // Only a count followed by "x/zi" and nothing else is reworded, after trimming and whatever
    // its letter case. "2x/zi, dimineața și seara" says more than the count and would lose it.
    // Markup stays literal text, and a blank frequency adds no separator. The unit "cp" is worded
    // in the interface language too.
    const struct {
        const char* language;
        std::optional<QString> frequency;
        const char* subtitle;
    } cases[] = {
        {"en", u"2x/zi"_s, "1 tablet · 2 times a day"},
        {"en", u" 1x/zi "_s, "1 tablet · once a day"},
        {"en", u"3X/ZI"_s, "1 tablet · 3 times a day"},
        {"en", u"3 X pe zi"_s, "1 tablet · 3 X pe zi"},
        {"en", u"2x/zi, dimineața și seara"_s, "1 tablet · 2x/zi, dimineața și seara"},
        {"de", u"2x/zi"_s, "1 Tablette · 2-mal täglich"},
        {"en", u"de 2 ori pe zi"_s, "1 tablet · de 2 ori pe zi"},
        {"en", u"<b>seara</b>"_s, "1 tablet · <b>seara</b>"},
        {"en", u"  "_s, "1 tablet"},
        {"en", std::nullopt, "1 tablet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency.value_or(u"none"_s).toStdString());
        // The language changes inside the loop; the fixture's destructor restores it once for the
        // whole test.
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        MedicationEntry m = medicine(u"Metformin"_s, at(2026, 3, 1));
        m.doseValue = 1;
        m.doseUnit = u"cp"_s;
        m.frequency = c.frequency;
        // at() throws on an empty list, where operator[] would be undefined behaviour.
        EXPECT_EQ(medicationsSection({m}).rows.at(0).subtitle, QString::fromUtf8(c.subtitle));
    }
}

CalendarScheduledEvent appointment(QString title, QDateTime start,
                                   std::optional<QString> notes = std::nullopt) {
    CalendarScheduledEvent e;
    e.title = std::move(title);
    e.category = EventCategory::appointment;
    e.startTime = start;
    e.notes = std::move(notes);
    return e;
}

TEST_F(ListSections, VisitsShowThreeUpcomingAndFivePast) {
    HistorySnapshot s;
    s.loadedAt = at(2026, 3, 10, 12);
    // Upcoming visits fall on 11 to 14 March, and the past ones of the next loop on 9 down to 3
    // March. In both loops the lowest number is the one nearest to today.
    for (int i = 1; i <= 4; ++i)
        s.events.push_back(appointment(u"Viitoare %1"_s.arg(i), at(2026, 3, 10 + i, 9, 5)));
    for (int i = 1; i <= 7; ++i)
        s.events.push_back(appointment(u"Trecută %1"_s.arg(i), at(2026, 3, 10 - i, 10)));
    // A note on the nearest visit alone shows the subtitle with and without its third part.
    s.events[0].notes = u"Aduc analizele"_s;
    const ListSection v = visitsSection(s);
    // The count covers all 11 visits although only 3 upcoming and 5 past ones get a row.
    EXPECT_EQ(v.count, 11);
    // ASSERT stops the test here, because the fixed indexes below would otherwise read past the
    // end.
    ASSERT_EQ(v.rows.size(), 8u);
    EXPECT_EQ(v.rows[0].title, u"Viitoare 1"_s);
    EXPECT_EQ(v.rows[0].subtitle, u"appointment · 09:05 · Aduc analizele"_s);
    EXPECT_EQ(v.rows[1].subtitle, u"appointment · 09:05"_s);
    // Past visits start at row 3, the latest first. They are called "visit" instead of
    // "appointment" and drop the hour.
    EXPECT_EQ(v.rows[3].title, u"Trecută 1"_s);
    EXPECT_EQ(v.rows[3].subtitle, u"visit"_s);
    EXPECT_EQ(v.rows[3].trailingText, u"yesterday"_s);
    EXPECT_TRUE(v.rows[3].past);
    EXPECT_TRUE(v.rows[3].muted);
    EXPECT_FALSE(v.rows[0].muted);
    // The two parts form one list: the third upcoming row is not marked last, because past rows
    // follow it.
    EXPECT_EQ(lasts(v), (std::vector<bool>{false, false, false, false, false, false, false, true}));
}

TEST_F(ListSections, OnlyUpcomingVisitsMarkTheirLast) {
    HistorySnapshot s;
    s.loadedAt = at(2026, 3, 10, 12);
    // With no past visits the mark moves to the last upcoming row.
    s.events = {appointment(u"A"_s, at(2026, 3, 11)), appointment(u"B"_s, at(2026, 3, 12))};
    EXPECT_EQ(lasts(visitsSection(s)), (std::vector<bool>{false, true}));
    const ListSection none = visitsSection(HistorySnapshot{});
    EXPECT_EQ(none.emptyText, u"No visits or appointments."_s);
    EXPECT_EQ(none.emptyAction, u"Add appointment"_s);
}

TEST_F(ListSections, DocumentsNewestSixAsCards) {
    std::vector<MedicalDocumentEntry> docs;
    // Documents are dated 1 to 8 January in order of their number, and each is created the day
    // before the fixed now.
    for (int i = 1; i <= 8; ++i) {
        MedicalDocumentEntry d = document(i, u"Doc %1"_s.arg(i), at(2026, 1, i));
        d.documentType = u"analize"_s;
        d.createdAt = at(2026, 3, 9);
        docs.push_back(d);
    }
    // Doc 8 loses its date, type and creation date. It then sorts behind the dated ones, so the
    // six cards are Doc 7 to Doc 2, and both Doc 1 and Doc 8 fall outside.
    docs[7].documentDate.reset();
    docs[7].documentType.reset();
    docs[7].createdAt.reset();
    docs[0].attachments = {501};
    // Three attachments on Doc 2, which is row 5, give "3 files". Doc 3 at row 4 has two file
    // records and no attachments and must still read "No file".
    docs[1].attachments = {502, 503, 504};
    // The platform's file records are no attachments of their own.
    docs[2].files.resize(2);
    const ListSection s = documentsSection(docs, at(2026, 3, 10, 12));
    EXPECT_EQ(s.count, 8);
    EXPECT_EQ(titles(s), QStringList({u"Doc 7"_s, u"Doc 6"_s, u"Doc 5"_s, u"Doc 4"_s, u"Doc 3"_s,
                                      u"Doc 2"_s}));
    EXPECT_EQ(s.rows[0].subtitle, u"analize · Jan 7, 2026"_s);
    EXPECT_EQ(s.rows[0].files, u"No file"_s);
    EXPECT_EQ(s.rows[5].files, u"3 files"_s);
    EXPECT_EQ(s.rows[4].files, u"No file"_s);
    EXPECT_EQ(s.rows[0].added, u"Added yesterday"_s);

    // A second, shorter list brings in the two documents that were cut off above. The undated one
    // comes second although it is passed first, and general texts replace its missing type and
    // creation date.
    const ListSection bare = documentsSection({docs[7], docs[0]}, at(2026, 3, 10, 12));
    EXPECT_EQ(bare.rows[1].subtitle, u"Document medical"_s);
    EXPECT_EQ(bare.rows[1].added, u"Document uploaded"_s);
    EXPECT_EQ(bare.rows[0].files, u"1 file"_s);
}

TEST_F(ListSections, ThousandsOfEntriesBlankNamesAndOldDates) {
    std::vector<DiseaseEntry> many;
    // The dates repeat every 400 days, so 3000 entries share each date 7 or 8 times and the sort
    // has to cope with many ties. Unlike visits and documents, conditions have no limit on their
    // rows.
    for (int i = 0; i < 3000; ++i)
        many.push_back(condition(QString(), std::nullopt, at(1900, 1, 1).addDays(i % 400)));
    const ListSection s = conditionsSection(many);
    EXPECT_EQ(s.count, 3000);
    EXPECT_EQ(s.rows.size(), 3000u);
    EXPECT_TRUE(s.rows.back().last);
    // A blank name still gets its row, with an empty title.
    EXPECT_EQ(s.rows.front().title, QString());
}

TEST_F(ListSections, ModelsReadTheSnapshotTheyAreHanded) {
    HistorySnapshot s;
    s.loadedAt = at(2026, 3, 10, 12);
    s.diseases = {condition(u"Astm"_s, u"activă"_s)};
    ConditionsSectionModel model;
    model.setSnapshot(recordSnapshotValue(s));
    EXPECT_EQ(model.count(), QVariant(1));
    EXPECT_EQ(model.rows()->rowCount(), 1);
    EXPECT_EQ(model.rows()->data(model.rows()->index(0), SectionRowsModel::TitleRole), u"Astm"_s);
    // Anything else than a record is no record.
    model.setSnapshot(QVariant(42));
    EXPECT_TRUE(model.empty());
    // An empty section reports an invalid QVariant rather than 0, so the view can tell "no count"
    // from a number.
    EXPECT_FALSE(model.count().isValid());
    EXPECT_EQ(model.emptyText(), u"No conditions recorded."_s);
}

// A new record keeps the rows in their places and tells the view only what
// changed, so that a reload of the same record makes no row again.
TEST_F(ListSections, ANewRecordTellsOnlyTheRowsThatChanged) {
    // The snapshot is rebuilt for each call, so the model cannot spot an unchanged record by its
    // identity and has to compare the rows.
    const auto record = [](std::vector<DiseaseEntry> conditions) {
        HistorySnapshot s;
        s.loadedAt = at(2026, 3, 10, 12);
        s.diseases = std::move(conditions);
        return recordSnapshotValue(std::move(s));
    };
    // The onsets run from 2022 down to 2020, so the rows keep the order in which they are listed.
    // The renamed copy keeps its onset and with it its place.
    const DiseaseEntry asthma = condition(u"Astm"_s, u"activă"_s, at(2022, 1, 1));
    const DiseaseEntry diabetes = condition(u"Diabet"_s, u"cronică"_s, at(2021, 1, 1));
    const DiseaseEntry migraine = condition(u"Migrenă"_s, u"activă"_s, at(2020, 1, 1));
    DiseaseEntry renamed = diabetes;
    renamed.name = u"Diabet de tip 2"_s;
    // `told` lists the expected signals in order, as kind and first-last row. When the oldest
    // goes, row 2 is removed first and then row 1 changes, because it now carries the last mark.
    struct Case {
        const char* what;
        std::vector<DiseaseEntry> next;
        QStringList told;
    };
    const std::vector<Case> cases = {
        {"the same record", {asthma, diabetes, migraine}, {}},
        {"one renamed", {asthma, renamed, migraine}, {u"changed 1-1"_s}},
        // The row that was last is no longer.
        {"one older added",
         {asthma, diabetes, migraine, condition(u"Gușă"_s, u"activă"_s, at(2019, 1, 1))},
         {u"changed 2-2"_s, u"inserted 3-3"_s}},
        {"the oldest gone", {asthma, diabetes}, {u"removed 2-2"_s, u"changed 1-1"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConditionsSectionModel model;
        // The first record is loaded before the signals are connected, so only the second load is
        // recorded.
        model.setSnapshot(record({asthma, diabetes, migraine}));
        SectionRowsModel* rows = model.rows();
        QStringList told;
        const auto tell = [&](const char* what, int first, int last) {
            told.append(u"%1 %2-%3"_s.arg(QLatin1String(what)).arg(first).arg(last));
        };
        // A reset is recorded too, so a model that rebuilt its rows wholesale would fail every
        // case, including that of the unchanged record.
        QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { told.append(u"reset"_s); });
        QObject::connect(
            rows, &QAbstractItemModel::dataChanged,
            [&](const QModelIndex& a, const QModelIndex& b) { tell("changed", a.row(), b.row()); });
        QObject::connect(rows, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int a, int b) { tell("inserted", a, b); });
        QObject::connect(rows, &QAbstractItemModel::rowsRemoved,
                         [&](const QModelIndex&, int a, int b) { tell("removed", a, b); });
        model.setSnapshot(record(c.next));
        EXPECT_EQ(told, c.told);
        // The signals alone could be right while the content is not, so the rows are also compared
        // with a section built directly from the same conditions.
        EXPECT_EQ(rows->rows(), conditionsSection(c.next).rows) << "the rows are the new record's";
    }
}

TEST_F(ListSections, TheTimelineShowsTwelveNewestMilestones) {
    HistorySnapshot s;
    s.loadedAt = at(2026, 3, 10, 12);
    // The years run from 2010 to 2024. The twelve newest reach back to 2013, and the three oldest
    // are dropped.
    for (int i = 0; i < 15; ++i)
        s.diseases.push_back(condition(u"Boala %1"_s.arg(i), u"activă"_s, at(2010 + i, 1, 1)));
    TimelineSectionModel model;
    model.setSnapshot(recordSnapshotValue(s));
    // The count is that of the milestones shown, 12 and not 15, unlike the visits, which count
    // what they leave out.
    EXPECT_EQ(model.count(), QVariant(12));
    ASSERT_EQ(model.view().rows.size(), 12u);
    EXPECT_EQ(model.view().rows.front().date.date().year(), 2024);
    EXPECT_TRUE(model.view().rows.back().last);
    EXPECT_FALSE(model.actionable());

    model.setSnapshot(recordSnapshotValue(HistorySnapshot{}));
    EXPECT_FALSE(model.count().isValid());
    EXPECT_EQ(model.emptyText(),
              u"The timeline fills in from conditions, treatments, lab results and visits."_s);
    // Nothing is added to the timeline directly, so its empty state offers no action.
    EXPECT_EQ(model.emptyAction(), QString());
}

} // namespace
} // namespace zivazivu::testing
