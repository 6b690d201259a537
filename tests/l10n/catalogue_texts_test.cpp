// Texts whose wording, argument order or plural forms are fixed per language:
// a translation that moves an argument or drops a form shows up here.
#include "l10n/t.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zivazivu;

namespace {

using Text = std::function<QString(const AppLocalizations&)>;

struct TextCase {
    const char* name;
    Text text;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

void expectText(const char* language, const TextCase& c) {
    const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(language)));
    EXPECT_EQ(c.text(*catalogue).toStdString(), c.expected);
}

class CzechText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CzechText, IsWrittenAsFixed) {
    expectText("cs", GetParam());
}

const TextCase czechCases[] = {
    // Composed messages in the order Czech writes their pieces.
    {"mdsNiciunMedicTrecutPentruP1",
     [](const AppLocalizations& t) { return t.mdsNiciunMedicTrecutPentruP1(u"Ioana"_qs); },
     "Pro Ioana není zadán žádný lékař. Přidejte pediatra nebo praktického lékaře."},
    {"slcPentruP1", [](const AppLocalizations& t) { return t.slcPentruP1(u"Dr. Marvenu"_qs); },
     " pro Dr. Marvenu"},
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
    {"imVerdictRecoveryDay2", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Den 2 zotavení"},
    {"pgKicksCounted7", [](const AppLocalizations& t) { return t.pgKicksCounted(7); },
     "Napočítáno: 7"},
    {"hiParametriiVitaliAuFostNotati",
     [](const AppLocalizations& t) { return t.hiParametriiVitaliAuFostNotati(u"12"_qs, u"4"_qs); },
     "Životní funkce byly zapsány 12×, z toho 4 za posledních 6 měsíců."},
    {"dtAcumNZile", [](const AppLocalizations& t) { return t.dtAcumNZile(u"5"_qs); }, "před 5 dny"},
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(u"2"_qs, u"3"_qs); },
     "Užito 2 z 3 dávek"},
    {"fcP1MaiPutineDecatSaptamana",
     [](const AppLocalizations& t) { return t.fcP1MaiPutineDecatSaptamana(u"2"_qs); },
     "o 2 méně než minulý týden"},
    {"fcPctInUltimele7Zile",
     [](const AppLocalizations& t) { return t.fcPctInUltimele7Zile(u"80"_qs); },
     "80 % za posledních 7 dní"},
    {"aiWeekPercent0", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Data tohoto týdne: 0 % úplná"},
    {"mmc1EvenimentInMonthname",
     [](const AppLocalizations& t) { return t.mmc1EvenimentInMonthname(u"prosinec"_qs); },
     "1 událost v měsíci prosinec"},
    {"cdWeek12", [](const AppLocalizations& t) { return t.cdWeek(12); }, "12. týden"},
    {"cdTrimester2", [](const AppLocalizations& t) { return t.cdTrimester(2); }, "2. trimestr"},
    {"ipAsaSeVaImpartiFiecare",
     [](const AppLocalizations& t) { return t.ipAsaSeVaImpartiFiecare(u"10"_qs); },
     "Takto se rozdělí každá platba: 10 % organizacím, zbytek na zveřejněné náklady."},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         return t.ipShareDinFiecarePlataAi(u"120 EUR"_qs, u"9 EUR"_qs, u"10"_qs);
     },
     "10 % z každé platby · zaplatili jste 120 EUR · organizacím už převedeno 9 EUR"},
    {"wlYears", [](const AppLocalizations& t) { return t.wlYears(u"5"_qs); }, "5 r."},
    {"cdWeekDay", [](const AppLocalizations& t) { return t.cdWeekDay(12, 3); },
     "12. týden, 3. den"},
    {"acsDateleLui", [](const AppLocalizations& t) { return t.acsDateleLui(u"Ioana"_qs); },
     "údaje: Ioana"},
    {"mhcDozeLuateAziN",
     [](const AppLocalizations& t) { return t.mhcDozeLuateAziN(u"1"_qs, u"2"_qs); },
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
    {"rpRaport", [](const AppLocalizations& t) { return t.rpRaport(); }, "Zpráva "},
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

INSTANTIATE_TEST_SUITE_P(Catalogue, CzechText, ::testing::ValuesIn(czechCases), caseName);

class GermanText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GermanText, IsWrittenAsFixed) {
    expectText("de", GetParam());
}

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
    {"asAiSpusInChat",
     [](const AppLocalizations& t) { return t.asAiSpusInChat(u"1"_qs, t.asAlergieSg()); },
     "Du hast im Chat gesagt, dass du 1 Allergie hast. Bestätige sie hier."},
    {"hiParametriiVitaliAuFostNotati",
     [](const AppLocalizations& t) { return t.hiParametriiVitaliAuFostNotati(u"12"_qs, u"4"_qs); },
     "Vitalwerte wurden 12-mal notiert, 4 in den letzten 6 Monaten."},
    {"srpAmGasit",
     [](const AppLocalizations& t) {
         return t.srpAmGasit(u"2 "_qs + t.srpProduse(), t.srpSiActe(u"1"_qs, t.srpAct()),
                             t.srpPoze());
     },
     "2 Produkte und 1 Dokument in den Fotos gefunden. Hake an, was du behalten willst; du "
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
         return t.ipZivazivuSumarulInternationalAlPacientului(u"1"_qs, u"2"_qs);
     },
     "Zivazivu · International Patient Summary (IPS) · Seite 1 von 2"},
    {"isAdaugaP1InDosar", [](const AppLocalizations& t) { return t.isAdaugaP1InDosar(u"3"_qs); },
     "3 in die Akte übernehmen"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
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
    {"agoWhen", [](const AppLocalizations& t) { return t.agoWhen(t.plMinutes(5)); },
     "vor 5 Minuten"},
    {"pgWeeks", [](const AppLocalizations& t) { return t.pgWeeks(11, 13); }, "SSW 11–13"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Daten dieser Woche: 0% vollständig"},
    // Plural forms: one and other only; 0 takes other.
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 Bewegung"},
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
    {"rpRaport", [](const AppLocalizations& t) { return t.rpRaport(); }, "Bericht "},
    {"dcMa", [](const AppLocalizations& t) { return t.dcMa(); }, "Di"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, GermanText, ::testing::ValuesIn(germanCases), caseName);

class SpanishText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SpanishText, IsWrittenAsFixed) {
    expectText("es", GetParam());
}

const TextCase spanishCases[] = {
    {"slcPanaLaDeschideri",
     [](const AppLocalizations& t) {
         return t.slcPanaLaDeschideri(u"3 ene"_qs, u"0"_qs, t.slcDeschideri());
     },
     "hasta el 3 ene · 0 aperturas"},
    {"tlCondSince", [](const AppLocalizations& t) { return t.tlCondSince(u"1 mar 2026"_qs); },
     "desde el 1 mar 2026 · en curso"},
    {"imVerdictRecoveryDay", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Día 2 de recuperación"},
    {"acsCeVeziIn",
     [](const AppLocalizations& t) { return t.acsCeVeziIn(t.acsFisiereleAtasate()); },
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
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026 10:30"_qs);
     },
     "Informe válido a la fecha de generación (15/12/2026 10:30) · código ZX12."},
    {"agoWhen", [](const AppLocalizations& t) { return t.agoWhen(t.plDays(5)); }, "hace 5 días"},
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
    {"rpRaport", [](const AppLocalizations& t) { return t.rpRaport(); }, "Informe "},
    {"dcSa", [](const AppLocalizations& t) { return t.dcSa(); }, "Sá"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, SpanishText, ::testing::ValuesIn(spanishCases), caseName);

class FrenchText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FrenchText, IsWrittenAsFixed) {
    expectText("fr", GetParam());
}

const TextCase frenchCases[] = {
    // A blank before "!", "?" and ":" and inside the guillemets.
    {"fpHello", [](const AppLocalizations& t) { return t.fpHello(u"Ana"_qs); }, "Salut, Ana !"},
    {"fpLookFor", [](const AppLocalizations& t) { return t.fpLookFor(u"Ioana"_qs); },
     "Ioana : photo et couleur"},
    {"ctsStergiP1", [](const AppLocalizations& t) { return t.ctsStergiP1(u"Dr Marin"_qs); },
     "Supprimer Dr Marin ?"},
    {"errGeneric", [](const AppLocalizations& t) { return t.errGeneric(u"délai dépassé"_qs); },
     "Erreur : délai dépassé"},
    {"savedPath", [](const AppLocalizations& t) { return t.savedPath(u"/tmp/r.pdf"_qs); },
     "Enregistré : /tmp/r.pdf"},
    {"isUrmatoareaDozaP1",
     [](const AppLocalizations& t) { return t.isUrmatoareaDozaP1(u"ROR"_qs); },
     "Prochaine dose : ROR"},
    {"rpP1SectiuniIncluded",
     [](const AppLocalizations& t) {
         return t.rpP1SectiuniIncluded(u"2"_qs, u"Documents, Médecins"_qs);
     },
     "2 sections : Documents, Médecins"},
    {"bmRange",
     [](const AppLocalizations& t) {
         return t.bmRange(u"Garçons"_qs, u"5 ans"_qs, u"14"_qs, u"17"_qs);
     },
     "IMC · Garçons de 5 ans : 14–17"},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Données de la semaine : 0 % complètes"},
    {"aiScris", [](const AppLocalizations& t) { return t.aiScris(u"mal à la tête"_qs); },
     "Vous avez écrit : « mal à la tête »"},
    {"dsP1DispareDinDosarCu",
     [](const AppLocalizations& t) { return t.dsP1DispareDinDosarCu(u"Analyses"_qs); },
     "« Analyses » disparaît du dossier, avec son fichier."},
    {"spP1SiPozeleLuiVor",
     [](const AppLocalizations& t) { return t.spP1SiPozeleLuiVor(u"Toux"_qs); },
     "« Toux\" et ses photos seront supprimés de l'historique."},
    {"cpSigurVreiSaStergiP1",
     [](const AppLocalizations& t) { return t.cpSigurVreiSaStergiP1(u"Contrôle"_qs); },
     "Veux-tu vraiment supprimer \"Contrôle\" ?"},
    // Composed messages that put their arguments elsewhere than English does.
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(u"2"_qs, u"3"_qs); },
     "2 doses prises sur 3"},
    {"srpAmGasit",
     [](const AppLocalizations& t) {
         return t.srpAmGasit(u"2 "_qs + t.srpProduse(), t.srpSiActe(u"1"_qs, t.srpAct()),
                             t.srpPoze());
     },
     "2 produits et 1 document trouvé(s) dans les photos. Cochez ce que vous voulez garder ; "
     "vous pouvez tout corriger."},
    {"imVerdictRecoveryDay", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Jour 2 de récupération"},
    {"slcPanaLaDeschideri",
     [](const AppLocalizations& t) {
         return t.slcPanaLaDeschideri(u"3 janv."_qs, u"0"_qs, t.slcDeschideri());
     },
     "jusqu'au 3 janv. · 0 ouvertures"},
    {"tlCondSince", [](const AppLocalizations& t) { return t.tlCondSince(u"1 mars 2026"_qs); },
     "depuis le 1 mars 2026 · en cours"},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026 10:30"_qs);
     },
     "Rapport valable à la date de génération (15/12/2026 10:30) · code ZX12."},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(4711, u"25 €"_qs); },
     "Ton intention de donner 25 € est enregistrée sous la référence 4711. Le canal de paiement "
     "est en cours de configuration ; les instructions apparaissent sur le lien de suivi."},
    {"agoWhen", [](const AppLocalizations& t) { return t.agoWhen(t.plMinutes(5)); },
     "il y a 5 minutes"},
    {"pgWeekShort", [](const AppLocalizations& t) { return t.pgWeekShort(40); }, "sem. 40"},
    // Plural forms: 0 falls in the one category, unless the one form is a fixed "1 …".
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 mouvement"},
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
     "Pas : 1 à 200 000."},
    {"vsTemperatura3045C", [](const AppLocalizations& t) { return t.vsTemperatura3045C(); },
     "Température : 30 à 45 °C."},
    {"rgConversatiiCuAsistentul",
     [](const AppLocalizations& t) { return t.rgConversatiiCuAsistentul(); },
     "CONVERSATIONS AVEC L'ASSISTANT"},
    {"rgNuSAuPututIncarca3", [](const AppLocalizations& t) { return t.rgNuSAuPututIncarca3(); },
     "Impossible de charger les constantes."},
    {"ipAdministrare", [](const AppLocalizations& t) { return t.ipAdministrare(); },
     "ADMINISTRATION"},
    {"rpRaport", [](const AppLocalizations& t) { return t.rpRaport(); }, "Rapport "},
    {"dcMi", [](const AppLocalizations& t) { return t.dcMi(); }, "Me"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, FrenchText, ::testing::ValuesIn(frenchCases), caseName);

