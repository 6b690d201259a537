/*
 * Feeds server-sent event text to the parser in whole bodies, small cuts and single bytes, and
 * checks which events come out, when, and with what JSON payload. feed() returns the events
 * completed by that chunk and keeps the unfinished rest for the next call; finish() hands over a
 * last event whose blank line never came. Bad UTF-8 and an oversized event are reported by
 * exceptions from feed().
 */
#include "ai/net/parse_sse.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

// Gathers the events of all chunks in order, then the one finish() may still hold, so a body
// without a closing blank line loses nothing.
std::vector<SseEvent> parseAll(const std::vector<QByteArray>& chunks) {
    SseParser parser;
    std::vector<SseEvent> events;
    for (const QByteArray& chunk : chunks) {
        for (SseEvent& event : parser.feed(chunk))
            events.push_back(std::move(event));
    }
    if (std::optional<SseEvent> last = parser.finish())
        events.push_back(std::move(*last));
    return events;
}

// Compact JSON text, so that a payload can be compared with a literal.
std::string dataOf(const SseEvent& event) {
    return boost::json::serialize(event.data);
}

TEST(ParseSse, BlocksBecomeNamedEventsWithJsonPayloads) {
    struct Case {
        const char* name;
        QByteArray body;
        const char* event;
        const char* data;
    };
    // The payload is always an object: a JSON object stays as it is, other JSON goes under
    // "value", text that is not JSON goes under "raw", and missing or empty data gives {}. Several
    // data lines are joined before parsing, which is why the split object is read as one.
    const Case cases[] = {
        {"named json", "event: delta\ndata: {\"text\":\"Hi\"}\n\n", "delta", R"({"text":"Hi"})"},
        {"bare word", "data: hello\n\n", "message", R"({"raw":"hello"})"},
        {"number", "data: 42\n\n", "message", R"({"value":42})"},
        {"empty data", "data:\n\n", "message", "{}"},
        {"split object", "data: {\"a\":\ndata: 1}\n\n", "message", R"({"a":1})"},
        {"name only", "event: done\n\n", "done", "{}"},
        {"crlf lines", "event: delta\r\ndata: {\"text\":\"x\"}\r\n\n", "delta", R"({"text":"x"})"},
        {"later name wins", "event: a\nevent: b\ndata: 1\n\n", "b", R"({"value":1})"},
        {"id and retry ignored", "id: 7\nretry: 10\nevent: e\ndata: {}\n\n", "e", "{}"},
        {"no final blank line", "event: done\ndata: {}", "done", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SseEvent> events = parseAll({c.body});
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].event, QString::fromUtf8(c.event));
        EXPECT_EQ(dataOf(events[0]), c.data);
    }
}

TEST(ParseSse, CommentsAndUnknownFieldsYieldNothing) {
    EXPECT_TRUE(parseAll({": keep-alive\n\n", "data\n\n", "id: 3\n\n"}).empty());
}

// The format ends lines with CRLF, LF or CR; the events are the same
// whichever the server writes, and wherever the chunks are cut.
TEST(ParseSse, EveryLineEndFramesTheSameEventsInAnyChunking) {
    // Three events with a comment block between the first two, which must not add an event.
    const QByteArray lf = "event: a\ndata: 1\n\n: note\n\nevent: b\ndata: {\"t\":\n"
                          "data: 2}\n\nevent: c\ndata: 3\n\n";
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        QByteArray body = lf;
        body.replace("\n", end);
        // Steps of one byte cut every CRLF in two, two and three shift the cuts along the lines,
        // and the full size gives the body in one piece.
        for (const qsizetype step : {qsizetype(1), qsizetype(2), qsizetype(3), body.size()}) {
            SCOPED_TRACE(end.toHex().toStdString() + " in chunks of " + std::to_string(step));
            SseParser parser;
            std::vector<SseEvent> events;
            for (qsizetype at = 0; at < body.size(); at += step)
                for (SseEvent& event : parser.feed(body.mid(at, step)))
                    events.push_back(std::move(event));
            // Each event arrives with its blank line, none is left for the end.
            EXPECT_FALSE(parser.finish());
            ASSERT_EQ(events.size(), 3u);
            EXPECT_EQ(events[0].event, u"a");
            EXPECT_EQ(dataOf(events[0]), R"({"value":1})");
            EXPECT_EQ(events[1].event, u"b");
            EXPECT_EQ(dataOf(events[1]), R"({"t":2})");
            EXPECT_EQ(events[2].event, u"c");
        }
    }
}

