/*
 * Turns the loose JSON of a layout entry into typed records, and those records into the texts and
 * fractions the cards show. Each record is read inside one wrapper that converts a type or format
 * failure into an empty result, so a caller gets a whole record or none. The formatting functions
 * work only on their arguments and keep no state. Localized texts come from the AppLocalizations
 * passed in, while the number formats are fixed here.
 */
#include "features/home_layout/focus_cards.h"

#include "l10n/app_localizations.h"
#include "models/iso_date_time.h"
#include "models/json_fields.h"
#include "models/read_failure.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

using boost::json::object;

// The fallback covers only an absent result; a failure thrown by the read passes through to
// typed().
qint64 wholeOr(const object& data, std::string_view key, qint64 fallback) {
    return json::optionalInteger(data, key).value_or(fallback);
}

// Runs a reader and maps the two read failures to an empty optional. Other exceptions still
// escape, so a reader must signal bad data with one of these two types.
template <class Read> auto typed(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const TypeFailure&) {
        return std::nullopt;
    } catch (const FormatFailure&) {
        return std::nullopt;
    }
}

// A missing key means false, but a value that is present and not a boolean throws, so this must be
// called inside typed().
bool flagOf(const object& data, std::string_view key) {
    const json::Value* value = json::member(data, key);
    if (!value)
        return false;
    if (!value->is_bool())
        throw TypeFailure(std::string(key) + ": not a boolean");
    return value->get_bool();
}

} // namespace

std::optional<ConditionFocusData> ConditionFocusData::fromJson(const object& data) {
    return typed([&] {
        ConditionFocusData focus;
        // The id is the one field here without a fallback, so it decides whether the record
        // exists.
        focus.id = json::integer(data, "id");
        focus.name = json::optionalString(data, "name").value_or(QString());
        // The fallback is the member's own default, which keeps that default defined in one place.
        focus.kind = json::optionalString(data, "kind").value_or(focus.kind);
        focus.color = json::optionalString(data, "color");
        focus.symptoms7d = wholeOr(data, "symptoms_7d", 0);
        focus.symptomsPrev7d = wholeOr(data, "symptoms_prev_7d", 0);
        const object last = json::objectMember(data, "last_symptom");
        focus.lastSymptom = json::optionalString(last, "name");
        return focus;
    });
}

std::optional<TreatmentData> TreatmentData::fromJson(const object& data) {
    return typed([&] {
        TreatmentData treatment;
        treatment.dosesTotal = wholeOr(data, "doses_total", 0);
        treatment.dosesTaken = wholeOr(data, "doses_taken", 0);
        for (const object* day : json::objects(data, "week", json::NonObjects::Fail)) {
            const std::optional<IsoDateTime> date = parseIsoDateTime(json::string(*day, "date"));
            // Throwing inside the reader drops the whole record, not just this day, so the week
            // never silently loses a bar.
            if (!date)
                throw FormatFailure("week: a day without a readable date");
            treatment.week.push_back(
                {date->designatedOrLocal(), wholeOr(*day, "taken", 0), wholeOr(*day, "total", 0)});
        }
        // A medication without a name is kept as an empty string, so the caption's "+n" still
        // counts it.
        for (const object* medication : json::objects(data, "medications", json::NonObjects::Fail))
            treatment.medications << json::optionalString(*medication, "name").value_or(QString());
        treatment.adherence7d = json::optionalReal(data, "adherence_7d");
        return treatment;
    });
}

std::optional<FitnessData> FitnessData::fromJson(const object& data) {
    return typed([&] {
        FitnessData fitness;
        fitness.connected = flagOf(data, "connected");
        // Kept optional so that zero steps differs from no reading; hasData() relies on that
        // difference.
        fitness.stepsToday = json::optionalInteger(data, "steps_today");
        fitness.stepsGoal = wholeOr(data, "steps_goal", fitness.stepsGoal);
        for (const object* day : json::objects(data, "steps_week", json::NonObjects::Fail))
            fitness.stepsWeek.push_back(wholeOr(*day, "steps", 0));
        fitness.sleepLastMin = json::optionalInteger(data, "sleep_last_min");
        fitness.restingHr = json::optionalInteger(data, "resting_hr");
        fitness.heartRate = json::optionalInteger(data, "heart_rate");
        return fitness;
    });
}

