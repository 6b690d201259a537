// The summary card's numbers, chips and texts from a record and the server.
#include "features/medical_history/history_insights.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "features/medical_history/summary_hero_state.h"
#include "record_builders.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

using namespace Qt::StringLiterals;

// A missing status counts as active, and so does one that names no end, such as "cronică".
// "Inactivă" contains the letters of "activ", so a plain search for that word inside the status
// would take an ended condition for an active one.
TEST(SummaryHero, AConditionIsActiveUntilItsStatusSaysItEnded) {
    const struct {
        std::optional<QString> status;
        bool active;
    } cases[] = {
        {u"active"_s, true},     {std::nullopt, true},   {u"în remisie"_s, false},
        {u"Vindecată"_s, false}, {u"resolved"_s, false}, {u"Inactivă"_s, false},
        {u"cronică"_s, true},
    };
    for (const auto& c : cases) {
        DiseaseEntry disease;
        disease.status = c.status;
        EXPECT_EQ(isActiveCondition(disease), c.active)
            << c.status.value_or(u"none"_s).toStdString();
    }
}

// The minus is the sign U+2212 and not a hyphen, and the decimal mark is a comma. Whole numbers
// get no decimals, zero gets no sign, and an empty unit leaves no space at the end. The flag that
// ends each item leaves no trace in the text.
TEST(SummaryHero, AChipWritesTheSignTheNumberAndTheUnit) {
    const struct {
        ChangeItem item;
        const char16_t* expected;
    } cases[] = {
        {{u"Greutate"_s, -1.2, u"kg"_s, false}, u"Greutate \u22121,2 kg"},
        {{u"Greutate"_s, 2, u"kg"_s, false}, u"Greutate +2 kg"},
        {{u"Simptome"_s, 3, u""_s, true}, u"Simptome +3"},
        {{u"Dispoziție"_s, 0.5, u""_s, false}, u"Dispoziție +0,5"},
        {{u"Puls"_s, 0, u"bpm"_s, false}, u"Puls 0 bpm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heroChipText(c.item), QString::fromUtf16(c.expected));
}

class SummaryHeroServerTest : public AppServerTest {};

// Each figure stands apart; its label takes the form the figure asks for.
TEST_F(SummaryHeroServerTest, EachFiguresLabelAgreesWithIt) {
    // The numbers are picked for the plural forms they call for. Russian 21 goes with the singular
    // like 1, while 2 and 5 take two different plurals; Polish also parts 2 from 5. The Arabic 2
    // takes the dual.
    const struct {
        const char* language;
        int n;
        const char* labels[4];
    } cases[] = {
        {"en",
         1,
         {"active condition", "ongoing treatment", "marker analysed", "symptom in 30 days"}},
        {"en",
         2,
         {"active conditions", "ongoing treatments", "markers analysed", "symptoms in 30 days"}},
        {"ru",
         2,
         {"активных заболевания", "текущих курса лечения", "проанализированных маркера",
          "симптома за 30 дней"}},
        {"ru",
         5,
         {"активных заболеваний", "текущих курсов лечения", "проанализированных маркеров",
          "симптомов за 30 дней"}},
        {"ru",
         21,
         {"активное заболевание", "текущий курс лечения", "проанализированный маркер",
          "симптом за 30 дней"}},
        {"pl",
         2,
         {"aktywne choroby", "terapie w toku", "przeanalizowane markery", "objawy w ciągu 30 dni"}},
        {"pl",
         5,
         {"aktywnych chorób", "terapii w toku", "przeanalizowanych markerów",
          "objawów w ciągu 30 dni"}},
        {"cs",
         3,
         {"aktivní onemocnění", "probíhající léčby", "vyšetřené markery", "příznaky za 30 dní"}},
        {"ar",
         2,
         {"حالتان مرضيتان نشطتان", "علاجان جاريان", "مؤشران محلَّلان", "عرَضان خلال 30 يومًا"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        // Set before the card's state is created and its labels are read, so every label comes in
        // the case's language.
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        HistorySnapshot snapshot;
        // The symptoms of 1 December are 13 days before this day, well within the 30 days counted.
        snapshot.loadedAt = at(2026, 12, 14);
        for (int i = 0; i < c.n; ++i) {
            DiseaseEntry active;
            active.status = u"active"_s;
            snapshot.diseases.push_back(active);
            MedicationEntry ongoing;
            ongoing.status = u"active"_s;
            snapshot.medications.push_back(ongoing);
            // Each report has a marker name of its own, m0, m1 and so on, so n reports give n
            // markers. The symptoms all share one name and time and must still count n, since
            // notes are counted and not distinct names.
            snapshot.labs.push_back(lab(i + 1, u"m"_s + QString::number(i), 1, at(2026, 12, 1)));
            snapshot.symptoms.push_back(symptom(u"Tuse"_s, at(2026, 12, 1)));
        }
        SummaryHeroState hero;
        hero.setSnapshot(recordSnapshotValue(snapshot));
        const QVariantList stats = hero.stats();
        // Fatal, because the loop below indexes four entries.
        ASSERT_EQ(stats.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QVariantMap stat = stats[i].toMap();
            EXPECT_EQ(stat.value(u"value"_s), QString::number(c.n));
            EXPECT_EQ(stat.value(u"label"_s), QString::fromUtf8(c.labels[i]));
        }
    }
    // The language is shared by the whole process, so Romanian is put back for the tests that run
    // afterwards.
    CurrentLocale::set(u"ro"_s, u"RO"_s);
}

// Two stages on one object: first the figures and text made from the record alone, then the same
// card after the server has answered.
TEST_F(SummaryHeroServerTest, TheServersSummaryReplacesTheLocalFactsEvenWhenEmpty) {
    HistorySnapshot snapshot;
    snapshot.loadedAt = at(2026, 12, 14);
    DiseaseEntry active;
    active.status = u"active"_s;
    snapshot.diseases = {active};
    // Counted from 14 December, the first symptom is 13 days old and the second 74, so only the
    // first falls within the 30 days and the fourth figure is 1.
    snapshot.symptoms = {symptom(u"Cefalee"_s, at(2026, 12, 1)),
                         symptom(u"Tuse"_s, at(2026, 10, 1))};
    SummaryHeroState hero;
    hero.setSnapshot(recordSnapshotValue(snapshot));
    const QVariantList stats = hero.stats();
    ASSERT_EQ(stats.size(), 4);
    EXPECT_EQ(stats[0].toMap().value(u"label"_s), T()->shActiveConditions(1));
    EXPECT_EQ(stats[1].toMap().value(u"label"_s), T()->shOngoingTreatments(0));
    EXPECT_EQ(stats[3].toMap().value(u"value"_s), u"1"_s);
    EXPECT_EQ(stats[3].toMap().value(u"label"_s), T()->shSymptomsIn30Days(1));
    // Until the server answers, the text is the local facts joined by spaces, and the footer says
    // so.
    EXPECT_EQ(hero.text(), localFacts(snapshot).join(u' '));
    EXPECT_EQ(hero.footer(), T()->shDinDateleTaleFaraDiagnostic());

    // The answers are set up before start() sends its requests. An empty summary is still an
    // answer and must not bring the local facts back; the refused insights must not hold the
    // summary up.
    answer("GET", u"/history/summary"_s, R"({"summary": ""})");
    answer("GET", u"/analysis/insights"_s, R"({"detail": "refused"})", 403);
    hero.start();
    // The footer is what shows that the server's text has taken over. The empty text would be a
    // poor signal, since it looks the same as no text at all.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hero.footer() != T()->shDinDateleTaleFaraDiagnostic(); }, 5000));
    EXPECT_EQ(hero.footer(), T()->shInterpretareDinDateleTaleFara());
    EXPECT_EQ(hero.text(), QString()) << "an empty summary shows no text at all";
    EXPECT_TRUE(hero.observations().isEmpty());
}

// No snapshot is set before start(), so the server's texts must show without a record.
TEST_F(SummaryHeroServerTest, ShowsTheFirstThreeObservationsAndTheServersText) {
    answer("GET", u"/history/summary"_s, R"({"summary": "Ana, 38 de ani."})");
    // Five insights come back and the first three are kept in the server's order.
    answer("GET", u"/analysis/insights"_s,
           R"([{"id": 1, "title": "Unu"}, {"id": 2, "title": "Doi"}, {"id": 3, "title": "Trei"},
               {"id": 4, "title": "Patru"}, {"id": 5, "title": "Cinci"}])");
    SummaryHeroState hero;
    hero.start();
    // The summary and the insights are two separate requests that may finish in either order, so
    // the wait is for both.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !hero.observations().isEmpty() && !hero.text().isEmpty(); }, 5000));
    EXPECT_EQ(hero.observations(), (QStringList{u"Unu"_s, u"Doi"_s, u"Trei"_s}));
    EXPECT_EQ(hero.text(), u"Ana, 38 de ani."_s);
    // The count is taken once both answers are in. Setting a snapshot and calling start() again
    // must leave it unchanged.
    const std::size_t requests = server.requests().size();
    hero.setSnapshot(recordSnapshotValue(HistorySnapshot{}));
    hero.start();
    // Lets events already queued run, so that a request started by them would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), requests) << "a new snapshot fetches nothing again";
}

} // namespace
} // namespace zivazivu::testing
