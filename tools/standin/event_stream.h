// Server-sent events over a chunked answer, as the AI server streams them.
#pragma once

#include "http/http_message.h"

#include <QByteArray>

#include <chrono>
#include <vector>

namespace zivazivu::standin {

struct ServerSentEvent {
    QByteArray event{}; // omitted when empty: the client sees "message"
    QByteArray data{};  // one "data:" line per line of it
    QByteArray id{};    // omitted when empty
};

QByteArray encodeEvent(const ServerSentEvent& event);

// A text/event-stream answer: one chunk per event, each after interval.
http::Reply eventStreamReply(const std::vector<ServerSentEvent>& events,
                             std::chrono::milliseconds interval);

} // namespace zivazivu::standin
