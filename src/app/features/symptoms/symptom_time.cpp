#include "features/symptoms/symptom_time.h"

#include "l10n/locale_format.h"

namespace zivazivu {
namespace {

QString timeLabel(const AppLocalizations& texts, const QString& localeTag, const QDateTime& time,
                  const QDateTime& now, const QString& datePattern) {
    const QDateTime local = time.toLocalTime();
    const QDate day = local.date();
    const QDate today = now.toLocalTime().date();
    const QString clock = local.toString(QStringLiteral("HH:mm"));
    if (day == today)
        return texts.todayCommaTime(clock);
    if (day == today.addDays(-1))
        return texts.yesterdayCommaTime(clock);
    return LocaleFormat(localeTag).date(local, datePattern) + QStringLiteral(", ") + clock;
}

} // namespace

QString symptomCardTime(const AppLocalizations& texts, const QString& localeTag,
                        const QDateTime& time, const QDateTime& now) {
    return timeLabel(texts, localeTag, time, now, QStringLiteral("d MMM yyyy"));
}

QString symptomViewerTime(const AppLocalizations& texts, const QString& localeTag,
                          const QDateTime& time, const QDateTime& now) {
    return timeLabel(texts, localeTag, time, now, QStringLiteral("EEEE, d MMMM yyyy"));
}

} // namespace zivazivu
