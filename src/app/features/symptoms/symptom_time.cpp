/*
 * Both public labels go through one helper and differ only in the date skeleton used for days
 * before yesterday or after today.
 */
#include "features/symptoms/symptom_time.h"

#include "l10n/locale_format.h"

namespace zivazivu {
namespace {

QString timeLabel(const AppLocalizations& texts, const QString& localeTag, const QDateTime& time,
                  const QDateTime& now, const QString& dateSkeleton) {
    // Converted before the date is taken, since the day depends on the zone: 23:30 UTC is already
    // 01:30 of the next day at UTC+2.
    const QDateTime local = time.toLocalTime();
    const QDate day = local.date();
    const QDate today = now.toLocalTime().date();
    const QString clock = local.toString(QStringLiteral("HH:mm"));
    if (day == today)
        return texts.todayCommaTime(clock);
    // Steps one calendar date back rather than subtracting 24 hours.
    if (day == today.addDays(-1))
        return texts.yesterdayCommaTime(clock);
    return LocaleFormat(localeTag).skeleton(local, dateSkeleton) + QStringLiteral(", ") + clock;
}

} // namespace

QString symptomCardTime(const AppLocalizations& texts, const QString& localeTag,
                        const QDateTime& time, const QDateTime& now) {
    return timeLabel(texts, localeTag, time, now, QStringLiteral("yMMMd"));
}

QString symptomViewerTime(const AppLocalizations& texts, const QString& localeTag,
                          const QDateTime& time, const QDateTime& now) {
    return timeLabel(texts, localeTag, time, now, QStringLiteral("yMMMMEEEEd"));
}

} // namespace zivazivu
