/*
 * Words imported health data for lists: one line for a record, one for an aggregate, and the names
 * of metrics and groups. Everything here is a pure function of its arguments, with words taken
 * from the translations and numbers formatted for the language tag. Kinds and metrics without a
 * wording of their own fall back to their key with blanks for underscores, so new ones still give
 * a readable line.
 */
#include "features/devices/imported_lines.h"

#include "features/mindfulness/mindfulness_data.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/json_fields.h"
#include "widgets/text_format.h"

#include <cmath>

namespace zivazivu {

namespace {

const QString kDot = QStringLiteral(" · ");

QString spaced(QString text) {
    // The text is a copy taken by value, so replacing in place leaves the caller's string as it
    // was.
    return text.replace(u'_', u' ');
}

// A data field in its text form; empty when missing.
QString dataText(const HealthRecord& record, std::string_view key) {
    return json::text(record.data, key).value_or(QString());
}

// A data field that is a finite JSON number; any other value counts as absent.
std::optional<double> dataNumber(const HealthRecord& record, std::string_view key) {
    const json::Value* value = json::member(record.data, key);
    if (!value || !value->is_number())
        return std::nullopt;
    const double number = value->to_number<double>();
    // The conversion to double accepts whole and fractional JSON numbers alike; the check drops
    // infinities and NaN, which cannot be shown as an amount.
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString minutesOf(const HealthRecord& record) {
    return fmtMinutes(static_cast<int>(sessionMinutes(record)));
}

QString workoutLine(const HealthRecord& record, const QString& tag) {
    // Type and minutes are written in any case, distance and calories only when the record has
    // them. A "trail_running" workout with distance_m 5200 and calories 310 reads "trail running",
    // its minutes, 5.2 km and 310 kcal, joined by dots.
    QString line = spaced(dataText(record, "type")).toLower() + kDot + minutesOf(record);
    if (const auto metres = dataNumber(record, "distance_m"))
        line += kDot + LocaleFormat(tag).number(*metres / 1000.0, 1, 1) + QStringLiteral(" km");
    if (const auto calories = dataNumber(record, "calories"))
        line += kDot + fmtNum(*calories, 0, tag) + QStringLiteral(" kcal");
    return line;
}

// " · 72 bpm" when the record has a value.
QString bpmSuffix(const HealthRecord& record, const QString& tag) {
    return record.value ? kDot + fmtNum(*record.value, 0, tag) + QStringLiteral(" bpm") : QString();
}

// The label, a blank, the value with at most one decimal (0 without one) and the unit.
QString measured(const QString& label, const HealthRecord& record, const char* unit,
                 const QString& tag) {
    return label + u' ' + fmtNum(record.value.value_or(0), 1, tag) + QLatin1String(unit);
}

} // namespace

// Picks the wording by the record's kind. Kinds that need extra fields read them from the data
// object, the others use the record's value. A kind not named here reaches the general form at the
// end.
QString describeRecord(const HealthRecord& record, const AppLocalizations& t,
                       const QString& localeTag) {
    const QString& kind = record.kind;
    if (kind == u"workout")
        return workoutLine(record, localeTag);
    // A missing classification is read as "NOT_SET" and goes through the same steps as a real one,
    // giving "not set".
    if (kind == u"ecg")
        return t.hdEcg() + QStringLiteral(": ") +
               spaced(json::text(record.data, "classification", QStringLiteral("NOT_SET")))
                   .toLower() +
               bpmSuffix(record, localeTag);
    if (kind == u"high_heart_rate_event")
        return t.hdHighHr() + bpmSuffix(record, localeTag);
    if (kind == u"low_heart_rate_event")
        return t.hdLowHr() + bpmSuffix(record, localeTag);
    if (kind == u"irregular_rhythm_event")
        return t.hdIrregular();
    if (kind == u"afib_burden")
        return measured(t.hdAfib(), record, " %", localeTag);
    if (kind == u"meal") {
        // The title is the meal's own name, else its meal type, else the general word for meals.
        const QString name =
            json::text(record.data, "name")
                .value_or(json::text(record.data, "meal_type").value_or(t.hdMeals()));
        return record.value
                   ? name + kDot + fmtNum(*record.value, 0, localeTag) + QStringLiteral(" kcal")
                   : name;
    }
    if (kind == u"mindfulness")
        return t.hdMeditation() + kDot + minutesOf(record);
    if (kind == u"menstruation")
        return t.hdGroupCycle() + kDot + dataText(record, "flow").toLower();
    if (kind == u"headache")
        return QStringLiteral("Durere de cap · ") + dataText(record, "severity");
    if (kind == u"body_fat")
        return measured(t.hdBodyFat(), record, " %", localeTag);
    if (kind == u"lean_mass")
        return measured(t.hdLeanMass(), record, " kg", localeTag);
    if (kind == u"body_water")
        return measured(t.hdBodyWater(), record, " kg", localeTag);
    if (kind == u"waist")
        return measured(t.hdWaist(), record, " cm", localeTag);
    // Without a value the line is the kind alone. The measures above instead show 0 in that case.
    if (!record.value)
        return spaced(kind);
    // For example, kind "blood_glucose" with value 95.5 and unit "mg/dL" gives "blood glucose 95.5
    // mg/dL", with the decimal mark of the language.
    return spaced(kind) + u' ' + fmtNum(*record.value, 1, localeTag) + u' ' +
           record.unit.value_or(QString());
}

QString metricLabel(const QString& metric, const AppLocalizations& t) {
    if (metric == u"heart_rate")
        return t.hdHeartRate();
    if (metric == u"resting_heart_rate")
        return t.hdRestingHeartRate();
    if (metric == u"walking_heart_rate")
        return t.hdWalkingHeartRate();
    // Both variability metrics share one translated label, so the suffix is what tells their lines
    // apart.
    if (metric == u"hrv_sdnn")
        return t.hdHrv() + QStringLiteral(" (SDNN)");
    if (metric == u"hrv_rmssd")
        return t.hdHrv() + QStringLiteral(" (RMSSD)");
    if (metric == u"spo2")
        return t.hdSpo2();
    if (metric == u"respiratory_rate")
        return t.hdRespRate();
    if (metric == u"active_energy")
        return t.hdActiveCalories();
    if (metric == u"basal_energy")
        return t.hdBasalCalories();
    if (metric == u"total_energy")
        return t.dsCaloriiTotale();
    if (metric == u"distance")
        return t.hdDistance();
    if (metric == u"flights")
        return t.hdFlights();
    if (metric == u"exercise_min")
        return t.hdExerciseMin();
    if (metric == u"water_ml")
        return t.hdWater();
    if (metric == u"dietary_energy")
        return t.hdConsumed();
    // An unlisted metric such as "stand_hours" shows as "stand hours".
    return spaced(metric);
}

QString aggregateLine(const HealthAggregate& aggregate, const AppLocalizations& t,
                      const QString& localeTag) {
    // The presence of a sum decides the form, not its size, so a sum of 0 still shows as 0.
    // Without one the line gives the range and the average: min 52, max 118 and avg 71.4 become
    // "52–118 (71.4)". A missing part of the range counts as 0.
    const QString value =
        aggregate.sum ? fmtNum(*aggregate.sum, 0, localeTag)
                      : fmtNum(aggregate.min.value_or(0), 0, localeTag) + QStringLiteral("–") +
                            fmtNum(aggregate.max.value_or(0), 0, localeTag) + QStringLiteral(" (") +
                            fmtNum(aggregate.avg.value_or(0), 1, localeTag) + u')';
    return metricLabel(aggregate.metric, t) + kDot + value + u' ' + aggregate.unit;
}

QString groupName(HealthGroup group, const AppLocalizations& t) {
    // The switch has no default, so compilers that check enum switches can point out a group added
    // without a name.
    switch (group) {
    case HealthGroup::heart:
        return t.hdGroupHeart();
    case HealthGroup::respiratory:
        return t.hdGroupRespiratory();
    case HealthGroup::vitals:
        return t.hdGroupVitals();
    case HealthGroup::body:
        return t.hdGroupBody();
    case HealthGroup::sleep:
        return t.hdGroupSleep();
    case HealthGroup::activity:
        return t.hdGroupActivity();
    case HealthGroup::nutrition:
        return t.hdGroupNutrition();
    case HealthGroup::cycle:
        return t.hdGroupCycle();
    case HealthGroup::other:
        return t.hdGroupOther();
    case HealthGroup::profile:
        return t.hdGroupProfile();
    }
    // Reached only by a number that matches none of the cases, which gives an empty name.
    return {};
}

} // namespace zivazivu
