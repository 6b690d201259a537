/*
 * Checks how a symptom's free text becomes a body region and how entries are summed into
 * statistics. foldRomanian() makes letters comparable and normalizeSymptomName() also tidies the
 * blanks; forms with the same normalized name count as one symptom. symptomStats() gives each such
 * group a count, dates, an average and a region, and regionStats() sums the symptoms of each
 * region. Text without a known stem ends in general.
 */
#include "features/medical_history/body_regions.h"
#include "features/medical_history/history_insights.h"
#include "record_builders.h"

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

TEST(BodyRegions, FoldingDropsCaseAndRomanianDiacriticsOnly) {
    // The second column keeps the blanks, the third trims and joins them, non-breaking and wide
    // spaces included. The last case grows, since the lower case of İ is an i with a combining
    // dot, so folded text need not have the length of its source.
    struct Case {
        const char* text;
        const char* folded;
        const char* normalized;
    } cases[] = {
        {"Durere în gât", "durere in gat", "durere in gat"},
        {"ȘȚĂÂÎ şţ", "staai st", "staai st"},
        {"  Migrenă \t puternică\n", "  migrena \t puternica\n", "migrena puternica"},
        {"Café naïve", "café naïve", "café naïve"},
        {"", "", ""},
        {"\u00A0tuse\u2003seacă\u00A0", "\u00A0tuse\u2003seaca\u00A0", "tuse seaca"},
        {"😷 Tuse", "😷 tuse", "😷 tuse"},
        {"İ", "i̇", "i̇"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(foldRomanian(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded));
        EXPECT_EQ(normalizeSymptomName(QString::fromUtf8(c.text)), QString::fromUtf8(c.normalized));
    }
}

TEST(BodyRegions, TheEarliestStemPlacesTheSymptom) {
    // Position in the text decides, not a ranking of the stems: spate comes before cap in one case
    // and after it in the next, and the region follows.
    struct Case {
        const char* name;
        BodyRegion region;
    } cases[] = {
        {"Durere în gât", BodyRegion::neck},
        {"Durere de spate și cap", BodyRegion::back},
        {"Cap și spate", BodyRegion::head},
        {"Tuse seacă", BodyRegion::chest},
        {"Mâncărime", BodyRegion::skin},
        {"Oboseală", BodyRegion::general},
        {"Greață", BodyRegion::abdomen},
        {"ARSURI LA STOMAC", BodyRegion::abdomen},
        {"Durere pelvină", BodyRegion::pelvis},
        {"Umăr înțepenit", BodyRegion::arms},
        {"Genunchi umflat", BodyRegion::legs},
        {"Scotocire", BodyRegion::arms}, // "cot" inside a longer word
        {"  Amețeală ", BodyRegion::head},
        {"Palpitații", BodyRegion::chest},
        {"", BodyRegion::general},
        {"🤕", BodyRegion::general},
        {"صداع", BodyRegion::general},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inferBodyRegion(QString::fromUtf8(c.name)), c.region);
    }
    // The stem still counts after 5000 other letters and without a word start.
    EXPECT_EQ(inferBodyRegion(QString(5000, u'x') + QStringLiteral("tuse")), BodyRegion::chest);
}

TEST(BodyRegions, EveryRegionHasALabel) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    // The labels follow the locale at the time of the call, so the English map is kept for the
    // comparison below. General reads the same in both languages, so head has to show the change.
    const auto labels = kBodyRegionLabels();
    EXPECT_EQ(labels.size(), 10);
    EXPECT_EQ(labels.value(BodyRegion::back), QStringLiteral("Back"));
    EXPECT_EQ(labels.value(BodyRegion::general), QStringLiteral("General"));
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    EXPECT_EQ(kBodyRegionLabels().value(BodyRegion::general), QStringLiteral("General"));
    EXPECT_NE(kBodyRegionLabels().value(BodyRegion::head), labels.value(BodyRegion::head));
}

