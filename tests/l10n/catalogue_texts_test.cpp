// Texts whose wording, argument order or plural forms are fixed per language:
// a translation that moves an argument or drops a form shows up here.
#include "text_cases.h"

#include <QVariant>

#include <utility>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Gives the Czech rows a suite of their own. The class stays empty: a failing row is reported
// under CzechText with its own row name, so two languages can use the same row name, as Czech and
// German both do with cpSigurVreiSaStergiP1. TestWithParam hands the test body one TextCase at a
// time.
class CzechText : public ::testing::TestWithParam<TextCase> {};

// Runs as a separate test for each row of czechCases, so one wrong text does not stop the rows
// after it. The body holds no expected text: a further Czech message is covered by adding a row,
// not by writing another test.
TEST_P(CzechText, IsWrittenAsFixed) {
    // The language stands here and not in the rows. A row copied into another language's array is
    // therefore checked against that other catalogue, and its expected text has to be changed with
    // it.
    expectText("cs", GetParam());
}

// A row holds a test name, a function that asks the catalogue for a text, and the text it must
// return. The functions capture nothing, so the arguments can be read in the row itself.
// GoogleTest takes names made of letters, digits and underscores, without duplicates in one
// instantiation. Czech chooses by the whole count, not by its last digit: pgKicksCount gives "3
// pohyby" for 3 but "22 pohybů" for 22, and 0 reads like 5.
const TextCase czechCases[] = {
    // Composed messages in the order Czech writes their pieces.
    {"mdsNiciunMedicTrecutPentruP1",
     [](const AppLocalizations& t) { return t.mdsNiciunMedicTrecutPentruP1(u"Ioana"_qs); },
     "Pro osobu Ioana není zadán žádný lékař. Přidejte pediatra nebo praktického lékaře."},
    {"slcPentruP1", [](const AppLocalizations& t) { return t.slcPentruP1(u"Dr. Marvenu"_qs); },
     " (příjemce: Dr. Marvenu)"},
    {"dpAceastaActiuneVaEliminaP1",
     [](const AppLocalizations& t) { return t.dpAceastaActiuneVaEliminaP1(u"Astm"_qs); },
     "Tato akce odstraní „Astm“."},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Control"_qs); },
     "Opravdu chceš smazat „Control“?"},
    {"imNightsInRow3", [](const AppLocalizations& t) { return t.imNightsInRow(3); },
     "nocí po sobě: 3"},
    {"imUsualDays4", [](const AppLocalizations& t) { return t.imUsualDays(4); },
     "Tvé obvyklé zotavení (dny): 4"},
    // Counts agree with their noun: 1, 2 to 4, and 5 or more each take their own form.
    {"imCountStress1", [](const AppLocalizations& t) { return t.imCountStress(1); },
     "Stres: 1 den"},
    {"imCountStress3", [](const AppLocalizations& t) { return t.imCountStress(3); },
     "Stres: 3 dny"},
    {"imCountStress6", [](const AppLocalizations& t) { return t.imCountStress(6); },
     "Stres: 6 dní"},
    {"imVerdictStatesTense2", [](const AppLocalizations& t) { return t.imVerdictStatesTense(2); },
     "2 napjaté dny ze 7"},
    {"cdDueIn2", [](const AppLocalizations& t) { return t.cdDueIn(2); }, "Porod za 2 dny"},
    {"cdDueIn12", [](const AppLocalizations& t) { return t.cdDueIn(12); }, "Porod za 12 dní"},
    {"hdSessions3", [](const AppLocalizations& t) { return t.hdSessions(3); }, "3 lekce"},
    {"hdShortNights2", [](const AppLocalizations& t) { return t.hdShortNights(2); },
     "2 noci pod 6 h"},
    {"hdImportedCount1", [](const AppLocalizations& t) { return t.hdImportedCount(1); },
     "Importován 1 záznam"},
    {"imMedMicrobiome3", [](const AppLocalizations& t) { return t.imMedMicrobiome(3); },
     "Střevní flóra se obnovuje: ještě 3 dny opatrnosti."},
    {"imVerdictRecoveryDay2", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Den 2 zotavení"},
    {"pgKicksCounted7", [](const AppLocalizations& t) { return t.pgKicksCounted(7); },
     "Napočítáno: 7"},
    {"hiParametriiVitaliAuFostNotati",
     [](const AppLocalizations& t) { return t.hiParametriiVitaliAuFostNotati(12, u"4"_qs); },
     "Životní funkce byly zapsány 12×, z toho 4 za posledních 6 měsíců."},
    {"dtAcumNZile", [](const AppLocalizations& t) { return t.dtAcumNZile(5); }, "před 5 dny"},
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(3, 2); },
     "Užito 2 z 3 dávek"},
    {"fcP1MaiPutineDecatSaptamana",
     [](const AppLocalizations& t) { return t.fcP1MaiPutineDecatSaptamana(u"2"_qs); },
     "o 2 méně než minulý týden"},
    {"fcPctInUltimele7Zile",
     [](const AppLocalizations& t) { return t.fcPctInUltimele7Zile(u"80"_qs); },
     "80 % za posledních 7 dní"},
    {"aiWeekPercent0", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Data tohoto týdne: 0 % úplná"},
    {"mmcEventcountEvenimenteInMonthname1",
     [](const AppLocalizations& t) {
         // The count comes first in the call but last in the Czech sentence, where it also picks
         // the noun: 1 gives "1 událost". The month follows the words "V měsíci", which carry the
         // grammatical case, so the caller's "prosinec" can stay in its basic form.
         return t.mmcEventcountEvenimenteInMonthname(1, u"prosinec"_qs);
     },
     "V měsíci prosinec: 1 událost"},
    {"cdWeek12", [](const AppLocalizations& t) { return t.cdWeek(12); }, "12. týden"},
    {"cdTrimester2", [](const AppLocalizations& t) { return t.cdTrimester(2); }, "2. trimestr"},
    {"ipAsaSeVaImpartiFiecare",
     [](const AppLocalizations& t) { return t.ipAsaSeVaImpartiFiecare(u"10"_qs); },
     "Takto se rozdělí každá platba: 10 % organizacím, zbytek na zveřejněné náklady."},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The arguments are the amount paid, the amount passed on and the percentage. Czech
         // starts with the third one, then writes the first and the second. Swapping the two
         // amounts would still give a fluent sentence, so the differing values 120 and 9 are what
         // reveal such a mistake.
         return t.ipShareDinFiecarePlataAi(u"120 EUR"_qs, u"9 EUR"_qs, u"10"_qs);
     },
     "10 % z každé platby · zaplatili jste 120 EUR · organizacím už převedeno 9 EUR"},
    {"wlYears", [](const AppLocalizations& t) { return t.wlYears(5); }, "5 r."},
    {"cdWeekDay", [](const AppLocalizations& t) { return t.cdWeekDay(12, 3); },
     "12. týden, 3. den"},
    {"acsDateleLui", [](const AppLocalizations& t) { return t.acsDateleLui(u"Ioana"_qs); },
     "údaje: Ioana"},
    {"mhcDozeLuateAziN", [](const AppLocalizations& t) { return t.mhcDozeLuateAziN(2, 1); },
     "Dnes užito 1 z 2 dávek."},
    // Plural forms: one, few and many as written; 0 and 5 take other.
    {"pgKicksCount1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 pohyb"},
    {"pgKicksCount3", [](const AppLocalizations& t) { return t.pgKicksCount(3); }, "3 pohyby"},
    {"pgKicksCount5", [](const AppLocalizations& t) { return t.pgKicksCount(5); }, "5 pohybů"},
    {"pgKicksCount22", [](const AppLocalizations& t) { return t.pgKicksCount(22); }, "22 pohybů"},
    {"plEntries2", [](const AppLocalizations& t) { return t.plEntries(2); }, "2 záznamy"},
    {"plEntries5", [](const AppLocalizations& t) { return t.plEntries(5); }, "5 záznamů"},
    {"plMarkers3", [](const AppLocalizations& t) { return t.plMarkers(3); }, "3 markery"},
    {"ddsNFisiere1", [](const AppLocalizations& t) { return t.ddsNFisiere(1); }, "1 soubor"},
    {"ddsNFisiere4", [](const AppLocalizations& t) { return t.ddsNFisiere(4); }, "4 soubory"},
    {"ddsNFisiere5", [](const AppLocalizations& t) { return t.ddsNFisiere(5); }, "5 souborů"},
    {"plMarkers21", [](const AppLocalizations& t) { return t.plMarkers(21); }, "21 markerů"},
    {"tlZoomWeeks1", [](const AppLocalizations& t) { return t.tlZoomWeeks(1); }, "1 týden"},
    {"tlZoomWeeks4", [](const AppLocalizations& t) { return t.tlZoomWeeks(4); }, "4 týdny"},
    {"tlZoomWeeks16", [](const AppLocalizations& t) { return t.tlZoomWeeks(16); }, "16 týdnů"},
    {"tlDosesCount1", [](const AppLocalizations& t) { return t.tlDosesCount(1); },
     "1 zaznamenaná dávka"},
    {"tlDosesCount25", [](const AppLocalizations& t) { return t.tlDosesCount(25); },
     "25 zaznamenaných dávek"},
    {"plYears0", [](const AppLocalizations& t) { return t.plYears(0); }, "0 let"},
    {"plYears2", [](const AppLocalizations& t) { return t.plYears(2); }, "2 roky"},
    {"plDoctors3", [](const AppLocalizations& t) { return t.plDoctors(3); }, "3 lékaři"},
    {"plDoctors5", [](const AppLocalizations& t) { return t.plDoctors(5); }, "5 lékařů"},
    {"swSinceDays2", [](const AppLocalizations& t) { return t.swSinceDays(2); }, "2 dny"},
    {"ecViews0", [](const AppLocalizations& t) { return t.ecViews(0); }, "Zatím neotevřeno."},
    {"ecViews1", [](const AppLocalizations& t) { return t.ecViews(1); }, "Otevřeno jednou."},
    {"ecViews3", [](const AppLocalizations& t) { return t.ecViews(3); }, "Otevřeno 3krát."},
    // Texts fixed word for word.
    {"navEu", [](const AppLocalizations& t) { return t.navEu(); }, "Já"},
    {"fhsSi", [](const AppLocalizations& t) { return t.fhsSi(); }, " a "},
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "Lékařská zpráva"},
    {"dcJo", [](const AppLocalizations& t) { return t.dcJo(); }, "Čt"},
    {"rgConversatiiCuAsistentul",
     [](const AppLocalizations& t) { return t.rgConversatiiCuAsistentul(); },
     "KONVERZACE S ASISTENTEM"},
    {"rgNiciunMedicTrecut", [](const AppLocalizations& t) { return t.rgNiciunMedicTrecut(); },
     "Žádný lékař neuveden."},
    {"aemPretulTrebuieSaFieUn",
     [](const AppLocalizations& t) { return t.aemPretulTrebuieSaFieUn(); },
     "Cena musí být číslo (např. 250 nebo 99.50)"},
};

// TEST_P defines a pattern and this line feeds it the rows; without it no Czech text would be
// compared. Test names are built as Catalogue/CzechText.IsWrittenAsFixed/ followed by what
// caseName returns for the row. The prefix Catalogue can be used again for other suites because
// the class name keeps them apart.
INSTANTIATE_TEST_SUITE_P(Catalogue, CzechText, ::testing::ValuesIn(czechCases), caseName);

// German rows look mainly at word order, since a verb or verb prefix often closes the sentence
// after the argument. Its plural system needs just two forms for the counts used here.
class GermanText : public ::testing::TestWithParam<TextCase> {};

// Every German row goes through the same comparison, so a difference in the outcome of two rows
// comes from the catalogue or from the row and not from the test body.
TEST_P(GermanText, IsWrittenAsFixed) {
    // The code "de" selects the catalogue by bare language. How a country part in the locale is
    // treated is checked elsewhere, for example in CatalogueChoice for Polish and Portuguese.
    expectText("de", GetParam());
}

// Fixed text must be able to follow an argument: lpCodulExpiraIn ends with "ab" after the time,
// and wipSalveazaP1P22 ends with the verb after value and unit. pmNuRamanHere takes another
// catalogue text as its argument, so the inner piece has to fit the grammar of the outer sentence.
// The null string given to dsP1DispareDinDosarCu inserts nothing and leaves the two quotation
// marks side by side. pgKicksCount reads "1 Bewegung" for 1 and "0 Bewegungen" for 0.
const TextCase germanCases[] = {
    // Composed messages that put their arguments elsewhere than English does.
    {"lpCodulExpiraIn", [](const AppLocalizations& t) { return t.lpCodulExpiraIn(u"4:59"_qs); },
     "Der Code läuft in 4:59 ab"},
    {"ctsStergiP1", [](const AppLocalizations& t) { return t.ctsStergiP1(u"Dr. Marin"_qs); },
     "Dr. Marin löschen?"},
    {"wipSalveazaP1P22",
     [](const AppLocalizations& t) { return t.wipSalveazaP1P22(u"72,5"_qs, u"kg"_qs); },
     "72,5 kg speichern"},
    {"wipActualizeazaP1P22",
     [](const AppLocalizations& t) { return t.wipActualizeazaP1P22(u"72,5"_qs, u"kg"_qs); },
     "72,5 kg aktualisieren"},
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(12, 45); },
     "Zuletzt: 12 Bewegungen in 45 Min."},
    {"asAiSpusInChat", [](const AppLocalizations& t) { return t.asAiSpusInChat(1); },
     "Du hast im Chat gesagt, dass du 1 Allergie hast. Bestätige sie hier."},
    {"hiParametriiVitaliAuFostNotati",
     [](const AppLocalizations& t) { return t.hiParametriiVitaliAuFostNotati(12, u"4"_qs); },
     "Vitalwerte wurden 12-mal notiert, 4 in den letzten 6 Monaten."},
    {"srpAmGasit",
     [](const AppLocalizations& t) {
         // The three arguments are themselves texts of this catalogue, each already in the right
         // plural form: 2 gives "2 Produkte", 1 gives "1 Dokument" and 3 gives "3 Fotos". The
         // outer message only joins them, so a wrong noun here points to one of the inner
         // messages.
         return t.srpAmGasit(t.srpNProduse(2), t.srpSiActe(1), t.srpNPoze(3));
     },
     "2 Produkte und 1 Dokument in 3 Fotos gefunden. Hake an, was du behalten willst; du "
     "kannst alles korrigieren."},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Kontrolle"_qs); },
     "Möchtest du \"Kontrolle\" wirklich löschen?"},
    {"pcAdaugInCalendarSiIl",
     [](const AppLocalizations& t) { return t.pcAdaugInCalendarSiIl(u"Migräne"_qs); },
     "Zum Kalender hinzufügen und mit Migräne verknüpfen?"},
    {"pmNuRamanHere", [](const AppLocalizations& t) { return t.pmNuRamanHere(t.pmLaMine()); },
     "Nein, bei mir bleiben"},
    {"spSeUrcaPozaP1P2",
     [](const AppLocalizations& t) { return t.spSeUrcaPozaP1P2(u"2"_qs, u"3"_qs); },
     "Foto 2/3 wird hochgeladen…"},
    {"rpSalveazaCaP1", [](const AppLocalizations& t) { return t.rpSalveazaCaP1(u"TXT"_qs); },
     "Als TXT speichern"},
    {"ipZivazivuSumarulInternationalAlPacientului",
     [](const AppLocalizations& t) {
         // The page comes before the total, in the call as in the German sentence. The values 1
         // and 2 differ so that an exchange would show up as "Seite 2 von 1". The English document
         // title is part of the fixed text and stays untranslated.
         return t.ipZivazivuSumarulInternationalAlPacientului(u"1"_qs, u"2"_qs);
     },
     "Zivazivu · International Patient Summary (IPS) · Seite 1 von 2"},
    {"isAdaugaP1InDosar", [](const AppLocalizations& t) { return t.isAdaugaP1InDosar(u"3"_qs); },
     "3 in die Akte übernehmen"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // German moves the third argument, the percentage, to the front and sets the sign
         // directly against it: "10%". The Czech row for the same message expects the sign set
         // apart from the number, so the expected texts cannot be derived from one another.
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% jeder Zahlung · du hast 100 € gezahlt · 20 € bereits an Organisationen überwiesen"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(4711, u"25 €"_qs); },
     "Deine Absicht, 25 € zu spenden, ist unter der Referenz 4711 registriert. Der "
     "Zahlungskanal wird gerade eingerichtet; die Anleitung erscheint unter dem "
     "Verfolgungslink."},
    {"dsP1DispareDinDosarCu",
     [](const AppLocalizations& t) { return t.dsP1DispareDinDosarCu(QString()); },
     "„“ verschwindet aus der Akte, zusammen mit der Datei."},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Husten"_qs); },
     "„Husten\" und seine Fotos werden aus dem Verlauf entfernt."},
    {"plMinutesAgo", [](const AppLocalizations& t) { return t.plMinutesAgo(5); }, "vor 5 Min."},
    {"pgWeeks", [](const AppLocalizations& t) { return t.pgWeeks(11, 13); }, "SSW 11–13"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Daten dieser Woche: 0% vollständig"},
    // Plural forms: one and other only; 0 takes other.
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 Bewegung"},
    {"cdDueIn_1", [](const AppLocalizations& t) { return t.cdDueIn(1); }, "Geburt in 1 Tag"},
    {"imNightsInRow_2", [](const AppLocalizations& t) { return t.imNightsInRow(2); },
     "2 Nächte in Folge"},
    {"pgKicksCount_0", [](const AppLocalizations& t) { return t.pgKicksCount(0); }, "0 Bewegungen"},
    {"plMarkers_5", [](const AppLocalizations& t) { return t.plMarkers(5); }, "5 Marker"},
    {"tlDosesCount_2", [](const AppLocalizations& t) { return t.tlDosesCount(2); },
     "2 Einnahmen eingetragen"},
    {"tlZoomWeeks_1", [](const AppLocalizations& t) { return t.tlZoomWeeks(1); }, "1 Woche"},
    // Plain texts fixed word for word.
    {"navEu", [](const AppLocalizations& t) { return t.navEu(); }, "Ich"},
    {"ipAdministrare", [](const AppLocalizations& t) { return t.ipAdministrare(); }, "VERWALTUNG"},
    {"rgConversatiiCuAsistentul",
     [](const AppLocalizations& t) { return t.rgConversatiiCuAsistentul(); },
     "UNTERHALTUNGEN MIT DEM ASSISTENTEN"},
    {"rgNuSAuPututIncarca6", [](const AppLocalizations& t) { return t.rgNuSAuPututIncarca6(); },
     "Die Familienanamnese konnte nicht geladen werden."},
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "Medizinischer Bericht"},
    {"dcMa", [](const AppLocalizations& t) { return t.dcMa(); }, "Di"},
};

