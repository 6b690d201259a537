/*
 * Turns the bytes of an event stream into events. Each chunk is decoded, its line ends are made
 * line feeds in a buffer, and every block closed by a blank line is cut out and parsed; finish
 * takes a last block that no blank line closed. Decoder, buffer, CR flag and search position carry
 * over between chunks, so a parser serves one stream and needs its chunks in order.
 */
#include "ai/net/parse_sse.h"

#include "zivazivu_sdk/src/json_text.h"

#include <boost/json/parse.hpp>

#include <QStringList>

namespace zivazivu {
namespace {

constexpr QStringView kSeparator = u"\n\n";

// The payload is an object whatever came: text that is not JSON goes under "raw", and a JSON value
// that is no object under "value", so 42 becomes {"value": 42}.
boost::json::object payloadOf(const QString& data) {
    if (data.isEmpty())
        return {};
    boost::system::error_code error;
    boost::json::value decoded = boost::json::parse(data.toStdString(), error);
    if (error)
        return {{"raw", sdk::toJson(data)}};
    if (decoded.is_object())
        return std::move(decoded.as_object());
    return {{"value", std::move(decoded)}};
}

} // namespace

void SseParser::append(QStringView text) {
    if (text.isEmpty())
        return;
    // The CR already put a line feed in the buffer. A second one for the same line end would look
    // like a blank line and cut the event short.
    if (m_afterCr && text.front() == u'\n')
        text = text.sliced(1);
    m_afterCr = text.endsWith(u'\r');
    qsizetype at = 0;
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', at)) {
        m_buffer += text.sliced(at, cr - at);
        m_buffer += u'\n';
        at = cr + 1;
        if (at < text.size() && text[at] == u'\n')
            ++at;
    }
    m_buffer += text.sliced(at);
}

std::vector<SseEvent> SseParser::feed(QByteArrayView chunk) {
    const QString text = m_decoder.decode(chunk);
    if (m_decoder.hasError())
        throw SseDecodeError();
    append(text);
    std::vector<SseEvent> events;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = m_buffer.indexOf(kSeparator, std::max(start, m_searchFrom));
        if (at < 0)
            break;
        if (std::optional<SseEvent> event =
                parseSseBlock(QStringView(m_buffer).sliced(start, at - start)))
            events.push_back(std::move(*event));
        start = at + kSeparator.size();
    }
    m_buffer.remove(0, start);
    // Completed blocks are gone by now, so the limit applies to the unfinished one alone.
    if (m_buffer.size() > kMaxEventChars)
        throw SseEventTooLarge();
    // A separator may straddle this chunk and the next one.
    m_searchFrom = std::max<qsizetype>(0, m_buffer.size() - (kSeparator.size() - 1));
    return events;
}

std::optional<SseEvent> SseParser::finish() {
    const QString rest = m_buffer.trimmed();
    m_buffer.clear();
    m_searchFrom = 0;
    m_afterCr = false;
    if (rest.isEmpty())
        return std::nullopt;
    return parseSseBlock(rest);
}

std::optional<SseEvent> parseSseBlock(QStringView block) {
    std::optional<QString> name;
    QStringList data;
    for (QStringView line : block.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u':'))
            continue;
        if (line.startsWith(u"event:"))
            name = line.sliced(6).trimmed().toString();
        else if (line.startsWith(u"data:")) {
            QStringView rest = line.sliced(5);
            while (!rest.isEmpty() && rest.front().isSpace())
                rest = rest.sliced(1);
            data.append(rest.toString());
        }
    }
    if (data.isEmpty() && !name)
        return std::nullopt;
    return SseEvent{name.value_or(QStringLiteral("message")), payloadOf(data.join(u'\n'))};
}

} // namespace zivazivu
