// ISO-8601 texts as the server and the platform write them: a date, or a
// date and a time ("T" or a space between), seconds and a fraction optional,
// and a zone designator ("Z", "+02:00", "+0200") optional.
#pragma once

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace zivazivu {

struct IsoDateTime {
    QDate date;
    QTime time; // midnight for a plain date
    bool hasTime = false;
    std::optional<int> offsetSeconds; // set when the text carries a designator

    // The instant when a designator is given; else the fields as local time.
    QDateTime designatedOrLocal() const;
    // The instant when a designator is given; else the fields as UTC.
    QDateTime designatedOrUtc() const;
};

// None when the text is not of that shape or names no real date or time.
// UTF-8 bytes (a JSON string as parsed) are read as they are, without a
// QString in between.
std::optional<IsoDateTime> parseIsoDateTime(QAnyStringView text);
// The same, throwing FormatFailure.
IsoDateTime parseIsoDateTimeOrFail(QAnyStringView text);

// Whether the text ends in a numeric zone designator ("+02:00", "-0200"),
// before one final line feed if there is one.
bool endsInOffset(QAnyStringView text);

} // namespace zivazivu