// Row names such as navEu and rpRaportMedical also occur in the Czech array. They do not clash,
// because GoogleTest asks for unique names within one instantiation and this one belongs to
// GermanText.
INSTANTIATE_TEST_SUITE_P(Catalogue, GermanText, ::testing::ValuesIn(germanCases), caseName);

// Spanish rows cover counts, quotation marks and a few messages whose arguments stand in another
// order than in the call. The very large count is here because Spanish has a plural category for
// whole millions.
class SpanishText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SpanishText, IsWrittenAsFixed) {
    // Picks the Spanish catalogue for all rows of spanishCases, the nested calls included: a row's
    // function gets one AppLocalizations object and takes both the inner and the outer text from
    // it.
    expectText("es", GetParam());
}

// hdSessions gives "1 sesión" for 1 and "4 sesiones" for 4, and plEntries gives "0 registros", as
// 0 belongs with the plural here. The count passed to acsWhatDoYouSee picks the wording without
// being shown: 2 asks about "los archivos adjuntos" and no figure appears. The number in
// tlZoomWeeks is written as plain digits, "1000000 semanas", with no separators between the
// thousands.
const TextCase spanishCases[] = {
    {"hdSessions_1", [](const AppLocalizations& t) { return t.hdSessions(1); }, "1 sesión"},
    {"hdSessions_4", [](const AppLocalizations& t) { return t.hdSessions(4); }, "4 sesiones"},
    {"slcPanaLaDeschideri",
     [](const AppLocalizations& t) {
         // The second argument is a finished text, not a number: slcNDeschideri(0) has already
         // chosen "0 aperturas". Passing the bare count instead would leave the sentence without
         // its noun, since the outer message adds none.
         return t.slcPanaLaDeschideri(u"3 ene"_qs, t.slcNDeschideri(0));
     },
     "hasta el 3 ene · 0 aperturas"},
    {"tlCondSince", [](const AppLocalizations& t) { return t.tlCondSince(u"1 mar 2026"_qs); },
     "desde el 1 mar 2026 · en curso"},
    {"imVerdictRecoveryDay", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Día 2 de recuperación"},
    {"acsWhatDoYouSee", [](const AppLocalizations& t) { return t.acsWhatDoYouSee(2); },
     "¿Qué ves en los archivos adjuntos?"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Datos de la semana: 0 % completos"},
    {"aiScris", [](const AppLocalizations& t) { return t.aiScris(u"me duele"_qs); },
     "Has escrito: «me duele»"},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Tos"_qs); },
     "«Tos\" y sus fotos se eliminarán del historial."},
    {"asP1DispareDinCalendarDaca",
     [](const AppLocalizations& t) { return t.asP1DispareDinCalendarDaca(u"Revisión"_qs); },
     "«Revisión» desaparece del calendario. Si la pediste en la clínica, avísales también a "
     "ellos."},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The code is the first argument and the date the second, but the sentence names the date
         // first, in brackets, and ends with the code. The date is text made by the caller, so the
         // catalogue has no say in its format.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026 10:30"_qs);
     },
     "Informe válido a la fecha de generación (15/12/2026 10:30) · código ZX12."},
    {"plHoursAgo", [](const AppLocalizations& t) { return t.plHoursAgo(1); }, "hace 1 hora"},
    // The counts stand after a colon, where the word before them agrees
    // with no number.
    {"isP1DeImportatP2Sarite",
     [](const AppLocalizations& t) { return t.isP1DeImportatP2Sarite(u"5"_qs, u"1"_qs); },
     "Por importar: 5 · omitidas: 1"},
    {"pgWeekShort", [](const AppLocalizations& t) { return t.pgWeekShort(40); }, "sem. 40"},
    {"cdTrimester", [](const AppLocalizations& t) { return t.cdTrimester(2); }, "Trimestre 2"},
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 patadita"},
    {"pgKicksCount_3", [](const AppLocalizations& t) { return t.pgKicksCount(3); }, "3 pataditas"},
    {"plEntries_0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0 registros"},
    {"tlDosesCount_1", [](const AppLocalizations& t) { return t.tlDosesCount(1); },
     "1 toma registrada"},
    // A whole million counts as many under the Spanish rules; no many form is written.
    {"tlZoomWeeks_1000000", [](const AppLocalizations& t) { return t.tlZoomWeeks(1000000); },
     "1000000 semanas"},
    {"navEu", [](const AppLocalizations& t) { return t.navEu(); }, "Yo"},
    {"rgAntecedenteInFamilie", [](const AppLocalizations& t) { return t.rgAntecedenteInFamilie(); },
     "ANTECEDENTES FAMILIARES"},
    {"rgNuSAuPututIncarca3", [](const AppLocalizations& t) { return t.rgNuSAuPututIncarca3(); },
     "No se pudieron cargar las constantes."},
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "Informe médico"},
    {"dcSa", [](const AppLocalizations& t) { return t.dcSa(); }, "Sá"},
};

// Instantiates SpanishText with spanishCases. The array is passed as a whole, so a row added to it
// is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Catalogue, SpanishText, ::testing::ValuesIn(spanishCases), caseName);

// French rows guard two things that are easy to lose in editing: the narrow blanks next to
// punctuation and the treatment of 0, which may take the singular form.
class FrenchText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FrenchText, IsWrittenAsFixed) {
    // The French catalogue is compared with its invisible characters included, so a row can fail
    // although the expected and the actual text look the same on screen. The characters' code
    // points tell them apart.
    expectText("fr", GetParam());
}

const TextCase frenchCases[] = {
    // A blank before "!", "?" and ":" and inside the guillemets.
    {"fpHello", [](const AppLocalizations& t) { return t.fpHello(u"Ana"_qs); },
     "Salut, Ana\u202f!"},
    {"fpLookFor", [](const AppLocalizations& t) { return t.fpLookFor(u"Ioana"_qs); },
     "Ioana\u202f: photo et couleur"},
    {"ctsStergiP1", [](const AppLocalizations& t) { return t.ctsStergiP1(u"Dr Marin"_qs); },
     "Supprimer Dr Marin\u202f?"},
    {"errGeneric", [](const AppLocalizations& t) { return t.errGeneric(u"délai dépassé"_qs); },
     "Erreur\u202f: délai dépassé"},
    {"savedPath", [](const AppLocalizations& t) { return t.savedPath(u"/tmp/r.pdf"_qs); },
     "Enregistré\u202f: /tmp/r.pdf"},
    {"isUrmatoareaDozaP1",
     [](const AppLocalizations& t) { return t.isUrmatoareaDozaP1(u"ROR"_qs); },
     "Prochaine dose\u202f: ROR"},
    {"rpP1SectiuniIncluded",
     [](const AppLocalizations& t) { return t.rpP1SectiuniIncluded(2, u"Documents, Médecins"_qs); },
     "2 sections\u202f: Documents, Médecins"},
    {"bmRange",
     [](const AppLocalizations& t) {
         // The arguments are the group, the age, and the lower and upper bound. French links the
         // first two with "de", and the caller's "5 ans" brings its own noun, so the message need
         // not choose a plural form for the age.
         return t.bmRange(u"Garçons"_qs, u"5 ans"_qs, u"14"_qs, u"17"_qs);
     },
     "IMC · Garçons de 5 ans\u202f: 14–17"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Données de la semaine\u202f: 0 % complètes"},
    {"aiScris", [](const AppLocalizations& t) { return t.aiScris(u"mal à la tête"_qs); },
     "Vous avez écrit\u202f: «\u202fmal à la tête\u202f»"},
    {"dsP1DispareDinDosarCu",
     [](const AppLocalizations& t) { return t.dsP1DispareDinDosarCu(u"Analyses"_qs); },
     "«\u202fAnalyses\u202f» disparaît du dossier, avec son fichier."},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Toux"_qs); },
     "«\u202fToux\" et ses photos seront supprimés de l'historique."},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Contrôle"_qs); },
     "Veux-tu vraiment supprimer \"Contrôle\"\u202f?"},
    // Composed messages that put their arguments elsewhere than English does.
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(3, 2); },
     "Doses prises\u202f: 2 sur 3"},
    {"srpAmGasit",
     [](const AppLocalizations& t) {
         // The inner texts agree with their counts, "2 produits" and "1 document", but the
         // participle after them belongs to the outer message, which sees finished text and no
         // number. It is therefore written as "trouvé(s)" to serve one or several finds.
         return t.srpAmGasit(t.srpNProduse(2), t.srpSiActe(1), t.srpNPoze(3));
     },
     "2 produits et 1 document trouvé(s) dans 3 photos. Cochez ce que vous voulez garder\u202f; "
     "vous pouvez tout corriger."},
    {"imVerdictRecoveryDay", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Jour 2 de récupération"},
    {"slcPanaLaDeschideri",
     [](const AppLocalizations& t) {
         // The text for 0 openings is the plural "0 ouvertures", although 0 can fall in the French
         // one category. The inner message settles that before the outer one puts the date in
         // front of it.
         return t.slcPanaLaDeschideri(u"3 janv."_qs, t.slcNDeschideri(0));
     },
     "jusqu'au 3 janv. · 0 ouvertures"},
    {"tlCondSince", [](const AppLocalizations& t) { return t.tlCondSince(u"1 mars 2026"_qs); },
     "depuis le 1 mars 2026 · en cours"},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // Date and code change places against the call. They look quite different, "15/12/2026
         // 10:30" and "ZX12", so an exchange would be seen at once in the failure text.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026 10:30"_qs);
     },
     "Rapport valable à la date de génération (15/12/2026 10:30) · code ZX12."},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(4711, u"25 €"_qs); },
     "Ton intention de donner 25 € est enregistrée sous la référence 4711. Le canal de paiement "
     "est en cours de configuration\u202f; les instructions apparaissent sur le lien de suivi."},
    {"plHoursAgo", [](const AppLocalizations& t) { return t.plHoursAgo(5); }, "il y a 5 heures"},
    {"pgWeekShort", [](const AppLocalizations& t) { return t.pgWeekShort(40); }, "sem. 40"},
    // Plural forms: 0 falls in the one category, unless the one form is a fixed "1 …".
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 mouvement"},
    {"cdDueIn_1", [](const AppLocalizations& t) { return t.cdDueIn(1); },
     "Accouchement dans 1 jour"},
    {"cdDueIn_0", [](const AppLocalizations& t) { return t.cdDueIn(0); },
     "Accouchement dans 0 jours"},
    {"pgKicksCount_0", [](const AppLocalizations& t) { return t.pgKicksCount(0); }, "0 mouvements"},
    {"plMarkers_0", [](const AppLocalizations& t) { return t.plMarkers(0); }, "0 marqueur"},
    {"plMarkers_2", [](const AppLocalizations& t) { return t.plMarkers(2); }, "2 marqueurs"},
    {"plEntries_2", [](const AppLocalizations& t) { return t.plEntries(2); }, "2 saisies"},
    {"tlZoomWeeks_0", [](const AppLocalizations& t) { return t.tlZoomWeeks(0); }, "0 semaines"},
    {"tlDosesCount_1", [](const AppLocalizations& t) { return t.tlDosesCount(1); },
     "1 prise notée"},
    {"plMonths_2", [](const AppLocalizations& t) { return t.plMonths(2); }, "2 mois"},
    // Plain texts fixed word for word.
    {"navEu", [](const AppLocalizations& t) { return t.navEu(); }, "Moi"},
    {"asPasi1200000", [](const AppLocalizations& t) { return t.asPasi1200000(); },
     "Pas\u202f: 1 à 200 000."},
    {"vsTemperatura3045C", [](const AppLocalizations& t) { return t.vsTemperatura3045C(); },
     "Température\u202f: 30 à 45 °C."},
    {"rgConversatiiCuAsistentul",
     [](const AppLocalizations& t) { return t.rgConversatiiCuAsistentul(); },
     "CONVERSATIONS AVEC L'ASSISTANT"},
    {"rgNuSAuPututIncarca3", [](const AppLocalizations& t) { return t.rgNuSAuPututIncarca3(); },
     "Impossible de charger les constantes."},
    {"ipAdministrare", [](const AppLocalizations& t) { return t.ipAdministrare(); },
     "ADMINISTRATION"},
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "Rapport médical"},
    {"dcMi", [](const AppLocalizations& t) { return t.dcMi(); }, "Me"},
};

// Instantiates FrenchText with frenchCases. A French row outside that array would not be run, so
// new spacing or plural cases belong there.
INSTANTIATE_TEST_SUITE_P(Catalogue, FrenchText, ::testing::ValuesIn(frenchCases), caseName);

// Greek rows check question marks and guillemets, arguments that move, and the two plural forms.
// Texts in capitals have their own rows because they are stored as such and not made from the
// normal spelling here.
class GreekText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GreekText, IsWrittenAsFixed) {
    // Binds the suite to the code "el", the language code for Greek.
    expectText("el", GetParam());
}

// imVerdictRecoveryDay puts the number at the end, "Ημέρα ανάρρωσης 2", where German, French and
// Spanish rows for other texts write it in the middle. pgKickLast keeps the order of the call: 12
// movements in 45 minutes. The plural rows come in pairs around 1: hdShortNights(1) and
// pgKicksCount(1) read the singular, pgKicksCount(0) and tlDosesCount(2) the plural.
// acsWhatDoYouSee(2) shows no figure, so its count serves to choose the wording.
const TextCase greekCases[] = {
    // Questions end with the Greek question mark; quotes are guillemets.
    {"ctsStergiP1", [](const AppLocalizations& t) { return t.ctsStergiP1(u"Ελένη"_qs); },
     "Διαγραφή του/της Ελένη;"},
    {"acsWhatDoYouSee", [](const AppLocalizations& t) { return t.acsWhatDoYouSee(2); },
     "Τι βλέπεις στα συνημμένα αρχεία;"},
    {"dpAceastaActiuneVaEliminaP1",
     [](const AppLocalizations& t) { return t.dpAceastaActiuneVaEliminaP1(u"Άσθμα"_qs); },
     "Αυτή η ενέργεια θα αφαιρέσει το «Άσθμα»."},
    {"dsP1DispareDinDosarCu",
     [](const AppLocalizations& t) { return t.dsP1DispareDinDosarCu(u"Εξετάσεις"_qs); },
     "Το «Εξετάσεις» εξαφανίζεται από τον φάκελο, μαζί με το αρχείο του."},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Βήχας"_qs); },
     "Το «Βήχας» και οι φωτογραφίες του θα αφαιρεθούν από το ιστορικό."},
    // Composed messages that put their arguments elsewhere than English does.
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // After the percentage, Greek names the amount paid and then the amount passed on, the
         // latter at the very end, behind "σε οργανισμούς". The German row with the same three
         // values places that amount before the organisations.
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% από κάθε πληρωμή · πληρώσατε 100 € · ήδη μεταφέρθηκαν σε οργανισμούς 20 €"},
    {"bmRange",
     [](const AppLocalizations& t) {
         // Group and age stand side by side with no linking word. This reads right because the
         // caller's "5 ετών" is already in the genitive; the message itself inflects neither of
         // them.
         return t.bmRange(u"Αγόρια"_qs, u"5 ετών"_qs, u"14"_qs, u"17"_qs);
     },
     "ΔΜΣ · Αγόρια 5 ετών: 14–17"},
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(12, 45); },
     "Τελευταία: 12 κινήσεις σε 45 λεπτά"},
    {"imVerdictRecoveryDay", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Ημέρα ανάρρωσης 2"},
    {"slcLinkulNuVaMaiFunctiona",
     [](const AppLocalizations& t) {
         // slcPentruP1 builds the part that names the recipient, and the outer message inserts it
         // after "Ο σύνδεσμος". The recipient is thus optional: other rows in this file pass an
         // empty text there and expect a sentence that still reads well.
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"Ιωάννα"_qs));
     },
     "Ο σύνδεσμος για Ιωάννα θα σταματήσει να λειτουργεί αμέσως."},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The Greek sentence keeps the order date, then code, against code, then date in the
         // call. A translation that numbered the arguments by their place in the sentence would
         // put "ZX12" inside the brackets.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026 10:30"_qs);
     },
     "Η αναφορά ισχύει κατά την ημερομηνία δημιουργίας (15/12/2026 10:30) · κωδικός ZX12."},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Δεδομένα της εβδομάδας: 0% πλήρη"},
    {"plMinutesAgo", [](const AppLocalizations& t) { return t.plMinutesAgo(5); },
     "πριν από 5 λεπ."},
    {"cdTrimester", [](const AppLocalizations& t) { return t.cdTrimester(2); }, "Τρίμηνο 2"},
    {"imcVal", [](const AppLocalizations& t) { return t.imcVal(u"22,5"_qs); }, "ΔΜΣ 22,5"},
    // Plural forms: one and other only; 0 takes other.
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 κίνηση"},
    {"hdShortNights_1", [](const AppLocalizations& t) { return t.hdShortNights(1); },
     "1 νύχτα κάτω από 6 ώρες"},
    {"pgKicksCount_0", [](const AppLocalizations& t) { return t.pgKicksCount(0); }, "0 κινήσεις"},
    {"plMarkers_1", [](const AppLocalizations& t) { return t.plMarkers(1); }, "1 δείκτης"},
    {"plEntries_0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0 καταγραφές"},
    {"tlDosesCount_2", [](const AppLocalizations& t) { return t.tlDosesCount(2); },
     "2 δόσεις καταγράφηκαν"},
    {"plYears_1", [](const AppLocalizations& t) { return t.plYears(1); }, "1 έτος"},
    // Plain texts fixed word for word.
    {"navEu", [](const AppLocalizations& t) { return t.navEu(); }, "Εγώ"},
    {"rgConversatiiCuAsistentul",
     [](const AppLocalizations& t) { return t.rgConversatiiCuAsistentul(); },
     "ΣΥΝΟΜΙΛΙΕΣ ΜΕ ΤΟΝ ΒΟΗΘΟ"},
    {"rgNuSAuPututIncarca6", [](const AppLocalizations& t) { return t.rgNuSAuPututIncarca6(); },
     "Δεν ήταν δυνατή η φόρτωση του οικογενειακού ιστορικού."},
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "Ιατρική αναφορά"},
    {"dcVi", [](const AppLocalizations& t) { return t.dcVi(); }, "Πα"},
};

// Instantiates GreekText with greekCases and lets caseName label the rows, so a failure names the
// message, for example plMarkers_1.
INSTANTIATE_TEST_SUITE_P(Catalogue, GreekText, ::testing::ValuesIn(greekCases), caseName);

