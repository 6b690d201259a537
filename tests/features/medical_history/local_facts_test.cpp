/*
 * Checks the sentences that localFacts writes about a record, and how labSeriesByCode sorts lab
 * values into series. Small builders make snapshots with known counts, and a test sets a language
 * before it compares the resulting list of sentences. Comparing the whole list also shows that
 * lists without entries add no sentence. "Recent" and "past" are measured from the snapshot's
 * loadedAt, which is the same fixed moment throughout, so the results do not depend on the day of
 * the run.
 */
#include "features/medical_history/history_insights.h"
#include "record_builders.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

const QDateTime kFactsNow = at(2026, 4, 15, 10, 0);
// In seconds: 182 days of 86,400 seconds each.
constexpr qint64 kHalfYear = 15'724'800;

// Only the way out is handled here: Romanian is restored after each test, but no language is
// chosen at the start. A test that compares texts has to set its own.
class LocalFacts : public ::testing::Test {
protected:
    ~LocalFacts() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }
};

// Needs recent to be no larger than all. With 3 and 1, the entries lie exactly half a year back,
// then half a year plus 2 and plus 3 seconds. The cutoff itself therefore has to count as recent,
// and a shift by one second would change the numbers.
HistorySnapshot withSymptoms(int all, int recent) {
    HistorySnapshot s;
    s.loadedAt = kFactsNow;
    for (int i = 0; i < all; ++i) {
        // The oldest recent one sits exactly at the cutoff.
        const qint64 back = i < recent ? kHalfYear - i : kHalfYear + 1 + i;
        s.symptoms.push_back(symptom(QStringLiteral("tuse"), kFactsNow.addSecs(-back)));
    }
    return s;
}

TEST_F(LocalFacts, AnEmptyRecordHasNoSentences) {
    // Even the moment of loading is set, so the missing lists are the sole reason for the empty
    // result.
    HistorySnapshot s;
    s.loadedAt = kFactsNow;
    EXPECT_TRUE(localFacts(s).isEmpty());
}

TEST_F(LocalFacts, TheSymptomSentenceCountsAllAndRecent) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    // The total and the recent number vary separately: the noun follows the total, and a recent
    // number of 0 is still written out.
    struct Case {
        int all;
        int recent;
        const char* text;
    } cases[] = {
        {12, 5, "You noted 12 symptoms, 5 in the last 6 months."},
        {1, 1, "You noted 1 symptom, 1 in the last 6 months."},
        {3, 0, "You noted 3 symptoms, 0 in the last 6 months."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(localFacts(withSymptoms(c.all, c.recent)),
                  QStringList{QString::fromUtf8(c.text)});
    }
}

// Codes alternate between ft4 and tsh, so one value means one marker, and two or more values mean
// two markers.
HistorySnapshot wholeRecord(int documents, int labs) {
    HistorySnapshot s;
    s.loadedAt = kFactsNow;
    for (int i = 0; i < documents; ++i)
        s.documents.push_back(document(i + 1));
    for (int i = 0; i < labs; ++i)
        s.labs.push_back(lab(i + 1, i % 2 ? QStringLiteral("tsh") : QStringLiteral("ft4"), 1,
                             kFactsNow.addDays(-i)));
    return s;
}

TEST_F(LocalFacts, CountedNounsFollowTheLanguagesPluralRules) {
    // Sets the language as a side effect and leaves it set. The sentence on documents comes first
    // and that on labs second, so index 1 needs at least one of both.
    const auto sentences = [](const char* language, int documents, int labs) {
        CurrentLocale::set(QString::fromLatin1(language), QString());
        return localFacts(wholeRecord(documents, labs));
    };
    // The forms the languages' rules pick.
    EXPECT_EQ(sentences("en", 2, 1)[0], QStringLiteral("You have 2 medical documents."));
    EXPECT_EQ(sentences("en", 1, 1)[1], QStringLiteral("You have 1 lab result (markers: 1)."));
    // The markers' count stands after a colon, where no case follows it.
    EXPECT_EQ(sentences("pl", 1, 5)[1], QStringLiteral("Masz 5 wyników badań (markery: 2)."));
    EXPECT_EQ(sentences("ru", 1, 2)[1],
              QStringLiteral("У вас: 2 результата анализов (маркеры: 2)."));
    // Romanian has three forms: "un document" for 1, "documente" for 2, and "de documente" from
    // 20. Only the phrase is searched for, which leaves the rest of the sentence open.
    EXPECT_NE(sentences("ro", 1, 1)[0].indexOf(u"un document medical"), -1);
    EXPECT_NE(sentences("ro", 2, 1)[0].indexOf(u"2 documente medicale"), -1);
    EXPECT_NE(sentences("ro", 20, 1)[0].indexOf(u"20 de documente medicale"), -1);
    // Czech changes its form between 2 to 4 and 5 upwards, so 3 and 5 stand on either side of that
    // border.
    EXPECT_NE(sentences("cs", 3, 1)[0].indexOf(u"3 lékařské dokumenty"), -1);
    EXPECT_NE(sentences("cs", 5, 1)[0].indexOf(u"5 lékařských dokumentů"), -1);
}

