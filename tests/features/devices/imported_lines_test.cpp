// The texts of the imported-data list: a record by its kind, an aggregate
// metric's label and a day's aggregate, in English with the locale's digits.
#include "features/devices/imported_lines.h"
#include "support/english_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/t.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::english;

namespace {

// Every record and aggregate here starts at this moment. None of the expected texts contain it, so
// it matters just as the point a record's length is counted from.
const QDateTime kStart(QDate(2026, 3, 10), QTime(7, 15), Qt::LocalTime);

// Builds a record from the fields a case cares about. `data` must be the text of a JSON object:
// `parse` throws on malformed text and `as_object` on anything but an object, so a mistyped case
// fails loudly. Left at their defaults, the end and the unit stay as HealthRecord makes them,
// which is how the cases without them are expressed.
HealthRecord record(const char* kind, std::optional<double> value, const char* data = "{}",
                    std::optional<qint64> endAfterMin = {}, const char* unit = nullptr) {
    HealthRecord r;
    r.kind = QString::fromUtf8(kind);
    r.start = kStart;
    // The end is given in minutes after the start: 32 becomes 1,920 seconds, so that record ends
    // at 07:47.
    if (endAfterMin)
        r.end = kStart.addSecs(60 * *endAfterMin);
    r.value = value;
    if (unit)
        r.unit = QString::fromUtf8(unit);
    r.data = boost::json::parse(data).as_object();
    return r;
}

// The expected texts fix the rounding. Minutes, beats and kilocalories are whole (45.6 reads 46
// min, 124.4 reads 124 bpm), while kilometres, percentages and the fallback value keep one decimal
// at most (5230 m reads 5.2 km, 24.46 reads 24.5 %, but 74 stays 74).
TEST(ImportedLines, ARecordReadsByItsKind) {
    const auto t = english();
    // A missing value is treated by kind. A workout without an end, an atrial fibrillation burden
    // and body water print 0, whereas a rate alert, an ECG, a meal and a kind without its own rule
    // drop the number, and the last drops its unit with it.
    struct Case {
        const char* what;
        // Where a length is shown and the value is absent, it comes from start to end, as in the
        // 32-minute workout. The session has both, 9.6 and an end after 20 minutes, and reads 10
        // min, so there the value wins.
        HealthRecord record;
        // Codes held in the data appear in lower case with spaces for underscores, such as
        // SINUS_RHYTHM as "sinus rhythm". A field of the wrong JSON type counts as absent: the
        // distance given as a string and the null calories leave no trace in the text.
        const char* text;
    } cases[] = {
        {"a workout with distance and calories",
         record("workout", 45.6, R"({"type":"RUNNING","distance_m":5230,"calories":410})"),
         "running · 46 min · 5.2 km · 410 kcal"},
        {"a workout without value or end",
         record("workout", std::nullopt, R"({"type":"HIGH_INTENSITY_INTERVAL_TRAINING"})"),
         "high intensity interval training · 0 min"},
        {"a workout's length from its end, mistyped fields left out",
         record("workout", std::nullopt, R"({"distance_m":"5230","calories":null})", 32),
         " · 32 min"},
        {"an ECG with its class and rate",
         record("ecg", 64, R"({"classification":"SINUS_RHYTHM"})"), "ECG: sinus rhythm · 64 bpm"},
        {"an ECG without class", record("ecg", std::nullopt), "ECG: not set"},
        {"a high rate alert", record("high_heart_rate_event", 124.4),
         "High heart rate alert · 124 bpm"},
        {"a low rate alert without value", record("low_heart_rate_event", std::nullopt),
         "Low heart rate alert"},
        {"an irregular rhythm alert", record("irregular_rhythm_event", 3),
         "Irregular rhythm alert"},
        {"an atrial fibrillation burden", record("afib_burden", 2.46),
         "Atrial fibrillation burden 2.5 %"},
        {"an atrial fibrillation burden without value", record("afib_burden", std::nullopt),
         "Atrial fibrillation burden 0 %"},
        {"a named meal", record("meal", 320, R"({"name":"Ciorbă de legume","meal_type":"lunch"})"),
         "Ciorbă de legume · 320 kcal"},
        {"a meal by its type", record("meal", std::nullopt, R"({"meal_type":"lunch"})"), "lunch"},
        {"a meal with neither", record("meal", 1250), "Meals · 1,250 kcal"},
        {"a session", record("mindfulness", 9.6, "{}", 20), "Meditation and breathing · 10 min"},
        {"a period day", record("menstruation", std::nullopt, R"({"flow":"HEAVY"})"),
         "Cycle · heavy"},
        {"a headache", record("headache", std::nullopt, R"({"severity":"moderate"})"),
         "Durere de cap · moderate"},
        {"body fat", record("body_fat", 24.46), "body fat 24.5 %"},
        {"lean mass", record("lean_mass", 46.2), "lean mass 46.2 kg"},
        {"body water", record("body_water", std::nullopt), "body water 0 kg"},
        {"a waist", record("waist", 74), "waist 74 cm"},
        {"a kind of no rule of its own", record("uv_index", 6, "{}", {}, "index"),
         "uv index 6 index"},
        {"such a kind without unit", record("fev1", 3.42), "fev1 3.4 "},
        {"such a kind without value", record("audiogram", std::nullopt, "{}", {}, "dB"),
         "audiogram"},
    };
    // `toStdString` yields UTF-8, which compares directly with the literals and prints readably on
    // failure.
    for (const Case& c : cases)
        EXPECT_EQ(describeRecord(c.record, *t, QStringLiteral("en")).toStdString(), c.text)
            << c.what;
}

// Words come from the texts passed in and digits from the language tag, so English words stand
// beside German separators. 21,480 m is 21.48 km, shown as 21,5, and 1310 becomes 1.310. From an
// hour up the length splits into hours and two-digit minutes: 61 reads 1 h 01.
TEST(ImportedLines, NumbersAndTheDistanceFollowTheLocale) {
    const auto t = english();
    const HealthRecord workout =
        record("workout", 61, R"({"type":"CYCLING","distance_m":21480,"calories":1310})");
    EXPECT_EQ(describeRecord(workout, *t, QStringLiteral("de")).toStdString(),
              "cycling · 1 h 01 · 21,5 km · 1.310 kcal");
}

// The metric's key alone selects the label. Variants of one measure must stay distinct, as with
// the three heart rates and the two variabilities, because a line shows nothing else to tell them
// apart.
TEST(ImportedLines, AMetricHasItsLabel) {
    const auto t = english();
    struct Case {
        const char* metric;
        const char* label;
    } cases[] = {
        {"heart_rate", "Heart rate"},
        {"resting_heart_rate", "Heart rate · resting"},
        {"walking_heart_rate", "Heart rate · walking"},
        {"hrv_sdnn", "Variability (SDNN)"},
        {"hrv_rmssd", "Variability (RMSSD)"},
        {"spo2", "Blood oxygen"},
        {"respiratory_rate", "Respiratory rate"},
        {"active_energy", "active calories"},
        {"basal_energy", "basal"},
        {"total_energy", "total calories"},
        {"distance", "distance"},
        {"flights", "floors"},
        {"exercise_min", "exercise minutes"},
        {"water_ml", "Water"},
        {"dietary_energy", "kcal consumed"},
        {"walking_speed", "walking speed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(metricLabel(QString::fromLatin1(c.metric), *t).toStdString(), c.label)
            << c.metric;
}

// All four figures are optional, so a case can tell a missing figure from a measured zero.
HealthAggregate aggregate(const char* metric, std::optional<double> min, std::optional<double> avg,
                          std::optional<double> max, std::optional<double> sum, const char* unit) {
    HealthAggregate a;
    a.metric = QString::fromLatin1(metric);
    a.start = kStart;
    a.min = min;
    a.avg = avg;
    a.max = max;
    a.sum = sum;
    a.unit = QString::fromUtf8(unit);
    return a;
}

// The sum takes precedence: floors with 1, 2, 3 and a sum of 12 prints just 12. Without a sum the
// line reads min–max (average), and a missing end of the range prints as 0, as in the 0–0 (97)
// case. Sums are rounded to whole numbers, 8234.6 to 8,235, while the average 74.46 keeps one
// decimal.
TEST(ImportedLines, ADaysAggregateShowsItsSumElseItsRangeAndAverage) {
    const auto t = english();
    struct Case {
        const char* what;
        HealthAggregate aggregate;
        // The language tag used for the digits. The label stays English under "de" because it
        // comes from `t`.
        const char* tag;
        const char* line;
    } cases[] = {
        {"a sum in English grouping",
         aggregate("distance", std::nullopt, std::nullopt, std::nullopt, 8234.6, "m"), "en",
         "distance · 8,235 m"},
        {"a sum in German grouping",
         aggregate("distance", std::nullopt, std::nullopt, std::nullopt, 8234.6, "m"), "de",
         "distance · 8.235 m"},
        {"a range and its average", aggregate("heart_rate", 52, 74.46, 131, std::nullopt, "bpm"),
         "en", "Heart rate · 52–131 (74.5) bpm"},
        {"a range with gaps", aggregate("spo2", std::nullopt, 97, std::nullopt, std::nullopt, "%"),
         "en", "Blood oxygen · 0–0 (97) %"},
        {"a sum beside a range", aggregate("flights", 1, 2, 3, 12, "count"), "en",
         "floors · 12 count"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aggregateLine(c.aggregate, *t, QString::fromLatin1(c.tag)).toStdString(), c.line)
            << c.what;
}

// The profile group has a name too, although the devices screen gives it no row.
TEST(ImportedLines, EveryGroupHasItsName) {
    const auto t = english();
    const std::pair<HealthGroup, const char*> names[] = {
        {HealthGroup::heart, "Heart"},
        {HealthGroup::respiratory, "Breathing"},
        {HealthGroup::vitals, "Blood pressure, glucose, temperature"},
        {HealthGroup::body, "Body"},
        {HealthGroup::sleep, "Sleep"},
        {HealthGroup::activity, "Activity"},
        {HealthGroup::nutrition, "Nutrition"},
        {HealthGroup::cycle, "Cycle"},
        {HealthGroup::other, "Other"},
        {HealthGroup::profile, "Profile"},
    };
    for (const auto& [group, name] : names)
        EXPECT_EQ(groupName(group, *t).toStdString(), name) << name;
}

} // namespace