// Polish has the widest set of count rows together with Russian and Ukrainian, because the form
// depends on the last two digits. The class also covers messages that lack some of the forms and
// arguments that look like placeholders or markup.
class PolishText : public ::testing::TestWithParam<TextCase> {};

// Counted, composed and plain texts share this one test, since each row reduces them to the same
// thing: a function that returns one string.
TEST_P(PolishText, IsWrittenAsFixed) {
    expectText("pl", GetParam());
}

// The last two digits decide: 122 ends in 22 and reads "122 wpisy", 112 ends in 12 and reads "112
// wpisów", and 21 reads like 5. For -1, plEntries follows the absolute value and gives "-1 wpis",
// while plDocuments has a fixed "1 dokument" and falls back to its other form, "-1 dokumentu".
// ecViews writes neither few nor many, so 2, 5 and 22 share "razy". The text "{2}" passed to
// fpHello must come out unchanged.
const TextCase polishCases[] = {
    // one for 1, few for 2-4 outside 12-14, many for the rest; the other form is never reached.
    {"plEntries0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0 wpisów"},
    {"plEntries1", [](const AppLocalizations& t) { return t.plEntries(1); }, "1 wpis"},
    {"plEntries2", [](const AppLocalizations& t) { return t.plEntries(2); }, "2 wpisy"},
    {"plEntries4", [](const AppLocalizations& t) { return t.plEntries(4); }, "4 wpisy"},
    {"plEntries5", [](const AppLocalizations& t) { return t.plEntries(5); }, "5 wpisów"},
    {"plEntries12", [](const AppLocalizations& t) { return t.plEntries(12); }, "12 wpisów"},
    {"plEntries21", [](const AppLocalizations& t) { return t.plEntries(21); }, "21 wpisów"},
    {"plEntries22", [](const AppLocalizations& t) { return t.plEntries(22); }, "22 wpisy"},
    {"plEntries112", [](const AppLocalizations& t) { return t.plEntries(112); }, "112 wpisów"},
    {"plEntries122", [](const AppLocalizations& t) { return t.plEntries(122); }, "122 wpisy"},
    {"plEntries1000", [](const AppLocalizations& t) { return t.plEntries(1000); }, "1000 wpisów"},
    {"plEntriesMinus1", [](const AppLocalizations& t) { return t.plEntries(-1); }, "-1 wpis"},
    {"plYears22", [](const AppLocalizations& t) { return t.plYears(22); }, "22 lata"},
    {"plYears25", [](const AppLocalizations& t) { return t.plYears(25); }, "25 lat"},
    {"tlZoomWeeks1", [](const AppLocalizations& t) { return t.tlZoomWeeks(1); }, "1 tydzień"},
    {"tlZoomWeeks4", [](const AppLocalizations& t) { return t.tlZoomWeeks(4); }, "4 tygodnie"},
    {"tlZoomWeeks16", [](const AppLocalizations& t) { return t.tlZoomWeeks(16); }, "16 tygodni"},
    {"pgKicksCount14", [](const AppLocalizations& t) { return t.pgKicksCount(14); }, "14 ruchów"},
    {"pgKicksCount24", [](const AppLocalizations& t) { return t.pgKicksCount(24); }, "24 ruchy"},
    {"tlDosesCount5", [](const AppLocalizations& t) { return t.tlDosesCount(5); },
     "5 dawek odhaczonych"},
    // A fixed "1 ..." stands for the count 1 alone.
    {"plDocuments0", [](const AppLocalizations& t) { return t.plDocuments(0); }, "0 dokumentów"},
    {"plDocuments1", [](const AppLocalizations& t) { return t.plDocuments(1); }, "1 dokument"},
    {"plDocumentsMinus1", [](const AppLocalizations& t) { return t.plDocuments(-1); },
     "-1 dokumentu"},
    {"plActive1", [](const AppLocalizations& t) { return t.plActive(1); }, "1 aktywny"},
    {"lrPages13", [](const AppLocalizations& t) { return t.lrPages(13); }, "13 stron"},
    {"lrPages23", [](const AppLocalizations& t) { return t.lrPages(23); }, "23 strony"},
    {"swMissed3", [](const AppLocalizations& t) { return t.swMissed(3); }, "3 pominięte"},
    // ecViews writes zero, one and other only.
    {"ecViews0", [](const AppLocalizations& t) { return t.ecViews(0); }, "Jeszcze nie otwarta."},
    {"ecViews1", [](const AppLocalizations& t) { return t.ecViews(1); }, "Otwarta raz."},
    {"ecViews2", [](const AppLocalizations& t) { return t.ecViews(2); }, "Otwarta 2 razy."},
    {"ecViews5", [](const AppLocalizations& t) { return t.ecViews(5); }, "Otwarta 5 razy."},
    {"ecViews22", [](const AppLocalizations& t) { return t.ecViews(22); }, "Otwarta 22 razy."},
    {"ecViewsMinus1", [](const AppLocalizations& t) { return t.ecViews(-1); }, "Otwarta -1 razy."},
    {"ecAge2", [](const AppLocalizations& t) { return t.ecAge(2); }, "2 lata"},
    {"ecAge5", [](const AppLocalizations& t) { return t.ecAge(5); }, "5 lat"},
    // Arguments where the Polish sentence puts them, each once.
    {"bmRange",
     [](const AppLocalizations& t) {
         // Polish puts "w wieku" between group and age, so the group can stay in its basic form,
         // "Chłopcy". The bounds keep their order and are joined by a dash, 14 before 17.
         return t.bmRange(u"Chłopcy"_qs, u"5 lat"_qs, u"14"_qs, u"17"_qs);
     },
     "BMI · Chłopcy w wieku 5 lat: 14–17"},
    {"imVerdictWatchOff", [](const AppLocalizations& t) { return t.imVerdictWatchOff(2, 5); },
     "2 z 5 poza twoją normą"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The arguments are the difference, the reference, the present value and the unit. The
         // unit is passed last but belongs to the difference, so it is written second: "+2 kg
         // względem 3 mar · 72". The present value stands at the end without a unit.
         return t.msP1UnitFataDeP2(u"+2"_qs, u"3 mar"_qs, u"72"_qs, u"kg"_qs);
     },
     "+2 kg względem 3 mar · 72"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The percentage leads, then comes what was paid, then what was passed on. The currency
         // belongs to the arguments, so the catalogue text itself names none and the same message
         // serves other currencies.
         return t.ipShareDinFiecarePlataAi(u"100 zł"_qs, u"20 zł"_qs, u"10"_qs);
     },
     "10% z każdej płatności · zapłaciłeś 100 zł · 20 zł już przekazane organizacjom"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(4711, u"25 zł"_qs); },
     "Twój zamiar przekazania 25 zł został zarejestrowany z numerem 4711. Kanał płatności jest "
     "konfigurowany; instrukcje pojawią się pod linkiem śledzenia."},
    {"mmcEventcountEvenimenteInMonthname",
     [](const AppLocalizations& t) {
         // One argument does two jobs: 3 chooses the few form "wydarzenia" and is printed. The
         // month is put into that form unchanged, after "w miesiącu", which spares the catalogue a
         // table of inflected month names.
         return t.mmcEventcountEvenimenteInMonthname(3, u"grudzień"_qs);
     },
     "3 wydarzenia w miesiącu grudzień"},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The date has no time of day here, unlike the French and Spanish rows for this message.
         // The catalogue inserts what it gets, so both kinds of value must work.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15.12.2026"_qs);
     },
     "Raport ważny na dzień wygenerowania (15.12.2026) · kod ZX12."},
    {"pgWeeks", [](const AppLocalizations& t) { return t.pgWeeks(12, 16); }, "tyg. 12–16"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(80); },
     "Dane z tego tygodnia: 80% kompletne"},
    {"imNightsInRow", [](const AppLocalizations& t) { return t.imNightsInRow(3); },
     "nocy z rzędu: 3"},
    {"cdDueInNegative", [](const AppLocalizations& t) { return t.cdDueIn(-3); }, "Poród za -3 dni"},
    // The limit is the caller's, not a fixed 5.
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Maksymalnie 7 plików na wiadomość."},
    // Arguments enter once and as they are, whatever they hold.
    {"slcLinkulNuVaMaiFunctionaEmpty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "Link natychmiast przestanie działać."},
    {"srpAmGasit",
     [](const AppLocalizations& t) {
         // The photo text has to fit the slot it goes into: "3 zdjęciach" carries the case that
         // the word "w" before it asks for. Used on its own, that piece would read wrong, so a
         // change to srpNPoze must be judged inside this sentence.
         return t.srpAmGasit(t.srpNProduse(5), t.srpSiActe(1), t.srpNPoze(3));
     },
     "Znaleziono 5 produktów i 1 dokument w 3 zdjęciach. Zaznacz, co chcesz zachować; możesz "
     "wszystko poprawić."},
    {"fpHelloPlaceholder", [](const AppLocalizations& t) { return t.fpHello(u"{2}"_qs); },
     "Cześć, {2}!"},
    {"errGenericMarkup", [](const AppLocalizations& t) { return t.errGeneric(u"<b>x</b>"_qs); },
     "Błąd: <b>x</b>"},
    {"readouFataDeLineBreak",
     [](const AppLocalizations& t) { return t.readouFataDe(u"a\nb"_qs, u"{1}"_qs); },
     "a\nb względem {1}"},
    {"pmNuRamanHere", [](const AppLocalizations& t) { return t.pmNuRamanHere(t.pmLaMine()); },
     "Nie, zostaję przy moim profilu"},
    {"acsWhatDoYouSee", [](const AppLocalizations& t) { return t.acsWhatDoYouSee(2); },
     "Co widzisz w załączonych plikach?"},
    // Texts fixed word for word, and those the screens join.
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "Twoja kartoteka medyczna,\nzawsze przy Tobie."},
    {"fcPasiAzi", [](const AppLocalizations& t) { return t.fcPasiAzi(); }, "  kroków dziś"},
    {"srpPentru", [](const AppLocalizations& t) { return t.srpPentru(); }, "Dla: "},
    {"fhsSi", [](const AppLocalizations& t) { return t.fhsSi(); }, " i "},
    {"ecHeader", [](const AppLocalizations& t) { return t.ecHeader(); }, "MEDYCZNA KARTA ALARMOWA"},
    {"rpPrivacyNotice",
     [](const AppLocalizations& t) {
         // Two texts are joined with nothing between them, so the blank at the seam has to be part
         // of one of them. If a translator trimmed it, two words would run together; checking the
         // joined result catches what separate checks of the halves could miss.
         return t.rpDupaExportPastrareaSiTransmiterea() + t.rpPoateControlaCorectaSauSterge();
     },
     "Po eksporcie przechowywanie i przekazywanie tego pliku jest odpowiedzialnością "
     "właściciela; Zivazivu nie może kontrolować, poprawiać ani usuwać kopii poza aplikacją."},
    {"tlSave", [](const AppLocalizations& t) { return t.tlSave(); }, "Zachowaj"},
    {"rpSelecteazaTot", [](const AppLocalizations& t) { return t.rpSelecteazaTot(); },
     "Zaznacz wszystko"},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Kontrola"_qs); },
     "Na pewno usunąć \"Kontrola\"?"},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Kaszel"_qs); },
     "„Kaszel\" i jego zdjęcia zostaną usunięte z historii."},
};

// Instantiates PolishText with polishCases. Rows differ by suffixes such as plEntries12 and
// plEntries112, which keep the generated names unique.
INSTANTIATE_TEST_SUITE_P(Catalogue, PolishText, ::testing::ValuesIn(polishCases), caseName);

// Portuguese rows follow how 0 is read, which depends on the message: a one form that prints its
// count serves 0 as well, while one with a written-out 1 does not.
class PortugueseText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PortugueseText, IsWrittenAsFixed) {
    // The bare code "pt" is used here. That Portuguese locales with a country reach the same texts
    // is shown further down in CatalogueChoice, so the rows need not be repeated for each country.
    expectText("pt", GetParam());
}

// Two messages with the same noun show the difference: plEntries(0) takes the one form and gives
// "0 registo", while tlNotesCount(0) gives "0 registos" because its one form is written with a
// fixed 1. The sign follows the same line: plEntries(-1) reads "-1 registo", tlDosesCount(-1)
// reads "-1 tomas registadas". If the fixed form were used for -1, the text would claim 1. ecViews
// has a sentence of its own for 0 and drops the figure for 1.
const TextCase portugueseCases[] = {
    // 0 and 1 fall in the one category, a whole million in many (not written).
    {"plEntries0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0 registo"},
    {"plEntries1", [](const AppLocalizations& t) { return t.plEntries(1); }, "1 registo"},
    {"plEntries2", [](const AppLocalizations& t) { return t.plEntries(2); }, "2 registos"},
    {"plEntries21", [](const AppLocalizations& t) { return t.plEntries(21); }, "21 registos"},
    {"plEntries1000000", [](const AppLocalizations& t) { return t.plEntries(1000000); },
     "1000000 registos"},
    {"plEntriesMinus1", [](const AppLocalizations& t) { return t.plEntries(-1); }, "-1 registo"},
    {"plMonths0", [](const AppLocalizations& t) { return t.plMonths(0); }, "0 mês"},
    {"plMonths11", [](const AppLocalizations& t) { return t.plMonths(11); }, "11 meses"},
    {"plYears2", [](const AppLocalizations& t) { return t.plYears(2); }, "2 anos"},
    {"plActive1000000", [](const AppLocalizations& t) { return t.plActive(1000000); },
     "1000000 ativos"},
    {"plRecordsAdded0", [](const AppLocalizations& t) { return t.plRecordsAdded(0); },
     "0 registo adicionado ao processo"},
    // A fixed "1 ..." one form serves the count 1 alone: 0 and -1 read the other form.
    {"tlDosesCount0", [](const AppLocalizations& t) { return t.tlDosesCount(0); },
     "0 tomas registadas"},
    {"tlDosesCount1", [](const AppLocalizations& t) { return t.tlDosesCount(1); },
     "1 toma registada"},
    {"tlDosesCountMinus1", [](const AppLocalizations& t) { return t.tlDosesCount(-1); },
     "-1 tomas registadas"},
    {"tlNotesCount0", [](const AppLocalizations& t) { return t.tlNotesCount(0); }, "0 registos"},
    {"tlZoomWeeks0", [](const AppLocalizations& t) { return t.tlZoomWeeks(0); }, "0 semanas"},
    {"pgKicksCount0", [](const AppLocalizations& t) { return t.pgKicksCount(0); }, "0 movimentos"},
    {"pgKicksCount1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 movimento"},
    {"plDocuments0", [](const AppLocalizations& t) { return t.plDocuments(0); }, "0 documentos"},
    {"plDocuments1", [](const AppLocalizations& t) { return t.plDocuments(1); }, "1 documento"},
    {"ecViews0", [](const AppLocalizations& t) { return t.ecViews(0); }, "Ainda não aberto."},
    {"ecViews1", [](const AppLocalizations& t) { return t.ecViews(1); }, "Aberto uma vez."},
    {"ecViews5", [](const AppLocalizations& t) { return t.ecViews(5); }, "Aberto 5 vezes."},
    {"ecViewsMinus1", [](const AppLocalizations& t) { return t.ecViews(-1); }, "Aberto -1 vezes."},
    {"ecAge", [](const AppLocalizations& t) { return t.ecAge(1); }, "1 ano"},
    // Arguments where the Portuguese sentence puts them, each once.
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // With 100 € paid, 20 € passed on and 10 percent, the sentence must read 10, 100, 20. The
         // three numbers differ, so each wrong order gives a different text.
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% de cada pagamento · pagou 100 € · 20 € já transferidos às organizações"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(4711, u"25 €"_qs); },
     "A sua intenção de doar 25 € está registada com a referência 4711. O canal de pagamento "
     "está a ser configurado; as instruções aparecem na ligação de acompanhamento."},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The unit "kg" is taken from the end of the call to stand right after "+2". The words
         // "em relação a" do not merge with an article, so the reference can be a date or another
         // text without further change.
         return t.msP1UnitFataDeP2(u"+2"_qs, u"3 mar"_qs, u"72"_qs, u"kg"_qs);
     },
     "+2 kg em relação a 3 mar · 72"},
    {"bmRange",
     [](const AppLocalizations& t) {
         // "Rapazes de 5 anos" joins the first two arguments with "de". The range after the colon
         // comes from the third and fourth, inserted as text, so any number format chosen by the
         // caller is kept.
         return t.bmRange(u"Rapazes"_qs, u"5 anos"_qs, u"14"_qs, u"17"_qs);
     },
     "IMC · Rapazes de 5 anos: 14–17"},
    {"imVerdictWatchOff", [](const AppLocalizations& t) { return t.imVerdictWatchOff(2, 5); },
     "2 de 5 fora do teu normal"},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The second argument fills the brackets and the first closes the sentence. In the call
         // the code precedes the date, as the list of parameters is shared by the languages.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026"_qs);
     },
     "Relatório válido à data de geração (15/12/2026) · código ZX12."},
    {"imNightsInRow", [](const AppLocalizations& t) { return t.imNightsInRow(3); },
     "3 noites seguidas"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(80); },
     "Dados da semana: 80% completos"},
    {"pgWeeks", [](const AppLocalizations& t) { return t.pgWeeks(12, 16); }, "sem. 12–16"},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "No máximo 7 ficheiros por mensagem."},
    {"slcLinkulNuVaMaiFunctionaEmpty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "A ligação deixa de funcionar imediatamente."},
    {"errGenericPlaceholder", [](const AppLocalizations& t) { return t.errGeneric(u"{1}<i>"_qs); },
     "Erro: {1}<i>"},
    // Texts fixed word for word, and those the screens join.
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "O seu processo médico,\nsempre consigo."},
    {"fcDozeAzi", [](const AppLocalizations& t) { return t.fcDozeAzi(); }, "  doses hoje"},
    {"rpPrivacyNotice",
     [](const AppLocalizations& t) {
         // The sentence break falls between the two messages, and the joined text must read as one
         // paragraph. A change to either half, even to a blank at its edge, is therefore visible
         // in this row.
         return t.rpDupaExportPastrareaSiTransmiterea() + t.rpPoateControlaCorectaSauSterge();
     },
     "Após a exportação, a conservação e a transmissão deste ficheiro são da responsabilidade do "
     "titular; o Zivazivu não pode controlar, corrigir ou eliminar as cópias fora da aplicação."},
    {"tlDeleteTitle", [](const AppLocalizations& t) { return t.tlDeleteTitle(u"Tosse"_qs); },
     "Apagar “Tosse”?"},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Tosse"_qs); },
     "«Tosse\" e as suas fotos serão removidos do histórico."},
    {"btTitleSelf", [](const AppLocalizations& t) { return t.btTitleSelf(); },
     "Qual é o seu grupo sanguíneo?"},
    {"ecHeader", [](const AppLocalizations& t) { return t.ecHeader(); },
     "CARTÃO MÉDICO DE EMERGÊNCIA"},
    // A field's label inside the quotes carries no article of its own.
    {"rsObligatoriuFirstName",
     [](const AppLocalizations& t) { return t.rsObligatoriu(t.rsPrenumele()); },
     "O campo «Nome próprio» é obrigatório"},
    {"rsObligatoriuLastName",
     [](const AppLocalizations& t) { return t.rsObligatoriu(t.pipNumeleDeFamilie()); },
     "O campo «Apelido» é obrigatório"},
};

