/*
 * Starts the sheet with a proposed night, takes picked times and saves the night as one entry.
 * pick checks only the day and time themselves, so the two times may be out of order while the
 * user is still choosing; save checks the span against the clock of that moment, and only a night
 * that passes is handed on for creation. Times stay local in the sheet and turn into UTC for the
 * entry.
 */
#include "features/sleep/manual_sleep_sheet_state.h"

#include "core/clock.h"
#include "l10n/t.h"
#include "services/sleep_api.h"
#include "widgets/format.h"
#include "widgets/text_format.h"

#include <algorithm>

namespace zivazivu {

namespace {

constexpr qint64 kLongestNightMin = 1440;

QDateTime startOfHour(const QDateTime& time) {
    return QDateTime(time.date(), QTime(time.time().hour(), 0), Qt::LocalTime);
}

QString timeLabel(const QDateTime& time) {
    return formatSkeleton(time, QStringLiteral("MMMEdHHmm"), Format::localeTag());
}

} // namespace

qint64 sleepMinutes(const QDateTime& bed, const QDateTime& wake) {
    return bed.secsTo(wake) / 60;
}

std::optional<SleepSpanFault> sleepSpanFault(const QDateTime& bed, const QDateTime& wake,
                                             const QDateTime& now) {
    const qint64 minutes = sleepMinutes(bed, wake);
    // Exactly 1,440 minutes pass and 1,441 do not. A span of 59 seconds counts as 0 and fails, as
    // does a wake-up a minute or more before the bedtime, whose length is negative.
    if (minutes < 1 || minutes > kLongestNightMin)
        return SleepSpanFault::Length;
    if (wake > now)
        return SleepSpanFault::Future;
    return std::nullopt;
}

ManualSleepSheetState::ManualSleepSheetState(QObject* parent)
    : ManualSleepSheetState([](SleepEntry entry) { return SleepApi::create(std::move(entry)); },
                            parent) {}

ManualSleepSheetState::ManualSleepSheetState(Create create, QObject* parent)
    : QObject(parent)
    , m_create(std::move(create)) {
    const QDateTime now = Clock::instance().now().toLocalTime();
    // Fixed once here, so the picker's bounds stay the same even when the sheet is open past
    // midnight.
    m_today = now.date();
    // Opened at 07:40, the sheet proposes 23:00 the evening before and 07:00 today.
    m_bed = startOfHour(now.addSecs(-8 * 3600));
    m_wake = startOfHour(now);
}

QString ManualSleepSheetState::bedLabel() const {
    return timeLabel(m_bed);
}

QString ManualSleepSheetState::wakeLabel() const {
    return timeLabel(m_wake);
}

QString ManualSleepSheetState::lengthLabel() const {
    // A wake-up picked before the bedtime shows as 0 minutes rather than a negative length.
    const qint64 minutes = std::clamp<qint64>(sleepMinutes(m_bed, m_wake), 0, kLongestNightMin);
    return fmtMinutes(int(minutes)) + u' ' + T()->hdInSleep();
}

void ManualSleepSheetState::pick(bool bedtime, int year, int month, int day, int hour, int minute) {
    const QDate date(year, month, day);
    const QTime time(hour, minute);
    // Both the day 60 days back and today are allowed. A later hour of today passes here and is
    // refused in save.
    if (!date.isValid() || !time.isValid() || date < m_today.addDays(-60) || date > m_today)
        return;
    (bedtime ? m_bed : m_wake) = QDateTime(date, time, Qt::LocalTime);
    Q_EMIT changed();
}

void ManualSleepSheetState::save() {
    // A second press while a save is running would otherwise start another one for the same night.
    if (m_save.saving)
        return;
    const QDateTime now = Clock::instance().now();
    if (const std::optional<SleepSpanFault> fault = sleepSpanFault(m_bed, m_wake, now)) {
        m_save.error = *fault == SleepSpanFault::Length ? T()->ssTrezireaTrebuieSaFieDupa()
                                                        : T()->ssTrezireaNuPoateFiIn();
        Q_EMIT changed();
        return;
    }
    SleepEntry entry;
    entry.start = m_bed.toUTC();
    entry.end = m_wake.toUTC();
    entry.durationMin = sleepMinutes(m_bed, m_wake);
    entry.source = QStringLiteral("manual");
    runSheetSave(
        this, m_save, m_create, std::move(entry), [this] { Q_EMIT changed(); },
        [this] { Q_EMIT saved(); });
}

} // namespace zivazivu

#include "moc_manual_sleep_sheet_state.cpp"
