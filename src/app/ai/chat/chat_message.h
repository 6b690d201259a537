// One message of a chat: the person's question or the assistant's answer,
// with the files shown on it and the answer's sources and proposals.
#pragma once

#include "ai/chat/chat_citation.h"
#include "ai/chat/chat_proposal.h"
#include "models/uploaded_media.h"

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct ChatMessage {
    std::optional<QString> id; // none until the server names a message typed here
    std::optional<QString> conversationId;
    QString role = QStringLiteral("assistant");
    QString text;
    QDateTime createdAt;
    std::vector<UploadedMedia> media;
    std::optional<QString> userName;
    std::optional<QString> userEmail;
    std::vector<ChatCitation> citations;
    std::vector<ChatProposal> proposals;
    // The stream ended before the server said the answer was complete.
    bool interrupted = false;
    // Names a message of this run in the store; 0 for one read from history.
    quint64 localId = 0;

    // Throws when a citation or proposal does not parse; media that do not
    // parse are skipped one by one.
    static ChatMessage fromJson(const boost::json::object& json);

    bool isUser() const { return role == u"user"; }

    struct Changes {
        std::optional<std::optional<QString>> id{};
        std::optional<std::optional<QString>> conversationId{};
        std::optional<QString> text{};
        std::optional<std::vector<ChatCitation>> citations{};
        std::optional<std::vector<ChatProposal>> proposals{};
        std::optional<bool> interrupted{};
    };
    // A copy with the given fields replaced; role, time, media and the
    // author stay.
    ChatMessage copyWith(Changes changes) const;

    friend bool operator==(const ChatMessage&, const ChatMessage&) = default;
};

} // namespace zivazivu
