/*
 * Turns the edited fields of one scanned product into the record sent on saving, and words and
 * checks the moments shown beside it. The fields stay as typed; trimming and parsing happen when
 * they are read, with ScheduleDraft parsing dose and days. confirm() takes one of two routes, a
 * schedule or a single dose taken once, and never fills both. `now` comes from the caller, so one
 * save can use the same instant throughout.
 */
#include "features/scan/scan_product_edit.h"

#include "features/medications/med_schedule.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/server_time.h"
#include "models/symptom_entry.h"

#include <algorithm>

namespace zivazivu {
namespace {

// Text of spaces alone counts as absent, so a cleared field is left out instead of sent as empty
// text.
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

std::optional<QString> colorAt(const QStringList& colors, qsizetype index) {
    return index < colors.size() ? std::optional(colors[index]) : std::nullopt;
}

} // namespace

// `product` is declared first and so initialised first, which lets the other fields read from it
// after `scanned` has been moved away.
ProductEdit::ProductEdit(ScanProduct scanned)
    : product(std::move(scanned))
    , name(product.name)
    , strength(product.strength.value_or(QString()))
    , form(product.form.value_or(QString()))
    , purpose(product.purpose.value_or(QString())) {}

QString ProductEdit::displayName() const {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? product.name : trimmed;
}

// A dose taken once sends no schedule, so leftover dose text must not count against it.
bool ProductEdit::doseImpossible() const {
    if (takenOnce)
        return false;
    ScheduleDraft schedule;
    schedule.doseText = dose;
    return schedule.doseImpossible();
}

MedPalette ProductEdit::palette() const {
    return MedPalette::resolve(displayName(), colorAt(product.colors, 0),
                               colorAt(product.colors, 1));
}

ProductConfirm ProductEdit::confirm(const std::vector<SymptomEntry>& symptoms,
                                    const QDateTime& now) const {
    ProductConfirm out;
    out.name = displayName();
    out.kind = product.kind;
    out.strength = trimmedOrNone(strength);
    out.form = trimmedOrNone(form);
    out.purpose = trimmedOrNone(purpose);
    out.dci = product.dci;
    out.anmdmrCode = product.anmdmrCode;
    out.mediaId = product.mediaId;
    // The resolved palette is sent, not the scanned colours, so two go out even when the scan gave
    // one or none.
    const MedPalette colors = palette();
    out.colors = {MedPalette::toHex(colors.primary), MedPalette::toHex(colors.secondary)};
    if (!takenOnce) {
        ScheduleDraft schedule;
        schedule.doseText = dose;
        out.doseValue = schedule.dose();
        // A unit without a number means nothing, so it goes only with a dose. The start date
        // likewise needs a dose or a frequency, while the end date depends on the days alone.
        out.doseUnit = out.doseValue ? std::optional(doseUnit) : std::nullopt;
        out.frequency = frequency;
        if (out.doseValue || out.frequency)
            out.startDate = now.toLocalTime().date().toString(Qt::ISODate);
        if (const std::optional<QDate> end = endDateAfter(days, now))
            out.endDate = end->toString(Qt::ISODate);
        return out;
    }
    boost::json::object once{{"taken_at", utcInstant(takenAt.value_or(now)).toStdString()}};
    // Switching to another person can change the offered symptoms while symptomId stays set. The
    // dose is then still recorded, without a symptom.
    if (forSymptom && !newSymptom && symptomId &&
        std::ranges::any_of(symptoms, [&](const SymptomEntry& s) { return s.id == *symptomId; }))
        once["symptom_id"] = *symptomId;
    // A blank name creates no symptom, and its severity is dropped with it.
    if (forSymptom && newSymptom)
        if (const std::optional<QString> symptom = trimmedOrNone(newSymptomName)) {
            boost::json::object created{{"name", symptom->toStdString()}};
            if (severity)
                created["severity"] = *severity;
            once["new_symptom"] = std::move(created);
        }
    out.takenOnce = std::move(once);
    return out;
}

std::optional<QDate> endDateAfter(const QString& days, const QDateTime& now) {
    ScheduleDraft schedule;
    schedule.daysText = days;
    const std::optional<int> n = schedule.days();
    if (!n)
        return std::nullopt;
    // Calendar days: a daylight-saving change in between moves nothing.
    return now.toLocalTime().date().addDays(*n);
}

// Both moments are compared as local dates, so 23:50 seen at 00:10 is already "Yesterday".
QString momentText(const std::optional<QDateTime>& moment, const QDateTime& now) {
    if (!moment)
        return T()->imNow();
    const QDateTime local = moment->toLocalTime();
    const QDate today = now.toLocalTime().date();
    const QString time = local.toString(QStringLiteral("HH:mm"));
    QString day;
    if (local.date() == today)
        day = T()->today();
    else if (local.date() == today.addDays(-1))
        day = T()->yesterday();
    else
        day = LocaleFormat::current().skeleton(local, QStringLiteral("Md"));
    return day + QStringLiteral(", ") + time;
}

// A moment equal to `now` is accepted. A date that does not exist, such as 30 February, gives none
// too.
std::optional<QDateTime> pickedMoment(QDate date, int hour, int minute, const QDateTime& now) {
    const QDateTime moment(date, QTime(hour, minute));
    if (!moment.isValid() || moment > now)
        return std::nullopt;
    return moment;
}

} // namespace zivazivu