// Instantiates PortugueseText with portugueseCases, the plain texts at the end of the array
// included.
INSTANTIATE_TEST_SUITE_P(Catalogue, PortugueseText, ::testing::ValuesIn(portugueseCases), caseName);

// A very long argument is inserted once and whole, in every language.
TEST(CatalogueComposition, InsertsALongArgumentOnce) {
    // Ten thousand equal letters make an argument far longer than the message around it. The
    // letters steer no text direction, so nothing is wrapped around the name and the lengths below
    // can be added up exactly.
    const QString name(10000, u'a');
    // Runs the same check on the Polish and the Portuguese catalogue, since the greeting around
    // the name is a separate text in each.
    for (const char* language : {"pl", "pt"}) {
        // Adds the language code to a failure message raised in this round; the checks below are
        // the same for both and would not tell which one failed.
        SCOPED_TRACE(language);
        // The catalogue is fetched once per round and used for both greetings below, so the long
        // and the empty text come from the same messages.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(language)));
        // The greeting is built once and kept, as both checks look at this same string.
        const QString text = catalogue->fpHello(name);
        // Two insertions would be counted as 2, a shortened name as 0. QString::count also finds
        // overlapping matches, so a single further "a" touching the name would raise the count as
        // well.
        EXPECT_EQ(text.count(name), 1);
        // The greeting with an empty name gives the length of the fixed text, and the long name
        // must add exactly its 10000 characters. The count above would not notice extra characters
        // elsewhere in the message; this sum does.
        EXPECT_EQ(text.size(), catalogue->fpHello(QString()).size() + name.size());
    }
}

// A country part plays no part in the choice of the catalogue: Portugal, Brazil
// and every other Portuguese locale read the same texts.
TEST(CatalogueChoice, ServesEveryCountryOfTheLanguage) {
    // Local to the test, as no other test needs these three values together. The rows are walked
    // in a loop and not turned into separate tests.
    struct Case {
        // Locale name as handed to QLocale, with or without a country part.
        const char* locale;
        // Bare language code that catalogueLocale() must report. It leaves the country out, so
        // "pt_BR" is expected to answer "pt".
        const char* language;
        // One real text of the expected catalogue. It proves that the messages belong to the
        // language as well, and not just the reported code.
        const char* header;
    };
    // Each language has a bare locale, one for its own country and one for another country.
    // "pl_DE" is the telling case: a choice made by country would go to German, but the Polish
    // header is expected.
    const Case cases[] = {
        {"pl", "pl", "MEDYCZNA KARTA ALARMOWA"},
        {"pl_PL", "pl", "MEDYCZNA KARTA ALARMOWA"},
        {"pl_DE", "pl", "MEDYCZNA KARTA ALARMOWA"},
        {"pt", "pt", "CARTÃO MÉDICO DE EMERGÊNCIA"},
        {"pt_PT", "pt", "CARTÃO MÉDICO DE EMERGÊNCIA"},
        {"pt_BR", "pt", "CARTÃO MÉDICO DE EMERGÊNCIA"},
    };
    // A reference is enough, since the rows outlive the loop. All six rows are visited even if one
    // fails, because the EXPECT checks below do not end the test.
    for (const Case& c : cases) {
        // Names the locale in a failure message. The language alone would not do, as three rows
        // share each language.
        SCOPED_TRACE(c.locale);
        // QLocale parses the name first, so the choice of catalogue rests on what Qt makes of the
        // string and not on the string itself.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(c.locale)));
        // Turned into a std::string so that it is compared by content with the C string of the row
        // and printed readably on failure.
        EXPECT_EQ(catalogue->catalogueLocale().toStdString(), c.language);
        // The header is in capitals and differs between the two languages, so it cannot match by
        // accident if the other catalogue answers.
        EXPECT_EQ(catalogue->ecHeader().toStdString(), c.header);
    }
}

// Hungarian rows deal with suffixes: what other languages say with a preposition is an ending
// after the argument, so fixed text has to sit directly against inserted text.
class HungarianText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HungarianText, IsWrittenAsFixed) {
    // The Hungarian catalogue is tested with its endings fixed, so the values in the rows are ones
    // that the endings fit, for example 5 before "-ből".
    expectText("hu", GetParam());
}

// imVerdictWatchOff(2, 5) reads "5-ből 2": the total is passed second but written first, with its
// ending. A noun after a number stays singular, so plEntries gives "0 bejegyzés" and "-1
// bejegyzés" with the same word; what those rows protect is the figure and its sign. ecViews(-1)
// must show "-1 alkalommal" and not the sentence "Egyszer nyitották meg.", which stands for
// exactly one opening.
const TextCase hungarianCases[] = {
    // Composed messages that put a later argument first.
    {"bmRange",
     [](const AppLocalizations& t) {
         // The age comes before the group here, "5 éves korú Fiúk", the reverse of the call. The
         // bounds stay in order and are joined by a dash.
         return t.bmRange(u"Fiúk"_qs, u"5 éves"_qs, u"14"_qs, u"18"_qs);
     },
     "BMI · 5 éves korú Fiúk: 14–18"},
    {"imVerdictWatchOff", [](const AppLocalizations& t) { return t.imVerdictWatchOff(2, 5); },
     "5-ből 2 eltér a szokásostól"},
    {"imSignalsBack", [](const AppLocalizations& t) { return t.imSignalsBack(3, 6); },
     "6 jelből 3 helyreállt"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The reference is a weight, 80, where other languages' rows pass a date; the message
         // treats it as text in both cases. It is written between "a korábbi" and "értékhez
         // képest", so fixed words surround it on both sides.
         return t.msP1UnitFataDeP2(u"+2"_qs, u"80"_qs, u"82"_qs, u"kg"_qs);
     },
     "+2 kg a korábbi 80 értékhez képest · 82"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The percentage opens the sentence but not as its first word: "Minden befizetés 10%-a".
         // The ending "-a" is attached to the percent sign, so the argument must be the bare
         // number without a sign of its own.
         return t.ipShareDinFiecarePlataAi(u"120 EUR"_qs, u"9 EUR"_qs, u"10"_qs);
     },
     "Minden befizetés 10%-a · befizettél 120 EUR · már átutalva szervezeteknek 9 EUR"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) {
         // The reference is wrapped in a QVariant, here holding text, while other rows pass a
         // whole number. Both must be inserted by their plain text. Hungarian names the amount
         // first, in brackets, and the reference after it.
         return t.ipIntentiaTaDeADona(QVariant(u"ZV-42"_qs), u"50 EUR"_qs);
     },
     "Rögzítettük az adományozási szándékodat (50 EUR), hivatkozás: ZV-42. A fizetési csatorna "
     "előkészítés alatt; az utasítások a követési linken jelennek meg."},
    {"recImmunizationDeleteBody",
     [](const AppLocalizations& t) {
         // Vaccine and date keep their order. The name is quoted and the date bracketed, so
         // neither of them needs an ending and the sentence holds for other values too.
         return t.recImmunizationDeleteBody(u"Influenza"_qs, u"2025-10-01"_qs);
     },
     "Eltűnik a kartonodból ez az oltás: „Influenza” (2025-10-01)."},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The code is followed by the full stop of the sentence and the date by a closing
         // bracket. Both are fixed text, so the arguments come without punctuation.
         return t.rpRaportValabilLaDataGenerarii(u"A7"_qs, u"2025-03-01"_qs);
     },
     "A jelentés a létrehozás napján érvényes (2025-03-01) · kód A7."},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Üzenetenként legfeljebb 7 fájl."},
    // Endings after an argument are fixed text, whatever the argument holds.
    {"cdUntilDate", [](const AppLocalizations& t) { return t.cdUntilDate(u"2025-05-03"_qs); },
     "2025-05-03-ig"},
    {"mvDeNOriPeZi", [](const AppLocalizations& t) { return t.mvDeNOriPeZi(3); },
     "naponta 3 alkalommal"},
    {"pgWeeks", [](const AppLocalizations& t) { return t.pgWeeks(12, 16); }, "12–16. hét"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "3. kérdés / 5"},
    {"slcPentruP1", [](const AppLocalizations& t) { return t.slcPentruP1(u"X"_qs); },
     " (X számára)"},
    {"tlDeleteTitleEmpty", [](const AppLocalizations& t) { return t.tlDeleteTitle(QString()); },
     "Törlöd: „”?"},
    // An argument that looks like a placeholder is inserted as it is.
    {"bmRangeBraces",
     [](const AppLocalizations& t) {
         // The first argument looks like a reference to another argument. If the message were
         // filled in step by step and read again after each step, "{2}" could be replaced by one
         // of the later values; the expected text shows it must survive as typed.
         return t.bmRange(u"{2}"_qs, u"5 éves"_qs, u"14"_qs, u"18"_qs);
     },
     "BMI · 5 éves korú {2}: 14–18"},
    // Plural forms: one and other, ecViews alone with a zero form.
    {"ecViews0", [](const AppLocalizations& t) { return t.ecViews(0); }, "Még nem nyitották meg."},
    {"ecViews1", [](const AppLocalizations& t) { return t.ecViews(1); }, "Egyszer nyitották meg."},
    {"ecViews3", [](const AppLocalizations& t) { return t.ecViews(3); },
     "3 alkalommal nyitották meg."},
    {"ecViewsMinus1", [](const AppLocalizations& t) { return t.ecViews(-1); },
     "-1 alkalommal nyitották meg."},
    {"lrPages1", [](const AppLocalizations& t) { return t.lrPages(1); }, "1 oldal"},
    {"plEntries0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0 bejegyzés"},
    {"plEntriesMinus1", [](const AppLocalizations& t) { return t.plEntries(-1); }, "-1 bejegyzés"},
    {"tlDosesCountMinus1", [](const AppLocalizations& t) { return t.tlDosesCount(-1); },
     "-1 bejelölt adag"},
    {"tlZoomWeeks12", [](const AppLocalizations& t) { return t.tlZoomWeeks(12); }, "12 hét"},
    {"pgKicksCount10", [](const AppLocalizations& t) { return t.pgKicksCount(10); }, "10 mozgás"},
    // The article before the product name agrees with its first sound.
    {"hqGoalsTitle", [](const AppLocalizations& t) { return t.hqGoalsTitle(); },
     "Mire szeretnéd használni a Zivazivut?"},
    {"cxSecuredBy", [](const AppLocalizations& t) { return t.cxSecuredBy(); },
     "A Zivazivu Platform védi"},
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "Az egészségügyi kartonod,\nmindig veled."},
    {"fcDozeAzi", [](const AppLocalizations& t) { return t.fcDozeAzi(); }, "  adag ma"},
};

// Instantiates HungarianText with hungarianCases. bmRange appears twice in that array, so the
// second row carries the name bmRangeBraces to stay unique.
INSTANTIATE_TEST_SUITE_P(Catalogue, HungarianText, ::testing::ValuesIn(hungarianCases), caseName);

// Italian rows add line breaks inside an argument and counts of a whole million to the usual
// checks of order and plural forms.
class ItalianText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ItalianText, IsWrittenAsFixed) {
    // Rows for the bare code "it". The locales it_IT and it_CH are handled by RegionalLocale below
    // with one short text each.
    expectText("it", GetParam());
}

// plMonths(-1) gives "-1 mesi", the other form, where the Portuguese plEntries(-1) reads the
// singular: the languages do not treat negative counts alike, so a row cannot be carried over.
// plFiles(7) gives "7 file", the noun being the same in the plural. 1000000 falls into the
// category many, for which there is no text, and ecViews then reads "Aperta 1000000 volte." from
// the other form.
const TextCase italianCases[] = {
    // Composed messages that put their arguments elsewhere than the list does.
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // Italian writes the amount passed on before its verb, "9 EUR già versati", and the
         // percentage at the front. The third argument thus becomes the first word of the text.
         return t.ipShareDinFiecarePlataAi(u"120 EUR"_qs, u"9 EUR"_qs, u"10"_qs);
     },
     "10% di ogni pagamento · hai pagato 120 EUR · 9 EUR già versati alle organizzazioni"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) {
         // The amount is the second argument and comes first in the sentence, the reference
         // follows as "ZV-42". The QVariant shows that a reference need not be a number.
         return t.ipIntentiaTaDeADona(QVariant(u"ZV-42"_qs), u"50 EUR"_qs);
     },
     "La tua intenzione di donare 50 EUR è registrata con riferimento ZV-42. Il canale di "
     "pagamento è in configurazione; le istruzioni compaiono sul link di monitoraggio."},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The difference and the unit are joined from the first and fourth arguments, "+2 kg",
         // then follow the reference 80 and the value 82. The closeness of 80 and 82 makes an
         // exchange easy to overlook by eye, but not for the comparison.
         return t.msP1UnitFataDeP2(u"+2"_qs, u"80"_qs, u"82"_qs, u"kg"_qs);
     },
     "+2 kg rispetto a 80 · 82"},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The short code "A7" stands at the end and the date in brackets before it. The date is
         // in year-month-day form, which the catalogue leaves as it is.
         return t.rpRaportValabilLaDataGenerarii(u"A7"_qs, u"2025-03-01"_qs);
     },
     "Referto valido alla data di generazione (2025-03-01) · codice A7."},
    {"bmRange",
     [](const AppLocalizations& t) {
         // The group precedes the age, joined by "di", as in the call. Hungarian turns the same
         // two arguments round, so the pair of rows shows that the order belongs to the catalogue
         // and not to the caller.
         return t.bmRange(u"Maschi"_qs, u"5 anni"_qs, u"14"_qs, u"18"_qs);
     },
     "IMC · Maschi di 5 anni: 14–18"},
    {"imVerdictWatchOff", [](const AppLocalizations& t) { return t.imVerdictWatchOff(2, 5); },
     "2 su 5 fuori dalla tua norma"},
    {"pgWeeks", [](const AppLocalizations& t) { return t.pgWeeks(12, 16); }, "sett. 12–16"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "Domanda 3 di 5"},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Al massimo 7 file per messaggio."},
    {"slcPentruP1", [](const AppLocalizations& t) { return t.slcPentruP1(u"X"_qs); }, " per X"},
    // Two texts keep the straight marks of their sources; the others quote with « ».
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"X"_qs); },
     "Vuoi davvero eliminare \"X\"?"},
    {"spP1SiPozeleLuiVor", [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"X"_qs); },
     "«X\" e le sue foto saranno rimossi dallo storico."},
    {"spVaFiEliminat", [](const AppLocalizations& t) { return t.spVaFiEliminat(u"X"_qs); },
     "«X» verrà rimosso dalla cronologia."},
    // A line break in an argument stays where the argument goes.
    {"tlDeleteTitleLineBreak",
     [](const AppLocalizations& t) { return t.tlDeleteTitle(u"Tosse\nsecca"_qs); },
     "Eliminare «Tosse\nsecca»?"},
    // Plural forms: one and other; many has no form of its own and reads as other.
    {"plMonths0", [](const AppLocalizations& t) { return t.plMonths(0); }, "0 mesi"},
    {"plMonths1", [](const AppLocalizations& t) { return t.plMonths(1); }, "1 mese"},
    {"plMonths2", [](const AppLocalizations& t) { return t.plMonths(2); }, "2 mesi"},
    {"plMonths1000000", [](const AppLocalizations& t) { return t.plMonths(1000000); },
     "1000000 mesi"},
    {"plMonthsMinus1", [](const AppLocalizations& t) { return t.plMonths(-1); }, "-1 mesi"},
    {"ecViews0", [](const AppLocalizations& t) { return t.ecViews(0); }, "Non ancora aperta."},
    {"ecViews1", [](const AppLocalizations& t) { return t.ecViews(1); }, "Aperta una volta."},
    {"ecViews1000000", [](const AppLocalizations& t) { return t.ecViews(1000000); },
     "Aperta 1000000 volte."},
    {"ecViewsMinus1", [](const AppLocalizations& t) { return t.ecViews(-1); }, "Aperta -1 volte."},
    {"lrPages0", [](const AppLocalizations& t) { return t.lrPages(0); }, "0 pagine"},
    {"lrPages1", [](const AppLocalizations& t) { return t.lrPages(1); }, "1 pagina"},
    {"pgKicksCount1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 movimento"},
    {"pgKicksCount3", [](const AppLocalizations& t) { return t.pgKicksCount(3); }, "3 movimenti"},
    {"tlDosesCountMinus1", [](const AppLocalizations& t) { return t.tlDosesCount(-1); },
     "-1 dosi segnate"},
    {"plFiles7", [](const AppLocalizations& t) { return t.plFiles(7); }, "7 file"},
    {"swSinceDays21", [](const AppLocalizations& t) { return t.swSinceDays(21); }, "da 21 giorni"},
    // Texts fixed word for word.
    {"tlStillHave", [](const AppLocalizations& t) { return t.tlStillHave(); }, "Ce l’ho ancora"},
    {"hqGoalsTitle", [](const AppLocalizations& t) { return t.hqGoalsTitle(); },
     "Per cosa vuoi usare Zivazivu?"},
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "La tua cartella clinica,\nsempre con te."},
    {"fcSimptomIn7Zile", [](const AppLocalizations& t) { return t.fcSimptomIn7Zile(); },
     "  sintomo in 7 giorni"},
    {"rsObligatoriuFirstName",
     [](const AppLocalizations& t) { return t.rsObligatoriu(t.rsPrenumele()); },
     "Il campo «Nome» è obbligatorio"},
};

// Instantiates ItalianText with italianCases. Suffixes such as plMonthsMinus1 spell out the sign,
// because a minus is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Catalogue, ItalianText, ::testing::ValuesIn(italianCases), caseName);

// One locale with a country part and the text expected from it. A separate type from TextCase is
// needed because here the locale varies and the message stays the same.
struct RegionalCase {
    // Locale name, also used as the name of the test, so it must hold no characters beyond
    // letters, digits and underscores.
    const char* locale;
    // Expected text of navEu(), a short word that differs between the Hungarian and the Italian
    // catalogue.
    const char* navEu;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as RegionalCase. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const RegionalCase& c, std::ostream* os) {
    *os << c.locale;
}

