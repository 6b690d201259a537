/*
 * Checks parseIsoDateTime in two ways. A table fixes the result for chosen texts, accepted and
 * refused. Then a second, slower reader built on a regular expression serves as the reference for
 * 40,000 randomly changed texts, each parsed both as a QString and as UTF-8 bytes. The two readers
 * must agree on acceptance and on each field, so a change to the accepted grammar has to be made
 * in the parser and in the expression here. endsInOffset is compared on the same texts with an
 * expression of its own.
 */
#include "models/iso_date_time.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

using namespace zivazivu;

namespace {

struct Shape {
    const char* text;
    const char* date; // empty: refused
    const char* time = "00:00:00.000";
    // Empty means that the text names no offset, which differs from 0, the result for "Z".
    std::optional<int> offsetSeconds = std::nullopt;
};

TEST(IsoDateTime, ReadsTheShapesTheServersWriteAndRefusesTheRest) {
    // Fractions are cut or padded to milliseconds: ".123456" gives 123 and ",5" gives 500. Offsets
    // become signed seconds: "-0130" is -(3600 + 30 * 60) = -5400. One final newline is accepted
    // and two are not, and an offset needs a time before it, so "2025-03-07Z" is refused.
    const Shape shapes[] = {
        {"2025-03-07", "2025-03-07"},
        {"2025-03-07T08:30", "2025-03-07", "08:30:00.000"},
        {"2025-03-07 08:30:05", "2025-03-07", "08:30:05.000"},
        {"2025-03-07T08:30:05.123456", "2025-03-07", "08:30:05.123"},
        {"2025-03-07T08:30:05,5Z", "2025-03-07", "08:30:05.500", 0},
        {"2025-03-07T08:30:05z", "2025-03-07", "08:30:05.000", 0},
        {"2025-03-07T08:30:05 +02:00", "2025-03-07", "08:30:05.000", 7200},
        {"2025-03-07T08:30-0130", "2025-03-07", "08:30:00.000", -5400},
        {"2025-03-07T08:30:05 ", "2025-03-07", "08:30:05.000"},
        {"2025-03-07T08:30:05Z\n", "2025-03-07", "08:30:05.000", 0},
        {"+2025-03-07", "2025-03-07"},
        {"2025-02-29", ""},
        {"2025-03-07T24:00", ""},
        {"2025-03-07T08:30:05+02:60", ""},
        {"2025-03-07Z", ""},
        {"2025-3-07", ""},
        {"2025-03-07T08:30:", ""},
        {"2025-03-07T08:30:05.", ""},
        {"2025-03-07T08:30:05Z\n\n", ""},
        {"2025-03-07T08:30:05  Z", ""},
        {"2025-03-07T08:30:05+2", ""},
        {"2025-03-07T08:30:05+02:00:00", ""},
        {" 2025-03-07", ""},
        {"2025-03-07T08:30:05\u00a0Z", ""},
        {"\u0662\u0660\u0662\u0665-03-07", ""},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.text);
        const std::optional<IsoDateTime> read = parseIsoDateTime(QString::fromUtf8(shape.text));
        // An empty expected date marks a refused text. The assertion also ends the test before a
        // missing value could be read.
        ASSERT_EQ(read.has_value(), *shape.date != '\0');
        if (!read)
            continue;
        EXPECT_EQ(read->date, QDate::fromString(QString::fromLatin1(shape.date), Qt::ISODate));
        EXPECT_EQ(read->time.toString(u"HH:mm:ss.zzz"), QString::fromLatin1(shape.time));
        EXPECT_EQ(read->offsetSeconds, shape.offsetSeconds);
    }
}

// The grammar written as the regular expression it was once read with, and
// texts around the valid shapes changed a character at a time: the reader
// must agree with the grammar on every one.
const QRegularExpression& grammar() {
    // Groups 1 to 3 hold the date, 4 to 6 the time, 7 the fraction, 8 a "Z" and 9 to 11 the
    // offset. The offset sits inside the optional time group, so it can't follow a bare date. The
    // closing $ also matches before one final newline.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?\d{4,6})-(\d{2})-(\d{2}))"
                       R"((?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)"
                       R"( ?(?:([zZ])|([+-])(\d{2}):?(\d{2}))?)?$)"));
    return pattern;
}

