// A streamed answer as typed events: the event stream of one question,
// mapped event by event. A 429 refusal arrives as a ChatQuotaException; an
// event that does not parse fails the stream.
#pragma once

#include "ai/services/chat_stream_event.h"

#include <QObject>

#include <exception>
#include <memory>

namespace zivazivu {

class SseStream;

class ChatStream : public QObject {
    Q_OBJECT
public:
    explicit ChatStream(std::unique_ptr<SseStream> events, QObject* parent = nullptr);
    ~ChatStream() override;

    // Sends the question.
    void start();
    // Stops reading the answer; no signal follows.
    void cancel();

Q_SIGNALS:
    void eventReceived(const zivazivu::ChatStreamEvent& event);
    void failed(std::exception_ptr error);
    void finished();

private:
    void fail(std::exception_ptr error);

    std::unique_ptr<SseStream> m_events;
    bool m_done = false;
};

} // namespace zivazivu