class GreekText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GreekText, IsWrittenAsFixed) {
    expectText("el", GetParam());
}

const TextCase greekCases[] = {
    // Questions end with the Greek question mark; quotes are guillemets.
    {"ctsStergiP1", [](const AppLocalizations& t) { return t.ctsStergiP1(u"Ελένη"_qs); },
     "Διαγραφή του/της Ελένη;"},
    {"acsCeVeziIn",
     [](const AppLocalizations& t) { return t.acsCeVeziIn(t.acsFisiereleAtasate()); },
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
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% από κάθε πληρωμή · πληρώσατε 100 € · ήδη μεταφέρθηκαν σε οργανισμούς 20 €"},
    {"bmRange",
     [](const AppLocalizations& t) {
         return t.bmRange(u"Αγόρια"_qs, u"5 ετών"_qs, u"14"_qs, u"17"_qs);
     },
     "ΔΜΣ · Αγόρια 5 ετών: 14–17"},
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(12, 45); },
     "Τελευταία: 12 κινήσεις σε 45 λεπτά"},
    {"imVerdictRecoveryDay", [](const AppLocalizations& t) { return t.imVerdictRecoveryDay(2); },
     "Ημέρα ανάρρωσης 2"},
    {"slcLinkulNuVaMaiFunctiona",
     [](const AppLocalizations& t) {
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"Ιωάννα"_qs));
     },
     "Ο σύνδεσμος για Ιωάννα θα σταματήσει να λειτουργεί αμέσως."},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15/12/2026 10:30"_qs);
     },
     "Η αναφορά ισχύει κατά την ημερομηνία δημιουργίας (15/12/2026 10:30) · κωδικός ZX12."},
    {"aiWeekPercent", [](const AppLocalizations& t) { return t.aiWeekPercent(0); },
     "Δεδομένα της εβδομάδας: 0% πλήρη"},
    {"agoWhen", [](const AppLocalizations& t) { return t.agoWhen(t.plDays(5)); },
     "πριν από 5 ημέρες"},
    {"cdTrimester", [](const AppLocalizations& t) { return t.cdTrimester(2); }, "Τρίμηνο 2"},
    {"imcVal", [](const AppLocalizations& t) { return t.imcVal(u"22,5"_qs); }, "ΔΜΣ 22,5"},
    // Plural forms: one and other only; 0 takes other.
    {"pgKicksCount_1", [](const AppLocalizations& t) { return t.pgKicksCount(1); }, "1 κίνηση"},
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
    {"rpRaport", [](const AppLocalizations& t) { return t.rpRaport(); }, "Αναφορά "},
    {"dcVi", [](const AppLocalizations& t) { return t.dcVi(); }, "Πα"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, GreekText, ::testing::ValuesIn(greekCases), caseName);

