// Any body of the assistant's stream, cut into chunks anywhere and with its
// lines ended by LF, CRLF or CR, gives the events its LF form gives in one
// piece, or the same refusal; each event reads as a chat event or fails as a
// reader may. Nothing else escapes.
#include "ai/net/parse_sse.h"
#include "ai/services/chat_stream_event.h"
#include "models/read_failure.h"

#include <boost/json/serialize.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zivazivu;

struct Outcome {
    std::vector<std::string> events;
    // 0: the body ended; 1: not UTF-8; 2: an event too large.
    int refusal = 0;

    bool operator==(const Outcome&) const = default;
};

void read(const SseEvent& event, Outcome& outcome) {
    outcome.events.push_back(event.event.toStdString() + '\n' + boost::json::serialize(event.data));
    try {
        toChatEvent(event);
    } catch (const TypeFailure&) {
    } catch (const FormatFailure&) {
    }
}

Outcome parse(const char* body, std::size_t size, std::size_t step) {
    Outcome outcome;
    SseParser parser;
    try {
        for (std::size_t at = 0; at < size; at += step) {
            for (const SseEvent& event :
                 parser.feed(QByteArrayView(body + at, qsizetype(std::min(step, size - at)))))
                read(event, outcome);
        }
        if (std::optional<SseEvent> last = parser.finish())
            read(*last, outcome);
    } catch (const SseDecodeError&) {
        outcome.refusal = 1;
    } catch (const SseEventTooLarge&) {
        outcome.refusal = 2;
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // The first byte chooses the chunk size, the second the line end; the
    // rest, without carriage returns, is the body with its lines ended by LF.
    const std::size_t step = 1 + data[0] % 32;
    static const char* const kLineEnds[] = {"\n", "\r\n", "\r"};
    const std::string end = kLineEnds[data[1] % 3];
    std::string lf;
    std::string framed;
    for (const char c : std::string_view(reinterpret_cast<const char*>(data + 2), size - 2)) {
        if (c == '\r')
            continue;
        lf += c;
        framed += c == '\n' ? end : std::string(1, c);
    }
    const Outcome whole = parse(lf.data(), lf.size(), lf.size() + 1);
    const Outcome pieces = parse(framed.data(), framed.size(), step);
    // A refusal stops each run at a different chunk: only the refusal compares.
    if (whole.refusal != pieces.refusal || (!whole.refusal && whole.events != pieces.events))
        std::abort();
    return 0;
}