std::optional<IsoDateTime> readByGrammar(const QString& text) {
    const QRegularExpressionMatch match = grammar().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A group that took no part is captured as an empty string, which toInt turns into 0; missing
    // seconds thus read as 0.
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    IsoDateTime result;
    result.date = QDate(number(1), number(2), number(3));
    result.time = QTime(0, 0);
    if (match.hasCaptured(4)) {
        result.hasTime = true;
        // Appending two zeros and keeping three digits turns "5" into 500 and "123456" into 123;
        // with no fraction, "00" gives 0.
        const int ms = (match.captured(7) + QStringLiteral("00")).left(3).toInt();
        result.time = QTime(number(4), number(5), number(6), ms);
        if (match.hasCaptured(8))
            result.offsetSeconds = 0;
        else if (match.hasCaptured(9))
            result.offsetSeconds =
                (match.captured(9) == u'-' ? -1 : 1) * (number(10) * 3600 + number(11) * 60);
        // The expression admits two digits of any value, so the minutes of the offset are bounded
        // here. Its hours have no such limit.
        if (number(11) > 59)
            return std::nullopt;
    }
    // The expression checks digits, not the calendar or the clock; this refuses texts such as
    // 2025-02-29 and 24:00.
    if (!result.date.isValid() || !result.time.isValid())
        return std::nullopt;
    return result;
}

TEST(IsoDateTime, AgreesWithItsGrammarOnChangedTexts) {
    const QString seeds[] = {
        QStringLiteral("2025-03-07"),
        QStringLiteral("-2025-12-31T23:59:59.999999Z"),
        QStringLiteral("2025-03-07 08:30 +0200"),
        QStringLiteral("2024-02-29T08:30:05,25-11:30"),
        QStringLiteral("2025-03-07T08:30:05 z\n"),
    };
    // Mostly characters the grammar uses, so that changed texts stay close to valid ones; the last
    // takes two bytes in UTF-8 and tests the byte reader.
    const QString alphabet = QStringLiteral("0123456789-+:.,TtZz \n\u00e9");
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(20);
    int accepted = 0;
    for (int i = 0; i < 40'000; ++i) {
        QString text = seeds[i % std::size(seeds)];
        for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
            // The position may equal the length. Inserting there appends, while removing and
            // replacing need an existing character and leave the text as it is.
            const qsizetype at = qsizetype(random() % (text.size() + 1));
            const QChar c = alphabet[qsizetype(random() % alphabet.size())];
            switch (random() % 3) {
            case 0:
                text.insert(at, c);
                break;
            case 1:
                if (at < text.size())
                    text.remove(at, 1);
                break;
            default:
                if (at < text.size())
                    text[at] = c;
            }
        }
        SCOPED_TRACE(text.toStdString());
        const std::optional<IsoDateTime> expected = readByGrammar(text);
        const std::optional<IsoDateTime> read = parseIsoDateTime(text);
        ASSERT_EQ(read.has_value(), expected.has_value());
        // Looks at the ending alone, so it also applies to refused texts: "2025-0307" ends in
        // "-0307" and counts, while a final "Z" does not.
        static const QRegularExpression offset(QStringLiteral(R"([+-]\d{2}:?\d{2}$)"));
        ASSERT_EQ(endsInOffset(text), offset.match(text).hasMatch());
        // A JSON string's UTF-8 bytes read as its text does.
        const QByteArray utf8 = text.toUtf8();
        const std::optional<IsoDateTime> fromBytes = parseIsoDateTime(QUtf8StringView(utf8));
        ASSERT_EQ(fromBytes.has_value(), expected.has_value());
        ASSERT_EQ(endsInOffset(QUtf8StringView(utf8)), offset.match(text).hasMatch());
        if (!read)
            continue;
        ++accepted;
        for (const IsoDateTime& each : {*read, *fromBytes}) {
            ASSERT_EQ(each.date, expected->date);
            ASSERT_EQ(each.time, expected->time);
            ASSERT_EQ(each.hasTime, expected->hasTime);
            ASSERT_EQ(each.offsetSeconds, expected->offsetSeconds);
        }
    }
    // Enough of the changed texts stay valid for the comparison to mean something.
    EXPECT_GT(accepted, 2'000);
}

} // namespace
