/*
 * Turns a byte stream into a queue of requests with a state machine. feed appends the new bytes
 * and repeats step until more input is needed or a failure is recorded; the steps read from m_pos
 * onwards and choose the next state. complete queues the finished request and returns to the head
 * state, so pipelined requests come out of one feed in order. Requests queued before a failure can
 * still be taken.
 */
#include "http/request_parser.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zivazivu::http {

namespace {
// Chunk size lines don't count towards the header limit, so they need a bound of their own.
constexpr qsizetype kMaxChunkSizeLine = 1024;

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), isTokenChar);
}

// Tabs are allowed. Without the cast, bytes from 0x80 up would be negative where char is signed
// and would count as control characters.
bool hasControlChar(QByteArrayView s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

QByteArrayView trimmedOws(QByteArrayView s) {
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t'))
        s.chop(1);
    return s;
}
} // namespace

RequestParser::RequestParser(Limits limits)
    : m_limits(limits) {}

void RequestParser::feed(QByteArrayView data) {
    if (m_failure)
        return;
    m_buffer.append(data);
    while (!m_failure && step()) {
    }
    // The steps only advance m_pos; the consumed bytes are removed once per feed, which avoids
    // shifting the buffer for every line.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
}

std::optional<Request> RequestParser::takeRequest() {
    if (m_ready.empty())
        return std::nullopt;
    Request r = std::move(m_ready.front());
    m_ready.pop_front();
    return r;
}

bool RequestParser::takeContinueRequest() {
    // Reading the flag clears it, so one request is not told to continue twice.
    return std::exchange(m_continueRequested, false);
}

bool RequestParser::step() {
    switch (m_state) {
    case State::Head:
        return stepHead();
    case State::Body:
    case State::ChunkData:
        return stepBody();
    case State::ChunkSize:
        return stepChunkSize();
    case State::ChunkDataEnd:
        return stepChunkDataEnd();
    case State::Trailers:
        return stepTrailers();
    }
    return false;
}

// Returns the next line without its LF or CRLF. Nothing comes back both when the line is
// incomplete and when it is too long; only the second sets m_failure.
std::optional<QByteArray> RequestParser::takeLine(qsizetype limit, int tooLongStatus) {
    const qsizetype nl = m_buffer.indexOf('\n', m_pos);
    // The length includes the line end, and an unfinished line counts with what has arrived, so an
    // endless line fails once it passes the limit instead of filling the buffer.
    const qsizetype length = (nl < 0 ? m_buffer.size() : nl + 1) - m_pos;
    if (length > limit) {
        fail(tooLongStatus);
        return std::nullopt;
    }
    if (nl < 0)
        return std::nullopt;
    QByteArray line = m_buffer.mid(m_pos, nl - m_pos);
    if (line.endsWith('\r'))
        line.chop(1);
    m_pos = nl + 1;
    // Head and trailer lines draw on one allowance: with a maximum of 100 and 30 bytes used, the
    // next line may take 70.
    if (m_state == State::Head || m_state == State::Trailers)
        m_headBytes += length;
    return line;
}

bool RequestParser::stepHead() {
    const std::optional<QByteArray> line = takeLine(m_limits.maxHeaderBytes - m_headBytes, 431);
    if (!line)
        return false;
    if (!m_haveRequestLine) {
        // A stray empty line between pipelined requests is tolerated.
        if (line->isEmpty())
            return true;
        m_haveRequestLine = true;
        return parseRequestLine(*line);
    }
    if (line->isEmpty())
        return finishHead();
    return parseHeaderLine(*line);
}

bool RequestParser::parseRequestLine(QByteArrayView line) {
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    // Exactly one blank may stand between the parts: a doubled one makes an empty fourth part and
    // is refused.
    if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty() || hasControlChar(parts[1]))
        return fail(400);
    const QByteArray& version = parts[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // "HTTP/2.0" is well formed but not served here, so it gets 505; "HTTP/x" gets 400.
        const bool wellFormed = version.size() == 8 && version.startsWith("HTTP/") &&
                                std::isdigit(static_cast<unsigned char>(version[5])) &&
                                version[6] == '.' &&
                                std::isdigit(static_cast<unsigned char>(version[7]));
        return fail(wellFormed ? 505 : 400);
    }
    m_request.method = parts[0];
    m_request.target = parts[1];
    m_request.version = version;

    QByteArray origin = m_request.target;
    if (origin.startsWith("http://") || origin.startsWith("https://")) {
        // Absolute form, as proxies are sent: drop the scheme and authority.
        qsizetype end = origin.indexOf("://") + 3;
        while (end < origin.size() && origin[end] != '/' && origin[end] != '?')
            ++end;
        origin = origin.sliced(end);
        if (!origin.startsWith('/'))
            origin.prepend('/');
    } else if (origin != "*" && !origin.startsWith('/')) {
        // A bare authority such as "host:443" is none of the accepted forms.
        return fail(400);
    }
    setOriginTarget(m_request, origin);
    return true;
}

