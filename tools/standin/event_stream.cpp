/*
 * Writes events as text/event-stream text and gives each its own chunk of one reply, sent after
 * the interval.
 */
#include "standin/event_stream.h"

namespace zivazivu::standin {

QByteArray encodeEvent(const ServerSentEvent& event) {
    QByteArray encoded;
    if (!event.event.isEmpty())
        encoded += "event: " + event.event + '\n';
    if (!event.id.isEmpty())
        encoded += "id: " + event.id + '\n';
    // Splitting empty data still gives one empty part, so an event without data keeps a "data: "
    // line.
    for (const QByteArray& line : event.data.split('\n'))
        encoded += "data: " + line + '\n';
    return encoded + '\n';
}

http::Reply eventStreamReply(const std::vector<ServerSentEvent>& events,
                             std::chrono::milliseconds interval) {
    http::Reply reply;
    reply.headers = {{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-cache"}};
    for (const ServerSentEvent& event : events)
        reply.chunks.push_back({interval, encodeEvent(event)});
    return reply;
}

} // namespace zivazivu::standin
