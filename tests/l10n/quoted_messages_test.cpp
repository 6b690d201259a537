/*
 * Reads single messages from a language's catalogue and compares them with their exact wording.
 * Each row carries a callable that invokes one message method with fixed arguments, so messages
 * with different parameters fit in one table. The single parameterized test creates the catalogue
 * named by the row, runs the callable on it and compares the text. The tables are split into
 * messages composed around arguments, messages chosen by a count, and messages without arguments,
 * and each is registered as its own group. Adding a row to a table is enough to have it tested.
 */
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zivazivu;

namespace {

// Texts whose wording, piece order and plural forms are fixed per language;
// each row reads one message of one language's catalogue.
struct QuotedCase {
    // Handed to newAppLocalizations as it stands, so it must be a bare supported code such as
    // "cs".
    const char* language;
    // A label for failure messages; it plays no part in the comparison.
    const char* what;
    // Takes the catalogue by its base class, so a row can read a message from whichever language
    // it names. The arguments are fixed inside the lambda.
    std::function<QString(const AppLocalizations&)> read;
    const char* expected;
};

// The groups below give no name generator, so GoogleTest numbers their tests by row. This output,
// such as "cs kicks 22", tells which message a number stands for.
void PrintTo(const QuotedCase& c, std::ostream* os) {
    *os << c.language << ' ' << c.what;
}

class QuotedMessage : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedMessage, ReadsAsItsLanguageWritesIt) {
    const QuotedCase& c = GetParam();
    // This factory gives null for an unknown code instead of falling back to Romanian, so a
    // mistyped language stops at the assertion below rather than comparing the wrong catalogue's
    // text.
    const auto catalogue = newAppLocalizations(QString::fromLatin1(c.language));
    ASSERT_NE(catalogue, nullptr);
    // The whole text is compared, so spaces at either end, quotation marks and the space before a
    // percent sign all count.
    EXPECT_EQ(c.read(*catalogue).toStdString(), c.expected);
}

using L = const AppLocalizations&;

// Czech often places an argument elsewhere than other languages do, and these rows pin that place:
// the count comes last in "Napočítáno: 7" and inside the text in "Den 2 zotavení". String
// arguments go in unchanged, without declension, as "prosinec" shows in "1 událost v měsíci
// prosinec".
const QuotedCase czechComposed[] = {
    {"cs", "name second", [](L t) { return t.mdsNiciunMedicTrecutPentruP1(u"Ioana"_qs); },
     "Pro Ioana není zadán žádný lékař. Přidejte pediatra nebo praktického lékaře."},
    {"cs", "leading space", [](L t) { return t.slcPentruP1(u"Dr. Marvenu"_qs); },
     " pro Dr. Marvenu"},
    {"cs", "quotes around a name", [](L t) { return t.dpAceastaActiuneVaEliminaP1(u"Astm"_qs); },
     "Tato akce odstraní „Astm“."},
    {"cs", "quotes around a title", [](L t) { return t.cpSigurVreiSaStergiP1(u"Control"_qs); },
     "Opravdu chceš smazat „Control“?"},
    {"cs", "number last", [](L t) { return t.imNightsInRow(3); }, "nocí po sobě: 3"},
    {"cs", "unit before the number", [](L t) { return t.imUsualDays(4); },
     "Tvé obvyklé zotavení (dny): 4"},
    {"cs", "number inside", [](L t) { return t.imVerdictRecoveryDay(2); }, "Den 2 zotavení"},
    {"cs", "count last", [](L t) { return t.pgKicksCounted(7); }, "Napočítáno: 7"},
    {"cs", "times sign and of which",
     [](L t) { return t.hiParametriiVitaliAuFostNotati(u"12"_qs, u"4"_qs); },
     "Životní funkce byly zapsány 12×, z toho 4 za posledních 6 měsíců."},
    {"cs", "word before a count of days", [](L t) { return t.dtAcumNZile(u"5"_qs); }, "před 5 dny"},
    {"cs", "word before the taken doses", [](L t) { return t.mpDozeLuate(u"2"_qs, u"3"_qs); },
     "Užito 2 z 3 dávek"},
    {"cs", "word before a difference", [](L t) { return t.fcP1MaiPutineDecatSaptamana(u"2"_qs); },
     "o 2 méně než minulý týden"},
    {"cs", "space before the percent sign", [](L t) { return t.fcPctInUltimele7Zile(u"80"_qs); },
     "80 % za posledních 7 dní"},
    {"cs", "zero percent", [](L t) { return t.aiWeekPercent(0); }, "Data tohoto týdne: 0 % úplná"},
    {"cs", "one event in a month", [](L t) { return t.mmc1EvenimentInMonthname(u"prosinec"_qs); },
     "1 událost v měsíci prosinec"},
    {"cs", "ordinal week", [](L t) { return t.cdWeek(12); }, "12. týden"},
    {"cs", "ordinal trimester", [](L t) { return t.cdTrimester(2); }, "2. trimestr"},
    {"cs", "split of every payment", [](L t) { return t.ipAsaSeVaImpartiFiecare(u"10"_qs); },
     "Takto se rozdělí každá platba: 10 % organizacím, zbytek na zveřejněné náklady."},
    {"cs", "transferred amount last",
     [](L t) { return t.ipShareDinFiecarePlataAi(u"120 EUR"_qs, u"9 EUR"_qs, u"10"_qs); },
     "10 % z každé platby · zaplatili jste 120 EUR · organizacím už převedeno 9 EUR"},
    {"cs", "number before the files", [](L t) { return t.ddsNFisiere(QVariant(4)); }, "4 souborů"},
    {"cs", "years abbreviated", [](L t) { return t.wlYears(u"5"_qs); }, "5 r."},
    {"cs", "ordinal week and day", [](L t) { return t.cdWeekDay(12, 3); }, "12. týden, 3. den"},
    {"cs", "name after a colon", [](L t) { return t.acsDateleLui(u"Ioana"_qs); }, "údaje: Ioana"},
    {"cs", "word before the taken doses today",
     [](L t) { return t.mhcDozeLuateAziN(u"1"_qs, u"2"_qs); }, "Dnes užito 1 z 2 dávek."},
};