class HindiText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HindiText, IsWrittenAsFixed) {
    expectText("hi", GetParam());
}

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
    {"mpDozeLuate", [](const AppLocalizations& t) { return t.mpDozeLuate(u"2"_qs, u"3"_qs); },
     "3 में से 2 खुराक ली गईं"},
    {"scsMaiAiP1DinP2",
     [](const AppLocalizations& t) { return t.scsMaiAiP1DinP2(u"4"_qs, u"10"_qs); },
     "इस अवधि में 10 में से 4 स्कैन बचे हैं।"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         return t.msP1UnitFataDeP2(u"−1.2"_qs, u"पिछले हफ़्ते"_qs, u"71.3"_qs, u"kg"_qs);
     },
     "−1.2 kg, पिछले हफ़्ते की तुलना में · 71.3"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         return t.ipShareDinFiecarePlataAi(u"₹100"_qs, u"₹20"_qs, u"10"_qs);
     },
     "हर भुगतान का 10% · आपने ₹100 दिया · ₹20 संस्थाओं को भेजा जा चुका"},
    {"slcLinkulNuVaMaiFunctiona",
     [](const AppLocalizations& t) {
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
    {"rpRaport", [](const AppLocalizations& t) { return t.rpRaport(); }, "रिपोर्ट "},
    {"srpPentru", [](const AppLocalizations& t) { return t.srpPentru(); }, "किसके लिए: "},
    {"fcDozeAzi", [](const AppLocalizations& t) { return t.fcDozeAzi(); }, "  खुराक आज"},
    {"yesterday", [](const AppLocalizations& t) { return t.yesterday(); }, "कल"},
    {"ipCuiNrRegistru", [](const AppLocalizations& t) { return t.ipCuiNrRegistru(); },
     "GSTIN / पंजीकरण सं."},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, HindiText, ::testing::ValuesIn(hindiCases), caseName);

TEST(HindiCatalogue, ACountryOfIndiaReadsHindi) {
    const auto catalogue = localizationsFor(QLocale(QStringLiteral("hi_IN")));
    EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("hi"));
    EXPECT_EQ(catalogue->lpBunVenit().toStdString(), "स्वागत है!");
}

