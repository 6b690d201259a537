/*
 * Carries a vaccination between the sheet's map, the stored entry and the two request shapes, with
 * ImmunizationForm in the middle. Editing runs fromEntry, toSheet, the user's changes, then
 * fromSheet, which refuses a sheet without a name or a date, so the request is built only from a
 * checked form. The free functions work on entries instead: they order the list, find the next
 * dose due and word a card.
 */
#include "pages/medical_history/immunization_form.h"

#include "features/medical_history/record_dates.h"
#include "features/medical_history/record_form_values.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QStringList>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

using namespace record_values;

// Only the name and the date can refuse the sheet. An optional field that can't be read becomes
// none and the rest is still taken, so a doseNumber of "two" gives a form without a dose number.
std::optional<ImmunizationForm> ImmunizationForm::fromSheet(const QVariantMap& values) {
    ImmunizationForm form;
    form.name = values.value(u"name"_s).toString().trimmed();
    const std::optional<QDate> date = dayOrNone(values.value(u"date"_s));
    if (form.name.isEmpty() || !date)
        return std::nullopt;
    form.date = *date;
    form.vaccineCode = textOrNone(values.value(u"vaccineCode"_s));
    form.doseNumber = wholeOrNone(values.value(u"doseNumber"_s));
    form.seriesDoses = wholeOrNone(values.value(u"seriesDoses"_s));
    form.administeredBy = textOrNone(values.value(u"administeredBy"_s));
    form.lotNumber = textOrNone(values.value(u"lotNumber"_s));
    form.nextDoseDate = dayOrNone(values.value(u"nextDoseDate"_s));
    form.note = textOrNone(values.value(u"note"_s));
    return form;
}

ImmunizationForm ImmunizationForm::fromEntry(const ImmunizationEntry& entry) {
    ImmunizationForm form;
    form.name = entry.name;
    // The form holds plain days, so the entry's time of day is dropped here and for the next dose.
    form.date = entry.date.date();
    form.vaccineCode = entry.vaccineCode;
    form.doseNumber = entry.doseNumber;
    form.seriesDoses = entry.seriesDoses;
    form.administeredBy = entry.administeredBy;
    form.lotNumber = entry.lotNumber;
    if (entry.nextDoseDate)
        form.nextDoseDate = entry.nextDoseDate->date();
    form.note = entry.note;
    return form;
}

QVariantMap ImmunizationForm::toSheet() const {
    // A form not filled in yet has an invalid QDate, which is passed on as no date. Absent texts
    // go out as empty strings, which fromSheet reads back as none, so an untouched field survives
    // the round trip.
    return {{u"name"_s, name},
            {u"date"_s, dayText(date.isValid() ? std::optional(date) : std::nullopt)},
            {u"vaccineCode"_s, vaccineCode.value_or(QString())},
            {u"doseNumber"_s, numberText(doseNumber)},
            {u"seriesDoses"_s, numberText(seriesDoses)},
            {u"administeredBy"_s, administeredBy.value_or(QString())},
            {u"lotNumber"_s, lotNumber.value_or(QString())},
            {u"nextDoseDate"_s, dayText(nextDoseDate)},
            {u"note"_s, note.value_or(QString())}};
}

boost::json::object ImmunizationForm::updateBody() const {
    boost::json::object body;
    body["name"] = name.toStdString();
    // The date is a plain QDate, wrapped so that it goes through the same helper as the optional
    // fields.
    body["date"] = wire(std::optional(date));
    body["vaccine_code"] = wire(vaccineCode);
    body["dose_number"] = wire(doseNumber);
    body["series_doses"] = wire(seriesDoses);
    body["administered_by"] = wire(administeredBy);
    body["lot_number"] = wire(lotNumber);
    body["next_dose_date"] = wire(nextDoseDate);
    body["note"] = wire(note);
    return body;
}

ImmunizationInput ImmunizationForm::createInput() const {
    ImmunizationInput input;
    input.name = name;
    input.date = date;
    input.vaccineCode = vaccineCode;
    input.doseNumber = doseNumber;
    input.seriesDoses = seriesDoses;
    input.administeredBy = administeredBy;
    input.lotNumber = lotNumber;
    input.nextDoseDate = nextDoseDate;
    input.note = note;
    return input;
}

// The sort is stable: entries of the same date keep their order, so one appended at the end and
// then sorted lands behind those it ties with.
void sortNewestFirst(std::vector<ImmunizationEntry>& entries) {
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const ImmunizationEntry& a, const ImmunizationEntry& b) { return a.date > b.date; });
}

// Among doses due on 10 May and 3 May, the one of 3 May is returned; on a tie the earlier entry in
// the list stays. The pointer leads into the given vector and holds only until that vector
// changes.
const ImmunizationEntry* nextDueDose(const std::vector<ImmunizationEntry>& entries) {
    const ImmunizationEntry* first = nullptr;
    for (const ImmunizationEntry& entry : entries)
        if (entry.nextDoseDue() && (!first || *entry.nextDoseDate < *first->nextDoseDate))
            first = &entry;
    return first;
}

QVariantMap immunizationCard(const ImmunizationEntry& entry, const LocaleFormat& format) {
    const auto t = T();
    const QString day = RecordDates::daySkeleton();
    // A dose its source dated by a year or a month alone says no more.
    const QString given =
        format.skeleton(entry.date.date(), precisionSkeleton(entry.datePrecision, day));
    QStringList parts{given};
    // A series length without a dose number adds nothing. Dose 2 with a series of 3 uses the "of"
    // wording, dose 2 alone the shorter one.
    if (entry.doseNumber)
        parts.append(entry.seriesDoses
                         ? t->recDoseOf(int(*entry.doseNumber), int(*entry.seriesDoses))
                         : t->recDose(int(*entry.doseNumber)));
    if (entry.administeredBy && !entry.administeredBy->isEmpty())
        parts.append(*entry.administeredBy);
    if (entry.external)
        parts.append(entry.externalSource.value_or(t->recExternalSource()));
    // An absent lot and an empty one are treated alike, so the label never appears without a
    // number behind it.
    const QString lot = entry.lotNumber.value_or(QString());
    return {{u"key"_s, u"imm-%1"_s.arg(entry.id)},
            {u"id"_s, entry.id},
            {u"name"_s, entry.name},
            {u"lot"_s, lot.isEmpty() ? QString() : t->recLot(lot)},
            {u"line"_s, parts.join(u" · "_s)},
            {u"next"_s, entry.nextDoseDate ? t->recImmunizationNext() + u": "_s +
                                                 format.skeleton(entry.nextDoseDate->date(), day)
                                           : QString()},
            {u"note"_s, entry.note.value_or(QString())},
            {u"external"_s, entry.external},
            {u"deleteBody"_s, t->recImmunizationDeleteBody(entry.name, given)}};
}

} // namespace zivazivu
