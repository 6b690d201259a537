/*
 * Plays one Reply as a chain of steps: the first delay, the head, then either the whole body or
 * the chunks in turn. The player is a child of the exchange and its timers are bound to the
 * player, so destroying the exchange also drops the steps still waiting. For a reply that is cut
 * short, a byte budget decides where the connection closes.
 */
#include "http/reply_player.h"

#include <QTimer>

namespace zivazivu::http {

namespace {

class ReplyPlayer : public QObject {
public:
    ReplyPlayer(Exchange& exchange, Reply reply)
        : QObject(&exchange)
        , m_exchange(exchange)
        , m_reply(std::move(reply))
        , m_budget(m_reply.closeAfterBodyBytes) {}

    void start() {
        after(m_reply.delayBeforeHeaders, [this] { sendHead(); });
    }

private:
    bool cuts() const { return m_reply.ending == Reply::Ending::CloseAfterBodyBytes; }

    // Without a delay the step runs at once, inside the caller, rather than through the event
    // loop.
    template <class Step> void after(std::chrono::milliseconds delay, Step step) {
        if (delay.count() <= 0)
            step();
        else
            QTimer::singleShot(delay, this, step);
    }

    void sendHead() {
        switch (m_reply.ending) {
        case Reply::Ending::NeverAnswer:
            return;
        case Reply::Ending::CloseBeforeAnswer:
            m_exchange.closeConnection();
            return;
        case Reply::Ending::Complete:
        case Reply::Ending::CloseAfterBodyBytes:
            break;
        }
        if (m_reply.chunks.empty()) {
            // The full size is given even when the body is cut: for 10 bytes and a budget of 4,
            // the head is told 10 and 4 follow.
            m_exchange.writeHead(m_reply.status, m_reply.headers, m_reply.body.size());
            if (cuts()) {
                m_exchange.writeBody(m_reply.body.left(m_budget));
                m_exchange.closeConnection();
            } else {
                m_exchange.writeBody(m_reply.body);
                m_exchange.finish();
            }
            return;
        }
        m_exchange.writeHead(m_reply.status, m_reply.headers, std::nullopt);
        if (cuts() && m_budget <= 0) {
            m_exchange.closeConnection();
            return;
        }
        sendChunk(0);
    }

    void sendChunk(std::size_t index) {
        if (index == m_reply.chunks.size()) {
            // A cutting reply gets here when its budget outlasts the chunks; it still closes
            // instead of finishing.
            if (cuts())
                m_exchange.closeConnection();
            else
                m_exchange.finish();
            return;
        }
        after(m_reply.chunks[index].delay, [this, index] {
            const QByteArray& data = m_reply.chunks[index].data;
            // With a budget of 5 and chunks of 3 and 4 bytes, the first leaves 2; the second
            // announces 4, sends 2 and closes.
            if (cuts() && m_budget < data.size()) {
                m_exchange.writeRaw(chunkSizeLine(data.size()) + data.left(m_budget));
                m_exchange.closeConnection();
                return;
            }
            m_exchange.writeChunk(data);
            m_budget -= data.size();
            if (cuts() && m_budget <= 0)
                m_exchange.closeConnection();
            else
                sendChunk(index + 1);
        });
    }

    Exchange& m_exchange;
    Reply m_reply;
    // Declared after m_reply, whose value initializes it.
    qsizetype m_budget;
};

} // namespace

void play(Exchange& exchange, Reply reply) {
    (new ReplyPlayer(exchange, std::move(reply)))->start();
}

} // namespace zivazivu::http