class JapaneseText : public ::testing::TestWithParam<TextCase> {};

TEST_P(JapaneseText, IsWrittenAsFixed) {
    expectText("ja", GetParam());
}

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
         return t.bmRange(u"男の子"_qs, u"5歳"_qs, u"14"_qs, u"17"_qs);
     },
     "BMI · 5歳の男の子: 14〜17"},
    {"pgKickLast", [](const AppLocalizations& t) { return t.pgKickLast(10, 25); },
     "前回：25分で10回"},
    {"mmcEventcountEvenimenteInMonthname",
     [](const AppLocalizations& t) {
         return t.mmcEventcountEvenimenteInMonthname(u"3"_qs, u"12月"_qs);
     },
     "12月の予定 3件"},
    {"fpHello", [](const AppLocalizations& t) { return t.fpHello(u"さくら"_qs); },
     "こんにちは、さくらさん！"},
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         return t.msP1UnitFataDeP2(u"−1.2"_qs, u"先週"_qs, u"71.3"_qs, u"kg"_qs);
     },
     "−1.2 kg（先週との比較）· 71.3"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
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
    {"srpPozeNuAuPututFi", [](const AppLocalizations& t) { return t.srpPozeNuAuPututFi(); },
     "枚の写真を読み取れませんでした"},
    {"fcPasiAzi", [](const AppLocalizations& t) { return t.fcPasiAzi(); }, "  歩（今日）"},
    {"slcDeschideri", [](const AppLocalizations& t) { return t.slcDeschideri(); }, "回閲覧"},
    {"ipPublicatApareImediatPeZivazivu",
     [](const AppLocalizations& t) { return t.ipPublicatApareImediatPeZivazivu(); },
     "公開しました。zivazivu.com にすぐ表示されます。"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, JapaneseText, ::testing::ValuesIn(japaneseCases), caseName);

