// The typed events of a streamed answer, the usage quota they carry, and the
// failure of a question refused for an exhausted quota.
#pragma once

#include "ai/chat/chat_citation.h"
#include "ai/chat/chat_proposal.h"

#include <boost/json/object.hpp>

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

namespace zivazivu {

struct SseEvent;

// The server's count of chat messages in the current period.
struct ChatQuota {
    qint64 used = 0;
    std::optional<qint64> limit;

    static ChatQuota fromJson(const boost::json::object& json);
    // limit − used within 0 … limit; none without a limit.
    std::optional<qint64> remaining() const;
    bool isLow() const;

    friend bool operator==(const ChatQuota&, const ChatQuota&) = default;
};

struct ChatMeta {
    QString conversationId;
    QString userMessageId;
    ChatQuota quota;
    std::optional<qint64> profileId;
};
struct ChatDelta {
    QString text;
};
struct ChatCitationEvent {
    ChatCitation citation;
};
struct ChatProposalEvent {
    ChatProposal proposal;
};
struct ChatDone {
    QString conversationId;
};
struct ChatStreamError {
    QString message;
};

using ChatStreamEvent = std::variant<ChatMeta, ChatDelta, ChatCitationEvent, ChatProposalEvent,
                                     ChatDone, ChatStreamError>;

// Throws when a citation, proposal or quota does not parse; an unknown name
// is an empty delta.
ChatStreamEvent toChatEvent(const SseEvent& event);

class ChatQuotaException : public std::runtime_error {
public:
    explicit ChatQuotaException(QString message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The refusal of a 429 answer whose body carries the given "detail".
ChatQuotaException quotaRefusal(const std::optional<boost::json::object>& detail);

} // namespace zivazivu