// Carries a RegionalCase as its parameter, so its rows cannot be mixed with those of the text
// suites, which take a TextCase.
class RegionalLocale : public ::testing::TestWithParam<RegionalCase> {};

// The country of a locale plays no part: its language's catalogue answers.
TEST_P(RegionalLocale, ReadsItsLanguage) {
    // Builds the locale from the full name, country included. The text suites use bare language
    // codes, so this is where the country part could make a difference for these languages.
    const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(GetParam().locale)));
    // Compared as UTF-8 strings, since the row holds plain C strings and the Hungarian word
    // contains an accented letter.
    EXPECT_EQ(catalogue->navEu().toStdString(), GetParam().navEu);
}

// Italian appears with two countries and the same expected word, which shows that the country is
// ignored. Hungarian has one row, for its own country.
const RegionalCase regionalCases[] = {
    {"hu_HU", "Én"},
    {"it_IT", "Io"},
    {"it_CH", "Io"},
};

// The name generator is written in place because RegionalCase is not a TextCase and caseName is
// made for the latter.
INSTANTIATE_TEST_SUITE_P(Catalogue, RegionalLocale, ::testing::ValuesIn(regionalCases),
                         [](const ::testing::TestParamInfo<RegionalCase>& info) {
                             // The locale is copied into a std::string, the type GoogleTest
                             // expects from a name generator. "it_CH" is a valid name as it
                             // stands; the form with a hyphen would be refused.
                             std::string name = info.param.locale;
                             // Returned unchanged, so a failure reads as
                             // Catalogue/RegionalLocale.ReadsItsLanguage/it_CH and names the
                             // locale directly.
                             return name;
                         });

// Russian rows walk through the counts at which the noun changes, by the last digit and by the
// exceptions in the teens, and then check arguments that are empty or contain braces.
class RussianText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RussianText, IsWrittenAsFixed) {
    // Rows built with counted() and rows written out with a function both arrive here as TextCase,
    // so the comparison need not tell them apart.
    expectText("ru", GetParam());
}

// counted() builds a row from a name, a member function that takes one count, the count and the
// expected text, which saves a lambda per row. The choice goes by the last two digits: 101 reads
// "101 запись" like 1, 111 reads "111 записей" because of the 11, and 122 reads "122 записи"
// because 22 behaves like 2. swMissed(0) takes the same word as 5. ecAge avoids the question by
// writing "Возраст:" before the bare number.
const TextCase russianCases[] = {
    // one, few and many by the last two digits; 0 is a many count.
    counted("plEntries_0", &AppLocalizations::plEntries, 0, "0 записей"),
    counted("plEntries_1", &AppLocalizations::plEntries, 1, "1 запись"),
    counted("plEntries_2", &AppLocalizations::plEntries, 2, "2 записи"),
    counted("plEntries_3", &AppLocalizations::plEntries, 3, "3 записи"),
    counted("plEntries_5", &AppLocalizations::plEntries, 5, "5 записей"),
    counted("plEntries_11", &AppLocalizations::plEntries, 11, "11 записей"),
    counted("plEntries_21", &AppLocalizations::plEntries, 21, "21 запись"),
    counted("plEntries_22", &AppLocalizations::plEntries, 22, "22 записи"),
    counted("plEntries_100", &AppLocalizations::plEntries, 100, "100 записей"),
    counted("plEntries_101", &AppLocalizations::plEntries, 101, "101 запись"),
    counted("plEntries_111", &AppLocalizations::plEntries, 111, "111 записей"),
    counted("plEntries_112", &AppLocalizations::plEntries, 112, "112 записей"),
    counted("plEntries_122", &AppLocalizations::plEntries, 122, "122 записи"),
    // A negative count takes the category ICU gives its digits.
    counted("plEntries_minus1", &AppLocalizations::plEntries, -1, "-1 запись"),
    // A zero form of its own, and no many form: many counts show the other form.
    counted("ecViews_0", &AppLocalizations::ecViews, 0, "Ещё не открывалась."),
    counted("ecViews_1", &AppLocalizations::ecViews, 1, "Открыта 1 раз."),
    counted("ecViews_2", &AppLocalizations::ecViews, 2, "Открыта 2 раза."),
    counted("ecViews_5", &AppLocalizations::ecViews, 5, "Открыта 5 раз."),
    counted("ecViews_21", &AppLocalizations::ecViews, 21, "Открыта 21 раз."),
    counted("ecViews_22", &AppLocalizations::ecViews, 22, "Открыта 22 раза."),
    counted("swMissed_0", &AppLocalizations::swMissed, 0, "0 пропущено"),
    counted("swMissed_1", &AppLocalizations::swMissed, 1, "1 пропущена"),
    counted("swMissed_3", &AppLocalizations::swMissed, 3, "3 пропущены"),
    counted("swMissed_5", &AppLocalizations::swMissed, 5, "5 пропущено"),
    counted("plYears_2", &AppLocalizations::plYears, 2, "2 года"),
    counted("plYears_5", &AppLocalizations::plYears, 5, "5 лет"),
    counted("plPhotosChosen_5", &AppLocalizations::plPhotosChosen, 5, "5 фото выбрано"),
    counted("plSheetsDone_3", &AppLocalizations::plSheetsDone, 3, "Готово · 3 листа"),
    // The age takes no plural form in Russian.
    counted("ecAge_1", &AppLocalizations::ecAge, 1, "Возраст: 1"),
    counted("ecAge_21", &AppLocalizations::ecAge, 21, "Возраст: 21"),
    counted("ecAge_5", &AppLocalizations::ecAge, 5, "Возраст: 5"),
    // Arguments where Russian word order puts them.
    {"mmcEventcountEvenimenteInMonthname",
     [](const AppLocalizations& t) {
         // The count 4 selects the few form "события" and the month follows "за" in its basic
         // form. Both values go into a form chosen by the first alone.
         return t.mmcEventcountEvenimenteInMonthname(4, u"декабрь"_qs);
     },
     "4 события за декабрь"},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // Here the date carries a time, and the brackets enclose the whole argument. The code
         // closes the sentence, though it is passed first.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15.12.2026 10:30"_qs);
     },
     "Отчёт действителен на дату создания (15.12.2026 10:30) · код ZX12."},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // Reference and present value are both dates in this row, "3 дек." and "10 дек.", so an
         // exchange would still look plausible; the expected text settles which one stands after
         // "относительно". The comma in "-1,2" comes from the caller.
         return t.msP1UnitFataDeP2(u"-1,2"_qs, u"3 дек."_qs, u"10 дек."_qs, u"кг"_qs);
     },
     "-1,2 кг относительно 3 дек. · 10 дек."},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(QVariant(417), u"50 €"_qs); },
     "Ваше намерение пожертвовать 50 € зарегистрировано под номером 417. Способ оплаты "
     "настраивается; инструкции появятся по ссылке отслеживания."},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The organisations stand at the end of the sentence, after the amount passed on, so
         // fixed text follows the second argument. The percentage is written first, as in the
         // other languages tested for this message.
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% с каждого платежа · вы заплатили 100 € · 20 € уже перечислено организациям"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "Вопрос 3 из 5"},
    {"slcLinkulNuVaMaiFunctionaEmpty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "Ссылка сразу перестанет работать."},
    {"slcLinkulNuVaMaiFunctionaFor",
     [](const AppLocalizations& t) {
         // slcPentruP1 puts the recipient in brackets after a colon, so the name needs no case
         // ending. The title before the name is part of the argument and comes through unchanged.
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"д-р Марвену"_qs));
     },
     "Ссылка (получатель: д-р Марвену) сразу перестанет работать."},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Не более 7 файлов в сообщении."},
    // An argument is inserted once, as it comes, even when it looks like a placeholder.
    {"ccCelMultP1FisierePeBrace",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"{limit}"_qs); },
     "Не более {limit} файлов в сообщении."},
    {"errGenericEmpty", [](const AppLocalizations& t) { return t.errGeneric(QString()); },
     "Ошибка: "},
    {"fpHelloEmpty", [](const AppLocalizations& t) { return t.fpHello(QString()); }, "Привет, !"},
    // Texts quoted word for word, edge spaces and the line break included.
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "Ваша медицинская карта,\nвсегда с вами."},
    {"fcDozeAzi", [](const AppLocalizations& t) { return t.fcDozeAzi(); }, "  доз сегодня"},
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "Медицинский отчёт"},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Осмотр"_qs); },
     "Вы уверены, что хотите удалить \"Осмотр\"?"},
    {"recAllergyDeleteBody",
     [](const AppLocalizations& t) { return t.recAllergyDeleteBody(u"Пыльца"_qs); },
     "«Пыльца» исчезнет из карты."},
    {"hdGroupBody", [](const AppLocalizations& t) { return t.hdGroupBody(); }, "Тело"},
    {"commonAnuleaza", [](const AppLocalizations& t) { return t.commonAnuleaza(); }, "Отмена"},
    {"continue", [](const AppLocalizations& t) { return t.continue_(); }, "Далее"},
};

// Instantiates RussianText with russianCases. The row called continue tests the method
// continue_(), whose underscore is needed because the bare word is reserved in C++; as a test name
// the word is allowed.
INSTANTIATE_TEST_SUITE_P(Catalogue, RussianText, ::testing::ValuesIn(russianCases), caseName);

// A plain TEST with a loop, since one text per locale is enough to show which catalogue answered.
// The texts themselves are covered by russianCases.
TEST(RussianCatalogue, AnswersForEveryRegion) {
    // Starts with the bare language and goes on to three countries. Ukraine is among them, so the
    // country must not draw the choice towards the Ukrainian catalogue.
    for (const char* name : {"ru", "ru_RU", "ru_UA", "ru_KZ"}) {
        // Fetched anew in each round: the locale is what varies here, while the expected text
        // stays the same.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(name)));
        // The locale is added to the message of a failing check, as the expected word is the same
        // in all four rounds and would not tell them apart.
        EXPECT_EQ(catalogue->home().toStdString(), "Главная") << name;
    }
}

// Slovak shares its plural pattern with Czech for whole numbers: 1, then 2 to 4, then the rest.
// The rows check that larger counts ending in those digits do not fall into the small groups.
class SlovakText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SlovakText, IsWrittenAsFixed) {
    // Uses the Slovak catalogue by its bare code. Slovak and Czech texts look alike in places, so
    // a mistaken code would show in some rows and pass in others.
    expectText("sk", GetParam());
}

// The whole number decides, not its ending: 22 gives "22 záznamov" and 101 gives "101 záznamov",
// where Ukrainian would go by the last digits. ecViews shows the fallback at work without being
// seen: 2 and 5 both read "-krát" with the figure in front, while 0 and 1 have sentences without a
// figure. slqYourAnswer with an empty text must keep the blank after its colon.
const TextCase slovakCases[] = {
    // Only 1 and 2 to 4 have forms of their own; the many form is never shown.
    counted("plEntries_0", &AppLocalizations::plEntries, 0, "0 záznamov"),
    counted("plEntries_1", &AppLocalizations::plEntries, 1, "1 záznam"),
    counted("plEntries_2", &AppLocalizations::plEntries, 2, "2 záznamy"),
    counted("plEntries_4", &AppLocalizations::plEntries, 4, "4 záznamy"),
    counted("plEntries_5", &AppLocalizations::plEntries, 5, "5 záznamov"),
    counted("plEntries_21", &AppLocalizations::plEntries, 21, "21 záznamov"),
    counted("plEntries_22", &AppLocalizations::plEntries, 22, "22 záznamov"),
    counted("plEntries_101", &AppLocalizations::plEntries, 101, "101 záznamov"),
    counted("ecViews_0", &AppLocalizations::ecViews, 0, "Zatiaľ neotvorená."),
    counted("ecViews_1", &AppLocalizations::ecViews, 1, "Otvorená raz."),
    counted("ecViews_2", &AppLocalizations::ecViews, 2, "Otvorená 2-krát."),
    counted("ecViews_5", &AppLocalizations::ecViews, 5, "Otvorená 5-krát."),
    counted("lrPages_1", &AppLocalizations::lrPages, 1, "1 strana"),
    counted("lrPages_3", &AppLocalizations::lrPages, 3, "3 strany"),
    counted("swDays_22", &AppLocalizations::swDays, 22, "22 dní"),
    counted("plSheetsDone_1", &AppLocalizations::plSheetsDone, 1, "Hotovo · 1 list"),
    counted("plSheetsDone_3", &AppLocalizations::plSheetsDone, 3, "Hotovo · 3 listy"),
    // A negative count is never 1 or 2 to 4 and takes the other form.
    counted("plYears_minus1", &AppLocalizations::plYears, -1, "-1 rokov"),
    counted("ecAge_1", &AppLocalizations::ecAge, 1, "1 rok"),
    counted("ecAge_3", &AppLocalizations::ecAge, 3, "3 roky"),
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The date contains blanks and full stops, "15. 12. 2026 10:30". It is taken as one
         // piece, so the first full stop does not end anything and the code still follows the
         // closing bracket.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15. 12. 2026 10:30"_qs);
     },
     "Správa platná k dátumu vytvorenia (15. 12. 2026 10:30) · kód ZX12."},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // Both dates end in a full stop of their own. The message adds the separator dot and
         // blanks around them and no further punctuation, which leaves "3. 12. · 10. 12." exactly
         // as expected.
         return t.msP1UnitFataDeP2(u"-1,2"_qs, u"3. 12."_qs, u"10. 12."_qs, u"kg"_qs);
     },
     "-1,2 kg oproti 3. 12. · 10. 12."},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(QVariant(417), u"50 €"_qs); },
     "Váš zámer darovať 50 € je zaregistrovaný s referenciou 417. Platobný kanál sa "
     "pripravuje; pokyny sa zobrazia na sledovacom odkaze."},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // Slovak sets the percent sign apart from the number, as Czech does, and puts the amount
         // passed on at the end. The Ukrainian row with the same values closes up number and sign.
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10 % z každej platby · zaplatili ste 100 € · organizáciám už prevedené 20 €"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "Otázka 3 z 5"},
    {"slcLinkulNuVaMaiFunctionaEmpty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "Odkaz okamžite prestane fungovať."},
    {"slcLinkulNuVaMaiFunctionaFor",
     [](const AppLocalizations& t) {
         // The recipient part reads "pre" and the name, without brackets, and is placed inside the
         // sentence. With an empty text in its place, the row above expects the sentence to close
         // up without a double blank.
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"MUDr. Marvenu"_qs));
     },
     "Odkaz pre MUDr. Marvenu okamžite prestane fungovať."},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Najviac 7 súborov na správu."},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Kontrola"_qs); },
     "Naozaj chcete vymazať „Kontrola“?"},
    {"slqYourAnswerEmpty", [](const AppLocalizations& t) { return t.slqYourAnswer(QString()); },
     "Dnešná noc: "},
    {"fpWelcomeBackEmpty", [](const AppLocalizations& t) { return t.fpWelcomeBack(QString()); },
     "Vitajte späť, !"},
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "Vaša zdravotná karta,\nvždy s vami."},
    {"fcPasiAzi", [](const AppLocalizations& t) { return t.fcPasiAzi(); }, "  krokov dnes"},
    {"commonCancel", [](const AppLocalizations& t) { return t.commonCancel(); }, "Zrušiť"},
    {"mr1Doza", [](const AppLocalizations& t) { return t.mr1Doza(); }, "1 dávka"},
};

// Instantiates SlovakText with slovakCases, which mixes rows from counted() with rows written out.
INSTANTIATE_TEST_SUITE_P(Catalogue, SlovakText, ::testing::ValuesIn(slovakCases), caseName);

// Confirms that the country does not influence the choice for Slovak, with the start page word as
// evidence.
TEST(SlovakCatalogue, AnswersForEveryRegion) {
    // The last locale is Slovak as used in the Czech Republic. Its language part must win over the
    // country, which on its own would suggest the Czech catalogue.
    for (const char* name : {"sk", "sk_SK", "sk_CZ"}) {
        // QLocale keeps language and country as separate values, so the language can be used here
        // whatever the country is.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(name)));
        // The locale is printed with a failing comparison, since the loop would otherwise hide
        // which of the three was being tried.
        EXPECT_EQ(catalogue->home().toStdString(), "Domov") << name;
    }
}

// Ukrainian is tested at the same turning points as Russian, but with two messages side by side:
// one that writes a many form and one that lacks it.
class UkrainianText : public ::testing::TestWithParam<TextCase> {};

TEST_P(UkrainianText, IsWrittenAsFixed) {
    // The code "uk" stands for the Ukrainian language and not for a country.
    expectText("uk", GetParam());
}

