/*
 * Checks the catalogue of lab markers, the search over it and the sorting of lab results into
 * groups. Labels depend on a shared current locale, so a test that needs a language sets it before
 * reading the catalogue and puts ro/RO back at the end for the tests that follow. Searches are
 * compared as ordered lists of codes. Grouping is tried first on hand-made pairs of code and
 * marker, then on each catalogue row.
 */
#include "features/medical_history/lab_markers.h"

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// Keeps the order of the rows, so comparing two lists also checks the order of the search hits.
QStringList codesOf(const std::vector<LabMarkerSpec>& rows) {
    QStringList codes;
    for (const LabMarkerSpec& row : rows)
        codes.append(row.code);
    return codes;
}

// Sets nothing but the two texts; either may be empty, to show which of them decides the group.
LabResult result(const char* code, const char* marker) {
    LabResult r;
    r.code = QString::fromUtf8(code);
    r.marker = QString::fromUtf8(marker);
    return r;
}

TEST(LabMarkers, TheCatalogueHoldsThirtyRowsInEachLanguage) {
    for (const char* language : {"ro", "en", "cs"}) {
        SCOPED_TRACE(language);
        CurrentLocale::set(QString::fromLatin1(language), QString());
        // Fetched again after each language change, because the labels follow the locale.
        const std::vector<LabMarkerSpec> rows = kLabMarkers();
        ASSERT_EQ(rows.size(), 30u);
        EXPECT_EQ(rows.front().code, QStringLiteral("hemoglobina"));
        EXPECT_EQ(rows[11].label, QStringLiteral("TSH"));
        // The escape is the micro sign U+00B5. The Greek letter mu looks the same but is another
        // character and would not compare equal.
        EXPECT_EQ(rows[2].unit, QStringLiteral("mil/\u00B5L"));
        EXPECT_EQ(rows.back().aliases, QStringList{QStringLiteral("mg")});
        for (const LabMarkerSpec& row : rows)
            EXPECT_FALSE(row.label.isEmpty()) << row.code.toStdString();
    }
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

// The query is trimmed and its case ignored, so "  HB " finds both hemoglobina and hba1c. A query
// without a match gives an empty list, but an empty or blank one gives all thirty rows.
TEST(LabMarkers, SearchMatchesLabelCodeAndAliases) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    struct Case {
        const char* query;
        QStringList codes;
    } cases[] = {
        {"  HB ", {"hemoglobina", "hba1c"}},
        {"TGP", {"alt"}},
        {"cholesterol", {"colesterol_total", "ldl", "hdl"}},
        {"xyz", {}},
        {"😷", {}},
        {"mg", {"magneziu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(codesOf(searchLabMarkers(QString::fromUtf8(c.query))), c.codes);
    }
    EXPECT_EQ(searchLabMarkers({}).size(), 30u);
    EXPECT_EQ(searchLabMarkers(QStringLiteral(" \t ")).size(), 30u);
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    // The abbreviation still finds the same marker after the language changes.
    EXPECT_EQ(codesOf(searchLabMarkers(QStringLiteral("TGP"))), QStringList{QStringLiteral("alt")});
}

// The code outweighs the name: "Haemoglobin" alone falls into other, but with the code hemoglobina
// it is blood. Glycated haemoglobin has to be recognised before plain haemoglobin, as "Hemoglobina
// glicozilată" also contains the name of the blood marker. A code may carry a system prefix before
// a bar, and upper case makes no difference.
TEST(LabMarkers, GroupsComeFromTokensThenFragments) {
    struct Case {
        const char* code;
        const char* marker;
        LabGroup group;
    } cases[] = {
        {"hba1c", "Hemoglobină glicată (HbA1c)", LabGroup::biochemistry},
        // Glycated haemoglobin as imported files spell it.
        {"4548-4", "Hemoglobin A1c/Hemoglobin.total in Blood", LabGroup::biochemistry},
        {"17856-6", "HbA1c", LabGroup::biochemistry},
        {"", "Glycated hemoglobin", LabGroup::biochemistry},
        {"", "Hemoglobina glicozilată", LabGroup::biochemistry},
        {"http://loinc.org|4549-2", "Hemoglobin", LabGroup::biochemistry},
        {"vitamina_b12", "", LabGroup::hormones},
        {"vitamina_d", "", LabGroup::hormones},
        {"", "PT și K", LabGroup::coagulation},
        {"ldl", "", LabGroup::heart},
        {"colesterol_total", "", LabGroup::heart},
        {"crp", "", LabGroup::inflammation},
        {"", "Examen sumar urină", LabGroup::other},
        {"", "Haemoglobin", LabGroup::other},
        {"hemoglobina", "Haemoglobin", LabGroup::blood},
        {"", "Hemoglobină", LabGroup::blood},
        {"", "HEMOGLOBINĂ", LabGroup::blood},
        {"GGT", "", LabGroup::biochemistry},
        {"", "Fibrinogen", LabGroup::coagulation},
        {"", "VSH", LabGroup::inflammation},
        {"", "", LabGroup::other},
        {"", "😷🧪", LabGroup::other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.marker);
        EXPECT_EQ(labGroupOf(result(c.code, c.marker)), c.group);
    }
}

TEST(LabMarkers, EveryCatalogueRowFallsIntoItsGroup) {
    // Matched to the catalogue by position, so a row added or moved there needs the same change
    // here. Index 11, for example, is TSH and expects hormones.
    const LabGroup expected[30] = {
        LabGroup::blood,        LabGroup::blood,        LabGroup::blood,
        LabGroup::blood,        LabGroup::blood,        LabGroup::biochemistry,
        LabGroup::biochemistry, LabGroup::heart,        LabGroup::heart,
        LabGroup::heart,        LabGroup::heart,        LabGroup::hormones,
        LabGroup::hormones,     LabGroup::hormones,     LabGroup::hormones,
        LabGroup::biochemistry, LabGroup::biochemistry, LabGroup::biochemistry,
        LabGroup::biochemistry, LabGroup::biochemistry, LabGroup::biochemistry,
        LabGroup::biochemistry, LabGroup::biochemistry, LabGroup::biochemistry,
        LabGroup::inflammation, LabGroup::inflammation, LabGroup::biochemistry,
        LabGroup::biochemistry, LabGroup::biochemistry, LabGroup::biochemistry};
    for (const char* language : {"ro", "en"}) {
        CurrentLocale::set(QString::fromLatin1(language), QString());
        const std::vector<LabMarkerSpec> rows = kLabMarkers();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].code.toStdString() + " " + language);
            LabResult r;
            r.code = rows[i].code;
            // The label changes with the language while the code does not, and the group must come
            // out the same in both.
            r.marker = rows[i].label;
            EXPECT_EQ(labGroupOf(r), expected[i]);
        }
    }
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

TEST(LabMarkers, GroupLabelsFollowTheLanguage) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(LabGroupText::label(LabGroup::blood), QStringLiteral("Blood count"));
    EXPECT_EQ(LabGroupText::label(LabGroup::other), QStringLiteral("Other"));
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    // The Romanian label only has to differ from the English one, so it can be reworded without
    // touching this test.
    EXPECT_NE(LabGroupText::label(LabGroup::blood), QStringLiteral("Blood count"));
}

} // namespace
} // namespace zivazivu::testing