TEST_F(LocalFacts, EachListGivesItsSentenceInOrder) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    HistorySnapshot s = withSymptoms(2, 1);
    VitalsEntry v;
    v.measuredAt = kFactsNow.addDays(-1);
    VitalsEntry old;
    old.measuredAt = kFactsNow.addDays(-400);
    // The same reading is listed twice and counts twice. Two of the three are a day old and one is
    // 400 days old, which gives "3 times, 2 in the last 6 months".
    s.vitals = {v, old, v};
    BmiEntry weighIn;
    weighIn.createdAt = kFactsNow;
    s.weighIns = {weighIn};
    MedicationEntry ongoing;
    ongoing.status = QStringLiteral("active");
    MedicationEntry stopped;
    stopped.status = QStringLiteral("stopped");
    stopped.endDate = kFactsNow.addDays(-10);
    // Both treatments enter the total, but only the active one is ongoing.
    s.medications = {ongoing, stopped};
    CalendarScheduledEvent visit;
    visit.category = EventCategory::appointment;
    visit.startTime = kFactsNow;
    CalendarScheduledEvent ahead = visit;
    ahead.startTime = kFactsNow.addDays(3);
    // The visit that starts exactly at loadedAt already belongs to the history, while the one
    // three days ahead does not. The sentence therefore says 1 and not 2.
    s.events = {visit, ahead};
    const auto t = T();
    EXPECT_EQ(
        localFacts(s),
        (QStringList{QStringLiteral("You noted 2 symptoms, 1 in the last 6 months."),
                     QStringLiteral("Vital signs were recorded 3 times, 2 in the last 6 months."),
                     QStringLiteral("You have 1 weigh-in recorded."),
                     QStringLiteral("You have 2 treatments recorded, 1 ongoing."),
                     QStringLiteral("You have 1 medical appointment in your history.")}));
}

