/*
 * Turns what a scan read into the words the review shows: group headings, document titles, lab
 * values and reference ranges. The functions keep no state; fixed wording comes mostly from the
 * message catalogue at each call, so it follows the catalogue in use at that moment. Type and kind
 * strings are compared exactly, and an unknown one falls back to a general label instead of
 * failing.
 */
#include "features/scan/scan_review_texts.h"

#include "features/medications/med_schedule.h"
#include "l10n/t.h"

namespace zivazivu {

std::vector<std::pair<QString, QString>> kindLabels() {
    return {{QStringLiteral("medication"), T()->fpMedications()},
            {QStringLiteral("supplement"), T()->srpSuplimente()},
            {QStringLiteral("infant_formula"), T()->masLaptePraf()},
            {QStringLiteral("other"), T()->srpAlteProduse()}};
}

// Searches kindLabels() itself, so a group added there is recognised here too. The result always
// names an existing group, which keeps a product of an unforeseen kind from falling outside every
// heading.
QString shownKind(const QString& kind) {
    for (const auto& [known, heading] : kindLabels())
        if (known == kind)
            return kind;
    return QStringLiteral("other");
}

QString docTitle(const QString& documentType) {
    if (documentType == u"lab_report")
        return T()->srpBuletinDeAnalize();
    if (documentType == u"prescription")
        return T()->cdsReteta();
    if (documentType == u"discharge_note")
        return T()->cdsBiletDeExternare();
    return T()->srpActMedical();
}

// A lab report without an AI title, from lab "Alfa" and dated "2024-05-01", reads as the type's
// title, then " · Alfa · 2024-05-01". An absent lab or date takes its separator with it.
QString documentHeading(const ScanDocument& document) {
    QString heading = document.title.value_or(docTitle(document.documentType));
    if (document.labName)
        heading += QStringLiteral(" · ") + *document.labName;
    if (document.documentDate)
        heading += QStringLiteral(" · ") + *document.documentDate;
    return heading;
}

QString labNumber(double value) {
    return plainNumber(value);
}

QString labValueText(const ScanLabItem& item) {
    QString text = labNumber(item.value);
    if (item.unit && !item.unit->isEmpty())
        text += u' ' + *item.unit;
    return text;
}

// Limits 3.5 and 5.1 give "3.5–5.1"; a low limit alone gives "≥ 3.5", a high one alone "≤ 5.1",
// and no limit an empty string.
QString referenceText(const ScanLabItem& item) {
    if (item.refLow && item.refHigh)
        return labNumber(*item.refLow) + u'–' + labNumber(*item.refHigh);
    if (item.refLow)
        return QStringLiteral("≥ ") + labNumber(*item.refLow);
    if (item.refHigh)
        return QStringLiteral("≤ ") + labNumber(*item.refHigh);
    return {};
}

QString diagnosisKindLabel(const QString& kind) {
    if (kind == u"pregnancy")
        return T()->srpSarcina();
    if (kind == u"treatment")
        return QStringLiteral("tratament");
    if (kind == u"other")
        return QStringLiteral("dosar");
    // An unknown kind is labelled like an illness.
    return T()->srpBoala();
}

QString labReportTitle(const ScanDocument& document) {
    return document.labName ? T()->srpAnalizeLab(*document.labName) : T()->srpBuletinDeAnalize();
}

} // namespace zivazivu