// plDocuments and ecViews run through the same counts on purpose. For 11, plDocuments has a many
// form, "11 документів", while ecViews falls back to its other form, "Відкрито 11 разів."; both
// must read as correct sentences. 21 reads like 1 and 111 like 11, since the last two digits
// decide. For 0, plDocuments treats it as a many count, while ecViews has a sentence of its own.
// ecAge writes "Вік:" and the number, so no noun has to agree.
const TextCase ukrainianCases[] = {
    // The counts where Ukrainian forms change, by the last one or two digits.
    counted("plDocuments_0", &AppLocalizations::plDocuments, 0, "0 документів"),
    counted("plDocuments_1", &AppLocalizations::plDocuments, 1, "1 документ"),
    counted("plDocuments_2", &AppLocalizations::plDocuments, 2, "2 документи"),
    counted("plDocuments_3", &AppLocalizations::plDocuments, 3, "3 документи"),
    counted("plDocuments_5", &AppLocalizations::plDocuments, 5, "5 документів"),
    counted("plDocuments_11", &AppLocalizations::plDocuments, 11, "11 документів"),
    counted("plDocuments_12", &AppLocalizations::plDocuments, 12, "12 документів"),
    counted("plDocuments_21", &AppLocalizations::plDocuments, 21, "21 документ"),
    counted("plDocuments_22", &AppLocalizations::plDocuments, 22, "22 документи"),
    counted("plDocuments_100", &AppLocalizations::plDocuments, 100, "100 документів"),
    counted("plDocuments_101", &AppLocalizations::plDocuments, 101, "101 документ"),
    counted("plDocuments_111", &AppLocalizations::plDocuments, 111, "111 документів"),
    counted("plDocuments_112", &AppLocalizations::plDocuments, 112, "112 документів"),
    // No many form: many counts other than 0 show the other form.
    counted("ecViews_0", &AppLocalizations::ecViews, 0, "Ще не відкривали."),
    counted("ecViews_1", &AppLocalizations::ecViews, 1, "Відкрито 1 раз."),
    counted("ecViews_2", &AppLocalizations::ecViews, 2, "Відкрито 2 рази."),
    counted("ecViews_3", &AppLocalizations::ecViews, 3, "Відкрито 3 рази."),
    counted("ecViews_5", &AppLocalizations::ecViews, 5, "Відкрито 5 разів."),
    counted("ecViews_11", &AppLocalizations::ecViews, 11, "Відкрито 11 разів."),
    counted("ecViews_12", &AppLocalizations::ecViews, 12, "Відкрито 12 разів."),
    counted("ecViews_21", &AppLocalizations::ecViews, 21, "Відкрито 21 раз."),
    counted("ecViews_22", &AppLocalizations::ecViews, 22, "Відкрито 22 рази."),
    counted("ecViews_100", &AppLocalizations::ecViews, 100, "Відкрито 100 разів."),
    counted("ecViews_101", &AppLocalizations::ecViews, 101, "Відкрито 101 раз."),
    counted("ecViews_111", &AppLocalizations::ecViews, 111, "Відкрито 111 разів."),
    counted("ecViews_112", &AppLocalizations::ecViews, 112, "Відкрито 112 разів."),
    // A negative count takes the category ICU gives its digits.
    counted("plDocuments_minus1", &AppLocalizations::plDocuments, -1, "-1 документ"),
    counted("plMedications_1", &AppLocalizations::plMedications, 1, "1 препарат"),
    counted("plMedications_2", &AppLocalizations::plMedications, 2, "2 препарати"),
    counted("plMedications_5", &AppLocalizations::plMedications, 5, "5 препаратів"),
    counted("ecAge_1", &AppLocalizations::ecAge, 1, "Вік: 1"),
    counted("ecAge_2", &AppLocalizations::ecAge, 2, "Вік: 2"),
    counted("ecAge_5", &AppLocalizations::ecAge, 5, "Вік: 5"),
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         // The sentence has the date in its middle and the code at its end. As both are plain
         // strings to the compiler, an exchange would compile, and this comparison is what shows
         // it.
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15.12.2026 10:30"_qs);
     },
     "Звіт дійсний на дату створення (15.12.2026 10:30) · код ZX12."},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The order is difference, unit, reference, value, which means arguments one, four, two
         // and three. The abbreviated months keep their own full stops.
         return t.msP1UnitFataDeP2(u"-1,2"_qs, u"3 груд."_qs, u"10 груд."_qs, u"кг"_qs);
     },
     "-1,2 кг порівняно з 3 груд. · 10 груд."},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(QVariant(417), u"50 €"_qs); },
     "Ваш намір пожертвувати 50 € зареєстровано з референсом 417. Платіжний канал готується; "
     "інструкції з'являться за посиланням для відстеження."},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The percentage goes directly against its sign, "10%". The amount passed on closes the
         // text, after the word for having handed it over.
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% з кожного платежу · ви сплатили 100 € · організаціям уже передано 20 €"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "Питання 3 з 5"},
    {"slcLinkulNuVaMaiFunctionaEmpty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "Посилання одразу перестане працювати."},
    {"slcLinkulNuVaMaiFunctionaFor",
     [](const AppLocalizations& t) {
         // The recipient is introduced by a noun and a colon in brackets, which keeps the name in
         // its basic form. The outer sentence goes on after the closing bracket.
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"д-р Марвену"_qs));
     },
     "Посилання (отримувач: д-р Марвену) одразу перестане працювати."},
    {"srpAmGasitWithoutDocuments",
     [](const AppLocalizations& t) {
         // No documents were found, so the second argument is empty. The linking word and the
         // blank before it must come with that piece, as the result reads "2 продукти на 2 фото"
         // with neither a stray "and" nor a double blank.
         return t.srpAmGasit(t.srpNProduse(2), QString(), t.srpNPoze(2));
     },
     "Знайдено 2 продукти на 2 фото. Позначте, що залишити; усе можна виправити."},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Не більше 7 файлів на повідомлення."},
    {"fpHelloEmpty", [](const AppLocalizations& t) { return t.fpHello(QString()); }, "Привіт, !"},
    {"errGenericEmpty", [](const AppLocalizations& t) { return t.errGeneric(QString()); },
     "Помилка: "},
    {"imMyalgia", [](const AppLocalizations& t) { return t.imMyalgia(); }, "Біль у м’язах"},
    {"mpSanatateaMea", [](const AppLocalizations& t) { return t.mpSanatateaMea(); },
     "Моє здоров'я"},
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "Ваша медична картка,\nзавжди з вами."},
    {"rsPrenumele", [](const AppLocalizations& t) { return t.rsPrenumele(); }, "Ім'я"},
    {"cancel", [](const AppLocalizations& t) { return t.cancel(); }, "Скасувати"},
};

// Instantiates UkrainianText with ukrainianCases, counted rows and composed rows alike.
INSTANTIATE_TEST_SUITE_P(Catalogue, UkrainianText, ::testing::ValuesIn(ukrainianCases), caseName);

// Two locales are enough here: one without a country and one with Ukraine.
TEST(UkrainianCatalogue, AnswersForEveryRegion) {
    // The bare code comes first, so a failure in both rounds points to the catalogue itself and a
    // failure in the second alone to the handling of the country.
    for (const char* name : {"uk", "uk_UA"}) {
        // Asks by way of QLocale, the same path as in the other region tests, so the bare code and
        // the full name are parsed by Qt in the same way.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(name)));
        // The word for the start page differs from the Russian one by more than an ending, so this
        // check tells the two catalogues apart.
        EXPECT_EQ(catalogue->home().toStdString(), "Головна") << name;
    }
}

// Turkish keeps the noun singular after a number. The count rows therefore watch the figure and
// its sign, while the composed rows watch word order and suffixes.
class TurkishText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TurkishText, IsWrittenAsFixed) {
    // The Turkish catalogue holds a dotted capital İ, for example in ecHeader. The texts are
    // compared as stored, so no change between capitals and small letters comes into it.
    expectText("tr", GetParam());
}

// plDoctors gives the word "doktor" for 0, 1, 21 and -1 alike, so what those rows prove is that
// the figure is printed. For lrPages(-1) the expected "-1 sayfa" keeps its minus: a text written
// with a fixed 1 would drop it. nuSure(80) reads "%80 emin", with the percent sign in front of the
// number. mpDozeLuate(3, 2) names the total first, "3 dozdan 2 tanesi", which here is also the
// order of the call.
const TextCase turkishCases[] = {
    // A noun after a number stays singular: one form only for exactly 1.
    counted("plDoctors_0", &AppLocalizations::plDoctors, 0, "0 doktor"),
    counted("plDoctors_1", &AppLocalizations::plDoctors, 1, "1 doktor"),
    counted("plDoctors_21", &AppLocalizations::plDoctors, 21, "21 doktor"),
    counted("plDoctors_minus1", &AppLocalizations::plDoctors, -1, "-1 doktor"),
    counted("ecViews_0", &AppLocalizations::ecViews, 0, "Henüz açılmadı."),
    counted("ecViews_1", &AppLocalizations::ecViews, 1, "1 kez açıldı."),
    counted("ecViews_minus1", &AppLocalizations::ecViews, -1, "-1 kez açıldı."),
    counted("lrPages_1", &AppLocalizations::lrPages, 1, "1 sayfa"),
    counted("lrPages_minus1", &AppLocalizations::lrPages, -1, "-1 sayfa"),
    counted("tlZoomWeeks_minus1", &AppLocalizations::tlZoomWeeks, -1, "-1 hafta"),
    counted("plRecordsAdded_1", &AppLocalizations::plRecordsAdded, 1, "Dosyaya 1 kayıt eklendi"),
    counted("plRecordsAdded_2", &AppLocalizations::plRecordsAdded, 2, "Dosyaya 2 kayıt eklendi"),
    counted("ecAge_1", &AppLocalizations::ecAge, 1, "1 yaşında"),
    counted("pgKicksCount_1", &AppLocalizations::pgKicksCount, 1, "1 hareket"),
    // Arguments stay bare; the total comes before the part.
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The comparison word comes after the reference, "3 Ara ile karşılaştırıldığında", so
         // fixed text follows the second argument. Difference and unit are closed off by a comma
         // before it.
         return t.msP1UnitFataDeP2(u"-1,2"_qs, u"3 Ara"_qs, u"10 Ara"_qs, u"kg"_qs);
     },
     "-1,2 kg, 3 Ara ile karşılaştırıldığında · 10 Ara"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The percent sign stands before the number and the ending after it: the argument 5
         // becomes "%5'i". The two amounts follow their descriptions, paid first and passed on
         // second.
         return t.ipShareDinFiecarePlataAi(u"100 ₺"_qs, u"20 ₺"_qs, u"5"_qs);
     },
     "Her ödemenin %5'i · ödediğiniz 100 ₺ · kuruluşlara aktarılan 20 ₺"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(QVariant(417), u"50 ₺"_qs); },
     "50 ₺ bağışlama niyetiniz 417 referansıyla kaydedildi. Ödeme kanalı kuruluyor; talimatlar "
     "izleme bağlantısında görünür."},
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(3, 2); },
     "3 dozdan 2 tanesi alındı"},
    {"bmRange",
     [](const AppLocalizations& t) {
         // Turkish places the age before the group, like Hungarian, and uses no linking word
         // between them. The bounds come last in both orders.
         return t.bmRange(u"Erkekler"_qs, u"5 yaş"_qs, u"14"_qs, u"17"_qs);
     },
     "VKİ · 5 yaş Erkekler: 14–17"},
    {"nuSure", [](const AppLocalizations& t) { return t.nuSure(80); }, "%80 emin"},
    {"cdWeek", [](const AppLocalizations& t) { return t.cdWeek(12); }, "12. hafta"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "Soru 3 / 5"},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "Mesaj başına en fazla 7 dosya."},
    {"srpAmGasitWithoutDocuments",
     [](const AppLocalizations& t) {
         // The photos, passed third, open the sentence, and the products follow. The empty second
         // argument must leave one blank between "2 ürün" and the verb, so the blank that belongs
         // to the documents has to travel with their text.
         return t.srpAmGasit(t.srpNProduse(2), QString(), t.srpNPoze(3));
     },
     "3 fotoğraf içinde 2 ürün bulundu. Tutmak istediklerinizi işaretleyin; her şeyi "
     "düzeltebilirsiniz."},
    {"errGenericEmpty", [](const AppLocalizations& t) { return t.errGeneric(QString()); },
     "Hata: "},
    // The product name takes the suffix its last vowel asks for.
    {"hqGoalsTitle", [](const AppLocalizations& t) { return t.hqGoalsTitle(); },
     "Zivazivu'yu ne için kullanmak istiyorsunuz?"},
    {"lpDeschideZivazivuPeTelefon",
     [](const AppLocalizations& t) { return t.lpDeschideZivazivuPeTelefon(); },
     "Zivazivu'yu telefonda açın"},
    {"rpRezumatulDatelorDeSanatateNotate",
     [](const AppLocalizations& t) { return t.rpRezumatulDatelorDeSanatateNotate(u"Aralık"_qs); },
     "Zivazivu'da not edilen sağlık verilerinin özeti · Aralık"},
    {"ecHeader", [](const AppLocalizations& t) { return t.ecHeader(); }, "ACİL DURUM SAĞLIK KARTI"},
    {"cancel", [](const AppLocalizations& t) { return t.cancel(); }, "İptal"},
};

// Instantiates TurkishText with turkishCases.
INSTANTIATE_TEST_SUITE_P(Catalogue, TurkishText, ::testing::ValuesIn(turkishCases), caseName);

// Checks the reported code and one real text for Turkish locales with and without a country.
TEST(TurkishCatalogue, AnswersForEveryRegion) {
    // Turkey and Cyprus are tried besides the bare language, so a language spoken in two countries
    // must lead to one catalogue.
    for (const char* name : {"tr", "tr_TR", "tr_CY"}) {
        // One object serves both checks below, which ties the reported code and the text to the
        // same answer.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(name)));
        // Both sides are QString, so they are compared without conversion. The bare "tr" is
        // expected for the full names as well.
        EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("tr")) << name;
        // Guards against a catalogue that reports the right code while its texts come from
        // elsewhere.
        EXPECT_EQ(catalogue->home().toStdString(), "Ana sayfa") << name;
    }
}

// Hindi puts 0 and 1 into one category, which makes the difference between counted and fixed
// singular forms visible. Negative counts have a suite of their own at the end,
// HindiNegativeCount.
class HindiText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HindiText, IsWrittenAsFixed) {
    // The row names here carry an underscore before the count, so a result such as plEntries_21
    // can be read at a glance.
    expectText("hi", GetParam());
}

// plEntries(0) prints its count in the one form, "0 प्रविष्टि", while tlNotesCount(0) reads the
// plural noun, since its one form is not open to 0. plRecordsAdded(0) takes the singular verb, as
// for 1. In scsMaiAiP1DinP2(10, 4) the total is passed first and also written first, "10 में से
// 4", but pgKickLast(10, 25) is turned round: 25 minutes, then 10 movements. Markup in a name is
// inserted as ordinary characters.
const TextCase hindiCases[] = {
    // Plural forms: CLDR puts 0 and 1 in one, every other count in other.
    {"plEntries_0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0 प्रविष्टि"},
    {"plEntries_1", [](const AppLocalizations& t) { return t.plEntries(1); }, "1 प्रविष्टि"},
    {"plEntries_2", [](const AppLocalizations& t) { return t.plEntries(2); }, "2 प्रविष्टियाँ"},
    {"plEntries_21", [](const AppLocalizations& t) { return t.plEntries(21); }, "21 प्रविष्टियाँ"},
    // A one form that writes a fixed 1 serves the count 1 alone: 0 reads the
    // other form instead of a wrong "1".
    {"tlZoomWeeks_0", [](const AppLocalizations& t) { return t.tlZoomWeeks(0); }, "0 सप्ताह"},
    {"tlZoomWeeks_1", [](const AppLocalizations& t) { return t.tlZoomWeeks(1); }, "1 सप्ताह"},
    {"tlDosesCount_0", [](const AppLocalizations& t) { return t.tlDosesCount(0); }, "0 खुराक दर्ज"},
    {"tlNotesCount_0", [](const AppLocalizations& t) { return t.tlNotesCount(0); }, "0 प्रविष्टियाँ"},
    {"plRecordsAdded_0", [](const AppLocalizations& t) { return t.plRecordsAdded(0); },
     "फ़ाइल में 0 रिकॉर्ड जोड़ा गया"},
    {"ecViews_0", [](const AppLocalizations& t) { return t.ecViews(0); }, "अभी तक नहीं खोला गया।"},
    {"ecViews_1", [](const AppLocalizations& t) { return t.ecViews(1); }, "1 बार खोला गया।"},
    {"ecViews_2", [](const AppLocalizations& t) { return t.ecViews(2); }, "2 बार खोला गया।"},
    {"ecAge_40", [](const AppLocalizations& t) { return t.ecAge(40); }, "उम्र: 40"},
    // Postpositions follow their argument, so arguments change places.
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(10, 25); },
     "पिछली बार: 25 मिनट में 10 हलचलें"},
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(3, 2); },
     "ली गई खुराकें: 3 में से 2"},
    {"scsMaiAiP1DinP2", [](const AppLocalizations& t) { return t.scsMaiAiP1DinP2(10, 4); },
     "इस अवधि में बचे स्कैन: 10 में से 4।"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The minus in the difference is the typographic sign and not a hyphen. It belongs to the
         // caller's text and must come through as it is. The postposition follows the reference,
         // so fixed text stands behind the second argument.
         return t.msP1UnitFataDeP2(u"−1.2"_qs, u"पिछले हफ़्ते"_qs, u"71.3"_qs, u"kg"_qs);
     },
     "−1.2 kg, पिछले हफ़्ते की तुलना में · 71.3"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The amount paid is written before its verb and the organisations come after the amount
         // passed on. The rupee signs are part of the arguments and stand in front of the digits.
         return t.ipShareDinFiecarePlataAi(u"₹100"_qs, u"₹20"_qs, u"10"_qs);
     },
     "हर भुगतान का 10% · आपने ₹100 दिया · ₹20 संस्थाओं को भेजा जा चुका"},
    {"slcLinkulNuVaMaiFunctiona",
     [](const AppLocalizations& t) {
         // The recipient part ends in a postposition, "के लिए", and is bracketed as a whole. That
         // lets the outer sentence carry on with "तुरंत" whether or not there is a recipient.
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"डॉक्टर"_qs));
     },
     "लिंक (डॉक्टर के लिए) तुरंत काम करना बंद कर देगा।"},
    {"cdWeek_12", [](const AppLocalizations& t) { return t.cdWeek(12); }, "सप्ताह 12"},
    // The limit is the caller's; an argument is inserted once, never read again.
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"5"_qs); },
     "प्रति संदेश अधिकतम 5 फ़ाइलें।"},
    {"ccCelMultP1FisierePe_braces",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"{limit}"_qs); },
     "प्रति संदेश अधिकतम {limit} फ़ाइलें।"},
    {"fpHello_markup", [](const AppLocalizations& t) { return t.fpHello(u"<b>आशा</b>"_qs); },
     "नमस्ते, <b>आशा</b>!"},
    {"fpHello_empty", [](const AppLocalizations& t) { return t.fpHello(QString()); }, "नमस्ते, !"},
    // Plain texts fixed word for word.
    {"rpRaportMedical",
     [](const AppLocalizations& t) { return t.rpRaportMedical(t.rpRaportMedicalAccent()); },
     "चिकित्सा रिपोर्ट"},
    {"srpPentru", [](const AppLocalizations& t) { return t.srpPentru(); }, "किसके लिए: "},
    {"fcDozeAzi", [](const AppLocalizations& t) { return t.fcDozeAzi(); }, "  खुराक आज"},
    {"yesterday", [](const AppLocalizations& t) { return t.yesterday(); }, "कल"},
    {"ipCuiNrRegistru", [](const AppLocalizations& t) { return t.ipCuiNrRegistru(); },
     "GSTIN / पंजीकरण सं."},
    {"cdDueOn", [](const AppLocalizations& t) { return t.cdDueOn(u"12 मई 2027"_qs); },
     "प्रसव की अनुमानित तिथि: 12 मई 2027"},
};

// Instantiates HindiText with hindiCases, which holds the counts from 0 upwards.
INSTANTIATE_TEST_SUITE_P(Catalogue, HindiText, ::testing::ValuesIn(hindiCases), caseName);

