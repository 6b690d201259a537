/*
 * Checks how single lab values are gathered into reports and how those reports are named, counted,
 * grouped and written for display. Grouping is tested through groupLabReports; the other
 * properties are tested on LabReport objects built by hand from a document, a date and a few
 * values. The current locale is shared by the whole process and no fixture guards it here. Tests
 * that switch to English therefore set Romanian again as their last step, and the number test
 * relies on finding Romanian when it starts.
 */
#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/lab_reports.h"
#include "record_builders.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// Fixes the code and the date so that cases differ in value and bounds alone. A bound given as
// nullopt leaves that side of the range open.
LabResult rangedResult(qint64 id, double value, std::optional<double> low,
                       std::optional<double> high) {
    LabResult r = lab(id, QStringLiteral("x"), value, at(2026, 1, 1));
    r.refLow = low;
    r.refHigh = high;
    return r;
}

// Keeps the order of the values, so one comparison checks both which values were selected and how
// they were sorted.
std::vector<qint64> ids(const std::vector<LabResult>& labs) {
    std::vector<qint64> out;
    for (const LabResult& l : labs)
        out.push_back(l.id);
    return out;
}

TEST(LabReports, ADocumentsValuesFormOneReportApartFromTheDaysReports) {
    // Document 7 is listed twice with different titles and dates, and document 8 has no date.
    // These are the two cases where the date of a report is not obvious.
    const std::vector<MedicalDocumentEntry> documents{
        document(7, QStringLiteral("Buletin"), at(2026, 3, 20)),
        document(8, QStringLiteral("Fără dată")),
        document(7, QStringLiteral("Buletin corectat"), at(2026, 3, 21))};
    // The values are shuffled on purpose. Value 5 was taken on 10 March like 9 and 4, but it names
    // document 7 and must stay out of that day's report. Values 11 and 10 name document 99, which
    // is not in the list, and fall on different days.
    const std::vector<LabResult> labs{
        lab(5, QStringLiteral("tsh"), 2, at(2026, 3, 10, 8), 7),
        lab(3, QStringLiteral("ft4"), 1, at(2026, 3, 12, 8), 7),
        lab(9, QStringLiteral("ldl"), 90, at(2026, 3, 10, 18)),
        lab(4, QStringLiteral("hdl"), 60, at(2026, 3, 10, 9)),
        lab(11, QStringLiteral("crp"), 3, at(2026, 2, 2, 9), 99),
        lab(10, QStringLiteral("crp"), 4, at(2026, 2, 1, 9), 99),
        lab(12, QStringLiteral("vsh"), 9, at(2026, 1, 5, 7), 8),
    };
    const std::vector<LabReport> reports = groupLabReports(labs, documents);
    ASSERT_EQ(reports.size(), 4u);
    // Newest first: document 7 (its later entry), the day of 10 March, the
    // unknown document 99 and document 8, both dated by their earliest value.
    EXPECT_EQ(reports[0].document()->title, QStringLiteral("Buletin corectat"));
    EXPECT_EQ(reports[0].date(), at(2026, 3, 21));
    // Results are ordered by id, not by time: value 3 was taken two days after value 5 and still
    // comes first.
    EXPECT_EQ(ids(reports[0].results()), (std::vector<qint64>{3, 5}));
    EXPECT_FALSE(reports[1].document());
    // A report made from a day has no time of its own, so it is dated at midnight although its
    // values are from 9:00 and 18:00.
    EXPECT_EQ(reports[1].date(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(ids(reports[1].results()), (std::vector<qint64>{4, 9}));
    EXPECT_FALSE(reports[2].document());
    // The shared document id keeps 1 and 2 February in one report even though the document itself
    // is unknown.
    EXPECT_EQ(reports[2].date(), at(2026, 2, 1, 9));
    EXPECT_EQ(reports[2].name().first, T()->rsAnalize());
    EXPECT_EQ(reports[2].pages(), 0);
    EXPECT_EQ(ids(reports[2].results()), (std::vector<qint64>{10, 11}));
    EXPECT_EQ(reports[3].document()->id, 8);
    EXPECT_EQ(reports[3].date(), at(2026, 1, 5, 7));
    // Documents alone make no report; there has to be at least one value.
    EXPECT_TRUE(groupLabReports({}, documents).empty());
}

TEST(LabReports, ValuesOutsideTheirRangeAreCounted) {
    // Bounds are inclusive: 5 with a low bound of 5 and 200 with a high bound of 200 are in range,
    // while 4.9, 201 and 99.99 are outside. That makes 5 judged values, 3 outside and 2 in range.
    const LabReport report(
        document(1), at(2026, 1, 1),
        {rangedResult(1, 5, 5, std::nullopt), rangedResult(2, 4.9, 5, std::nullopt),
         rangedResult(3, 201, std::nullopt, 200), rangedResult(4, 50, std::nullopt, std::nullopt),
         rangedResult(5, 200, 100, 200), rangedResult(6, 99.99, 100, 200)});
    EXPECT_EQ(ids(report.outside()), (std::vector<qint64>{2, 3, 6}));
    // The value without a range is neither in it nor out of it.
    EXPECT_EQ(report.judged(), 5);
    EXPECT_EQ(report.inRange(), 2);
}

TEST(LabReports, TitlesGiveANameAndADetail) {
    // Text before the first middle dot is dropped, then a dash with spaces around it splits name
    // from detail. "Laborator · Hemoleucogramă - 12 martie" gives "Hemoleucogramă" and "12
    // martie". The hyphen in "Anti-HBs" has no spaces and does not split, while no-break spaces
    // count as spaces.
    struct Case {
        const char* title;
        const char* name;
        std::optional<const char*> detail;
    } cases[] = {
        {"Laborator · Hemoleucogramă - 12 martie", "Hemoleucogramă", "12 martie"},
        {"Analize – Laborator central", "Analize", "Laborator central"},
        {"Analize — Laborator", "Analize", "Laborator"},
        {"A · B · C", "B · C", std::nullopt},
        {"Anti-HBs", "Anti-HBs", std::nullopt},
        {"  Profil lipidic  ", "Profil lipidic", std::nullopt},
        {"Profil\u00A0-\u00A0iunie", "Profil", "iunie"},
        {"שלום - עולם", "שלום", "עולם"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const LabReport report(document(1, QString::fromUtf8(c.title)), at(2026, 1, 1),
                               {lab(1, QStringLiteral("x"), 1, at(2026, 1, 1))});
        const auto [name, detail] = report.name();
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        EXPECT_EQ(detail.has_value(), c.detail.has_value());
        // A failed EXPECT does not end the test, so both optionals are checked again before they
        // are dereferenced.
        if (detail && c.detail) {
            EXPECT_EQ(*detail, QString::fromUtf8(*c.detail));
        }
    }
    const LabReport blank(document(1, QStringLiteral("   ")), at(2026, 1, 1),
                          {lab(1, QStringLiteral("x"), 1, at(2026, 1, 1))});
    EXPECT_EQ(blank.name().first, T()->rsAnalize());
}

TEST(LabReports, TheSubtitleJoinsDetailAndDay) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    const QDateTime day = at(2026, 3, 12);
    const auto reportTitled = [&](const char* title) {
        return LabReport(document(1, QString::fromUtf8(title), day), day,
                         {lab(1, QStringLiteral("x"), 1, day)});
    };
    // The expected day comes from fmtDay under the same locale, so this test fixes the joining and
    // leaves the day's own format open.
    EXPECT_EQ(labReportSubtitle(reportTitled("Hemoleucogramă - Synevo")),
              QStringLiteral("Synevo · ") + fmtDay(day));
    EXPECT_EQ(labReportSubtitle(reportTitled("Hemoleucogramă")), fmtDay(day));
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

TEST(LabReports, NumbersRangesAndUnitsAreWrittenForDisplay) {
    // At most three decimals are kept and trailing zeros go, so 0.1234 gives "0,123" and 4.0004
    // gives "4". A small negative that rounds to zero must lose its sign: -0.0004 is "0", not
    // "-0".
    struct Number {
        double x;
        const char* text;
    } numbers[] = {{5, "5"},       {5.25, "5,25"},        {0.1234, "0,123"}, {4.0004, "4"},
                   {12.5, "12,5"}, {0.0004, "0"},         {100, "100"},      {-1.5, "-1,5"},
                   {-0.0004, "0"}, {1e9, "1.000.000.000"}};
    for (const Number& n : numbers)
        EXPECT_EQ(fmtLab(n.x), QString::fromUtf8(n.text)) << n.x;
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(fmtLab(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(fmtLab(-0.0004), QStringLiteral("0"));
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));

    // Two bounds are joined by an en dash, a single bound takes ≤ or ≥, and no bounds give no
    // text.
    EXPECT_EQ(fmtLabRange(rangedResult(1, 4, 3.5, 5)), QStringLiteral("3,5–5"));
    EXPECT_EQ(fmtLabRange(rangedResult(1, 4, std::nullopt, 200)), QStringLiteral("≤ 200"));
    EXPECT_EQ(fmtLabRange(rangedResult(1, 4, 3.5, std::nullopt)), QStringLiteral("≥ 3,5"));
    EXPECT_EQ(fmtLabRange(rangedResult(1, 4, std::nullopt, std::nullopt)), QString());

    // A leading u becomes µ at the start of a unit, also after a slash or a space, but the capital
    // U in "mUI/L" stays. The 3 of "mm3" is raised only when no digit follows, which is why "mm35"
    // is unchanged.
    struct Unit {
        const char* in;
        const char* out;
    } units[] = {{"10^3/uL", "10³/µL"},
                 {"mm3", "mm³"},
                 {"umol/L", "µmol/L"},
                 {"mUI/L", "mUI/L"},
                 {"uUI/mL", "µUI/mL"},
                 {"10^9/L", "10⁹/L"},
                 {"cm3/s", "cm³/s"},
                 {"mm35", "mm35"},
                 {"ug/dL", "µg/dL"},
                 {"mg/dL", "mg/dL"},
                 {"", ""},
                 {"10^6/uL x uL", "10⁶/µL x µL"}};
    for (const Unit& u : units)
        EXPECT_EQ(fmtLabUnit(QString::fromUtf8(u.in)), QString::fromUtf8(u.out)) << u.in;
}

TEST(LabReports, PagesCountFilesBeforeAttachments) {
    MedicalDocumentEntry withFiles = document(1);
    // Empty file records are enough because only their number matters: 2 files win over 5
    // attachments, and the attachments count when there are no files.
    withFiles.files = {PlatformFile{}, PlatformFile{}};
    withFiles.attachments = {1, 2, 3, 4, 5};
    MedicalDocumentEntry scanned = document(2);
    scanned.attachments = {1, 2, 3};
    const std::vector<LabResult> one{lab(1, QStringLiteral("x"), 1, at(2026, 1, 1))};
    EXPECT_EQ(LabReport(withFiles, at(2026, 1, 1), one).pages(), 2);
    EXPECT_EQ(LabReport(scanned, at(2026, 1, 1), one).pages(), 3);
    EXPECT_EQ(LabReport(std::nullopt, at(2026, 1, 1), one).pages(), 0);
}

TEST(LabReports, ByGroupKeepsGroupOrderAndResultOrder) {
    const LabReport report(document(1), at(2026, 1, 1),
                           {lab(1, QStringLiteral("tsh"), 1, at(2026, 1, 1)),
                            lab(2, QStringLiteral("hemoglobina"), 13, at(2026, 1, 1)),
                            lab(3, QStringLiteral("ft4"), 1, at(2026, 1, 1)),
                            lab(4, QStringLiteral("ldl"), 90, at(2026, 1, 1))});
    // The result is keyed by group, so iteration follows the order of the groups rather than that
    // of the values: hormones come last although value 1 belongs there.
    const auto groups = report.byGroup();
    std::vector<LabGroup> keys;
    for (const auto& [group, values] : groups)
        keys.push_back(group);
    EXPECT_EQ(keys, (std::vector<LabGroup>{LabGroup::blood, LabGroup::heart, LabGroup::hormones}));
    EXPECT_EQ(ids(groups.at(LabGroup::hormones)), (std::vector<qint64>{1, 3}));

    // Unrecognised codes share the group `other`, and groups without values are left out, hence a
    // size of 1.
    const LabReport others(document(1), at(2026, 1, 1),
                           {lab(1, QStringLiteral("zz"), 1, at(2026, 1, 1)),
                            lab(2, QStringLiteral("yy"), 1, at(2026, 1, 1))});
    EXPECT_EQ(others.byGroup().size(), 1u);
    EXPECT_EQ(others.byGroup().count(LabGroup::other), 1u);
}

TEST(LabReports, TheMarkShowsTheFirstGraphemeOfTheName) {
    // The initial is a whole grapheme, not one QChar. The thumb carries a skin tone, the family is
    // several emoji joined together, and "e" has a combining accent that must survive the change
    // to upper case.
    struct Case {
        const char* title;
        const char* initial;
    } cases[] = {
        {"hemoleucogramă", "H"},
        {"👍🏽 Analize", "👍🏽"},
        {"e\u0301lectrolyți", "E\u0301"},
        {"Laborator · ștefan", "Ș"},
        {"  ", ""},
        {"👨‍👩‍👧 familie", "👨‍👩‍👧"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const LabReport report(document(1, QString::fromUtf8(c.title)), at(2026, 1, 1),
                               {lab(1, QStringLiteral("x"), 1, at(2026, 1, 1))});
        const QString expected = QString::fromUtf8(c.initial);
        // A blank title falls back to the catalogue's name.
        EXPECT_EQ(labReportInitial(report),
                  expected.isEmpty() ? T()->rsAnalize().left(1).toUpper() : expected);
    }
    // With no document at all the mark stays empty, unlike a blank title, which borrows the
    // catalogue's name.
    const LabReport typed(std::nullopt, at(2026, 1, 1),
                          {lab(1, QStringLiteral("x"), 1, at(2026, 1, 1))});
    EXPECT_EQ(labReportInitial(typed), QString());
}

} // namespace
} // namespace zivazivu::testing
