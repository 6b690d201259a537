/*
 * Hands each call from QML to the free function of the same name, so QML and C++ show the same
 * texts. The calls are qualified with the namespace because inside a member the plain name would
 * find the member itself.
 */
#include "features/medical_history/clinical_format.h"

#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/lab_reports.h"

namespace zivazivu {

QString ClinicalFormat::fmtShort(const QDateTime& time) {
    return zivazivu::fmtShort(time);
}

QString ClinicalFormat::fmtDay(const QDateTime& time) {
    return zivazivu::fmtDay(time);
}

QString ClinicalFormat::fmtMonth(const QDateTime& time) {
    return zivazivu::fmtMonth(time);
}

QString ClinicalFormat::fmtMonthYear(const QDateTime& time) {
    return zivazivu::fmtMonthYear(time);
}

QString ClinicalFormat::fmtNum(double x, int decimals) {
    return zivazivu::fmtNum(x, decimals);
}

QString ClinicalFormat::fmtSigned(double x, int decimals) {
    return zivazivu::fmtSigned(x, decimals);
}

// The day is taken in local time: 23:30 UTC on 1 March counts as 2 March in a zone two hours
// ahead.
QString ClinicalFormat::fmtAgo(const QDateTime& date) {
    return zivazivu::fmtAgo(date.toLocalTime().date());
}

QString ClinicalFormat::fmtLab(double x) {
    return zivazivu::fmtLab(x);
}

QString ClinicalFormat::fmtLabUnit(const QString& unit) {
    return zivazivu::fmtLabUnit(unit);
}

} // namespace zivazivu

#include "moc_clinical_format.cpp"
