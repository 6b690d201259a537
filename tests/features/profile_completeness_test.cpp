/*
 * Covers the rules behind the profile page: which of seven fields count as filled, the age on the
 * local date, the country search and the nationality sheet built on it. The completeness cases
 * start from a full profile and spoil one input at a time, so that a failure points at one rule.
 * The locale and the clock are shared by the whole process: tests that need a certain day install
 * their own clock, and the expected Romanian labels depend on the locale being put back after a
 * language test.
 */
#include "features/profile/country_filter.h"
#include "features/profile/nationality_sheet_model.h"
#include "features/profile/profile_completeness.h"
#include "l10n/current_locale.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zivazivu;
using zivazivu::testing::ManualClock;
using zivazivu::testing::ScopedTimeZone;

namespace {

QStringList keysOf(const QList<ProfileField>& fields) {
    QStringList keys;
    for (const ProfileField& field : fields)
        keys.append(field.key);
    return keys;
}

// The base for cases that change a single field. The values are given by position, so they must
// follow the order in which Inputs declares its members.
ProfileCompleteness::Inputs allFilled() {
    return {QDate(1988, 3, 21), u"Feminin"_qs, true, 168.0, u"RO"_qs, u"Popescu"_qs, u"Ana"_qs};
}

} // namespace

// The keys come in an order of their own, photo first and height last, which differs from the
// order of the inputs. "Nespecificat" counts as no gender given.
TEST(ProfileCompleteness, NothingFilledListsAllSevenInOrder) {
    const ProfileCompleteness c = ProfileCompleteness::of(
        {std::nullopt, u"Nespecificat"_qs, false, std::nullopt, std::nullopt, {}, {}});
    EXPECT_EQ(c.done(), 0);
    EXPECT_EQ(c.ratio(), 0.0);
    EXPECT_FALSE(c.complete());
    EXPECT_EQ(keysOf(c.missing()),
              (QStringList{u"photo"_qs, u"name"_qs, u"firstName"_qs, u"birth"_qs, u"gender"_qs,
                           u"nationality"_qs, u"height"_qs}));
    EXPECT_EQ(c.missing().at(0).label, u"Poză"_qs);
}

// The missing last name is named as a last name, not as a name.
TEST(ProfileCompleteness, NamesTheLastNameInEachLanguage) {
    struct Case {
        const char* language;
        const char* label;
    };
    for (const Case& c : {Case{"ro", "Nume"}, Case{"en", "Last name"}, Case{"de", "Nachname"}}) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        ProfileCompleteness::Inputs in = allFilled();
        // With one field emptied the list has one entry, so its label can be read at index 0.
        in.lastName.clear();
        const ProfileCompleteness missing = ProfileCompleteness::of(in);
        ASSERT_EQ(missing.missing().size(), 1);
        EXPECT_EQ(missing.missing().at(0).label, QString::fromUtf8(c.label));
    }
    // Later tests compare Romanian texts, so the language must not stay at the last one of the
    // loop.
    CurrentLocale::set(QLocale(u"ro"_qs));
}

// Each row spoils at most one field and names the key that must then be missing. Names of blanks
// count as empty, and the gender is compared with case, so "nespecificat" passes as filled. For
// the height 0, NaN and none are missing, while 0.5 is enough.
TEST(ProfileCompleteness, EachRuleDecidesItsOwnField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(ProfileCompleteness::Inputs&)> change;
        const char* missing; // the one missing key, or "" for none
    } cases[] = {
        {"all filled", [](auto&) {}, ""},
        {"last name of spaces", [](auto& in) { in.lastName = u"   "_qs; }, "name"},
        {"first name of spaces", [](auto& in) { in.firstName = u" \t"_qs; }, "firstName"},
        {"no birth date", [](auto& in) { in.birth.reset(); }, "birth"},
        {"gender not specified", [](auto& in) { in.gender = u"Nespecificat"_qs; }, "gender"},
        {"gender compared exactly", [](auto& in) { in.gender = u"nespecificat"_qs; }, ""},
        {"nationality empty", [](auto& in) { in.nationality = u""_qs; }, "nationality"},
        {"nationality none", [](auto& in) { in.nationality.reset(); }, "nationality"},
        {"height 0", [](auto& in) { in.heightCm = 0.0; }, "height"},
        {"height 0.5", [](auto& in) { in.heightCm = 0.5; }, ""},
        {"height not a number", [nan](auto& in) { in.heightCm = nan; }, "height"},
        {"height none", [](auto& in) { in.heightCm.reset(); }, "height"},
        {"no photo", [](auto& in) { in.hasPhoto = false; }, "photo"},
    };
    for (const Case& c : cases) {
        ProfileCompleteness::Inputs in = allFilled();
        c.change(in);
        const ProfileCompleteness result = ProfileCompleteness::of(in);
        const QString missing = QString::fromLatin1(c.missing);
        EXPECT_EQ(keysOf(result.missing()),
                  missing.isEmpty() ? QStringList() : QStringList{missing})
            << c.what;
        EXPECT_EQ(result.complete(), missing.isEmpty()) << c.what;
        // One missing field leaves 6 of 7.
        EXPECT_DOUBLE_EQ(result.ratio(), missing.isEmpty() ? 1.0 : 6.0 / 7.0) << c.what;
    }
}

