// The person's chat conversations on the AI server: the list, the messages
// of one, and deleting one.
#pragma once

#include "ai/chat/chat_message.h"

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {
namespace chat {

struct Conversation {
    QString id;
    QString title;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> lastMessage;

    static Conversation fromJson(const boost::json::object& json);
};

} // namespace chat

struct ChatHistoryPage {
    std::vector<ChatMessage> messages;
    int limit = 0;
    int offset = 0;
    bool hasMore = false;
    int nextOffset = 0;
};

class ChatApi {
public:
    ChatApi() = delete;

    static constexpr int kHistoryPage = 100;

    static QCoro::Task<std::vector<chat::Conversation>>
    getConversations(int limit, std::optional<qint64> profileId = {});
    // The first page; without a conversation an empty page, and no request.
    static QCoro::Task<ChatHistoryPage> getHistory(std::optional<QString> conversationId);
    static QCoro::Task<void> deleteConversation(QString conversationId);

    // A history answer: an array, or an object holding one under "items",
    // "results" or "data". Throws when what it holds does not parse.
    static ChatHistoryPage historyPage(const boost::json::value& answer);
};

} // namespace zivazivu