TEST(SymptomStats, FormsOfOneSymptomAreCountedTogether) {
    const std::vector<SymptomEntry> symptoms{
        symptom(QStringLiteral(" Migrenă "), at(2026, 1, 1), 4),
        symptom(QStringLiteral("migrena"), at(2026, 1, 3)),
        symptom(QStringLiteral("migrenă"), at(2026, 1, 2), 6),
        symptom(QStringLiteral("Migrenă"), at(2026, 1, 4)),
        symptom(QStringLiteral("Tuse"), at(2026, 2, 1)),
    };
    const std::vector<SymptomStat> stats = symptomStats(symptoms);
    ASSERT_EQ(stats.size(), 2u);
    // "Migrenă" twice (blanks dropped) beats "migrena" and "migrenă" once.
    EXPECT_EQ(stats[0].name, QStringLiteral("Migrenă"));
    // The average covers the two entries with an intensity, (4 + 6) / 2 = 5, and an entry without
    // one does not count as 0. The dates come out sorted, although 3 January was entered before 2
    // January.
    EXPECT_EQ(stats[0].count, 4);
    ASSERT_TRUE(stats[0].avgIntensity);
    EXPECT_DOUBLE_EQ(*stats[0].avgIntensity, 5.0);
    EXPECT_EQ(stats[0].dates, (std::vector<QDateTime>{at(2026, 1, 1), at(2026, 1, 2),
                                                      at(2026, 1, 3), at(2026, 1, 4)}));
    EXPECT_EQ(stats[0].region, BodyRegion::head);
    EXPECT_EQ(stats[1].name, QStringLiteral("Tuse"));
    EXPECT_FALSE(stats[1].avgIntensity);
}

TEST(SymptomStats, TheFirstMetOfEquallyFrequentFormsIsShownCapitalised) {
    const std::vector<SymptomEntry> symptoms{
        symptom(QStringLiteral("tuse seacă"), at(2026, 1, 2)),
        symptom(QStringLiteral("tuse  seacă"), at(2026, 1, 1)),
    };
    // First met goes by date, not by input order: the form of 1 January wins although it is second
    // in the list. Its double blank stays, as blanks are joined for the grouping, not for the
    // shown name.
    const std::vector<SymptomStat> stats = symptomStats(symptoms);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].name, QStringLiteral("Tuse  seacă"));
}

TEST(SymptomStats, EqualCountsPutTheMoreRecentFirst) {
    const std::vector<SymptomEntry> symptoms{
        symptom(QStringLiteral("greață"), at(2026, 1, 1)),
        symptom(QStringLiteral("tuse"), at(2026, 1, 2)),
        symptom(QStringLiteral("greață"), at(2026, 1, 3)),
        symptom(QStringLiteral("tuse"), at(2026, 1, 5)),
        symptom(QStringLiteral("tuse"), at(2026, 1, 4)),
        symptom(QStringLiteral("greață"), at(2026, 1, 6)),
        symptom(QStringLiteral("😷"), at(2026, 1, 7), 2),
    };
    // Greață and tuse both count 3; the latest greață is of 6 January, the latest tuse of 5
    // January. The newest entry of all comes last with its count of 1, so the count goes before
    // the date.
    const std::vector<SymptomStat> stats = symptomStats(symptoms);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].name, QStringLiteral("Greață"));
    EXPECT_EQ(stats[1].name, QStringLiteral("Tuse"));
    EXPECT_EQ(stats[2].name, QStringLiteral("😷"));
    EXPECT_EQ(stats[2].region, BodyRegion::general);
}

TEST(SymptomStats, RegionsSumTheirSymptomsInTheOrderOfTheMostFrequent) {
    const std::vector<SymptomEntry> symptoms{
        symptom(QStringLiteral("cap"), at(2026, 1, 1)),
        symptom(QStringLiteral("tuse"), at(2026, 1, 2)),
        symptom(QStringLiteral("cap"), at(2026, 1, 3)),
        symptom(QStringLiteral("ochi"), at(2026, 1, 4)),
    };
    // In head, cap counts 2 and ochi 1, which makes 3; chest has the one tuse.
    const std::vector<RegionStat> regions = regionStats(symptoms);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].region, BodyRegion::head);
    EXPECT_EQ(regions[0].count, 3);
    EXPECT_EQ(regions[1].region, BodyRegion::chest);
    EXPECT_EQ(regions[1].count, 1);
    EXPECT_TRUE(symptomStats({}).empty());
    EXPECT_TRUE(regionStats({}).empty());
}

TEST(SymptomStats, AnEmptyNameStaysEmpty) {
    // Three blanks and a default name both normalize to an empty text and form one group, which
    // has no first letter to capitalise.
    const std::vector<SymptomStat> stats =
        symptomStats({symptom(QStringLiteral("   "), at(2026, 1, 1)), symptom({}, at(2026, 1, 2))});
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].name, QString());
    EXPECT_EQ(stats[0].count, 2);
}

} // namespace
} // namespace zivazivu::testing
