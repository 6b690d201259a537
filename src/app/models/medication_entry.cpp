/*
 * Reads a medication from JSON and answers whether it is current and whether it has a dose or
 * frequency; it also formats dose figures for a language. The reader does not interpret the status
 * or dates, so isActive judges them against the clock at call time and its answer can change from
 * one day to the next.
 */
#include "models/medication_entry.h"

#include "core/clock.h"
#include "l10n/locale_format.h"
#include "models/lenient_fields.h"

namespace zivazivu {

MedicationEntry MedicationEntry::fromJson(const json::Object& o) {
    MedicationEntry e;
    e.id = json::lenientInteger(o, "id");
    e.name = json::text(o, "name", QString());
    e.doseValue = json::lenientReal(o, "dose_value");
    e.doseUnit = json::text(o, "dose_unit");
    e.frequency = json::text(o, "frequency");
    e.startDate = json::lenientDate(o, "start_date");
    e.endDate = json::lenientDate(o, "end_date");
    e.createdAt = json::lenientDate(o, "created_at");
    e.note = json::text(o, "note");
    e.userName = json::text(o, "user_name");
    e.userEmail = json::text(o, "user_email");
    e.attachments = json::lenientIdList(o, "attachments");
    e.todayIntakes = json::lenientIdList(o, "today_intakes");
    e.profileId = json::lenientOptionalInteger(o, "profile_id");
    e.kind = json::text(o, "kind");
    e.source = json::text(o, "source");
    e.status = json::text(o, "status");
    e.strength = json::text(o, "strength");
    e.form = json::text(o, "form");
    e.dci = json::text(o, "dci");
    e.anmdmrCode = json::text(o, "anmdmr_code");
    e.colorPrimary = json::text(o, "color_primary");
    e.colorSecondary = json::text(o, "color_secondary");
    e.purpose = json::text(o, "purpose");
    e.conditionIds = json::lenientIdList(o, "condition_ids");
    e.mediaId = json::lenientOptionalInteger(o, "media_id");
    return e;
}

// The status "stopped" wins over the dates; any other status, even none, leaves the decision to
// endDate.
bool MedicationEntry::isActive() const {
    if (status == QStringLiteral("stopped"))
        return false;
    if (!endDate)
        return true;
    // The comparison is with local midnight and not the present moment, so an end date read as
    // today 00:00 still counts as active at 18:00 and stops counting tomorrow.
    const QDateTime todayStart(Clock::instance().now().toLocalTime().date(), QTime(0, 0),
                               Qt::LocalTime);
    return *endDate >= todayStart;
}

bool MedicationEntry::hasSchedule() const {
    // A dose value of 0 counts as present, since the optional is tested and not the number; a
    // frequency of blanks alone does not count.
    return doseValue || (frequency && !frequency->trimmed().isEmpty());
}

QString doseFigure(double value, const QString& localeTag) {
    return LocaleFormat(localeTag).number(value, 0, 6);
}

} // namespace zivazivu
