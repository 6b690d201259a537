/*
 * Offers, tests and names the period filters for documents. A period carries either a month count
 * or a year, and the year is looked at first throughout. key() and fromKey() carry a period
 * through the views as text.
 */
#include "features/documents/doc_period.h"

#include "l10n/t.h"

#include <algorithm>
#include <set>

namespace zivazivu {

std::vector<DocPeriod> DocPeriod::optionsFor(const std::vector<QDateTime>& dates) {
    std::vector<DocPeriod> options{lastMonths(1), lastMonths(3), lastMonths(12)};
    // The set drops repeated years, and its descending order puts the newest first.
    std::set<int, std::greater<>> years;
    for (const QDateTime& date : dates)
        years.insert(date.toLocalTime().date().year());
    for (int year : years)
        options.push_back(ofYear(year));
    return options;
}

bool DocPeriod::contains(const QDateTime& date, const QDateTime& now) const {
    const QDate local = date.toLocalTime().date();
    if (year)
        return local.year() == *year;
    if (!months)
        return false;
    const QDate today = now.toLocalTime().date();
    // The day is kept and runs on into the next month when that month is
    // shorter, as a calendar built from (year, month, day) does.
    const QDate firstOfMonth = QDate(today.year(), today.month(), 1).addMonths(-*months);
    // On 31 March 2025, one month back is 1 February plus 30 days, so the cut-off is 3 March.
    // Starting from the first keeps addMonths from shortening the day.
    const QDate cutOff = firstOfMonth.addDays(today.day() - 1);
    return QDateTime(local, QTime(0, 0)) >= QDateTime(cutOff, QTime(0, 0));
}

QString DocPeriod::label() const {
    if (year)
        return QString::number(*year);
    const auto t = T();
    switch (months.value_or(0)) {
    case 1:
        return t->dfLastMonth();
    case 3:
        return t->dfLast3Months();
    default:
        return t->dfLast12Months();
    }
}

QString DocPeriod::key() const {
    return year ? u'y' + QString::number(*year) : u'm' + QString::number(months.value_or(0));
}

std::optional<DocPeriod> DocPeriod::fromKey(const QString& key) {
    bool ok = false;
    const int n = key.mid(1).toInt(&ok);
    // A lone "y" or "m" leaves no digits and fails here.
    if (!ok || key.isEmpty())
        return std::nullopt;
    if (key.front() == u'y')
        return ofYear(n);
    // Refuses "m0", which key() writes for a period with neither field set.
    if (key.front() == u'm' && n > 0)
        return lastMonths(n);
    return std::nullopt;
}

} // namespace zivazivu
