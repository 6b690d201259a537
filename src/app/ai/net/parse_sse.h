// Server-sent events from the bytes of a body as they arrive: UTF-8 decoded
// across chunk borders, lines ended by CRLF, LF or CR alike, blocks cut at
// the first blank line, each block turned into one event.
#pragma once

#include "ai/net/sse_event.h"

#include <QStringDecoder>

#include <optional>
#include <stdexcept>
#include <vector>

namespace zivazivu {

class SseDecodeError : public std::runtime_error {
public:
    SseDecodeError()
        : std::runtime_error("the event stream is not valid UTF-8") {}
};

class SseEventTooLarge : public std::runtime_error {
public:
    SseEventTooLarge()
        : std::runtime_error("an event of the stream is larger than any the server sends") {}
};

class SseParser {
public:
    // Far above the server's largest event, the whole answer's last one.
    static constexpr qsizetype kMaxEventChars = 16 * 1024 * 1024;

    // The events whose blocks this chunk completes, in order. Throws
    // SseDecodeError on malformed UTF-8 and SseEventTooLarge when the block
    // being read outgrows kMaxEventChars.
    std::vector<SseEvent> feed(QByteArrayView chunk);
    // The last event, from what is left once the body has ended.
    std::optional<SseEvent> finish();

private:
    // Appends text with each line end made a line feed.
    void append(QStringView text);

    QStringDecoder m_decoder{QStringDecoder::Utf8};
    // The blocks not yet complete, their lines ended by line feeds.
    QString m_buffer;
    // The last chunk ended in a CR: a line feed opening the next one is the
    // rest of that line end.
    bool m_afterCr = false;
    // Where the search for a separator resumes: text before it was searched.
    qsizetype m_searchFrom = 0;
};

// One block, its lines ended by line feeds: its "event:" and "data:" lines;
// nothing for a block of comments and unknown fields only.
std::optional<SseEvent> parseSseBlock(QStringView block);

} // namespace zivazivu
