/*
 * Forwards the raw event stream as typed events and makes sure an answer ends once. m_done is the
 * shared latch: whichever of cancel, a failure or the normal end comes first sets it, and later
 * ends are dropped.
 */
#include "ai/services/chat_stream.h"

#include "ai/net/sse_client.h"

#include <QPointer>

namespace zivazivu {

ChatStream::ChatStream(std::unique_ptr<SseStream> events, QObject* parent)
    : QObject(parent)
    , m_events(std::move(events)) {
    connect(m_events.get(), &SseStream::eventReceived, this, [this](const SseEvent& event) {
        try {
            const ChatStreamEvent mapped = toChatEvent(event);
            Q_EMIT eventReceived(mapped);
        } catch (const std::exception&) {
            fail(std::current_exception());
        }
    });
    connect(m_events.get(), &SseStream::failed, this, [this](std::exception_ptr error) {
        try {
            // Rethrowing gives access to the type behind the exception_ptr; errors other than a
            // 429 go on unchanged.
            std::rethrow_exception(error);
        } catch (const SseHttpException& refusal) {
            if (refusal.status() == 429)
                error = std::make_exception_ptr(quotaRefusal(refusal.detail()));
        } catch (...) {
        }
        fail(std::move(error));
    });
    connect(m_events.get(), &SseStream::finished, this, [this] {
        if (std::exchange(m_done, true))
            return;
        Q_EMIT finished();
    });
}

ChatStream::~ChatStream() = default;

void ChatStream::start() {
    m_events->start();
}

void ChatStream::cancel() {
    m_done = true;
    m_events->cancel();
}

void ChatStream::fail(std::exception_ptr error) {
    if (std::exchange(m_done, true))
        return;
    m_events->cancel();
    // A handler of failed() may delete this object, so the pointer is checked before finished() is
    // emitted.
    const QPointer<ChatStream> self(this);
    Q_EMIT failed(std::move(error));
    if (self)
        Q_EMIT finished();
}

} // namespace zivazivu

#include "moc_chat_stream.cpp"