// The first argument becomes the prefix of the test names and must differ between the groups that
// share this fixture.
INSTANTIATE_TEST_SUITE_P(CzechComposed, QuotedMessage, ::testing::ValuesIn(czechComposed));

// Czech whole numbers take one form for 1, another for 2 to 4 and a third for 0 and from 5 up. The
// whole number decides, not its last digit: 22 gives "22 pohybů" like 5, not "pohyby" like 3. The
// view counts also show messages where 0 and 1 have sentences of their own without a figure.
const QuotedCase czechPlural[] = {
    {"cs", "kicks 1", [](L t) { return t.pgKicksCount(1); }, "1 pohyb"},
    {"cs", "kicks 3", [](L t) { return t.pgKicksCount(3); }, "3 pohyby"},
    {"cs", "kicks 5", [](L t) { return t.pgKicksCount(5); }, "5 pohybů"},
    {"cs", "kicks 22", [](L t) { return t.pgKicksCount(22); }, "22 pohybů"},
    {"cs", "entries 2", [](L t) { return t.plEntries(2); }, "2 záznamy"},
    {"cs", "entries 5", [](L t) { return t.plEntries(5); }, "5 záznamů"},
    {"cs", "markers 3", [](L t) { return t.plMarkers(3); }, "3 markery"},
    {"cs", "markers 21", [](L t) { return t.plMarkers(21); }, "21 markerů"},
    {"cs", "zoom 1", [](L t) { return t.tlZoomWeeks(1); }, "1 týden"},
    {"cs", "zoom 4", [](L t) { return t.tlZoomWeeks(4); }, "4 týdny"},
    {"cs", "zoom 16", [](L t) { return t.tlZoomWeeks(16); }, "16 týdnů"},
    {"cs", "doses 1", [](L t) { return t.tlDosesCount(1); }, "1 zaznamenaná dávka"},
    {"cs", "doses 25", [](L t) { return t.tlDosesCount(25); }, "25 zaznamenaných dávek"},
    {"cs", "years 0", [](L t) { return t.plYears(0); }, "0 let"},
    {"cs", "years 2", [](L t) { return t.plYears(2); }, "2 roky"},
    {"cs", "doctors 3", [](L t) { return t.plDoctors(3); }, "3 lékaři"},
    {"cs", "doctors 5", [](L t) { return t.plDoctors(5); }, "5 lékařů"},
    {"cs", "days since 2, no preposition", [](L t) { return t.swSinceDays(2); }, "2 dny"},
    {"cs", "views 0", [](L t) { return t.ecViews(0); }, "Zatím neotevřeno."},
    {"cs", "views 1", [](L t) { return t.ecViews(1); }, "Otevřeno jednou."},
    {"cs", "views 3", [](L t) { return t.ecViews(3); }, "Otevřeno 3krát."},
};

INSTANTIATE_TEST_SUITE_P(CzechPlural, QuotedMessage, ::testing::ValuesIn(czechPlural));

// Some of these texts are fragments with spaces that belong to them: " a " has one on each side
// and "Zpráva " one at the end. Trimming the catalogue would break these rows.
const QuotedCase czechPlain[] = {
    {"cs", "default name", [](L t) { return t.navEu(); }, "Já"},
    {"cs", "word between names", [](L t) { return t.fhsSi(); }, " a "},
    {"cs", "report title", [](L t) { return t.rpRaport(); }, "Zpráva "},
    {"cs", "weekday", [](L t) { return t.dcJo(); }, "Čt"},
    {"cs", "report heading", [](L t) { return t.rgConversatiiCuAsistentul(); },
     "KONVERZACE S ASISTENTEM"},
    {"cs", "empty section", [](L t) { return t.rgNiciunMedicTrecut(); }, "Žádný lékař neuveden."},
    {"cs", "price example", [](L t) { return t.aemPretulTrebuieSaFieUn(); },
     "Cena musí být číslo (např. 250 nebo 99.50)"},
};

INSTANTIATE_TEST_SUITE_P(CzechPlain, QuotedMessage, ::testing::ValuesIn(czechPlain));

} // namespace
