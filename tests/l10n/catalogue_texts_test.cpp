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

} // namespace
