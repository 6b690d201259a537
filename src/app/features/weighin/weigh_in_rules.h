// The weigh-in page's rules that need no screen: which entry a day starts
// from, the height it uses, the day label, the change lines and the history.
#pragma once

#include "features/weighin/weight_units.h"
#include "models/bmi_entry.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

inline constexpr double kWeighInStep = 0.1;

// Newest first, as the page keeps them.
void sortNewestFirst(std::vector<BmiEntry>& entries);
// The newest entry on the local calendar day `day`.
const BmiEntry* entryOfDay(const std::vector<BmiEntry>& entries, QDate day);
// The ids of the day's saved weigh-ins, which a save on that day replaces.
std::vector<qint64> idsOfDay(const std::vector<BmiEntry>& entries, QDate day);
// The newest entry before the local midnight of `day`.
const BmiEntry* latestBefore(const std::vector<BmiEntry>& entries, QDate day);

double typicalWeight(bool child, WeightUnit unit);
double rulerLower(bool child, WeightUnit unit);
double rulerUpper(WeightUnit unit);
// The value a day starts on, in `unit`, on the 0.1 grid.
double startingValue(const std::vector<BmiEntry>& entries, QDate day, bool child, WeightUnit unit);
// When a weigh-in saved for `day` is stamped: now for today, noon for an
// earlier day, but never before the day's newest entry, so that an update
// becomes the weight the day shows.
QDateTime weighInTime(const std::vector<BmiEntry>& entries, QDate day, const QDateTime& now);

// The primary profile's height from the settings, else the newest entry's.
std::optional<double> weighInHeight(const std::vector<BmiEntry>& entries, bool primary,
                                    std::optional<double> settingsHeight);
std::optional<double> bodyMassIndex(double kilograms, std::optional<double> heightCm);
// What the height dialog accepts: a number strictly between 60 and 250, a
// comma taken as the decimal point.
std::optional<double> parseHeight(const QString& text);

// "Today", "Yesterday" (the calendar day before) or the weekday and date.
QString dayLabel(QDate day, QDate today);
// How long ago `time` was, in whole local days.
QString relativeDayRo(const QDateTime& time, QDate today);

// The colour a change is shown in.
enum class ChangeTone { none, up, down };

struct ChangeChip {
    ChangeTone tone = ChangeTone::none;
    QString text;
};
// The readout's line against the weigh-in before the day (0.05 is no change).
ChangeChip readoutChange(double delta, const QDateTime& earlier, QDate today, WeightUnit unit);
// A signed change as the history shows it; 0.05 already counts.
ChangeChip historyChange(double delta, bool withUnit, WeightUnit unit);

struct TrendSummary {
    std::vector<double> points; // oldest first, in the unit
    ChangeChip change;          // empty text: no change
    double min = 0;
    double max = 0;
};
// The newest ten weigh-ins.
TrendSummary trendOf(const std::vector<BmiEntry>& entries, WeightUnit unit);

struct RecentRow {
    QDateTime time;
    double weight = 0; // in the unit
    ChangeChip change; // against the next older weigh-in; empty text: "—"
};
// The newest eight weigh-ins, each against the one after it in the list.
std::vector<RecentRow> recentRows(const std::vector<BmiEntry>& entries, WeightUnit unit);

// The share of the 15-40 scale each band of kBmiBands() takes.
std::vector<int> bmiScaleShares();
// Where an index sits on that scale, 0..1.
double bmiScalePlace(double bmi);

} // namespace zivazivu