// One locale with a country is tried here and compared by reported code and by a greeting.
TEST(HindiCatalogue, ACountryOfIndiaReadsHindi) {
    // The name is a compile-time QString literal; no conversion from Latin-1 is needed as there is
    // no loop over C strings.
    const auto catalogue = localizationsFor(QLocale(QStringLiteral("hi_IN")));
    // The country must be dropped from the answer: "hi_IN" leads to "hi".
    EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("hi"));
    // The welcome text is written in Devanagari, so a catalogue of another language tested in this
    // file could not give the same string.
    EXPECT_EQ(catalogue->lpBunVenit().toStdString(), "स्वागत है!");
}

// Japanese has one form for every count, so the rows concentrate on the spacing of counters and on
// arguments that change places.
class JapaneseText : public ::testing::TestWithParam<TextCase> {};

TEST_P(JapaneseText, IsWrittenAsFixed) {
    // Full-width punctuation such as ： and ！ belongs to the Japanese texts and differs from the
    // ASCII signs, so it must be typed as such in the rows.
    expectText("ja", GetParam());
}

// 0, 1, 21 and 12345 all read the same counter, "件", and the large number has no thousands
// separator. The unopened card is the exception: ecViews(0) has a sentence of its own. Spacing is
// part of each text, as "1件" is closed up and "1 週間" is not. In pgKickLast(10, 25) the minutes
// come first, "25分で10回", because the particle で has to follow them.
const TextCase japaneseCases[] = {
    // One form for every count; counters follow the number unspaced.
    {"plEntries_0", [](const AppLocalizations& t) { return t.plEntries(0); }, "0件"},
    {"plEntries_1", [](const AppLocalizations& t) { return t.plEntries(1); }, "1件"},
    {"plEntries_21", [](const AppLocalizations& t) { return t.plEntries(21); }, "21件"},
    {"plEntries_12345", [](const AppLocalizations& t) { return t.plEntries(12345); }, "12345件"},
    {"plEntries_negative", [](const AppLocalizations& t) { return t.plEntries(-1); }, "-1件"},
    {"tlZoomWeeks_1", [](const AppLocalizations& t) { return t.tlZoomWeeks(1); }, "1 週間"},
    {"ecViews_0", [](const AppLocalizations& t) { return t.ecViews(0); }, "まだ開かれていません。"},
    {"ecViews_1", [](const AppLocalizations& t) { return t.ecViews(1); }, "1回開かれました。"},
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1回"},
    {"ecAge_40", [](const AppLocalizations& t) { return t.ecAge(40); }, "40歳"},
    // Particles follow their argument, so arguments change places.
    {"bmRange",
     [](const AppLocalizations& t) {
         // The age leads and the particle の ties it to the group, "5歳の男の子". The range is joined by
         // the wave dash of Japanese and not by the dash that the Korean and Chinese texts use.
         return t.bmRange(u"男の子"_qs, u"5歳"_qs, u"14"_qs, u"17"_qs);
     },
     "BMI · 5歳の男の子: 14〜17"},
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(10, 25); },
     "前回：25分で10回"},
    {"mmcEventcountEvenimenteInMonthname",
     [](const AppLocalizations& t) { return t.mmcEventcountEvenimenteInMonthname(3, u"12月"_qs); },
     "12月の予定 3件"},
    {"fpHello", [](const AppLocalizations& t) { return t.fpHello(u"さくら"_qs); },
     "こんにちは、さくらさん！"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The reference is enclosed in full-width brackets, which bring their own visual space,
         // so the separator dot follows the bracket directly. Difference and unit are still set
         // apart by a blank.
         return t.msP1UnitFataDeP2(u"−1.2"_qs, u"先週"_qs, u"71.3"_qs, u"kg"_qs);
     },
     "−1.2 kg（先週との比較）· 71.3"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // Each amount follows its description, so the two values end their parts of the text. The
         // yen signs come with the arguments.
         return t.ipShareDinFiecarePlataAi(u"¥1000"_qs, u"¥200"_qs, u"10"_qs);
     },
     "各支払いの10% · あなたの支払額 ¥1000 · 団体への送金済み ¥200"},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"5"_qs); },
     "1メッセージにつき最大5ファイルです。"},
    {"ccCelMultP1FisierePe_braces",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"{limit}"_qs); },
     "1メッセージにつき最大{limit}ファイルです。"},
    // Plain texts fixed word for word.
    {"srpNPozeNuAuPututFi", [](const AppLocalizations& t) { return t.srpNPozeNuAuPututFi(3); },
     "3枚の写真を読み取れませんでした。"},
    {"fcPasiAzi", [](const AppLocalizations& t) { return t.fcPasiAzi(); }, "  歩（今日）"},
    {"slcNDeschideri", [](const AppLocalizations& t) { return t.slcNDeschideri(4); }, "4回閲覧"},
    {"ipPublicatApareImediatPeZivazivu",
     [](const AppLocalizations& t) {
         // The inserted text sits between the full stop of the first sentence and the particle に.
         // The blank before the particle is fixed text and sets the Latin letters apart from the
         // Japanese ones.
         return t.ipPublicatApareImediatPeZivazivu(u"zivazivu.test"_qs);
     },
     "公開しました。zivazivu.test にすぐ表示されます。"},
};

// Instantiates JapaneseText with japaneseCases.
INSTANTIATE_TEST_SUITE_P(Catalogue, JapaneseText, ::testing::ValuesIn(japaneseCases), caseName);

// Shows with a full locale name what the rows above take for granted with the bare code.
TEST(JapaneseCatalogue, ACountryOfJapanReadsJapanese) {
    // Qt splits the name into language and country; the checks below expect just the first to
    // count.
    const auto catalogue = localizationsFor(QLocale(QStringLiteral("ja_JP")));
    // The reported code is the first thing to look at when the next check fails, because it tells
    // a wrong catalogue from a wrong text.
    EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("ja"));
    // The greeting ends in a full-width exclamation mark, which has to match as well.
    EXPECT_EQ(catalogue->lpBunVenit().toStdString(), "ようこそ！");
}

// Korean rows show a single plural form, counters after the number, and particles that must suit
// whatever is inserted before them.
class KoreanText : public ::testing::TestWithParam<TextCase> {};

TEST_P(KoreanText, IsWrittenAsFixed) {
    // Korean particles often change with the last sound of the word before them, so rows with
    // inserted names are worth more here than plain texts.
    expectText("ko", GetParam());
}

// plItems writes the noun first and the counter after the number, "항목 0개", the same for 0, 1, 2
// and -1. ecViews(-1) reads the counted sentence with its minus and not the one for an unopened
// card. scsMaiAiP1DinP2(10, 3) keeps the order of the call, total and then remainder, while
// pgKickLast(10, 25) is reversed. plEntries(12345) is printed without a separator, so separators
// seen elsewhere in this array come from arguments.
const TextCase koreanCases[] = {
    // Korean has the other form alone; only an unopened card reads the zero form.
    {"plItems_0", [](const AppLocalizations& t) { return t.plItems(0); }, "항목 0개"},
    {"plItems_1", [](const AppLocalizations& t) { return t.plItems(1); }, "항목 1개"},
    {"plItems_2", [](const AppLocalizations& t) { return t.plItems(2); }, "항목 2개"},
    {"plItems_negative", [](const AppLocalizations& t) { return t.plItems(-1); }, "항목 -1개"},
    {"ecViews_0", [](const AppLocalizations& t) { return t.ecViews(0); }, "아직 열리지 않음."},
    {"ecViews_1", [](const AppLocalizations& t) { return t.ecViews(1); }, "1번 열림."},
    {"ecViews_negative", [](const AppLocalizations& t) { return t.ecViews(-1); }, "-1번 열림."},
    {"ecAge_40", [](const AppLocalizations& t) { return t.ecAge(40); }, "40세"},
    {"plEntries_12345", [](const AppLocalizations& t) { return t.plEntries(12345); }, "12345건"},
    {"tlZoomWeeks_0", [](const AppLocalizations& t) { return t.tlZoomWeeks(0); }, "0주"},
    {"tlZoomWeeks_1", [](const AppLocalizations& t) { return t.tlZoomWeeks(1); }, "1주"},
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1회"},
    {"pgKicksCount_negative", [](const AppLocalizations& t) { return t.pgKicksCount(-1); }, "-1회"},
    // The whole comes before its part.
    {"scsMaiAiP1DinP2", [](const AppLocalizations& t) { return t.scsMaiAiP1DinP2(10, 3); },
     "이번 기간에 스캔이 10회 중 3회 남았어요."},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(1, 5); }, "질문 1 / 5"},
    {"asAiSpusInChat", [](const AppLocalizations& t) { return t.asAiSpusInChat(1); },
     "채팅에서 알레르기가 1개 있다고 하셨어요. 여기서 확인하세요."},
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(10, 25); },
     "최근: 25분 동안 10회"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // The bracket with the reference follows the unit without a blank, "kg(지난주 대비)". Japanese
         // uses wide brackets for the same message, so the spacing differs between the two.
         return t.msP1UnitFataDeP2(u"−1.2"_qs, u"지난주"_qs, u"71.3"_qs, u"kg"_qs);
     },
     "−1.2 kg(지난주 대비) · 71.3"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // The commas in "₩10,000" and "₩2,000" are the caller's formatting and are kept. Numbers
         // passed as counts get no such commas.
         return t.ipShareDinFiecarePlataAi(u"₩10,000"_qs, u"₩2,000"_qs, u"10"_qs);
     },
     "결제마다 10% · 내가 낸 금액 ₩10,000 · 단체에 이미 송금 ₩2,000"},
    {"bmRange",
     [](const AppLocalizations& t) { return t.bmRange(u"남아"_qs, u"5세"_qs, u"14"_qs, u"17"_qs); },
     "BMI · 5세 남아: 14–17"},
    // An argument is inserted once and never read again.
    {"slcLinkulNuVaMaiFunctiona_empty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "링크가 즉시 작동을 멈춰요."},
    {"slcLinkulNuVaMaiFunctiona",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"X"_qs)); },
     "링크(X용)가 즉시 작동을 멈춰요."},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"5"_qs); },
     "메시지당 최대 5개 파일이에요."},
    {"ccCelMultP1FisierePe_braces",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"{limit}"_qs); },
     "메시지당 최대 {limit}개 파일이에요."},
    {"fpHello_markup", [](const AppLocalizations& t) { return t.fpHello(u"<b>지민</b>"_qs); },
     "안녕하세요, <b>지민</b>님!"},
    // The particle after this application's name fits its final consonant.
    {"cxThisAppBody", [](const AppLocalizations& t) { return t.cxThisAppBody(); },
     "Zivazivu Tamsel은 나를 대신해 기록을 읽고 써요. 로그아웃하거나 계정을 삭제하면 접근이 "
     "끝나요."},
    // Plain texts fixed word for word.
    {"srpNPozeNuAuPututFi", [](const AppLocalizations& t) { return t.srpNPozeNuAuPututFi(2); },
     "사진 2장을 읽을 수 없습니다."},
    {"fcSimptomeIn7Zile", [](const AppLocalizations& t) { return t.fcSimptomeIn7Zile(2); },
     "  개 증상(7일)"},
    {"fhsSi", [](const AppLocalizations& t) { return t.fhsSi(); }, "와 "},
};

// Instantiates KoreanText with koreanCases.
INSTANTIATE_TEST_SUITE_P(Catalogue, KoreanText, ::testing::ValuesIn(koreanCases), caseName);

// Checks that a Korean locale with its country reaches the catalogue that the rows above examine
// by bare code.
TEST(KoreanCatalogue, ACountryOfKoreaReadsKorean) {
    // The locale is built from a fixed name, so the result does not depend on the language
    // settings of the machine that runs the test.
    const auto catalogue = localizationsFor(QLocale(QStringLiteral("ko_KR")));
    // The answer carries the language alone, in the same short form that expectText is given
    // above.
    EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("ko"));
    // A second look at an actual text, since the code by itself says nothing about the messages
    // behind it.
    EXPECT_EQ(catalogue->lpBunVenit().toStdString(), "환영해요!");
}

// Chinese has no plural forms, so the count rows check figures, signs and the blank between number
// and counter. Composed rows check word order.
class ChineseText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ChineseText, IsWrittenAsFixed) {
    // One Chinese catalogue stands behind the code "zh"; the test for regions and scripts below
    // shows that traditional locales are served by it too.
    expectText("zh", GetParam());
}

// plEntries gives the same words for 0, 1, 111 and -1, so the figure is what changes. ecViews
// writes a sentence for 0 and shows "-1 次" for -1. The blank between number and counter depends on
// the text: "1 天" has one, "1岁" and "1次" do not. imSignalsBack(2, 5) names the total first
// although it is passed second, "5项中2项", and readouFataDe puts its second argument before the
// first: "与B相比 A".
const TextCase chineseCases[] = {
    // One category for every count: only ecViews writes a form of its own, for 0.
    counted("plEntries_0", &AppLocalizations::plEntries, 0, "0 条记录"),
    counted("plEntries_1", &AppLocalizations::plEntries, 1, "1 条记录"),
    counted("plEntries_111", &AppLocalizations::plEntries, 111, "111 条记录"),
    counted("plEntries_minus1", &AppLocalizations::plEntries, -1, "-1 条记录"),
    counted("ecViews_0", &AppLocalizations::ecViews, 0, "尚未被打开。"),
    counted("ecViews_1", &AppLocalizations::ecViews, 1, "已被打开 1 次。"),
    counted("ecViews_minus1", &AppLocalizations::ecViews, -1, "已被打开 -1 次。"),
    counted("swSinceDays_1", &AppLocalizations::swSinceDays, 1, "已 1 天"),
    counted("plSheetsDone_2", &AppLocalizations::plSheetsDone, 2, "完成 · 2 页"),
    counted("ecAge_0", &AppLocalizations::ecAge, 0, "0岁"),
    counted("ecAge_1", &AppLocalizations::ecAge, 1, "1岁"),
    counted("pgKicksCount_1", &AppLocalizations::pgKicksCount, 1, "1次"),
    // Word order moves the arguments; the pregnancy and immunity texts join them.
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(7, 15); },
     "上次：15分钟内7次"},
    {"imSignalsBack", [](const AppLocalizations& t) { return t.imSignalsBack(2, 5); },
     "5项中2项已恢复"},
    {"readouFataDe", [](const AppLocalizations& t) { return t.readouFataDe(u"A"_qs, u"B"_qs); },
     "与B相比 A"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         // Number and unit are set apart by a blank and the reference follows in wide brackets
         // with "对比" before it. The value after the dot is a date in this row and needs no unit.
         return t.msP1UnitFataDeP2(u"-1.2"_qs, u"12月3日"_qs, u"12月10日"_qs, u"公斤"_qs);
     },
     "-1.2 公斤（对比 12月3日）· 12月10日"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         // A blank separates text and figures throughout this message, also before the percentage,
         // "的 10%". The description comes first and the amount after it, for both amounts.
         return t.ipShareDinFiecarePlataAi(u"¥100"_qs, u"¥20"_qs, u"10"_qs);
     },
     "每笔付款的 10% · 你已支付 ¥100 · 已转给机构 ¥20"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(QVariant(417), u"¥50"_qs); },
     "你捐赠 ¥50 的意向已登记，参考号 417。支付渠道正在准备中，操作说明将显示在追踪链接中。"},
    {"bmRange",
     [](const AppLocalizations& t) {
         // The age stands before the group, linked by "的". The blank inside "5 岁" belongs to the
         // caller's text, and the colon after the group is the wide Chinese one.
         return t.bmRange(u"男孩"_qs, u"5 岁"_qs, u"14"_qs, u"17"_qs);
     },
     "BMI · 5 岁的男孩：14–17"},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); },
     "第 3 题 / 共 5 题"},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "每条消息最多 7 个文件。"},
    {"fpHelloEmpty", [](const AppLocalizations& t) { return t.fpHello(QString()); }, "你好，！"},
    {"savedPathEmpty", [](const AppLocalizations& t) { return t.savedPath(QString()); },
     "已保存："},
    {"fshErrExpired", [](const AppLocalizations& t) { return t.fshErrExpired(); },
     "二维码已过期,请对方重新生成。"},
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "你的医疗档案，\n随时相伴。"},
    {"acsBugetZilnicDepasit", [](const AppLocalizations& t) { return t.acsBugetZilnicDepasit(); },
     "您已达到今日的处理上限。请明天再试。"},
    {"cancel", [](const AppLocalizations& t) { return t.cancel(); }, "取消"},
};

// Instantiates ChineseText with chineseCases.
INSTANTIATE_TEST_SUITE_P(Catalogue, ChineseText, ::testing::ValuesIn(chineseCases), caseName);

// Region and script play no part: traditional locales get the simplified texts.
TEST(ChineseCatalogue, AnswersForEveryRegionAndScript) {
    // The list holds the bare language, two regions and one name that states the traditional
    // script as well. All four must lead to the same catalogue.
    for (const char* name : {"zh", "zh_CN", "zh_TW", "zh_Hant_HK"}) {
        // The name with three parts is parsed by QLocale like the others, so the script never has
        // to be cut off by hand.
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(name)));
        // Neither region nor script may appear in the reported code.
        EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("zh")) << name;
        // A plain text without arguments, which depends on nothing but the chosen catalogue.
        EXPECT_EQ(catalogue->home().toStdString(), "首页") << name;
        // A counted text goes through the plural rules as well, so this check shows that the count
        // 2 finds its form for the regional names too.
        EXPECT_EQ(catalogue->plEntries(2).toStdString(), "2 条记录") << name;
    }
}

// Counts that once joined a number to a fixed plural noun: each count takes
// the noun's form that its language's rule gives it.
class CountAgreement : public ::testing::TestWithParam<std::pair<const char*, TextCase>> {};

// The rows mix languages, so the body cannot name one as the suites above do; the language comes
// with the parameter.
TEST_P(CountAgreement, ReadsRightForEveryCount) {
    // first holds the language code and second the text to compare. The pair lets one suite follow
    // a single question across languages.
    expectText(GetParam().first, GetParam().second);
}