bool RequestParser::parseHeaderLine(QByteArrayView line) {
    // A folded continuation line starts with blanks, so its "name" is no
    // token and it is refused with the rest.
    const qsizetype colon = line.indexOf(':');
    // This refuses a line without a colon, one with an empty name, and "Host : x", as a blank is
    // no token character.
    if (colon <= 0 || !isToken(line.first(colon)))
        return fail(400);
    const QByteArrayView value = trimmedOws(line.sliced(colon + 1));
    if (hasControlChar(value))
        return fail(400);
    m_request.headers.push_back({line.first(colon).toByteArray(), value.toByteArray()});
    return true;
}

bool RequestParser::finishHead() {
    std::optional<QByteArray> length;
    bool chunked = false;
    for (const Header& h : m_request.headers) {
        if (h.name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Repeated lengths pass when they are identical; differing ones would leave the end of
            // the body in doubt.
            if (length && *length != h.value)
                return fail(400);
            length = h.value;
        } else if (h.name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            // The whole value must be "chunked", so "gzip, chunked" is answered with 501.
            if (h.value.compare("chunked", Qt::CaseInsensitive) != 0)
                return fail(501);
            chunked = true;
        }
    }
    // Two ways of framing the same body could disagree on where the next request starts.
    if (chunked && length)
        return fail(400);

    qsizetype bodyLength = 0;
    if (length) {
        // Checking the digits here keeps out signs such as "+5", which the conversion would
        // accept.
        if (length->isEmpty() || !std::all_of(length->begin(), length->end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
            return fail(400);
        // Eighteen digits stay below 10^18, so the conversion can't overflow. Leading zeros count
        // as digits too.
        if (length->size() > 18)
            return fail(413);
        bodyLength = length->toLongLong();
        if (bodyLength > m_limits.maxBodyBytes)
            return fail(413);
    }
    const bool bodyFollows = chunked || bodyLength > 0;
    if (bodyFollows) {
        const auto expect = m_request.header("Expect");
        m_continueRequested = expect && expect->compare("100-continue", Qt::CaseInsensitive) == 0;
    }
    if (chunked) {
        m_state = State::ChunkSize;
    } else if (bodyLength > 0) {
        m_state = State::Body;
        m_remaining = bodyLength;
    } else {
        complete();
    }
    return true;
}

bool RequestParser::stepBody() {
    const qsizetype available = m_buffer.size() - m_pos;
    if (available == 0)
        return false;
    // Takes no more than the body still lacks: with 5 bytes missing and 8 available, the last 3
    // stay for what follows.
    const qsizetype n = std::min(available, m_remaining);
    m_request.body.append(QByteArrayView(m_buffer).sliced(m_pos, n));
    m_pos += n;
    m_remaining -= n;
    if (m_remaining > 0)
        return false;
    if (m_state == State::ChunkData)
        m_state = State::ChunkDataEnd;
    else
        complete();
    return true;
}

bool RequestParser::stepChunkSize() {
    const std::optional<QByteArray> line = takeLine(kMaxChunkSizeLine, 400);
    if (!line)
        return false;
    const qsizetype extension = line->indexOf(';');
    const QByteArrayView digits =
        trimmedOws(extension < 0 ? QByteArrayView(*line) : QByteArrayView(*line).first(extension));
    // Fifteen hex digits stay below 2^60 and fit a 64-bit integer. An extension is ignored:
    // "1a;name=x" means 26 bytes.
    if (digits.isEmpty() || digits.size() > 15 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return fail(400);
    const qsizetype size = digits.toLongLong(nullptr, 16);
    // The announced size is checked before its data arrives: with 60 bytes held and a limit of 64,
    // a chunk of 5 is refused.
    if (m_request.body.size() + size > m_limits.maxBodyBytes)
        return fail(413);
    if (size == 0) {
        m_state = State::Trailers;
    } else {
        m_state = State::ChunkData;
        m_remaining = size;
    }
    return true;
}

bool RequestParser::stepChunkDataEnd() {
    const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_pos);
    if (rest.startsWith("\r\n") || rest.startsWith('\n')) {
        m_pos += rest.front() == '\r' ? 2 : 1;
        m_state = State::ChunkSize;
        return true;
    }
    // A lone CR may be half of a CRLF split between two feeds, so the state waits for the next
    // byte.
    if (rest.isEmpty() || rest == "\r")
        return false;
    return fail(400);
}

bool RequestParser::stepTrailers() {
    const std::optional<QByteArray> line = takeLine(m_limits.maxHeaderBytes - m_headBytes, 431);
    if (!line)
        return false;
    // Trailer fields are read past and dropped: nothing here relies on them.
    if (line->isEmpty())
        complete();
    return true;
}

// The buffer and m_pos stay as they are, because the next request may already follow.
void RequestParser::complete() {
    m_ready.push_back(std::move(m_request));
    m_request = Request();
    m_state = State::Head;
    m_headBytes = 0;
    m_haveRequestLine = false;
}

// Returns false so that a step can record the failure and stop in one statement.
bool RequestParser::fail(int status) {
    m_failure = status;
    return false;
}

} // namespace zivazivu::http
