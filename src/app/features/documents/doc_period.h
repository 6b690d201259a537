// The period filter of the documents: the last 1, 3 or 12 months, or one
// calendar year.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct DocPeriod {
    std::optional<int> months;
    std::optional<int> year;

    static DocPeriod lastMonths(int months) { return {months, std::nullopt}; }
    static DocPeriod ofYear(int year) { return {std::nullopt, year}; }

    // The three month periods, then one per distinct year, newest first.
    static std::vector<DocPeriod> optionsFor(const std::vector<QDateTime>& dates);
    // A month period reaches from the same day that many months back (with
    // the calendar's roll-over) at midnight, into the future.
    bool contains(const QDateTime& date, const QDateTime& now) const;
    QString label() const;
    // A stable text form for the views: "m3" or "y2025".
    QString key() const;
    static std::optional<DocPeriod> fromKey(const QString& key);

    friend bool operator==(const DocPeriod&, const DocPeriod&) = default;
};

} // namespace zivazivu
