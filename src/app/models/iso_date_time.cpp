/*
 * Parses ISO-8601 text in one pass from left to right, without allocating or using a regular
 * expression. A cursor walks the text and hands out digits and separators, and parse() assembles
 * them into date, time and offset, giving none at the first mismatch. The result keeps the written
 * fields and the offset apart, so that the caller decides afterwards whether a text without a
 * designator means local time or UTC. The templates let the same code run on UTF-8, Latin-1 and
 * UTF-16 text.
 */
#include "models/iso_date_time.h"

#include "models/read_failure.h"

#include <QTimeZone>

namespace zivazivu {
namespace {

// Reads ^([+-]?\d{4,6})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?
// ?(?:([zZ])|([+-])(\d{2}):?(\d{2}))?)?$ by hand: list answers carry one
// time per entry, and a regular expression costs more than the rest of the
// entry. As with `$`, one final line feed is allowed.
bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// One code unit of any of the views a QAnyStringView holds; a byte of a UTF-8
// sequence is never ASCII, so non-ASCII text is refused the same in each.
char16_t unit(QChar c) {
    return c.unicode();
}
char16_t unit(QLatin1Char c) {
    return c.unicode();
}
char16_t unit(char c) {
    // Goes through unsigned char because a signed char holding 0xC3 would widen to 0xFFC3 instead
    // of 0x00C3.
    return static_cast<unsigned char>(c);
}

template <class View> bool endsInLineFeed(View text) {
    return !text.isEmpty() && unit(text[text.size() - 1]) == u'\n';
}

template <class View> class Cursor {
public:
    explicit Cursor(View text)
        : m_text(endsInLineFeed(text) ? text.chopped(1) : text) {}

    bool atEnd() const { return m_at == m_text.size(); }
    // The null character stands for the end, so take() and digits() need no bounds check of their
    // own. For the same reason take() must not be asked for a null character.
    char16_t peek() const { return atEnd() ? u'\0' : unit(m_text[m_at]); }

    bool take(char16_t c) {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    // Up to `most` ASCII digits, at least `least`; their value, or none.
    std::optional<int> digits(qsizetype least, qsizetype most) {
        // The callers ask for at most six digits, so the int cannot overflow. Digits already read
        // stay consumed even when there are too few.
        int value = 0;
        qsizetype n = 0;
        while (n < most && isAsciiDigit(peek())) {
            value = value * 10 + (peek() - u'0');
            ++m_at;
            ++n;
        }
        return n >= least ? std::optional<int>(value) : std::nullopt;
    }

    // The first three digits of a fraction of any length, as milliseconds.
    std::optional<int> fractionMs() {
        int ms = 0;
        qsizetype n = 0;
        // Digits past the third are consumed but not counted, so that the cursor reaches the
        // designator: "123456" gives 123. Shorter fractions are padded, so "5" gives 500.
        for (; isAsciiDigit(peek()); ++n, ++m_at) {
            if (n < 3)
                ms = ms * 10 + (peek() - u'0');
        }
        for (qsizetype pad = n; pad < 3; ++pad)
            ms *= 10;
        return n > 0 ? std::optional<int>(ms) : std::nullopt;
    }

private:
    View m_text;
    qsizetype m_at = 0;
};

template <class View> std::optional<int> exactly(Cursor<View>& cursor, qsizetype count) {
    return cursor.digits(count, count);
}

QDateTime withOffset(const QDate& date, const QTime& time, int offsetSeconds) {
    // The offset is what local time is ahead of UTC, hence the minus: 12:00 at +02:00 is 10:00
    // UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

// Looks backwards from the end for "+0200" or "+02:00" and checks neither the ranges nor the text
// before it. The length tests come first because they keep the indexes from going below zero. The
// "-10" that ends a plain date is too short to match.
template <class View> bool endsInOffsetOf(View text) {
    if (endsInLineFeed(text))
        text = text.chopped(1);
    const auto digitsAt = [&text](qsizetype from) {
        return isAsciiDigit(unit(text[from])) && isAsciiDigit(unit(text[from + 1]));
    };
    const auto signAt = [&text](qsizetype at) {
        return unit(text[at]) == u'+' || unit(text[at]) == u'-';
    };
    const qsizetype n = text.size();
    if (n < 5 || !digitsAt(n - 2))
        return false;
    if (digitsAt(n - 4) && signAt(n - 5))
        return true;
    return n >= 6 && unit(text[n - 3]) == u':' && digitsAt(n - 5) && signAt(n - 6);
}

template <class View> std::optional<IsoDateTime> parse(View text) {
    Cursor<View> at(text);
    const bool negative = at.take(u'-');
    if (!negative)
        at.take(u'+');
    const std::optional<int> year = at.digits(4, 6);
    if (!year || !at.take(u'-'))
        return std::nullopt;
    const std::optional<int> month = exactly(at, 2);
    if (!month || !at.take(u'-'))
        return std::nullopt;
    const std::optional<int> day = exactly(at, 2);
    if (!day)
        return std::nullopt;
    IsoDateTime result;
    // QDate does the calendar check, so 30 February and the year 0, which it does not have, end in
    // none.
    result.date = QDate(negative ? -*year : *year, *month, *day);
    if (!result.date.isValid())
        return std::nullopt;
    result.time = QTime(0, 0);
    if (at.atEnd())
        return result;

    if (!at.take(u'T') && !at.take(u' '))
        return std::nullopt;
    const std::optional<int> hour = exactly(at, 2);
    if (!hour || !at.take(u':'))
        return std::nullopt;
    const std::optional<int> minute = exactly(at, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    // Fractions finer than a millisecond are cut off: the clock holds ms.
    int ms = 0;
    if (at.take(u':')) {
        const std::optional<int> seconds = exactly(at, 2);
        if (!seconds)
            return std::nullopt;
        second = *seconds;
        if (at.take(u'.') || at.take(u',')) {
            const std::optional<int> fraction = at.fractionMs();
            if (!fraction)
                return std::nullopt;
            ms = *fraction;
        }
    }
    result.hasTime = true;
    // QTime refuses hour 24 and second 60, so a leap second gives none.
    result.time = QTime(*hour, *minute, second, ms);
    if (!result.time.isValid())
        return std::nullopt;

    at.take(u' ');
    if (at.take(u'z') || at.take(u'Z')) {
        result.offsetSeconds = 0;
    } else if (const char16_t sign = at.peek(); sign == u'+' || sign == u'-') {
        at.take(sign);
        const std::optional<int> hours = exactly(at, 2);
        // The colon is optional but the minutes are not: "+0530" and "+05:30" both give 19800
        // seconds, while "+05" fails.
        at.take(u':');
        const std::optional<int> minutes = exactly(at, 2);
        if (!hours || !minutes || *minutes > 59)
            return std::nullopt;
        const int offset = *hours * 3600 + *minutes * 60;
        result.offsetSeconds = sign == u'-' ? -offset : offset;
    }
    // Anything left over, such as a second designator, refuses the whole text.
    if (!at.atEnd())
        return std::nullopt;
    return result;
}

} // namespace

QDateTime IsoDateTime::designatedOrLocal() const {
    // An offset of 0 from "Z" is still set and so means UTC; only a missing one falls back to
    // local time.
    if (offsetSeconds)
        return withOffset(date, time, *offsetSeconds);
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime IsoDateTime::designatedOrUtc() const {
    return withOffset(date, time, offsetSeconds.value_or(0));
}

bool endsInOffset(QAnyStringView text) {
    return text.visit([](auto view) { return endsInOffsetOf(view); });
}

std::optional<IsoDateTime> parseIsoDateTime(QAnyStringView text) {
    return text.visit([](auto view) { return parse(view); });
}

IsoDateTime parseIsoDateTimeOrFail(QAnyStringView text) {
    std::optional<IsoDateTime> parsed = parseIsoDateTime(text);
    if (!parsed)
        throw FormatFailure("Invalid date format");
    return *parsed;
}

} // namespace zivazivu
