#include "l10n/catalogue_table.h"

#include <QFile>

#include <gtest/gtest.h>

using zivazivu::argumentText;
using zivazivu::CatalogueTable;

namespace {

// Messages of the fixture catalogue, in the order of its manifest.
enum Fixture {
    fxRo,
    fxSlavic,
    fxAll,
    fxOne,
    fxFixedOne,
    fxOther,
    fxViews,
    fxProgress,
    fxGreeting,
    fxBraces,
    fxPlain,
    fxOrder,
    fxInMonth,
    fxUnitWord
};

std::shared_ptr<const CatalogueTable> fixture(const char* language, const QString& rules) {
    QFile file(QStringLiteral(":/l10n-fixture/%1.json").arg(QLatin1String(language)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return CatalogueTable::fromData(file.readAll(), rules);
}

struct PluralCase {
    const char* language;
    Fixture message;
    int count;
    const char* expected;
};

void PrintTo(const PluralCase& c, std::ostream* os) {
    *os << c.language << " message " << c.message << " count " << c.count;
}

class PluralChoice : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralChoice, TakesTheFormOfTheLanguagesRules) {
    const PluralCase& c = GetParam();
    const auto table = fixture("en", QString::fromLatin1(c.language));
    EXPECT_EQ(table->plural(c.message, c.count).toStdString(), c.expected);
}

const PluralCase pluralCases[] = {
    // Romanian: 0 and 2 to 19 (and 101) few, 20 and 21 other.
    {"ro", fxRo, 1, "one 1"},
    {"ro", fxRo, 0, "few 0"},
    {"ro", fxRo, 2, "few 2"},
    {"ro", fxRo, 19, "few 19"},
    {"ro", fxRo, 20, "other 20"},
    {"ro", fxRo, 21, "other 21"},
    {"ro", fxRo, 101, "few 101"},
    {"ro", fxRo, 120, "other 120"},
    {"ro", fxRo, 12000, "other 12000"},
    {"ro", fxRo, -3, "few -3"},
    // Czech: the many form serves fractions only.
    {"cs", fxSlavic, 1, "one 1"},
    {"cs", fxSlavic, 2, "few 2"},
    {"cs", fxSlavic, 4, "few 4"},
    {"cs", fxSlavic, 0, "other 0"},
    {"cs", fxSlavic, 5, "other 5"},
    {"cs", fxSlavic, 21, "other 21"},
    {"cs", fxSlavic, 25, "other 25"},
    {"sk", fxSlavic, 3, "few 3"},
    {"sk", fxSlavic, 5, "other 5"},
    // Polish.
    {"pl", fxSlavic, 1, "one 1"},
    {"pl", fxSlavic, 2, "few 2"},
    {"pl", fxSlavic, 4, "few 4"},
    {"pl", fxSlavic, 22, "few 22"},
    {"pl", fxSlavic, 0, "many 0"},
    {"pl", fxSlavic, 5, "many 5"},
    {"pl", fxSlavic, 12, "many 12"},
    {"pl", fxSlavic, 21, "many 21"},
    {"pl", fxSlavic, 25, "many 25"},
    // Russian and Ukrainian.
    {"ru", fxSlavic, 1, "one 1"},
    {"ru", fxSlavic, 21, "one 21"},
    {"ru", fxSlavic, 2, "few 2"},
    {"ru", fxSlavic, 4, "few 4"},
    {"ru", fxSlavic, 22, "few 22"},
    {"ru", fxSlavic, 0, "many 0"},
    {"ru", fxSlavic, 5, "many 5"},
    {"ru", fxSlavic, 11, "many 11"},
    {"ru", fxSlavic, 14, "many 14"},
    {"ru", fxSlavic, 25, "many 25"},
    {"uk", fxSlavic, 21, "one 21"},
    {"uk", fxSlavic, 12, "many 12"},
    // Arabic writes every form.
    {"ar", fxAll, 0, "zero 0"},
    {"ar", fxAll, 1, "one 1"},
    {"ar", fxAll, 2, "two 2"},
    {"ar", fxAll, 3, "few 3"},
    {"ar", fxAll, 10, "few 10"},
    {"ar", fxAll, 103, "few 103"},
    {"ar", fxAll, 11, "many 11"},
    {"ar", fxAll, 99, "many 99"},
    {"ar", fxAll, 100, "other 100"},
    {"ar", fxAll, 102, "other 102"},
    // A missing two form falls back to few, a missing zero form to other.
    {"ar", fxRo, 2, "few 2"},
    {"ar", fxRo, 0, "other 0"},
    {"ar", fxOther, 1, "other 1"},
    // French, Portuguese and Hindi put 0 in the one category.
    {"fr", fxOne, 0, "one 0"},
    {"fr", fxOne, 1, "one 1"},
    {"fr", fxOne, 2, "other 2"},
    {"pt", fxOne, 0, "one 0"},
    {"hi", fxOne, 0, "one 0"},
    // ... unless the one form is a fixed text for the count 1 alone.
    {"fr", fxFixedOne, 0, "0 pages"},
    {"fr", fxFixedOne, 1, "1 page"},
    {"fr", fxFixedOne, 2, "2 pages"},
    {"en", fxOne, 0, "other 0"},
    {"de", fxOne, 0, "other 0"},
    // A word after a figure shows no count: its one form serves the category.
    {"ru", fxUnitWord, 1, "year"},
    {"ru", fxUnitWord, 21, "year"},
    {"ru", fxUnitWord, 22, "years (few)"},
    {"ru", fxUnitWord, 25, "years (many)"},
    {"fr", fxUnitWord, 0, "year"},
    {"en", fxUnitWord, 21, "years"},
    // Japanese: every count other, whatever else is written.
    {"ja", fxOther, 0, "other 0"},
    {"ja", fxOther, 1, "other 1"},
    {"ja", fxOther, 2, "other 2"},
    {"ja", fxSlavic, 3, "other 3"},
    {"ja", fxAll, 5, "other 5"},
    // An explicit zero form wins over the category of 0 in every language.
    {"ro", fxViews, 0, "Not opened yet."},
    {"fr", fxViews, 0, "Not opened yet."},
    {"ja", fxViews, 0, "Not opened yet."},
    {"ja", fxViews, 1, "Opened once."},
    {"ja", fxViews, 7, "Opened 7 times."},
};

INSTANTIATE_TEST_SUITE_P(Fixture, PluralChoice, ::testing::ValuesIn(pluralCases));

// Counts below zero: each language reads them as its catalogue says.
const PluralCase negativeCases[] = {
    // These catalogues write a negative count in the other form, minus sign shown.
    {"hi", fxOne, -1, "other -1"},
    {"hu", fxOne, -1, "other -1"},
    {"it", fxOne, -1, "other -1"},
    {"ja", fxAll, -1, "other -1"},
    {"ko", fxOne, -1, "other -1"},
    {"sk", fxSlavic, -1, "other -1"},
    {"sk", fxSlavic, -3, "other -3"},
    {"tr", fxOne, -1, "other -1"},
    {"zh", fxAll, -2, "other -2"},
    // Arabic takes the last two digits as 0 to 99: -1 is 99, never an exact form.
    {"ar", fxAll, -1, "many -1"},
    {"ar", fxAll, -2, "many -2"},
    {"ar", fxAll, -97, "few -97"},
    {"ar", fxAll, -90, "few -90"},
    {"ar", fxAll, -98, "other -98"},
    {"ar", fxAll, -100, "other -100"},
    {"ar", fxAll, -111, "many -111"},
    // The others keep the category ICU gives the count's absolute value.
    {"ro", fxRo, -1, "one -1"},
    {"ro", fxRo, -3, "few -3"},
    {"en", fxOne, -1, "one -1"},
    {"de", fxOne, -1, "one -1"},
    {"fr", fxOne, -1, "one -1"},
    {"es", fxOne, -2, "other -2"},
    {"cs", fxSlavic, -2, "few -2"},
    {"el", fxOne, -1, "one -1"},
    {"pl", fxSlavic, -1, "one -1"},
    {"pl", fxSlavic, -22, "few -22"},
    {"pl", fxSlavic, -5, "many -5"},
    {"pt", fxOne, -1, "one -1"},
    {"ru", fxSlavic, -21, "one -21"},
    {"uk", fxSlavic, -5, "many -5"},
    // A fixed "1 ..." one form stands for the count 1 alone.
    {"pt", fxFixedOne, -1, "-1 pages"},
};

INSTANTIATE_TEST_SUITE_P(NegativeCount, PluralChoice, ::testing::ValuesIn(negativeCases));

TEST(ComposedMessage, JoinsPiecesAndArgumentsInTheLanguagesOrder) {
    EXPECT_EQ(fixture("ro", u"ro"_qs)->compose(fxProgress, {argumentText(1), argumentText(5)}),
              u"Întrebarea 1 din 5");
    EXPECT_EQ(fixture("en", u"en"_qs)->compose(fxProgress, {argumentText(1), argumentText(5)}),
              u"Question 1 of 5");
}

TEST(ComposedMessage, PlacesTheArgumentsWhereEachLanguageWritesThem) {
    const std::initializer_list<QString> arguments{u"A"_qs, u"B"_qs};
    EXPECT_EQ(fixture("ro", u"ro"_qs)->compose(fxOrder, arguments), u"A înaintea lui B");
    EXPECT_EQ(fixture("en", u"en"_qs)->compose(fxOrder, arguments), u"B after A");
}

TEST(ComposedMessage, WritesWholeNumbersInPlainDecimal) {
    const auto table = fixture("en", u"en"_qs);
    EXPECT_EQ(table->compose(fxProgress, {argumentText(-3), argumentText(12000)}),
              u"Question -3 of 12000");
}

TEST(ComposedMessage, LeavesThePiecesAroundAnEmptyText) {
    EXPECT_EQ(fixture("ro", u"ro"_qs)->compose(fxGreeting, {argumentText(QString())}), u"Bună, !");
}

struct IsolateCase {
    const char* name;
    const char16_t* argument;
    const char16_t* expected;
};

void PrintTo(const IsolateCase& c, std::ostream* os) {
    *os << c.name;
}

class ArgumentDirection : public ::testing::TestWithParam<IsolateCase> {};

// An argument that steers text direction cannot reorder the message around it.
TEST_P(ArgumentDirection, IsIsolatedOnlyWhenTheArgumentSteersIt) {
    const IsolateCase& c = GetParam();
    for (const char* language : {"ro", "en"}) {
        const auto table = fixture(language, QString::fromLatin1(language));
        const QString plain = table->compose(fxGreeting, {u"@"_qs});
        EXPECT_EQ(table->compose(fxGreeting, {QString::fromUtf16(c.argument)}),
                  QString(plain).replace(u'@', QString::fromUtf16(c.expected)))
            << language;
    }
}

const IsolateCase isolateCases[] = {
    {"latin", u"Ana", u"Ana"},
    {"empty", u"", u""},
    {"arabic_letters_and_digits", u"مريم 12", u"مريم 12"},
    {"marks_that_are_no_controls", u"a\u200fb\u202fc\u2065d", u"a\u200fb\u202fc\u2065d"},
    {"unclosed_override", u"\u202eevil", u"\u2068\u202eevil\u2069"},
    {"closed_embedding", u"\u202ax\u202c", u"\u2068\u202ax\u202c\u2069"},
    {"first_isolate_control", u"\u2066x\u2069", u"\u2068\u2066x\u2069\u2069"},
    {"unclosed_isolate", u"\u2067x", u"\u2068\u2067x\u2069\u2069"},
    // A stray pop would end the isolate early and let what follows it out.
    {"stray_pop", u"x\u2069\u202ey", u"\u2068x\u202ey\u2069"},
    {"only_a_pop", u"\u2069", u"\u2068\u2069"},
};

INSTANTIATE_TEST_SUITE_P(ComposedMessage, ArgumentDirection, ::testing::ValuesIn(isolateCases),
                         [](const ::testing::TestParamInfo<IsolateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ComposedMessage, IsolatesEachSteeringArgumentWhereverItStands) {
    const auto table = fixture("en", u"en"_qs);
    EXPECT_EQ(table->compose(fxOrder, {u"\u202eA"_qs, u"B"_qs}), u"B after \u2068\u202eA\u2069");
    EXPECT_EQ(table->compose(fxOrder, {u"A"_qs, u"\u2067B"_qs}),
              u"\u2068\u2067B\u2069\u2069 after A");
}

TEST(ComposedMessage, InsertsAnyValueByItsTextAndKeepsLiteralBraces) {
    const auto table = fixture("en", u"en"_qs);
    EXPECT_EQ(table->compose(fxBraces, {argumentText(QVariant(u"12,5 kg"_qs))}),
              u"{12,5 kg} in braces");
    EXPECT_EQ(table->text(fxPlain), u"Plain text");
}

// A language that has not written a group yet leaves its messages null.
QByteArray startedLanguage() {
    QByteArray messages = "[";
    for (int i = 0; i <= fxInMonth; ++i) {
        if (i > 0)
            messages += ',';
        messages += i == fxPlain ? "\"Klartext\"" : "null";
    }
    return "{\"language\":\"de\",\"messages\":" + messages + "]}";
}

TEST(CatalogueTable, AnswersAnUnwrittenMessageFromTheFallbackUnderItsRules) {
    const auto table =
        CatalogueTable::fromData(startedLanguage(), u"de"_qs, fixture("ro", u"ro"_qs));
    EXPECT_EQ(table->text(fxPlain), u"Klartext");
    EXPECT_EQ(table->compose(fxGreeting, {argumentText(u"Ana"_qs)}), u"Bună, Ana!");
    // Romanian puts 2 in few, where German rules would say other.
    EXPECT_EQ(table->plural(fxRo, 2), u"few 2");
}

TEST(CatalogueTable, PutsFurtherArgumentsIntoEveryPluralForm) {
    const auto table = fixture("ro", u"ro"_qs);
    EXPECT_EQ(table->plural(fxInMonth, 1, {u"mai"_qs}), u"Un eveniment în mai");
    EXPECT_EQ(table->plural(fxInMonth, 3, {u"mai"_qs}), u"3 evenimente în mai");
    EXPECT_EQ(table->plural(fxInMonth, 20, {u"mai"_qs}), u"20 de evenimente în mai");
    // A further argument that steers direction is isolated like a composed one.
    EXPECT_EQ(table->plural(fxInMonth, 3, {u"\u202emai"_qs}),
              u"3 evenimente în \u2068\u202emai\u2069");
}

TEST(CatalogueTable, RefusesAnUnwrittenMessageWithoutFallback) {
    EXPECT_THROW(CatalogueTable::fromData(startedLanguage(), u"de"_qs), std::runtime_error);
}

TEST(CatalogueTable, RefusesDataThatDoesNotParse) {
    EXPECT_THROW(CatalogueTable::fromData("{\"language\":\"ro\"", u"ro"_qs), std::runtime_error);
}

} // namespace