QString conditionCardTitle(const AppLocalizations& t, const ConditionFocusData& data) {
    return data.kind == u"treatment" ? t.fcTratamentulUrmarit() : t.fcBoalaUrmarita();
}

// Only exactly 1 takes the singular text; 0 uses the counted form.
QString symptomsLabel(const AppLocalizations& t, qint64 count) {
    return count == 1 ? t.fcSimptomIn7Zile() : t.fcSimptomeIn7Zile(int(count));
}

SymptomTrend symptomTrend(const ConditionFocusData& data) {
    const qint64 d = data.symptoms7d - data.symptomsPrev7d;
    return d < 0 ? SymptomTrend::Fewer : d > 0 ? SymptomTrend::More : SymptomTrend::Same;
}

QString symptomTrendText(const AppLocalizations& t, const ConditionFocusData& data) {
    const qint64 d = data.symptoms7d - data.symptomsPrev7d;
    // Must come before the d == 0 test, since two empty weeks also differ by 0 and would otherwise
    // read as "same as last week".
    if (data.symptoms7d == 0 && data.symptomsPrev7d == 0)
        return t.fcNiciunSimptomNotat();
    if (d == 0)
        return t.fcLaFelCaSaptamanaTrecuta();
    // The text carries the size of the change without a sign: 2 symptoms after 5 gives d = -3 and
    // shows "3".
    return d < 0 ? t.fcP1MaiPutineDecatSaptamana(QString::number(-d))
                 : t.fcTrendMaiMulteDecatSaptamana(QString::number(d));
}

QString treatmentCaption(const AppLocalizations& t, const TreatmentData& data) {
    QStringList parts;
    // Adherence is held as a fraction, so 0.856 is shown as 86.
    if (data.adherence7d)
        parts << t.fcPctInUltimele7Zile(QString::number(std::llround(*data.adherence7d * 100)));
    if (!data.medications.isEmpty()) {
        QString names = data.medications.mid(0, 2).join(QStringLiteral(" · "));
        // With four names A, B, C and D this gives "A · B · +2"; with two or fewer nothing is
        // added.
        if (data.medications.size() >= 3)
            names += QStringLiteral(" · +") + QString::number(data.medications.size() - 2);
        parts << names;
    }
    return parts.join(QStringLiteral(" · "));
}

double doseFraction(const DoseDay& day) {
    if (day.total <= 0)
        return 0;
    // Three of four doses give 0.75; five taken of four planned is held at 1.
    return std::clamp(double(day.taken) / double(day.total), 0.0, 1.0);
}

QString sleepText(const std::optional<qint64>& minutes) {
    if (!minutes)
        return QStringLiteral("—");
    // The minutes are padded to two digits: 425 gives 7 and 5, shown as "7h 05".
    return QStringLiteral("%1h %2").arg(*minutes / 60).arg(*minutes % 60, 2, 10, QLatin1Char('0'));
}

QString heartText(const FitnessData& data) {
    const std::optional<qint64> rate = data.restingHr ? data.restingHr : data.heartRate;
    return rate ? QString::number(*rate) + QStringLiteral(" bpm") : QStringLiteral("—");
}

QString thousands(qint64 count) {
    const QString digits = QString::number(std::llabs(count));
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three. For 12345 that is at i = 2
        // with three left, giving "12.345"; the i > 0 test stops a leading dot for 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += digits[i];
    }
    // The sign is added after grouping so that it is not counted as a digit.
    return count < 0 ? u'-' + grouped : grouped;
}

// All bars share one scale, the larger of the goal and the best day. With a goal of 8000 and days
// of 4000 and 10000 the scale is 10000, so the bars are 0.4 and 1.0 and only the second reached
// the goal.
std::vector<StepBar> stepBars(const std::vector<qint64>& counts, qint64 goal) {
    // The substitute week also keeps the list non-empty, which dereferencing max_element below
    // requires.
    const std::vector<qint64> days = counts.empty() ? std::vector<qint64>(7, 0) : counts;
    const qint64 scale = std::max(goal, *std::max_element(days.begin(), days.end()));
    std::vector<StepBar> bars;
    for (const qint64 count : days) {
        // The scale test avoids dividing by zero when neither the goal nor any day is above 0.
        const double fraction =
            scale <= 0 ? 0 : std::clamp(double(count) / double(scale), 0.04, 1.0);
        bars.push_back({fraction, count >= goal});
    }
    return bars;
}

} // namespace zivazivu
