// The summary card's numbers, chips and texts from a record and the server.
#include "features/medical_history/history_insights.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "features/medical_history/summary_hero_state.h"
#include "record_builders.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

using namespace Qt::StringLiterals;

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

TEST_F(SummaryHeroServerTest, TheServersSummaryReplacesTheLocalFactsEvenWhenEmpty) {
    HistorySnapshot snapshot;
    snapshot.loadedAt = at(2026, 12, 14);
    DiseaseEntry active;
    active.status = u"active"_s;
    snapshot.diseases = {active};
    snapshot.symptoms = {symptom(u"Cefalee"_s, at(2026, 12, 1)),
                         symptom(u"Tuse"_s, at(2026, 10, 1))};
    SummaryHeroState hero;
    hero.setSnapshot(recordSnapshotValue(snapshot));
    const QVariantList stats = hero.stats();
    ASSERT_EQ(stats.size(), 4);
    EXPECT_EQ(stats[0].toMap().value(u"label"_s), T()->shAfectiuneActiva());
    EXPECT_EQ(stats[1].toMap().value(u"label"_s), T()->shTratamenteInCurs());
    EXPECT_EQ(stats[3].toMap().value(u"value"_s), u"1"_s);
    EXPECT_EQ(stats[3].toMap().value(u"label"_s), T()->shSimptomIn30DeZile());
    EXPECT_EQ(hero.text(), localFacts(snapshot).join(u' '));
    EXPECT_EQ(hero.footer(), T()->shDinDateleTaleFaraDiagnostic());

    answer("GET", u"/history/summary"_s, R"({"summary": ""})");
    answer("GET", u"/analysis/insights"_s, R"({"detail": "refused"})", 403);
    hero.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hero.footer() != T()->shDinDateleTaleFaraDiagnostic(); }, 5000));
    EXPECT_EQ(hero.footer(), T()->shInterpretareDinDateleTaleFara());
    EXPECT_EQ(hero.text(), QString()) << "an empty summary shows no text at all";
    EXPECT_TRUE(hero.observations().isEmpty());
}

TEST_F(SummaryHeroServerTest, ShowsTheFirstThreeObservationsAndTheServersText) {
    answer("GET", u"/history/summary"_s, R"({"summary": "Ana, 38 de ani."})");
    answer("GET", u"/analysis/insights"_s,
           R"([{"id": 1, "title": "Unu"}, {"id": 2, "title": "Doi"}, {"id": 3, "title": "Trei"},
               {"id": 4, "title": "Patru"}, {"id": 5, "title": "Cinci"}])");
    SummaryHeroState hero;
    hero.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !hero.observations().isEmpty() && !hero.text().isEmpty(); }, 5000));
    EXPECT_EQ(hero.observations(), (QStringList{u"Unu"_s, u"Doi"_s, u"Trei"_s}));
    EXPECT_EQ(hero.text(), u"Ana, 38 de ani."_s);
    const std::size_t requests = server.requests().size();
    hero.setSnapshot(recordSnapshotValue(HistorySnapshot{}));
    hero.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), requests) << "a new snapshot fetches nothing again";
}

} // namespace
} // namespace zivazivu::testing
