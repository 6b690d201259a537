/*
 * Pins computeWhatChanged, which compares the last 30 days of a HistorySnapshot with what came
 * before and returns one ChangeItem per difference worth showing. Each test starts from
 * changedSnapshot, whose loadedAt serves as the present moment, adds entries dated with ago, and
 * looks up the resulting rows by label or position. Weight compares single weigh-ins, vital signs
 * and mood compare means, and the remaining rows are counts. Labels come from T(), so the fixture
 * has to set the language before rows and expectations are built.
 */
#include "features/medical_history/history_insights.h"
#include "features/medical_history/summary_hero_state.h"
#include "record_builders.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

const QDateTime kChangedNow = at(2026, 4, 15, 10, 0);
// Elapsed seconds rather than calendar days, so that a case can sit exactly on a window's edge or
// one second beyond it.
constexpr qint64 kDay = 24 * 3600;

QDateTime ago(qint64 seconds) {
    return kChangedNow.addSecs(-seconds);
}

// A zero stands for a value that was not measured, so the defaults let a reading take part in the
// pulse comparison alone.
VitalsEntry reading(QDateTime measured, qint64 pulse, qint64 systolic = 0, double spo2 = 0) {
    VitalsEntry v;
    v.measuredAt = measured;
    v.pulse = pulse;
    v.systolic = systolic;
    v.spo2 = spo2;
    return v;
}

// computeWhatChanged receives nothing but the snapshot, so loadedAt is what ties its windows to
// kChangedNow and keeps the results independent of the real clock.
HistorySnapshot changedSnapshot() {
    HistorySnapshot s;
    s.loadedAt = kChangedNow;
    return s;
}

// An absent row comes back as nullopt, which lets a test tell "not shown" from a row whose value
// is zero.
std::optional<ChangeItem> rowLabelled(const std::vector<ChangeItem>& rows, const QString& label) {
    for (const ChangeItem& row : rows) {
        if (row.label == label)
            return row;
    }
    return std::nullopt;
}

class WhatChanged : public ::testing::Test {
protected:
    WhatChanged() { CurrentLocale::set(QStringLiteral("en"), QString()); }
    // The locale is process-wide, so it is put to Romanian again for whichever tests run next in
    // the same process.
    ~WhatChanged() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }
};

TEST_F(WhatChanged, AnEmptyRecordChangedNothing) {
    EXPECT_TRUE(computeWhatChanged(changedSnapshot()).empty());
}