// One weigh-in and one treatment: the words around the count agree with it.
TEST_F(LocalFacts, TheWeighInAndTreatmentSentencesReadRightForOne) {
    // The snapshot holds no text that depends on the language, so one is enough for all the cases.
    HistorySnapshot s;
    s.loadedAt = kFactsNow;
    BmiEntry weighIn;
    weighIn.createdAt = kFactsNow;
    s.weighIns = {weighIn};
    MedicationEntry ongoing;
    ongoing.status = QStringLiteral("active");
    s.medications = {ongoing};
    struct Case {
        const char* language;
        const char* weighIns;
        const char* treatments;
    } cases[] = {
        {"ro", "Ai înregistrat 1 cântărire.", "Ai înregistrat 1 tratament, 1 în curs."},
        {"fr", "Tu as enregistré 1 pesée.", "Tu as enregistré 1 traitement, dont 1 en cours."},
        {"it", "Hai registrato 1 pesata.", "Hai registrato 1 trattamento, 1 in corso."},
        {"pt", "Registou 1 pesagem.", "Registou 1 tratamento, 1 em curso."},
        {"el", "Έχεις καταγράψει 1 ζύγιση.", "Έχεις καταγράψει 1 θεραπεία, 1 σε εξέλιξη."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        EXPECT_EQ(localFacts(s),
                  (QStringList{QString::fromUtf8(c.weighIns), QString::fromUtf8(c.treatments)}));
    }
}

// n symptoms, weigh-ins, treatments and past appointments, one of each recent
// or ongoing.
HistorySnapshot everyList(int n) {
    // Needs n of at least 1. Whatever n is, one symptom is recent and one treatment is active, so
    // the second number in the sentences stays 1 while the first one varies. The visits lie at
    // loadedAt or before it, so all of them count as past.
    HistorySnapshot s = withSymptoms(n, 1);
    for (int i = 0; i < n; ++i) {
        BmiEntry weighIn;
        weighIn.createdAt = kFactsNow.addDays(-i);
        s.weighIns.push_back(weighIn);
        MedicationEntry medication;
        medication.status = i == 0 ? QStringLiteral("active") : QStringLiteral("stopped");
        if (i > 0)
            medication.endDate = kFactsNow.addDays(-i);
        s.medications.push_back(medication);
        CalendarScheduledEvent visit;
        visit.category = EventCategory::appointment;
        visit.startTime = kFactsNow.addDays(-i);
        s.events.push_back(visit);
    }
    return s;
}

// Each sentence is one message: its verb, its object's case and its counters
// agree with the count, in the address the language uses throughout.
TEST_F(LocalFacts, EverySentenceAgreesWithItsCount) {
    // The counts are picked for the forms they call for. Arabic has a dual, so 2 is written as a
    // word without a digit and 11 takes yet another form. Russian 21 takes the singular noun, as 1
    // does. Hindi changes its verb between 1 and 2, while Japanese and Chinese keep one form.
    struct Case {
        const char* language;
        int n;
        const char* symptoms;
        const char* weighIns;
        const char* treatments;
        const char* appointments;
    } cases[] = {
        {"cs", 1, "Máš zapsaný 1 příznak, z toho 1 za posledních 6 měsíců.",
         "Máš zapsané 1 vážení.", "Máš zapsanou 1 léčbu, z toho probíhá: 1.",
         "V historii máš 1 návštěvu u lékaře."},
        {"cs", 3, "Máš zapsané 3 příznaky, z toho 1 za posledních 6 měsíců.",
         "Máš zapsaná 3 vážení.", "Máš zapsané 3 léčby, z toho probíhá: 1.",
         "V historii máš 3 návštěvy u lékaře."},
        {"cs", 5, "Máš zapsáno 5 příznaků, z toho 1 za posledních 6 měsíců.",
         "Máš zapsáno 5 vážení.", "Máš zapsáno 5 léčeb, z toho probíhá: 1.",
         "V historii máš 5 návštěv u lékaře."},
        {"hi", 1, "आपने 1 लक्षण नोट किया, 1 पिछले 6 महीनों में।", "आपके रिकॉर्ड में वज़न की 1 माप है।",
         "आपके रिकॉर्ड में 1 इलाज है, जारी: 1।", "आपके इतिहास में 1 मेडिकल अपॉइंटमेंट है।"},
        {"hi", 2, "आपने 2 लक्षण नोट किए, 1 पिछले 6 महीनों में।", "आपके रिकॉर्ड में वज़न की 2 माप हैं।",
         "आपके रिकॉर्ड में 2 इलाज हैं, जारी: 1।", "आपके इतिहास में 2 मेडिकल अपॉइंटमेंट हैं।"},
        {"ar", 2, "سجّلت عرَضين، منهما 1 في آخر 6 أشهر.", "سجّلت قياسين للوزن.",
         "سجّلت علاجين، والجارية منهما: 1.", "لديك موعدان طبيان في السجل."},
        {"ar", 11, "سجّلت 11 عرَضًا، منها 1 في آخر 6 أشهر.", "سجّلت 11 قياسًا للوزن.",
         "سجّلت 11 علاجًا، والجارية منها: 1.", "لديك 11 موعدًا طبيًا في السجل."},
        {"ru", 21, "Вы записали 21 симптом, из них за последние 6 месяцев: 1.",
         "Вы записали 21 взвешивание.", "Вы записали 21 курс лечения, продолжается: 1.",
         "В истории 21 приём у врача."},
        {"pl", 5, "Zapisano 5 objawów, 1 w ostatnich 6 miesiącach.", "Zapisano 5 ważeń.",
         "Zapisano 5 terapii, w toku: 1.", "Masz w historii 5 wizyt lekarskich."},
        {"ja", 3, "症状を3件記録しました。そのうち過去6か月は1件です。",
         "体重測定が3回記録されています。", "治療が3件記録されており、1件が継続中です。",
         "履歴に受診予約が3件あります。"},
        {"zh", 3, "你共记录了 3 个症状，其中最近 6 个月 1 个。", "你已记录 3 次称重。",
         "你已记录 3 项治疗，其中 1 项正在进行。", "你的历史中有 3 次就诊预约。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        // Vital signs, documents and lab values are absent from this record, so exactly four
        // sentences are expected.
        EXPECT_EQ(
            localFacts(everyList(c.n)),
            (QStringList{QString::fromUtf8(c.symptoms), QString::fromUtf8(c.weighIns),
                         QString::fromUtf8(c.treatments), QString::fromUtf8(c.appointments)}));
    }
}

TEST(LabSeriesByCode, CodesKeepTheirFirstOrderAndValuesTheirTime) {
    // Code A comes first because it is seen first, although the value of B is older. Within A the
    // values are turned round to run from oldest to newest: 3 from February, then 1 from March.
    const LabSeries series = labSeriesByCode({lab(1, QStringLiteral("A"), 1, at(2026, 3, 1)),
                                              lab(2, QStringLiteral("B"), 1, at(2026, 1, 1)),
                                              lab(3, QStringLiteral("A"), 1, at(2026, 2, 1)),
                                              lab(4, QString(), 1, at(2026, 2, 1))});
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0].first, QStringLiteral("A"));
    ASSERT_EQ(series[0].second.size(), 2u);
    EXPECT_EQ(series[0].second[0].id, 3);
    EXPECT_EQ(series[0].second[1].id, 1);
    EXPECT_EQ(series[1].first, QStringLiteral("B"));
    // A value without a code is kept in a series of its own rather than dropped.
    EXPECT_EQ(series[2].first, QString());
    EXPECT_TRUE(labSeriesByCode({}).empty());
}

} // namespace
} // namespace zivazivu::testing
