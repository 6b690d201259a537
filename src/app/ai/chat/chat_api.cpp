/*
 * Talks to the conversation endpoints of the AI server through DioClient's AI instance. Each
 * method is a coroutine that builds a path, waits for the answer and, where there is a body to
 * read, turns its JSON into plain structs. No state is kept between calls, and exceptions from a
 * request are not caught here, so they reach whoever awaits the task.
 */
#include "ai/chat/chat_api.h"

#include "core/network/dio_client.h"
#include "models/json_fields.h"
#include "services/rest_request.h"
#include "zivazivu_sdk/src/path_segment.h"

namespace zivazivu {
namespace {

const QString kConversations = QStringLiteral("/rag/chat/conversations/");

} // namespace

QCoro::Task<std::vector<chat::Conversation>>
ChatApi::getConversations(int limit, std::optional<qint64> profileId) {
    // The offset is fixed at 0, so only the first `limit` conversations can be had; without a
    // profile the filter is left out of the query.
    boost::json::object query{{"limit", limit}, {"offset", 0}};
    if (profileId)
        query["profile_id"] = *profileId;
    const HttpResponse response =
        co_await DioClient::aiInstance().get(kConversations, std::move(query));
    std::vector<chat::Conversation> conversations;
    // An answer that is not a list counts as no conversations, not as an error.
    if (!response.body.is_array())
        co_return conversations;
    for (const json::Object* item :
         json::objects(response.body.get_array(), json::NonObjects::Skip))
        conversations.push_back(chat::Conversation::fromJson(*item));
    co_return conversations;
}

QCoro::Task<ChatHistoryPage> ChatApi::getHistory(std::optional<QString> conversationId) {
    if (!conversationId)
        co_return ChatHistoryPage{};
    // Named, not temporaries of the co_await expression: g++ 12 mishandles
    // braced temporaries there.
    QString path = kConversations + sdk::pathSegment(*conversationId) + QStringLiteral("/messages");
    boost::json::object query{{"limit", kHistoryPage}, {"offset", 0}};
    const HttpResponse response =
        co_await DioClient::aiInstance().get(std::move(path), std::move(query));
    co_return historyPage(response.body);
}

QCoro::Task<void> ChatApi::deleteConversation(QString conversationId) {
    co_await DioClient::aiInstance().delete_(kConversations + sdk::pathSegment(conversationId));
}

} // namespace zivazivu
