/*
 * Fetches the weigh-ins and the vital-sign readings, counts them by local date and turns one day's
 * counts into rows for QML. loadReadingsByDay() wraps both requests in listed(), which logs a
 * failure and returns nullopt in place of an exception, then hands the two lists to
 * readingsByDay().
 */
#include "features/calendar/calendar_readings.h"

#include "core/error_text.h"
#include "l10n/app_localizations.h"
#include "services/bmi_api.h"
#include "services/vitals_api.h"

#include <QLoggingCategory>

namespace zivazivu {

namespace {

Q_LOGGING_CATEGORY(lcReadings, "zivazivu.calendar.readings")

template <typename T>
QCoro::Task<std::optional<std::vector<T>>> listed(QCoro::Task<std::vector<T>> fetch,
                                                  const char* what) {
    try {
        co_return co_await std::move(fetch);
    } catch (...) {
        qCInfo(lcReadings).noquote()
            << what << "could not be read for the calendar:" << errorText(std::current_exception());
        co_return std::nullopt;
    }
}

} // namespace

ReadingsByDay readingsByDay(const std::vector<BmiEntry>& weighIns,
                            const std::vector<VitalsEntry>& readings) {
    ReadingsByDay days;
    // An entry without a valid time belongs to no day and is skipped. The date is taken after
    // conversion to local time: 23:30 UTC on the 4th counts for the 5th at UTC+2.
    for (const BmiEntry& entry : weighIns)
        if (entry.createdAt.isValid())
            ++days[entry.createdAt.toLocalTime().date()].weighIns;
    for (const VitalsEntry& entry : readings)
        if (entry.measuredAt.isValid())
            ++days[entry.measuredAt.toLocalTime().date()].readings;
    return days;
}

QCoro::Task<std::optional<ReadingsByDay>> loadReadingsByDay() {
    // QCoro tasks start when called, so both requests are under way before the first is awaited.
    auto weighIns = listed(BmiApi::list(), "the weigh-ins");
    auto readings = listed(VitalsApi::list(), "the readings");
    const std::optional<std::vector<BmiEntry>> weighed = co_await std::move(weighIns);
    const std::optional<std::vector<VitalsEntry>> measured = co_await std::move(readings);
    // One missing list voids the whole result, so that a day never shows half its counts as if
    // they were complete.
    if (!weighed || !measured)
        co_return std::nullopt;
    co_return readingsByDay(*weighed, *measured);
}

QVariantList dayReadingViews(const DayReadings& day, const AppLocalizations& texts) {
    QVariantList views;
    const auto add = [&views](const QString& kind, const QString& text, const QString& route) {
        views.push_back(QVariantMap{{QStringLiteral("kind"), kind},
                                    {QStringLiteral("text"), text},
                                    {QStringLiteral("route"), route}});
    };
    if (day.weighIns > 0)
        add(QStringLiteral("weighIns"), texts.hiNCantariri(day.weighIns), QStringLiteral("/bmi"));
    if (day.readings > 0)
        add(QStringLiteral("readings"), texts.vsNMasuratori(day.readings),
            QStringLiteral("/vitals"));
    return views;
}

} // namespace zivazivu