// Each side contributes its latest weigh-in, not a mean, and the earlier side has no lower limit:
// 90 days back still counts. The window's start belongs to the current side, so 71 at exactly 30
// days against 70 one second earlier gives 1.0. Instants are compared, not their written form: 73
// noted in UTC an hour later beats 71, and 73 - 70 = 3. For equal instants the later list entry
// wins: 74 - 70 = 4.
TEST_F(WhatChanged, WeightComparesTheLastWeighInOfEachSide) {
    struct Case {
        const char* name;
        std::vector<BmiEntry> weighIns;
        // Empty when no weight row may appear, either because the change is too small or because
        // one side has no weigh-in.
        std::optional<double> change;
    } cases[] = {
        {"0.5 kg is shown", {weighIn(70.5, ago(kDay)), weighIn(70.0, ago(90 * kDay))}, 0.5},
        {"0.05 kg is not", {weighIn(70.05, ago(kDay)), weighIn(70.0, ago(40 * kDay))}, {}},
        {"only the current window", {weighIn(80, ago(kDay)), weighIn(60, ago(2 * kDay))}, {}},
        {"a weigh-in at window start is current",
         {weighIn(71, ago(30 * kDay)), weighIn(70, ago(30 * kDay + 1))},
         1.0},
        {"the latest of each side, whatever the list order",
         {weighIn(69, ago(2 * kDay)), weighIn(75, ago(100 * kDay)), weighIn(68, ago(kDay)),
          weighIn(70, ago(31 * kDay))},
         -2.0},
        {"an hour apart, the later",
         {weighIn(72, ago(kDay)), weighIn(71, ago(kDay + 3600)), weighIn(70, ago(40 * kDay))},
         2.0},
        {"written in UTC an hour later",
         {weighIn(71, ago(kDay)), weighIn(73, ago(kDay - 3600).toUTC()),
          weighIn(70, ago(40 * kDay))},
         3.0},
        {"of one instant in two specs, the later in the list",
         {weighIn(72, ago(kDay).toUTC()), weighIn(74, ago(kDay)), weighIn(70, ago(40 * kDay))},
         4.0},
        {"a weigh-in after now is ignored",
         {weighIn(90, kChangedNow.addSecs(60)), weighIn(70, ago(kDay)),
          weighIn(71, ago(40 * kDay))},
         -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistorySnapshot s = changedSnapshot();
        s.weighIns = c.weighIns;
        const auto row = rowLabelled(computeWhatChanged(s), T()->weight());
        // Has to be an ASSERT: a row without an expected change would otherwise go on to
        // dereference an empty optional.
        ASSERT_EQ(row.has_value(), c.change.has_value());
        if (row) {
            // Differences such as 70.5 - 70.0 are taken in floating point, hence the tolerance.
            EXPECT_NEAR(row->value, *c.change, 1e-9);
            EXPECT_EQ(row->unit, QStringLiteral("kg"));
            EXPECT_FALSE(row->isCount);
        }
    }
}

// The chip tells the change in the unit its person weighs in; a change too
// small to show in kilograms may show in pounds.
TEST_F(WhatChanged, TheWeightChipIsInThePersonsUnit) {
    const struct {
        const char* name;
        WeightUnit unit;
        double earlier;
        const char16_t* chip; // null: no weight chip
    } cases[] = {
        {"0.8 kg in kilograms", WeightUnit::kg, 82.9, u"Weight \u22120.8 kg"},
        {"0.8 kg in pounds", WeightUnit::lb, 82.9, u"Weight \u22121.8 lb"},
        {"0.05 kg in kilograms", WeightUnit::kg, 82.15, nullptr},
        {"0.05 kg in pounds", WeightUnit::lb, 82.15, u"Weight \u22120.1 lb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistorySnapshot s = changedSnapshot();
        s.weightUnit = c.unit;
        // 82.1 - 82.9 = -0.8 kg, about -1.76 lb, shown as -1.8. Against 82.15 the change is -0.05
        // kg, too small to show, yet about -0.11 lb, shown as -0.1. The threshold therefore
        // applies in the person's unit.
        s.weighIns = {weighIn(82.1, ago(kDay)), weighIn(c.earlier, ago(40 * kDay))};
        const auto row = rowLabelled(computeWhatChanged(s), T()->weight());
        ASSERT_EQ(row.has_value(), c.chip != nullptr);
        if (row) {
            // The expected chips use U+2212, the true minus sign, so a plain hyphen in the text
            // would fail here.
            EXPECT_EQ(heroChipText(*row), QString::fromUtf16(c.chip));
        }
    }
}

// The pulse difference is tested against 1 bpm first and rounded afterwards, halves going away
// from zero: the mean of 68 and 69 is 68.5, which is -1.5 from 70 and shows as -2. A zero is left
// out of the mean, so a side holding only zeros counts as empty. Unlike weight, the earlier side
// is bounded: a reading 61 days old is in neither window.
TEST_F(WhatChanged, VitalSignsCompareMeansOfMeasuredReadings) {
    struct Case {
        const char* name;
        std::vector<VitalsEntry> vitals;
        std::optional<double> pulse;
        std::optional<double> spo2;
    } cases[] = {
        {"exactly 1 bpm", {reading(ago(kDay), 71), reading(ago(40 * kDay), 70)}, 1.0, {}},
        {"0.5 bpm is below the threshold",
         {reading(ago(kDay), 70), reading(ago(2 * kDay), 71), reading(ago(40 * kDay), 70)},
         {},
         {}},
        {"+1.5 bpm rounds to 2",
         {reading(ago(kDay), 72), reading(ago(2 * kDay), 71), reading(ago(40 * kDay), 70)},
         2.0,
         {}},
        {"-1.5 bpm rounds to -2",
         {reading(ago(kDay), 68), reading(ago(2 * kDay), 69), reading(ago(40 * kDay), 70)},
         -2.0,
         {}},
        {"zeros are not measured",
         {reading(ago(kDay), 0, 120, 97), reading(ago(40 * kDay), 70, 0, 96.5)},
         {},
         0.5},
        {"a side without readings", {reading(ago(kDay), 90)}, {}, {}},
        {"older than both windows", {reading(ago(kDay), 90), reading(ago(61 * kDay), 60)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistorySnapshot s = changedSnapshot();
        s.vitals = c.vitals;
        const auto rows = computeWhatChanged(s);
        const auto pulse = rowLabelled(rows, T()->heartRate());
        ASSERT_EQ(pulse.has_value(), c.pulse.has_value());
        if (pulse) {
            EXPECT_EQ(pulse->value, *c.pulse);
        }
        const auto spo2 = rowLabelled(rows, QStringLiteral("SpO₂"));
        ASSERT_EQ(spo2.has_value(), c.spo2.has_value());
        if (spo2) {
            // Oxygen saturation keeps its fraction, 97 - 96.5 = 0.5, where the pulse is rounded to
            // a whole number.
            EXPECT_DOUBLE_EQ(spo2->value, *c.spo2);
        }
    }
}

// Rounding before the threshold would turn 0.6 into 1 and show a row, so this guards the order of
// the two steps.
TEST_F(WhatChanged, AMeanDifferenceOfPointSixIsNotShown) {
    HistorySnapshot s = changedSnapshot();
    // Current mean 70.6, previous 70.
    s.vitals = {reading(ago(kDay), 70), reading(ago(kDay), 70), reading(ago(kDay), 71),
                reading(ago(kDay), 71), reading(ago(kDay), 71), reading(ago(40 * kDay), 70)};
    EXPECT_FALSE(rowLabelled(computeWhatChanged(s), T()->heartRate()));
}

TEST_F(WhatChanged, CountsOfTheCurrentWindow) {
    HistorySnapshot s = changedSnapshot();
    s.symptoms = {symptom(QStringLiteral("tuse"), ago(40 * kDay)),
                  symptom(QStringLiteral("tuse"), ago(50 * kDay))};
    // A result counts as new by when it was added, not by its own date: this one is dated 2020 but
    // was created a day ago.
    LabResult oldButNew = lab(1, QStringLiteral("tsh"), 2, at(2020, 1, 1));
    oldButNew.createdAt = ago(kDay);
    s.labs = {oldButNew, lab(2, QStringLiteral("ft4"), 1, ago(40 * kDay))};
    MedicationEntry started;
    started.startDate = ago(3 * kDay);
    // Starts two days after now, so it must not count as started and the treatments row stays at
    // 1.
    MedicationEntry future;
    future.startDate = kChangedNow.addDays(2);
    s.medications = {started, future};
    MedicalDocumentEntry fresh = document(1);
    fresh.createdAt = ago(kDay);
    s.documents = {fresh, document(2)};
    const std::vector<ChangeItem> rows = computeWhatChanged(s);
    ASSERT_EQ(rows.size(), 4u);
    const auto t = T();
    EXPECT_EQ(rows[0].label, t->hiSimptomeNotate());
    // Symptoms are a difference between the windows: none now, two before, 0 - 2 = -2.
    EXPECT_EQ(rows[0].value, -2);
    EXPECT_EQ(rows[1].label, t->hiRezultateDeAnalizeNoi());
    EXPECT_EQ(rows[1].value, 1);
    EXPECT_EQ(rows[2].label, t->hiTratamenteIncepute());
    EXPECT_EQ(rows[2].value, 1);
    EXPECT_EQ(rows[3].label, t->hiDocumenteNoi());
    for (const ChangeItem& row : rows) {
        EXPECT_TRUE(row.isCount);
        EXPECT_TRUE(row.unit.isEmpty());
    }
}

TEST_F(WhatChanged, EqualSymptomCountsAreNoChange) {
    HistorySnapshot s = changedSnapshot();
    // Days 1 to 3 fall in the current window and days 31 to 33 in the previous one, so 3 - 3 = 0
    // and no row appears.
    for (int i = 0; i < 3; ++i) {
        s.symptoms.push_back(symptom(QStringLiteral("tuse"), ago((i + 1) * kDay)));
        s.symptoms.push_back(symptom(QStringLiteral("tuse"), ago((i + 31) * kDay)));
    }
    EXPECT_TRUE(computeWhatChanged(s).empty());
}

TEST_F(WhatChanged, MoodNeedsScoresOnBothSides) {
    const auto mood = [](std::optional<qint64> score, QDateTime created) {
        MoodEntry m;
        m.score = score;
        m.createdAt = created;
        return m;
    };
    HistorySnapshot s = changedSnapshot();
    s.moods = {mood(4, ago(kDay)), mood(5, ago(2 * kDay))};
    EXPECT_TRUE(computeWhatChanged(s).empty());
    // An entry without a score does not fill the earlier side; read as zero, it would produce a
    // false rise.
    s.moods.push_back(mood(std::nullopt, ago(40 * kDay)));
    EXPECT_TRUE(computeWhatChanged(s).empty());
    s.moods.push_back(mood(3, ago(40 * kDay)));
    const std::vector<ChangeItem> rows = computeWhatChanged(s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].label, T()->hiStareScorMediu());
    // The current mean is (4 + 5) / 2 = 4.5, and 4.5 - 3 = 1.5, kept unrounded.
    EXPECT_DOUBLE_EQ(rows[0].value, 1.5);
    EXPECT_FALSE(rows[0].isCount);
}

TEST_F(WhatChanged, RowsComeInTheirFixedOrder) {
    HistorySnapshot s = changedSnapshot();
    s.weighIns = {weighIn(70, ago(kDay)), weighIn(72, ago(40 * kDay))};
    s.vitals = {reading(ago(kDay), 80, 130, 95), reading(ago(40 * kDay), 70, 120, 98)};
    // A count needs no earlier entry: one symptom against none is a change, whereas a mean or a
    // weight needs both sides.
    s.symptoms = {symptom(QStringLiteral("tuse"), ago(kDay))};
    const auto t = T();
    QStringList labels;
    for (const ChangeItem& row : computeWhatChanged(s))
        labels.append(row.label);
    // The order is not by size of change: weight at -2 stands before pulse at +10.
    EXPECT_EQ(labels, (QStringList{t->weight(), t->heartRate(), t->hiTensiuneSistolica(),
                                   QStringLiteral("SpO₂"), t->hiSimptomeNotate()}));
}

} // namespace
} // namespace zivazivu::testing