TEST(ParseSse, ACarriageReturnThenTwoLineFeedsEndsTheBlock) {
    SseParser parser;
    // The CR may be the first half of a CRLF, so the LF that follows belongs to the same line end
    // and must not count as the blank line; the second LF does.
    EXPECT_TRUE(parser.feed("data: 1\r").empty());
    EXPECT_TRUE(parser.feed("\n").empty());
    const std::vector<SseEvent> events = parser.feed("\ndata: 2");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(dataOf(events[0]), R"({"value":1})");
    // "data: 2" has no line end at all, yet finish() still takes it as a line and returns its
    // event.
    const std::optional<SseEvent> last = parser.finish();
    ASSERT_TRUE(last);
    EXPECT_EQ(dataOf(*last), R"({"value":2})");
}

TEST(ParseSse, EventsArriveAsSoonAsTheirSeparatorDoes) {
    SseParser parser;
    EXPECT_TRUE(parser.feed("event: delta\ndata: {\"text\":\"a\"}\n").empty());
    // The separator straddles two chunks.
    EXPECT_EQ(parser.feed("\nevent: del").size(), 1u);
    EXPECT_EQ(parser.feed("ta\ndata: {}\n\n").size(), 1u);
    EXPECT_FALSE(parser.finish());
}

TEST(ParseSse, CharactersSplitAcrossChunksDecode) {
    const QByteArray text = QStringLiteral("data: {\"text\":\"țânțar\"}\n\n").toUtf8();
    std::vector<QByteArray> bytes;
    // One byte a chunk, so each two-byte letter such as ț is cut in half and must be held until
    // its second byte arrives.
    for (const char c : text)
        bytes.push_back(QByteArray(1, c));
    const std::vector<SseEvent> events = parseAll(bytes);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data.at("text").as_string(), "țânțar");
}

TEST(ParseSse, MalformedUtf8Fails) {
    SseParser parser;
    // 0xFF and 0xFE occur nowhere in UTF-8, so these bytes cannot be the start of a character
    // still to be completed.
    EXPECT_THROW(parser.feed("data: \xff\xfe\n\n"), SseDecodeError);
}

// An event that never ends is not kept growing in memory.
TEST(ParseSse, AnEventLargerThanAnyTheServerSendsFails) {
    SseParser parser;
    const QByteArray piece(1024 * 1024, 'x');
    EXPECT_TRUE(parser.feed("data: ").empty());
    // 15 MiB of one unfinished line are still accepted; the next two take it to 17 MiB, so the
    // limit lies between the two.
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(parser.feed(piece).empty());
    EXPECT_THROW(parser.feed(piece + piece), SseEventTooLarge);
}

TEST(ParseSse, ALargeEventInManyChunksKeepsItsText) {
    SseParser parser;
    const QByteArray piece(64 * 1024, 'x');
    EXPECT_TRUE(parser.feed("data: ").empty());
    // 160 pieces of 64 KiB make 10 MiB, below the 15 MiB accepted above. A run of x is not JSON,
    // so the text comes back under "raw", and its length shows that no piece was lost or doubled.
    for (int i = 0; i < 160; ++i)
        EXPECT_TRUE(parser.feed(piece).empty());
    const std::vector<SseEvent> events = parser.feed("\n\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data.at("raw").as_string().size(), 160u * piece.size());
}

} // namespace
} // namespace zivazivu
