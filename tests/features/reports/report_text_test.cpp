// The report text, line by line, and its structured twin.
#include "features/reports/report_generator.h"
#include "features/reports/report_test_data.h"
#include "features/reports/report_vocabulary.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks the generated report in both its forms: the plain text against whole expected strings,
// and report.data by its sections and items. The fixture pins clock, zone and locale, a test
// changes `record`, and generate() turns it into the report. ReportTextCases runs the same steps
// over a table of periods, keys and records. Other tests switch the interface language to show
// which words and number forms follow it and which stay fixed.
class ReportText : public ::testing::Test {
protected:
    ReportText() {
        clock.install();
        CurrentLocale::set(u"ro"_s, u"RO"_s);
    }
    // The locale is shared by the whole process and outlives the fixture, so a test that switched
    // to English or German must not leave it behind for the next one.
    ~ReportText() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // Declared before the clock, because localAt below reads the current zone: 09:30 in Bucharest
    // in January is 07:30 UTC. Swapped, the clock would start at another moment on a machine in
    // another zone.
    ScopedTimeZone zone{"Europe/Bucharest"};
    ManualClock clock{localAt(2025, 1, 12, 9, 30).toUTC()};
    ReportRecordData record;
};

// The order of these keys is also the order in which the report is expected to write its sections.
const QStringList kAll = ReportIncludeKeys::keys();

// Holds the clock's start time and the Romanian wording, so it fits tests that leave both as the
// fixture set them. The English test spells out its own header.
QString header(const QString& period, const QString& include) {
    return u"RAPORT ZIVAZIVU\nGenerat: 12 ianuarie 2025, 09:30\nPerioadă: "_s + period +
           u"\nInclude: "_s + include + u"\n============================================\n"_s;
}

TEST_F(ReportText, WritesTheRomanianExampleByteForByte) {
    record.documents = {document(u"Hemoleucogramă"_s, u"lab"_s, localAt(2025, 1, 5))};
    // The spaces around the note are there to be trimmed: the text line and the structured item
    // both have to hold "după-amiaza" without them.
    record.symptoms = {
        symptom(u"durere de cap"_s, 6, u"  după-amiaza "_s, localAt(2025, 1, 8, 16))};
    const GeneratedReport report =
        generate(record, ReportPeriod::days30, {u"documente"_s, u"simptome"_s, u"medici"_s});

    const QString expected = header(u"30 zile"_s, u"Documente, Simptome, Medici"_s) +
                             u"\nDOCUMENTE\n- Hemoleucogramă (Analize) — 5 ian. 2025\n"
                             u"\nSIMPTOME\n- 8 ian. 2025: durere de cap · intensitate 6/10 — "
                             u"după-amiaza\n"
                             u"\nMEDICI\nNiciun medic trecut.\n"_s;
    // Compared as UTF-8 bytes, so a changed dash, middle dot or line break fails the test.
    EXPECT_EQ(report.text.toUtf8(), expected.toUtf8());

    ASSERT_EQ(report.data.sections.size(), 3u);
    const ReportSection& symptoms = report.data.sections[1];
    EXPECT_EQ(symptoms.key, u"simptome");
    EXPECT_EQ(symptoms.title, u"Simptome");
    ASSERT_EQ(symptoms.items.size(), 1u);
    EXPECT_EQ(symptoms.items[0].note, u"după-amiaza"_s);
    EXPECT_EQ(symptoms.items[0].severity, 6);
    // The stored type "lab" reaches the page as the label "Analize", the same word the text puts
    // in brackets.
    EXPECT_EQ(report.data.sections[0].items[0].tag, u"Analize"_s);
    // A requested section without entries is kept, with no items and a sentence to show in their
    // place.
    EXPECT_EQ(report.data.sections[2].emptyText, u"Niciun medic trecut."_s);
}

