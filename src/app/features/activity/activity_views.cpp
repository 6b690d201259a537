/*
 * Turns one bundle into the nested maps that QML reads. The entries are first reduced to one value
 * per day, and that map feeds both the day card and the steps card, so the two agree on a day's
 * steps. The day card fills its gaps from the aggregates, while the workouts card works from the
 * records alone. Nothing is kept between calls: the moment, the language and the period all come
 * in as arguments.
 */
#include "features/activity/activity_views.h"

#include "features/activity/activity_days.h"
#include "features/activity/workout_label.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "widgets/text_format.h"
#include "widgets/when_text.h"

#include <QVariantList>

#include <algorithm>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

// Limits the rows alone; the card's subtitle still counts all the workouts.
constexpr int kListedWorkouts = 20;

QString periodLabel(HealthPeriod::Value period, const AppLocalizations& t) {
    switch (period) {
    case HealthPeriod::Today:
        return t.hdToday();
    case HealthPeriod::Month:
        return t.hdPeriod30();
    case HealthPeriod::Week:
        // Week leaves the switch and shares the final return, which also gives every path a value.
        break;
    }
    return t.hdPeriod7();
}

QVariantMap dayCard(const ActivityData& data, const std::map<QDate, ActivityDay>& days,
                    HealthPeriod::Value period, const QDate& today, const AppLocalizations& t,
                    const QString& tag) {
    // The aggregates are summed for this same day, so when the card falls back to an earlier day
    // its distance, energy and exercise move with it.
    const QDate shown = shownDay(days, period == HealthPeriod::Today, today);
    const auto held = days.find(shown);
    const ActivityDay* day = held == days.end() ? nullptr : &held->second;
    const auto sum = [&](const char* metric) {
        return daySum(data.aggregates, QString::fromLatin1(metric), shown);
    };
    // The day's own figure wins and the aggregate is the fallback; the two are not added, which
    // would count the same distance twice.
    const std::optional<qint64> distance = day && day->distanceM ? day->distanceM : sum("distance");
    const std::optional<qint64> active =
        day && day->calories ? day->calories : sum("active_energy");
    const std::optional<qint64> basal = sum("basal_energy");
    const std::optional<qint64> exercise = sum("exercise_min");
    const std::optional<qint64> floors = sum("flights");

    QVariantMap card;
    card[u"title"_s] = shown == today ? t.hdToday() : fmtDayShort(shown, tag);
    card[u"hasValue"_s] = day != nullptr;
    card[u"source"_s] = day ? day->source : QString();
    card[u"steps"_s] = day ? fmtNum(double(day->steps), 0, tag) : QString();
    // Distance needs a day value even when an aggregate has one, as it continues the steps text.
    // 5234 m becomes 5.234 and is shown with one decimal, as 5.2 km.
    card[u"distance"_s] =
        day && distance
            ? u" · "_s + LocaleFormat(tag).number(double(*distance) / 1000, 1, 1) + u" km"_s
            : QString();
    // Energy and exercise don't depend on an entry: with aggregates alone they show their numbers
    // while the steps stay blank. A dash marks a missing figure, so a real 0 remains distinct from
    // it.
    card[u"energy"_s] = active ? fmtNum(double(*active), 0, tag) + u" kcal"_s : u"—"_s;
    QString energyLabel = t.hdActiveCalories();
    if (basal)
        energyLabel += u" · "_s + fmtNum(double(*basal), 0, tag) + u' ' + t.hdBasalCalories();
    card[u"energyLabel"_s] = energyLabel;
    card[u"exercise"_s] = exercise ? QString::number(*exercise) + u" min"_s : u"—"_s;
    QString exerciseLabel = t.hdExerciseMin();
    if (floors)
        exerciseLabel += u" · "_s + t.hdFlightsCount(int(*floors));
    card[u"exerciseLabel"_s] = exerciseLabel;
    return card;
}

QVariantMap stepsCard(const std::map<QDate, ActivityDay>& days, HealthPeriod::Value period,
                      const QDateTime& now, const AppLocalizations& t, const QString& tag) {
    // The series runs from the first day of the period's range up to today, with both ends
    // included.
    const StepsSeries series =
        stepsSeries(days, healthPeriodRange(period, now).from.date(), now.date());
    // Up to seven points are labelled by weekday; a longer series would repeat weekdays, so it
    // uses the day of the month.
    const QString pattern = series.days.size() <= 7 ? u"E"_s : u"d"_s;
    QVariantList points;
    for (const auto& [day, steps] : series.days) {
        // Noon keeps the label on its day, even where a clock change skips midnight.
        points << QVariantMap{
            {u"label"_s, formatPattern(QDateTime(day, QTime(12, 0)), pattern, tag)},
            {u"value"_s, double(steps)},
            {u"highlight"_s, false}};
    }
    QVariantMap card;
    card[u"title"_s] = periodLabel(period, t);
    card[u"subtitle"_s] =
        series.average
            ? t.hdAverage() + u' ' + fmtNum(double(*series.average), 0, tag) + u' ' + t.hdSteps()
            : QString();
    card[u"counted"_s] = series.average.has_value();
    card[u"points"_s] = points;
    return card;
}

QVariantMap workoutsCard(const std::vector<HealthRecord>& workouts, const QDateTime& now,
                         const AppLocalizations& t, const QString& tag) {
    // Pointers are sorted so that the records are neither copied nor reordered; they stay valid
    // because the vector is not changed here.
    std::vector<const HealthRecord*> sorted;
    for (const HealthRecord& record : workouts)
        sorted.push_back(&record);
    // Newest first; workouts with the same start keep the order they came in.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const HealthRecord* a, const HealthRecord* b) { return a->start > b->start; });
    QVariantList rows;
    for (const HealthRecord* record : sorted) {
        if (rows.size() == kListedWorkouts)
            break;
        rows << QVariantMap{{u"label"_s, workoutLabel(*record, t, tag)},
                            {u"when"_s, fmtWhen(record->start, now)},
                            {u"icon"_s, workoutIcon(workoutType(*record))}};
    }
    QVariantMap card;
    card[u"subtitle"_s] = workouts.empty() ? QString() : QString::number(workouts.size());
    card[u"rows"_s] = rows;
    return card;
}

} // namespace

// `now` must be in local time, since its date is compared with the local days of the entries.
QVariantMap activityView(const ActivityData& data, HealthPeriod::Value period, const QDateTime& now,
                         const AppLocalizations& t, const QString& localeTag) {
    const std::map<QDate, ActivityDay> days = activityDays(data.entries);
    return {{u"day"_s, dayCard(data, days, period, now.date(), t, localeTag)},
            {u"steps"_s, stepsCard(days, period, now, t, localeTag)},
            {u"workouts"_s, workoutsCard(data.workouts, now, t, localeTag)},
            {u"connected"_s, data.connected}};
}

} // namespace zivazivu