// Names start with the language because a message such as hdSessions occurs for several of them in
// this one list. In texts with two numbers the noun follows the total: mpDozeLuate(20, 3) gives "3
// din 20 de doze luate" in Romanian, where 20 asks for "de". Arabic writes 1 and 2 sessions as
// words without a figure, but 22 as a figure with the noun. fcSimptomeIn7Zile and unitYears return
// words without the number, which still picks the form: Russian 21 gives the singular.
const std::pair<const char*, TextCase> countAgreementCases[] = {
    {"en", counted("en_cdDueIn_1", &AppLocalizations::cdDueIn, 1, "Due in 1 day")},
    {"en", counted("en_cdDueIn_0", &AppLocalizations::cdDueIn, 0, "Due in 0 days")},
    {"en", counted("en_imNightsInRow_1", &AppLocalizations::imNightsInRow, 1, "1 night in a row")},
    {"en",
     counted("en_imUsualDays_1", &AppLocalizations::imUsualDays, 1, "Your usual recovery: 1 day")},
    {"en", counted("en_hdSessions_12", &AppLocalizations::hdSessions, 12, "12 sessions")},
    {"ro", counted("ro_cdDueIn_1", &AppLocalizations::cdDueIn, 1, "Nașterea peste o zi")},
    {"ro", counted("ro_cdDueIn_5", &AppLocalizations::cdDueIn, 5, "Nașterea peste 5 zile")},
    {"ro", counted("ro_cdDueIn_40", &AppLocalizations::cdDueIn, 40, "Nașterea peste 40 de zile")},
    {"ro",
     counted("ro_imCountStress_21", &AppLocalizations::imCountStress, 21, "Stres: 21 de zile")},
    {"ru", counted("ru_hdSessions_1", &AppLocalizations::hdSessions, 1, "1 сеанс")},
    {"ru", counted("ru_hdSessions_2", &AppLocalizations::hdSessions, 2, "2 сеанса")},
    {"ru", counted("ru_hdSessions_5", &AppLocalizations::hdSessions, 5, "5 сеансов")},
    {"ru", counted("ru_hdSessions_21", &AppLocalizations::hdSessions, 21, "21 сеанс")},
    {"ru", counted("ru_hdSessions_22", &AppLocalizations::hdSessions, 22, "22 сеанса")},
    {"ru", counted("ru_hdSessions_25", &AppLocalizations::hdSessions, 25, "25 сеансов")},
    {"ru", counted("ru_hdSessions_0", &AppLocalizations::hdSessions, 0, "0 сеансов")},
    {"pl", counted("pl_hdSessions_1", &AppLocalizations::hdSessions, 1, "1 sesja")},
    {"pl", counted("pl_hdSessions_2", &AppLocalizations::hdSessions, 2, "2 sesje")},
    {"pl", counted("pl_hdSessions_5", &AppLocalizations::hdSessions, 5, "5 sesji")},
    {"pl", counted("pl_hdSessions_21", &AppLocalizations::hdSessions, 21, "21 sesji")},
    {"pl", counted("pl_hdSessions_22", &AppLocalizations::hdSessions, 22, "22 sesje")},
    {"pl", counted("pl_hdSessions_25", &AppLocalizations::hdSessions, 25, "25 sesji")},
    {"pl", counted("pl_hdSessions_0", &AppLocalizations::hdSessions, 0, "0 sesji")},
    {"cs", counted("cs_hdShortNights_1", &AppLocalizations::hdShortNights, 1, "1 noc pod 6 h")},
    {"cs", counted("cs_hdShortNights_2", &AppLocalizations::hdShortNights, 2, "2 noci pod 6 h")},
    {"cs", counted("cs_hdShortNights_5", &AppLocalizations::hdShortNights, 5, "5 nocí pod 6 h")},
    {"cs", counted("cs_hdShortNights_21", &AppLocalizations::hdShortNights, 21, "21 nocí pod 6 h")},
    {"cs", counted("cs_hdShortNights_22", &AppLocalizations::hdShortNights, 22, "22 nocí pod 6 h")},
    {"cs", counted("cs_hdShortNights_25", &AppLocalizations::hdShortNights, 25, "25 nocí pod 6 h")},
    {"cs", counted("cs_hdShortNights_0", &AppLocalizations::hdShortNights, 0, "0 nocí pod 6 h")},
    {"ar", counted("ar_hdSessions_1", &AppLocalizations::hdSessions, 1, "جلسة واحدة")},
    {"ar", counted("ar_hdSessions_2", &AppLocalizations::hdSessions, 2, "جلستان")},
    {"ar", counted("ar_hdSessions_5", &AppLocalizations::hdSessions, 5, "5 جلسات")},
    {"ar", counted("ar_hdSessions_21", &AppLocalizations::hdSessions, 21, "21 جلسة")},
    {"ar", counted("ar_hdSessions_22", &AppLocalizations::hdSessions, 22, "22 جلسة")},
    {"ar", counted("ar_hdSessions_25", &AppLocalizations::hdSessions, 25, "25 جلسة")},
    {"ar", counted("ar_hdSessions_0", &AppLocalizations::hdSessions, 0, "0 جلسة")},
    {"en",
     {"en_mpDozeLuate_1", [](const AppLocalizations& t) { return t.mpDozeLuate(1, 0); },
      "0 of 1 dose taken"}},
    {"ro",
     {"ro_mpDozeLuate_20", [](const AppLocalizations& t) { return t.mpDozeLuate(20, 3); },
      "3 din 20 de doze luate"}},
    {"ru",
     {"ru_mhcDozeLuateAziN_21", [](const AppLocalizations& t) { return t.mhcDozeLuateAziN(21, 2); },
      "Сегодня принято 2 из 21 дозы."}},
    {"ru",
     {"ru_mhcDozeLuateAziN_5", [](const AppLocalizations& t) { return t.mhcDozeLuateAziN(5, 1); },
      "Сегодня принято 1 из 5 доз."}},
    {"cs",
     {"cs_mpDozeLuate_1", [](const AppLocalizations& t) { return t.mpDozeLuate(1, 0); },
      "Užito 0 z 1 dávky"}},
    {"fr",
     {"fr_mpDozeLuate_1", [](const AppLocalizations& t) { return t.mpDozeLuate(3, 1); },
      "Doses prises\u202f: 1 sur 3"}},
    {"pl",
     {"pl_scsMaiAiP1DinP2_1", [](const AppLocalizations& t) { return t.scsMaiAiP1DinP2(1, 1); },
      "Masz jeszcze 1 z 1 skanu w tym okresie."}},
    {"pl",
     {"pl_rpP1SectiuniIncluded_1",
      [](const AppLocalizations& t) { return t.rpP1SectiuniIncluded(1, u"Alergie"_qs); },
      "Sekcje (1): Alergie"}},
    {"ro",
     {"ro_rpP1SectiuniIncluded_1",
      [](const AppLocalizations& t) { return t.rpP1SectiuniIncluded(1, u"Alergii"_qs); },
      "1 secțiune: Alergii"}},
    {"ar",
     {"ar_rpP1SectiuniIncluded_2",
      [](const AppLocalizations& t) { return t.rpP1SectiuniIncluded(2, u"أ، ب"_qs); },
      "قسمان: أ، ب"}},
    {"ro", counted("ro_dssNFoiInOrdineaDe_20", &AppLocalizations::dssNFoiInOrdineaDe, 20,
                   "20 de foi, în ordinea de mai jos. Poți muta sau scoate oricare.")},
    {"ar", counted("ar_mvDeNOriPeZi_2", &AppLocalizations::mvDeNOriPeZi, 2, "مرتين يوميًا")},
    {"ar", counted("ar_mvDeNOriPeZi_11", &AppLocalizations::mvDeNOriPeZi, 11, "11 مرة يوميًا")},
    {"pl", counted("pl_mvDeNOriPeZi_5", &AppLocalizations::mvDeNOriPeZi, 5, "5 razy dziennie")},
    {"ru", counted("ru_wlYears_2", &AppLocalizations::wlYears, 2, "2 г.")},
    {"ru", counted("ru_wlYears_5", &AppLocalizations::wlYears, 5, "5 л.")},
    {"ro", counted("ro_wlMonths_1", &AppLocalizations::wlMonths, 1, "1 lună")},
    {"ro", counted("ro_wlMonths_20", &AppLocalizations::wlMonths, 20, "20 de luni")},
    {"ru", counted("ru_scP1LaRand_21", &AppLocalizations::scP1LaRand, 21, "21 день подряд")},
    {"cs", counted("cs_scP1LaRand_3", &AppLocalizations::scP1LaRand, 3, "3 dny v řadě")},
    {"cs", counted("cs_scP1LaRand_5", &AppLocalizations::scP1LaRand, 5, "5 dní v řadě")},
    // Words set after a figure drawn apart: 21 takes the one form where the
    // language's rule says so.
    {"ru", counted("ru_fcSimptomeIn7Zile_21", &AppLocalizations::fcSimptomeIn7Zile, 21,
                   "  симптом за 7 дней")},
    {"ru", counted("ru_fcSimptomeIn7Zile_3", &AppLocalizations::fcSimptomeIn7Zile, 3,
                   "  симптома за 7 дней")},
    {"pl", counted("pl_fcSimptomeIn7Zile_22", &AppLocalizations::fcSimptomeIn7Zile, 22,
                   "  objawy w 7 dni")},
    {"ro", counted("ro_fcSimptomeIn7Zile_20", &AppLocalizations::fcSimptomeIn7Zile, 20,
                   "  de simptome în 7 zile")},
    {"cs", counted("cs_unitYears_3", &AppLocalizations::unitYears, 3, "roky")},
    {"cs", counted("cs_unitYears_38", &AppLocalizations::unitYears, 38, "let")},
    {"pl", counted("pl_unitYears_22", &AppLocalizations::unitYears, 22, "lata")},
    {"ru", counted("ru_unitYears_21", &AppLocalizations::unitYears, 21, "год")},
    {"ro", counted("ro_unitYears_38", &AppLocalizations::unitYears, 38, "de ani")},
    {"pt", counted("pt_unitYears_0", &AppLocalizations::unitYears, 0, "anos")},
};

// Needed because caseName is made for rows that are a TextCase, while here the row is a pair.
// NameAgreement has the same parameter type and uses this function too.
std::string
countAgreementName(const ::testing::TestParamInfo<std::pair<const char*, TextCase>>& info) {
    // Only the name of the inner row is used. The language is not added here, so the rows must
    // carry it in their names themselves to remain unique.
    return info.param.second.name;
}

// Passes the pairs together with their own name generator. The order of the rows does not matter
// to the result, since each becomes a test by itself.
INSTANTIATE_TEST_SUITE_P(Catalogue, CountAgreement, ::testing::ValuesIn(countAgreementCases),
                         countAgreementName);

// A name enters as it is written: the words around it read right for a
// woman's name and a man's alike, with no case, particle or article that
// would have to agree with it.
class NameAgreement : public ::testing::TestWithParam<std::pair<const char*, TextCase>> {};

// Same shape as the test above, but under a separate suite name, so a failure tells at once
// whether a count or an inserted name reads wrong.
TEST_P(NameAgreement, ReadsRightForEveryName) {
    // The expected sentence contains the name exactly as it was passed in. A catalogue that tried
    // to inflect it or attach an ending would fail here.
    expectText(GetParam().first, GetParam().second);
}

// The sentences avoid agreement by giving a noun of their own the grammatical ending: Polish says
// "o profilu" before the name, and the messages about leaving put the owner after a colon. Korean
// adds a noun behind the quoted name, so the particle attaches to that noun and fits names ending
// in a vowel or a consonant. Hungarian places the name in brackets, which frees the article from
// its first sound. German puts "Das Symptom" in front, so the verb stays singular even for a
// plural word.
const std::pair<const char*, TextCase> nameAgreementCases[] = {
    {"pl",
     {"pl_pmVorbimDespre_Anna",
      [](const AppLocalizations& t) { return t.pmVorbimDespre(u"Anna"_qs); },
      "Rozmawiamy o profilu Anna?"}},
    {"pl",
     {"pl_pmNuRamanHere_Piotr",
      [](const AppLocalizations& t) { return t.pmNuRamanHere(t.pmLaPersoana(u"Piotr"_qs)); },
      "Nie, zostaję przy profilu Piotr"}},
    {"pl",
     {"pl_fshLeaveConfirm",
      [](const AppLocalizations& t) { return t.fshLeaveConfirm(u"Anna"_qs, u"Piotr"_qs); },
      "Anna zniknie z twojego konta. Dane zostają u właściciela: Piotr."}},
    {"pl",
     {"pl_pcAdaugInCalendarSiIl",
      [](const AppLocalizations& t) { return t.pcAdaugInCalendarSiIl(u"astma"_qs); },
      "Dodać do kalendarza i powiązać z chorobą „astma”?"}},
    {"ru",
     {"ru_pmDaTrimiteLa_Maria",
      [](const AppLocalizations& t) { return t.pmDaTrimiteLa(u"Мария"_qs); },
      "Да, отправить в профиль Мария"}},
    {"ru",
     {"ru_fshLeaveConfirm",
      [](const AppLocalizations& t) { return t.fshLeaveConfirm(u"Иван"_qs, u"Мария"_qs); },
      "Иван исчезнет из вашего аккаунта. Данные останутся у владельца: Мария."}},
    {"uk",
     {"uk_fshLeaveConfirm",
      [](const AppLocalizations& t) { return t.fshLeaveConfirm(u"Олена"_qs, u"Тарас"_qs); },
      "Олена зникне з вашого облікового запису. Дані залишаться у власника: Тарас."}},
    {"uk",
     {"uk_dsNiciunDocumentPentru_Taras",
      [](const AppLocalizations& t) { return t.dsNiciunDocumentPentru(u"Тарас"_qs); },
      "У профілі Тарас немає документів"}},
    {"cs",
     {"cs_pmNuRamanHere_Jana",
      [](const AppLocalizations& t) { return t.pmNuRamanHere(t.pmLaPersoana(u"Jana"_qs)); },
      "Ne, zůstat v profilu Jana"}},
    {"cs",
     {"cs_fshJustJoined_Petr",
      [](const AppLocalizations& t) { return t.fshJustJoined(u"Petr"_qs); },
      "Kód naskenován: Petr."}},
    {"cs",
     {"cs_aiQMedHelpsCtx",
      [](const AppLocalizations& t) { return t.aiQMedHelpsCtx(u"Ibalgin"_qs, u"migréna"_qs); },
      "Poslední dny užíváš Ibalgin a máš zapsaný příznak migréna."}},
    {"pl",
     {"pl_slcLinkulNuVaMaiFunctiona_Anna",
      [](const AppLocalizations& t) {
          // The recipient is named after "odbiorca:" inside brackets, so the title and the full
          // name can stay in their basic form. The same sentence without a recipient is covered in
          // polishCases.
          return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"dr Anna Nowak"_qs));
      },
      "Link (odbiorca: dr Anna Nowak) natychmiast przestanie działać."}},
    {"cs",
     {"cs_slcLinkulNuVaMaiFunctiona_Jana",
      [](const AppLocalizations& t) {
          // The inner text is the one that czechCases checks by itself, including its leading
          // blank. Placed after "Odkaz", that blank is what separates the bracket from the word
          // before it.
          return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"MUDr. Jana Nováková"_qs));
      },
      "Odkaz (příjemce: MUDr. Jana Nováková) okamžitě přestane fungovat."}},
    // A name ending in a vowel and one ending in a consonant.
    {"ko",
     {"ko_ctsStergiP1_vowel", [](const AppLocalizations& t) { return t.ctsStergiP1(u"김지수"_qs); },
      "\"김지수\" 항목을 삭제할까요?"}},
    {"ko",
     {"ko_cdDeleteConfirm_consonant",
      [](const AppLocalizations& t) { return t.cdDeleteConfirm(u"천식"_qs); },
      "\"천식\" 질환을 삭제할까요? 증상, 문서, 예약은 일지에 남고 연결만 해제돼요."}},
    {"ko",
     {"ko_hiFactAppointments_counter",
      [](const AppLocalizations& t) { return t.hiFactAppointments(3); },
      "기록에 진료 예약이 3건 있어요."}},
    {"ko",
     {"ko_srpAmGasit_counter",
      [](const AppLocalizations& t) {
          // The photos are passed third and written first. Products and documents both end in the
          // counter 개, so the particle 를 after them fits whatever the numbers are, and 장 plays the
          // same part for the photos.
          return t.srpAmGasit(t.srpNProduse(2), t.srpSiActe(1), t.srpNPoze(3));
      },
      "사진 3장에서 제품 2개 및 문서 1개를 찾았어요. 남길 항목에 체크하세요. 모두 수정할 수 "
      "있어요."}},
    // An article before a name starting with a vowel and one with a consonant.
    {"hu",
     {"hu_aiFactGone_vowel", [](const AppLocalizations& t) { return t.aiFactGone(u"ödéma"_qs); },
      "A tüneted (ödéma) elmúlt."}},
    {"hu",
     {"hu_aiFactMedYes_consonant",
      [](const AppLocalizations& t) { return t.aiFactMedYes(u"Algopyrin"_qs, u"fejfájás"_qs); },
      "A gyógyszer (Algopyrin) segít a tüneted (fejfájás) ellen."}},
    // A plural name.
    {"de",
     {"de_aiFactGone_plural",
      [](const AppLocalizations& t) { return t.aiFactGone(u"Kopfschmerzen"_qs); },
      "Das Symptom „Kopfschmerzen“ ist abgeklungen."}},
};

// Shares the name function with CountAgreement. The two suites have different class names, so
// equal row names would not collide between them.
INSTANTIATE_TEST_SUITE_P(Catalogue, NameAgreement, ::testing::ValuesIn(nameAgreementCases),
                         countAgreementName);

// A negative count (a correction that takes entries away) reads the other
// form in Hindi, though CLDR's rule, read on the absolute value, says one.
class HindiNegativeCount : public ::testing::TestWithParam<TextCase> {};

// Kept apart from HindiText so that the rule for counts below zero can be read, and can fail, by
// itself.
TEST_P(HindiNegativeCount, ReadsTheOtherForm) {
    // The catalogue is the same as for HindiText; what sets this suite off is the sign of the
    // counts in its rows.
    expectText("hi", GetParam());
}

// The verb shows which form was taken: plRecordsAdded(0) ends in the singular "जोड़ा गया" in
// hindiCases, while -1 must end in the plural "जोड़े गए". For tlZoomWeeks the noun is the same in
// both forms, so there the row protects the minus sign, which a form with a fixed 1 would lose.
// All four rows use -1, the count whose absolute value falls into the one category.
const TextCase hindiNegativeCases[] = {
    {"plEntries", [](const AppLocalizations& t) { return t.plEntries(-1); }, "-1 प्रविष्टियाँ"},
    {"tlZoomWeeks", [](const AppLocalizations& t) { return t.tlZoomWeeks(-1); }, "-1 सप्ताह"},
    {"plRecordsAdded", [](const AppLocalizations& t) { return t.plRecordsAdded(-1); },
     "फ़ाइल में -1 रिकॉर्ड जोड़े गए"},
    {"ecViews", [](const AppLocalizations& t) { return t.ecViews(-1); }, "-1 बार खोला गया।"},
};

// The rows hold plain message names without a count, which is enough here since each message
// appears once.
INSTANTIATE_TEST_SUITE_P(Catalogue, HindiNegativeCount, ::testing::ValuesIn(hindiNegativeCases),
                         caseName);

} // namespace
