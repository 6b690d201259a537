#include "features/medical_history/history_insights.h"
#include "record_builders.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

const QDateTime kNow = at(2026, 4, 15, 10, 0);
constexpr qint64 kHalfYear = 15'724'800;

class LocalFacts : public ::testing::Test {
protected:
    ~LocalFacts() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }
};

HistorySnapshot withSymptoms(int all, int recent) {
    HistorySnapshot s;
    s.loadedAt = kNow;
    for (int i = 0; i < all; ++i) {
        // The oldest recent one sits exactly at the cutoff.
        const qint64 back = i < recent ? kHalfYear - i : kHalfYear + 1 + i;
        s.symptoms.push_back(symptom(QStringLiteral("tuse"), kNow.addSecs(-back)));
    }
    return s;
}

TEST_F(LocalFacts, AnEmptyRecordHasNoSentences) {
    HistorySnapshot s;
    s.loadedAt = kNow;
    EXPECT_TRUE(localFacts(s).isEmpty());
}

TEST_F(LocalFacts, TheSymptomSentenceCountsAllAndRecent) {
    CurrentLocale::set(QStringLiteral("en"), QString());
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

HistorySnapshot wholeRecord(int documents, int labs) {
    HistorySnapshot s;
    s.loadedAt = kNow;
    for (int i = 0; i < documents; ++i)
        s.documents.push_back(document(i + 1));
    for (int i = 0; i < labs; ++i)
        s.labs.push_back(
            lab(i + 1, i % 2 ? QStringLiteral("tsh") : QStringLiteral("ft4"), 1, kNow.addDays(-i)));
    return s;
}

TEST_F(LocalFacts, CountedNounsFollowTheLanguagesPluralRules) {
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
    EXPECT_NE(sentences("ro", 1, 1)[0].indexOf(u"un document medical"), -1);
    EXPECT_NE(sentences("ro", 2, 1)[0].indexOf(u"2 documente medicale"), -1);
    EXPECT_NE(sentences("ro", 20, 1)[0].indexOf(u"20 de documente medicale"), -1);
    EXPECT_NE(sentences("cs", 3, 1)[0].indexOf(u"3 lékařské dokumenty"), -1);
    EXPECT_NE(sentences("cs", 5, 1)[0].indexOf(u"5 lékařských dokumentů"), -1);
}

TEST_F(LocalFacts, EachListGivesItsSentenceInOrder) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    HistorySnapshot s = withSymptoms(2, 1);
    VitalsEntry v;
    v.measuredAt = kNow.addDays(-1);
    VitalsEntry old;
    old.measuredAt = kNow.addDays(-400);
    s.vitals = {v, old, v};
    BmiEntry weighIn;
    weighIn.createdAt = kNow;
    s.weighIns = {weighIn};
    MedicationEntry ongoing;
    ongoing.status = QStringLiteral("active");
    MedicationEntry stopped;
    stopped.status = QStringLiteral("stopped");
    stopped.endDate = kNow.addDays(-10);
    s.medications = {ongoing, stopped};
    CalendarScheduledEvent visit;
    visit.category = EventCategory::appointment;
    visit.startTime = kNow;
    CalendarScheduledEvent ahead = visit;
    ahead.startTime = kNow.addDays(3);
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
    HistorySnapshot s;
    s.loadedAt = kNow;
    BmiEntry weighIn;
    weighIn.createdAt = kNow;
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

TEST(LabSeriesByCode, CodesKeepTheirFirstOrderAndValuesTheirTime) {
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
    EXPECT_EQ(series[2].first, QString());
    EXPECT_TRUE(labSeriesByCode({}).empty());
}

} // namespace
} // namespace zivazivu::testing