// The year counts once the birthday is reached on the local date. Noon UTC on 20 March is still
// the day before the birthday, so 37. Someone born on 29 February turns a year older on 1 March in
// a common year: 26 on 28 February 2027 and 27 the day after. A birth date in the future is not
// raised to 0 but gives -1.
TEST(AgeFrom, CountsCompletedYearsOnTheLocalDate) {
    // The first case depends on the two hours that Bucharest is ahead of UTC in March, so the zone
    // is fixed whatever the machine uses.
    ScopedTimeZone zone("Europe/Bucharest");
    struct Case {
        QDateTime nowUtc;
        QDate birth;
        int age;
    } cases[] = {
        // 22:30 UTC is already the 21st in Bucharest: the birthday is today.
        {QDateTime(QDate(2026, 3, 20), QTime(22, 30), Qt::UTC), QDate(1988, 3, 21), 38},
        {QDateTime(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC), QDate(1988, 3, 21), 37},
        {QDateTime(QDate(2027, 2, 28), QTime(12, 0), Qt::UTC), QDate(2000, 2, 29), 26},
        {QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC), QDate(2000, 2, 29), 27},
        {QDateTime(QDate(2028, 2, 29), QTime(12, 0), Qt::UTC), QDate(2000, 2, 29), 28},
        {QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC), QDate(2027, 1, 1), -1},
    };
    for (const Case& c : cases) {
        // A clock for each row, installed before ageFrom() asks for the current day.
        ManualClock clock(c.nowUtc);
        clock.install();
        EXPECT_EQ(ageFrom(c.birth), c.age) << c.nowUtc.toString().toStdString();
    }
}

// The third country is made up for the test: its native name resembles that of the first and its
// English name does not, so a result shows which of the two names matched.
TEST(FilterCountries, MatchesNativeOrEnglishNamesWithoutFolding) {
    const QList<Country> countries{{u"RO"_qs, u"România"_qs, u"Romania"_qs},
                                   {u"DE"_qs, u"Deutschland"_qs, u"Germany"_qs},
                                   {u"XR"_qs, u"Românie"_qs, u"Other"_qs}};
    const auto codes = [&](const QString& query) {
        QStringList result;
        for (const Country& country : filterCountries(countries, query))
            result.append(country.code);
        return result;
    };
    // An empty query or one of blanks keeps the whole list in its given order.
    EXPECT_EQ(codes(u""_qs), (QStringList{u"RO"_qs, u"DE"_qs, u"XR"_qs}));
    EXPECT_EQ(codes(u"   "_qs), (QStringList{u"RO"_qs, u"DE"_qs, u"XR"_qs}));
    // Blanks around the query are dropped and case is ignored.
    EXPECT_EQ(codes(u"  ROM "_qs), (QStringList{u"RO"_qs, u"XR"_qs}));
    // The plain "a" does not match "â", so the first country is found by its English name and
    // "Românie" is not found at all.
    EXPECT_EQ(codes(u"romania"_qs), (QStringList{u"RO"_qs}));
    EXPECT_EQ(codes(u"GERM"_qs), (QStringList{u"DE"_qs}));
    // Both names together are no match: each is searched on its own.
    EXPECT_EQ(codes(u"nia rom"_qs), QStringList());
    EXPECT_EQ(filterCountries({}, u"ro"_qs), QList<Country>());
}

// The row for no nationality stands first before countries are loaded and stays there under a
// filter it does not match. Rows are counted with it, so the first country is row 1.
TEST(NationalitySheet, KeepsNotSpecifiedFirstAndMarksTheChoice) {
    NationalitySheetModel sheet;
    const auto titles = [&] {
        QStringList shown;
        for (int row = 0; row < sheet.rowCount(); ++row)
            shown.append(sheet.data(sheet.index(row), SearchSheetModel::TitleRole).toString());
        return shown;
    };
    const auto selected = [&](int row) {
        return sheet.data(sheet.index(row), SearchSheetModel::SelectedRole).toBool();
    };
    EXPECT_EQ(titles(), QStringList{u"Nespecificată"_qs});
    EXPECT_TRUE(selected(0));

    sheet.setCountries(
        {{u"RO"_qs, u"România"_qs, u"Romania"_qs}, {u"FR"_qs, u"France"_qs, u"France"_qs}});
    sheet.setCurrent(u""_qs);
    sheet.setQuery(u"rom"_qs);
    EXPECT_EQ(titles(), (QStringList{u"Nespecificată"_qs, u"România"_qs}));
    EXPECT_TRUE(selected(0));
    // A subtitle equal to the title is not repeated.
    sheet.setQuery(u""_qs);
    EXPECT_EQ(sheet.data(sheet.index(2), SearchSheetModel::SubtitleRole).toString(), QString());

    sheet.setCurrent(u"FR"_qs);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(2));
    sheet.setCurrent(u"ZZ"_qs);
    // A code that is not in the list marks no row, not even the one for no nationality.
    EXPECT_FALSE(selected(0) || selected(1) || selected(2));

    QVariant answer;
    QObject::connect(&sheet, &SearchSheetModel::chosen, [&](const QVariant& v) { answer = v; });
    // Setting the selected role is how a choice is made; it emits chosen() with the country's
    // code.
    sheet.setData(sheet.index(0), true, SearchSheetModel::SelectedRole);
    EXPECT_EQ(answer.toString(), QString());
    // Choosing the first row gives an empty but valid value, which tells "not specified" apart
    // from a signal that did not come.
    EXPECT_TRUE(answer.isValid());
    sheet.setData(sheet.index(1), true, SearchSheetModel::SelectedRole);
    EXPECT_EQ(answer.toString(), u"RO"_qs);
}