TEST_F(ReportText, ReadsBackThroughTheTextReader) {
    record.documents = {document(u"Hemoleucogramă"_s, u"lab"_s, localAt(2025, 1, 5))};
    record.symptoms = {symptom(u"durere de cap"_s, 6, u"după-amiaza"_s, localAt(2025, 1, 8))};
    // Just two of the seven sections have entries. The equal item counts below therefore also show
    // that the reader does not take the sentence of an empty section for an item.
    const GeneratedReport report = generate(record, ReportPeriod::days30, kAll);

    const ReportData read = ReportData::fromText(report.text);
    // Has to stop the test on failure, since the loop and the checks after it index the sections
    // directly.
    ASSERT_EQ(read.sections.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(read.sections[i].items.size(), report.data.sections[i].items.size()) << i;
    EXPECT_EQ(read.sections[0].key, u"documente");
    EXPECT_EQ(read.sections[0].items[0].date, u"5 ian. 2025"_s);
    const ReportItem& symptom = read.sections[1].items[0];
    EXPECT_EQ(symptom.title, u"durere de cap");
    EXPECT_EQ(symptom.date, u"8 ian. 2025"_s);
    EXPECT_EQ(symptom.severity, 6);
    EXPECT_EQ(symptom.note, u"după-amiaza"_s);
    EXPECT_EQ(read.sections[4].key, u"conversatii");
    EXPECT_EQ(read.sections[6].emptyText, u"Niciun medic trecut."_s);
}

// One row of the table test: what to ask for, how to fill the record and what text to expect. The
// start and end are needed for a custom period; the other rows leave them out.
struct Case {
    const char* name;
    ReportPeriod period;
    QStringList keys;
    // Left empty by rows that use the record as it is.
    std::function<void(ReportRecordData&)> arrange;
    QString body; // every line after the header
    // Labels in the order the keys were asked for, unlike the body, which follows the fixed
    // section order. Asking for medici and then documente gives "Medici, Documente" here, but
    // DOCUMENTE comes first in the body.
    QString include;
    std::optional<QDateTime> start = {};
    std::optional<QDateTime> end = {};
};

// ReportText is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class ReportTextCases : public ReportText, public ::testing::WithParamInterface<Case> {};

TEST_P(ReportTextCases, WritesTheLines) {
    const Case& c = GetParam();
    // Calling an empty std::function throws std::bad_function_call, so rows without an arrange
    // step are skipped here.
    if (c.arrange)
        c.arrange(record);
    const GeneratedReport report = generate(record, c.period, c.keys, c.start, c.end);
    EXPECT_EQ(report.text, header(ReportPeriodLabel::label(c.period), c.include) + c.body);
    QStringList known;
    for (const ReportSection& section : report.data.sections)
        known.append(section.key);
    QStringList expected;
    // Walking kAll and not c.keys puts the expected keys in section order and drops unknown ones.
    // For medici, documente this gives documente, medici; for altceva it gives an empty list.
    for (const QString& key : kAll)
        if (c.keys.contains(key))
            expected.append(key);
    EXPECT_EQ(known, expected);
}

// It has no severity and a note of blanks, so its line must end right after the name: "- 10 ian.
// 2025: tuse". The time is the last minute of the custom range's last day.
const SymptomEntry kLastDayEvening =
    symptom(u"tuse"_s, std::nullopt, u"  "_s, localAt(2025, 1, 10, 23, 59));

// The rows are filled by position. In NoKeys the four empty braces are keys, arrange, body and
// include, so the expected report is the bare header. An unknown key such as "altceva" is printed
// in the header as it was given and produces no section.
INSTANTIATE_TEST_SUITE_P(
    Generator, ReportTextCases,
    ::testing::Values(
        Case{"NoKeys", ReportPeriod::days30, {}, {}, {}, {}},
        Case{"UnknownKeysOnlyInTheHeader",
             ReportPeriod::days30,
             {u"altceva"_s},
             {},
             {},
             u"altceva"_s},
        Case{"DoctorsFirstKeepTheSectionOrder",
             ReportPeriod::today,
             {u"medici"_s, u"documente"_s},
             [](ReportRecordData& r) {
                 CareContact contact;
                 contact.kind = u"family_doctor"_s;
                 contact.name = u"Dr. Ileana Vârlan"_s;
                 contact.specialty = u"Medicină de familie"_s;
                 contact.phone = u"+40 721 000 111"_s;
                 // A kind the report does not know is labelled "Altul". Without a specialty and a
                 // phone number the line has to stop there, with no separator left over.
                 CareContact bare;
                 bare.kind = u"unheard_of"_s;
                 bare.name = u"Clinica Sănătatea"_s;
                 r.careTeam = {contact, bare};
             },
             u"\nDOCUMENTE\nNiciun document în această perioadă.\n"
             u"\nMEDICI\n- Dr. Ileana Vârlan — Medic de familie · Medicină de familie · "
             u"+40 721 000 111\n- Clinica Sănătatea — Altul\n"_s,
             u"Medici, Documente"_s},
        Case{"AllTimeLeavesOutTheFutureAndTheUndated",
             ReportPeriod::allTime,
             {u"documente"_s},
             [](ReportRecordData& r) {
                 // "All time" still ends at the present: the entry of 19 January lies after the
                 // clock's 12 January and is left out, and so is the one without a date. The
                 // document from 2019 stays. The type "lab_report" gets the same label as "lab"
                 // does in other tests.
                 r.documents = {
                     document(u"RMN genunchi"_s, u"imaging"_s, localAt(2019, 3, 2)),
                     document(u"Programare"_s, u"lab_report"_s, localAt(2025, 1, 19)),
                     document(u"Fără dată"_s, std::nullopt, std::nullopt),
                     document(u"Bilet de externare"_s, u"discharge_note"_s, localAt(2024, 6, 1)),
                     document(u"Analize sânge"_s, u"lab_report"_s, localAt(2024, 12, 1))};
             },
             u"\nDOCUMENTE\n- RMN genunchi (Investigație) — 2 mar. 2019\n"
             u"- Bilet de externare (Scrisoare medicală) — 1 iun. 2024\n"
             u"- Analize sânge (Analize) — 1 dec. 2024\n"_s,
             u"Documente"_s},
        Case{"AFailingServiceWritesItsLineAndTheOthersGoOn",
             ReportPeriod::days90,
             {u"simptome"_s, u"medicamente"_s},
             [](ReportRecordData& r) {
                 // The symptoms section must then say that loading failed, which differs from the
                 // sentence for an empty section, while the medicines are still written.
                 r.failing = {u"simptome"_s};
                 MedicationEntry ended;
                 ended.name = u"Amoxicilină"_s;
                 // The text writes a whole dose with one decimal and joins the unit to it: 500 and
                 // "mg" become "500.0mg". The 0.25 below keeps both its decimals.
                 ended.doseValue = 500;
                 ended.doseUnit = u"mg"_s;
                 ended.frequency = u"de 3 ori pe zi"_s;
                 ended.status = u"stopped"_s;
                 MedicationEntry active;
                 active.name = u"Vitamina D"_s;
                 active.doseValue = 0.25;
                 // The frequency is present but empty, which must not leave a separator behind:
                 // the line reads "Vitamina D 0.25 (activ)". The status is left unset and reads as
                 // active.
                 active.frequency = QString();
                 r.medications = {ended, active};
             },
             u"\nSIMPTOME\nNu s-au putut încărca simptomele.\n"
             u"\nMEDICAMENTE\n- Amoxicilină 500.0mg · de 3 ori pe zi (încheiat)\n"
             u"- Vitamina D 0.25 (activ)\n"_s,
             u"Simptome, Medicamente"_s},
        Case{"ACustomRangeHoldsItsLastDay",
             ReportPeriod::custom,
             {u"simptome"_s},
             [](ReportRecordData& r) {
                 // The range starts and ends at the same midnight, yet it covers the whole of 10
                 // January. Entries at 00:00 and 23:59 that day are in; 9 January at 23:59 and 11
                 // January at 00:00 each miss it by a minute.
                 r.symptoms = {
                     symptom(u"febră"_s, 7, std::nullopt, localAt(2025, 1, 10, 0, 0)),
                     kLastDayEvening,
                     symptom(u"frisoane"_s, 3, std::nullopt, localAt(2025, 1, 11, 0, 0)),
                     symptom(u"oboseală"_s, 2, std::nullopt, localAt(2025, 1, 9, 23, 59))};
             },
             u"\nSIMPTOME\n- 10 ian. 2025: febră · intensitate 7/10\n- 10 ian. 2025: tuse\n"_s,
             u"Simptome"_s,
             localAt(2025, 1, 10, 0, 0),
             localAt(2025, 1, 10, 0, 0)}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A reading holds 0 for what it did not measure: the report prints only what
// was measured, and leaves out a reading with nothing it prints.
TEST_F(ReportText, PrintsOnlyTheMeasuredValuesOfAReading) {
    CurrentLocale::set(QLocale(u"en"_s));
    VitalsEntry pressure;
    pressure.systolic = 118;
    pressure.diastolic = 76;
    pressure.measuredAt = localAt(2025, 1, 11, 8);
    VitalsEntry glucoseOnly;
    // Glucose has no place in the report, so this reading must yield neither a text line nor an
    // item, although it does hold a measured value.
    glucoseOnly.glucose = 102;
    glucoseOnly.measuredAt = localAt(2025, 1, 10, 8);
    record.vitals = {pressure, glucoseOnly};
    const GeneratedReport report = generate(record, ReportPeriod::days30, {u"parametri"_s});
    // Matching the end of the text skips the English header and also proves that nothing follows
    // the single reading.
    EXPECT_TRUE(report.text.endsWith(u"\nPARAMETRI VITALI\n- Jan 11, 2025: TA 118/76\n"_s))
        << report.text.toStdString();
    ASSERT_EQ(report.data.sections[0].items.size(), 1u);
    const ReportItem& item = report.data.sections[0].items[0];
    // Systolic and diastolic make up one metric, so two measured numbers count as 1.
    ASSERT_EQ(item.metrics.size(), 1u);
    EXPECT_EQ(item.metrics[0].value, u"118/76"_s);
}

// "RAPORT ZIVAZIVU", "Generat:", "PARAMETRI VITALI", "puls" and "TA" stay Romanian in an English
// report, while the period, the labels and the other headings follow the interface language.
TEST_F(ReportText, KeepsTheFixedRomanianWordsInEnglish) {
    CurrentLocale::set(QLocale(u"en"_s));
    VitalsEntry reading;
    reading.pulse = 72;
    reading.systolic = 120;
    reading.diastolic = 80;
    // Chosen to show rounding: 36.66 is written as 36.7, and the 97.6 below as 98.
    reading.temperature = 36.66;
    reading.spo2 = 97.6;
    reading.measuredAt = localAt(2025, 1, 11, 8);
    record.vitals = {reading};
    chat::Conversation conversation;
    conversation.title = u"Sleep questions"_s;
    // Created before the 30-day window, which reaches back to mid-December, but updated inside it.
    // The conversation is listed, so the update time decides, and that is the date printed.
    conversation.createdAt = localAt(2024, 12, 1);
    conversation.updatedAt = localAt(2025, 1, 2);
    record.conversations = {conversation};
    // The text names the condition and the relation, but neither "Maria" nor the code. The code
    // E11 is found in the item's tag.
    record.familyHistory.relatives = {{u"Maria"_s, u"mother"_s, {{u"Diabetes"_s, u"E11"_s, {}}}}};

    const GeneratedReport report = generate(record, ReportPeriod::days30,
                                            {u"parametri"_s, u"conversatii"_s, u"antecedente"_s});
    EXPECT_EQ(report.text,
              u"RAPORT ZIVAZIVU\nGenerat: 12 January 2025, 09:30\nPeriod: 30 days\n"
              u"Include: Vitals, Conversations, Family history\n"
              u"============================================\n"
              u"\nPARAMETRI VITALI\n- Jan 11, 2025: puls 72 bpm · TA 120/80 · temp 36.7°C · "
              u"SpO2 98%\n"
              u"\nCONVERSATIONS WITH THE ASSISTANT\n- Sleep questions — Jan 2, 2025\n"
              u"\nFAMILY HISTORY\n- Diabetes — Mother\n"_s);
    const ReportItem& vitals = report.data.sections[0].items[0];
    ASSERT_EQ(vitals.metrics.size(), 4u);
    // The page puts a space before the unit, whereas the text above writes "36.7°C" without one.
    EXPECT_EQ(vitals.metrics[2].value, u"36.7 °C"_s);
    EXPECT_EQ(vitals.metrics[3].label, u"SpO2"_s);
    EXPECT_EQ(report.data.sections[2].items[0].tag, u"E11"_s);
    EXPECT_EQ(report.data.sections[1].title, u"Conversations with the assistant"_s);
}

TEST_F(ReportText, NamesTheRelationAndWritesThePagesFiguresInTheInterfacesLanguage) {
    CurrentLocale::set(QLocale(u"ro"_s));
    VitalsEntry reading;
    // Rounds to 37.3 and is then written in two ways: with a point in the text, and with the
    // Romanian decimal comma on the page.
    reading.temperature = 37.26;
    reading.measuredAt = localAt(2025, 1, 11, 8);
    record.vitals = {reading};
    record.familyHistory.relatives = {{u"Maria"_s, u"mother"_s, {{u"Diabet"_s, u"E11"_s, {}}}}};

    const GeneratedReport report =
        generate(record, ReportPeriod::days30, {u"parametri"_s, u"antecedente"_s});
    EXPECT_TRUE(report.text.contains(u"- 11 ian. 2025: temp 37.3°C\n"_s))
        << "the text keeps the form its reader takes\n"
        << report.text.toStdString();
    EXPECT_TRUE(report.text.endsWith(u"- Diabet — "_s + T()->fpsMama() + u"\n"_s))
        << report.text.toStdString();
    EXPECT_EQ(report.data.sections[0].items[0].metrics[0].value, u"37,3 °C"_s);
    EXPECT_EQ(report.data.sections[1].items[0].subtitle, T()->fpsMama());
}

// The page words a medicine's dose and frequency in the interface's language,
// as the medicines screen does; the text keeps "1.0cp" for its reader.
TEST_F(ReportText, WordsTheDosesOnThePageInTheInterfacesLanguage) {
    // Hides the table's Case inside this test. An empty optional means that the value was not
    // entered, and the subtitle is UTF-8 because it holds characters such as "·" and "ă".
    struct Case {
        const char* language;
        std::optional<double> dose;
        std::optional<QString> unit;
        std::optional<QString> frequency;
        const char* subtitle;
    };
    // The rows cover singular and plural (1 comprimat, 2 Tabletten), the decimal comma (2,5 ml),
    // and coded frequencies put into words, where "2x/zi" becomes "de 2 ori pe zi". Free text such
    // as "as needed" passes through unchanged, and blanks give an empty subtitle.
    for (const Case& c : {
             Case{"ro", 1.0, u"cp"_s, u"2x/zi"_s, "1 comprimat · de 2 ori pe zi"},
             Case{"ro", 2.5, u"ml"_s, u"1x/zi"_s, "2,5 ml · o dată pe zi"},
             Case{"en", 500.0, u"mg"_s, u"3x/zi"_s, "500 mg · 3 times a day"},
             Case{"de", 2.0, u"cp"_s, std::nullopt, "2 Tabletten"},
             Case{"en", std::nullopt, std::nullopt, u"as needed"_s, "as needed"},
             Case{"en", std::nullopt, std::nullopt, u"  "_s, ""},
         }) {
        SCOPED_TRACE(c.subtitle);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        MedicationEntry medication;
        medication.name = u"Paracetamol"_s;
        medication.doseValue = c.dose;
        medication.doseUnit = c.unit;
        medication.frequency = c.frequency;
        // Replaces the medicine of the previous round, so the section holds exactly one item.
        record.medications = {medication};
        const GeneratedReport report = generate(record, ReportPeriod::days30, {u"medicamente"_s});
        ASSERT_EQ(report.data.sections[0].items.size(), 1u);
        EXPECT_EQ(report.data.sections[0].items[0].subtitle, QString::fromUtf8(c.subtitle));
    }
    // The medicine left from the last round is reused with its three optional fields set again.
    // The text keeps "1.0cp" where the page would say "1 comprimat", and it adds the status in
    // brackets.
    CurrentLocale::set(QLocale(u"ro"_s));
    record.medications[0].doseValue = 1.0;
    record.medications[0].doseUnit = u"cp"_s;
    record.medications[0].frequency = u"as needed"_s;
    EXPECT_TRUE(generate(record, ReportPeriod::days30, {u"medicamente"_s})
                    .text.contains(u"- Paracetamol 1.0cp · as needed (activ)\n"_s));
}

// The sections' own names in each language of the catalogue.
TEST(ReportSectionTitles, NameDocumentsSymptomsAndMedicationsInEachLanguage) {
    const struct {
        const char* language;
        const char* documents;
        const char* symptoms;
        const char* medications;
    } cases[] = {
        {"ar", "المستندات", "الأعراض", "الأدوية"},
        {"cs", "Dokumenty", "Příznaky", "Léky"},
        {"de", "Dokumente", "Symptome", "Medikamente"},
        {"el", "Έγγραφα", "Συμπτώματα", "Φάρμακα"},
        {"en", "Documents", "Symptoms", "Medications"},
        {"es", "Documentos", "Síntomas", "Medicamentos"},
        {"fr", "Documents", "Symptômes", "Médicaments"},
        {"hi", "दस्तावेज़", "लक्षण", "दवाएँ"},
        {"hu", "Dokumentumok", "Tünetek", "Gyógyszerek"},
        {"it", "Documenti", "Sintomi", "Farmaci"},
        {"ja", "書類", "症状", "お薬"},
        {"ko", "문서", "증상", "약"},
        {"pl", "Dokumenty", "Objawy", "Leki"},
        {"pt", "Documentos", "Sintomas", "Medicamentos"},
        {"ro", "Documente", "Simptome", "Medicamente"},
        {"ru", "Документы", "Симптомы", "Лекарства"},
        {"sk", "Dokumenty", "Príznaky", "Lieky"},
        {"tr", "Belgeler", "Belirtiler", "İlaçlar"},
        {"uk", "Документи", "Симптоми", "Ліки"},
        {"zh", "文件", "症状", "药物"},
    };
    // The checks go on after a mismatch, so the trace is what tells which language failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(ReportIncludeKeys::labelOf(u"documente"_s), QString::fromUtf8(c.documents));
        EXPECT_EQ(ReportIncludeKeys::labelOf(u"simptome"_s), QString::fromUtf8(c.symptoms));
        EXPECT_EQ(ReportIncludeKeys::labelOf(u"medicamente"_s), QString::fromUtf8(c.medications));
    }
    // This test has no fixture to put the locale back, so it does so itself.
    CurrentLocale::set(QLocale(u"ro"_s));
}

} // namespace