TEST(JapaneseCatalogue, ACountryOfJapanReadsJapanese) {
    const auto catalogue = localizationsFor(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("ja"));
    EXPECT_EQ(catalogue->lpBunVenit().toStdString(), "ようこそ！");
}

// A negative count (a correction that takes entries away) reads the other
// form in Hindi, though CLDR's rule, read on the absolute value, says one.
class HindiNegativeCount : public ::testing::TestWithParam<TextCase> {};

TEST_P(HindiNegativeCount, ReadsTheOtherForm) {
    expectText("hi", GetParam());
}

const TextCase hindiNegativeCases[] = {
    {"plEntries", [](const AppLocalizations& t) { return t.plEntries(-1); }, "-1 प्रविष्टियाँ"},
    {"tlZoomWeeks", [](const AppLocalizations& t) { return t.tlZoomWeeks(-1); }, "-1 सप्ताह"},
    {"plRecordsAdded", [](const AppLocalizations& t) { return t.plRecordsAdded(-1); },
     "फ़ाइल में -1 रिकॉर्ड जोड़े गए"},
    {"ecViews", [](const AppLocalizations& t) { return t.ecViews(-1); }, "-1 बार खोला गया।"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, HindiNegativeCount, ::testing::ValuesIn(hindiNegativeCases),
                         caseName);

} // namespace
