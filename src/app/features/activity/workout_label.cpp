/*
 * Builds a workout row's text and icon from the record's loosely typed JSON data. workoutType
 * reads the type string, and both workoutName and workoutIcon match it against fixed upper-case
 * names. workoutLabel joins the name with the duration and with whichever of distance and energy
 * the data holds.
 */
#include "features/activity/workout_label.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "widgets/text_format.h"

#include <QStringList>

#include <cmath>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

// Lucide: footprints, person-standing, bike, waves, flower-2, dumbbell.
const QString kWalk = u"\ue3b9"_s;
const QString kRun = u"\ue21e"_s;
const QString kBike = u"\ue1d2"_s;
const QString kPool = u"\ue283"_s;
const QString kStretch = u"\ue2d4"_s;
const QString kFitness = u"\ue3a1"_s;

// The comparison is exact and case-sensitive, so "walking" does not match "WALKING".
bool isOneOf(const QString& type, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        if (type == QStringView(name))
            return true;
    }
    return false;
}

// Integers and fractions are both accepted and converted to double; a missing key or a number
// written as a string gives none.
std::optional<double> dataNumber(const boost::json::object& data, const char* key) {
    const auto* value = data.if_contains(key);
    if (!value || !value->is_number())
        return std::nullopt;
    return value->to_number<double>();
}

} // namespace

// A type that isn't a string counts as absent, and its empty result leads to the generic workout
// name and icon.
QString workoutType(const HealthRecord& record) {
    const auto* value = record.data.if_contains("type");
    if (!value || !value->is_string())
        return {};
    return QString::fromStdString(std::string(value->as_string()));
}

QString workoutName(const QString& type, const AppLocalizations& t) {
    if (isOneOf(type, {u"WALKING"}))
        return t.asMers();
    if (isOneOf(type, {u"HIKING"}))
        return t.asDrumetie();
    if (isOneOf(type, {u"RUNNING", u"RUNNING_TREADMILL"}))
        return t.asAlergare();
    if (isOneOf(type, {u"BIKING", u"BIKING_STATIONARY"}))
        return t.asCiclism();
    if (isOneOf(type, {u"SWIMMING", u"SWIMMING_POOL", u"SWIMMING_OPEN_WATER"}))
        return t.asInot();
    if (isOneOf(type, {u"YOGA"}))
        return t.asYoga();
    if (isOneOf(type, {u"PILATES"}))
        return t.asPilates();
    if (isOneOf(type, {u"STRENGTH_TRAINING", u"WEIGHTLIFTING", u"TRADITIONAL_STRENGTH_TRAINING",
                       u"FUNCTIONAL_STRENGTH_TRAINING"}))
        return t.asForta();
    // The abbreviation is fixed text, the same in every language.
    if (isOneOf(type, {u"HIGH_INTENSITY_INTERVAL_TRAINING"}))
        return u"HIIT"_s;
    if (isOneOf(type, {u"ELLIPTICAL"}))
        return t.asEliptica();
    if (isOneOf(type, {u"ROWING"}))
        return t.asCanotaj();
    if (isOneOf(type, {u"DANCING"}))
        return t.asDans();
    if (isOneOf(type, {u"SOCCER", u"FOOTBALL"}))
        return t.asFotbal();
    if (isOneOf(type, {u"TENNIS"}))
        return t.asTenis();
    if (isOneOf(type, {u"BASKETBALL"}))
        return t.asBaschet();
    if (isOneOf(type, {u"STAIR_CLIMBING", u"STAIRS"}))
        return t.asScari();
    if (type.isEmpty() || type == u"OTHER")
        return t.asAntrenament();
    // A type without a translation is still readable: "MARTIAL_ARTS" becomes "martial arts".
    return type.toLower().replace(u'_', u' ');
}

// The names here repeat those in workoutName, so a new variant of a sport must be added in both to
// get its name and icon. Types without an icon of their own share the dumbbell.
QString workoutIcon(const QString& type) {
    if (isOneOf(type, {u"WALKING", u"HIKING"}))
        return kWalk;
    if (isOneOf(type, {u"RUNNING", u"RUNNING_TREADMILL"}))
        return kRun;
    if (isOneOf(type, {u"BIKING", u"BIKING_STATIONARY"}))
        return kBike;
    if (isOneOf(type, {u"SWIMMING", u"SWIMMING_POOL", u"SWIMMING_OPEN_WATER"}))
        return kPool;
    if (isOneOf(type, {u"YOGA", u"PILATES"}))
        return kStretch;
    return kFitness;
}

QString workoutLabel(const HealthRecord& record, const AppLocalizations& t,
                     const QString& localeTag) {
    const QString type = workoutType(record);
    // The record's value is taken as minutes and rounded, so 44.6 gives 45; without a value the
    // record's own duration is used, and 0 when that is missing too.
    const qint64 minutes =
        record.value ? std::llround(*record.value) : record.durationMin().value_or(0);
    QString label = workoutName(type, t) + u" · "_s + fmtMinutes(int(minutes));
    QStringList parts;
    // Metres are shown in kilometres with one decimal: 5234 gives 5.2 km.
    if (const auto metres = dataNumber(record.data, "distance_m"))
        parts << LocaleFormat(localeTag).number(*metres / 1000, 1, 1) + u" km"_s;
    if (const auto calories = dataNumber(record.data, "calories"))
        parts << fmtNum(*calories, 0, localeTag) + u" kcal"_s;
    // The separator is added only when a part exists, so a row with just a duration doesn't end in
    // a dot.
    if (!parts.isEmpty())
        label += u" · "_s + parts.join(u" · "_s);
    return label;
}

} // namespace zivazivu
