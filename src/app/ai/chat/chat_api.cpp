#include "ai/chat/chat_api.h"

#include "core/network/dio_client.h"
#include "l10n/t.h"
#include "models/json_fields.h"
#include "models/json_typed_fields.h"
#include "services/rest_request.h"
#include "zivazivu_sdk/src/path_segment.h"

namespace zivazivu {
namespace {

const QString kConversations = QStringLiteral("/rag/chat/conversations/");

const boost::json::array* historyItems(const boost::json::value& answer) {
    if (answer.is_array())
        return &answer.get_array();
    if (!answer.is_object())
        return nullptr;
    for (const std::string_view key : {"items", "results", "data"}) {
        if (json::member(answer.get_object(), key))
            return json::optionalArray(answer.get_object(), key);
    }
    return nullptr;
}

} // namespace

chat::Conversation chat::Conversation::fromJson(const json::Object& json) {
    return {json::text(json, "id", QString()), json::text(json, "title", T()->acsConversatieNoua()),
            json::plainTimeOrNow(json, "created_at"), json::plainTime(json, "updated_at"),
            json::text(json, "last_message")};
}

QCoro::Task<std::vector<chat::Conversation>>
ChatApi::getConversations(int limit, std::optional<qint64> profileId) {
    boost::json::object query{{"limit", limit}, {"offset", 0}};
    if (profileId)
        query["profile_id"] = *profileId;
    const HttpResponse response =
        co_await DioClient::aiInstance().get(kConversations, std::move(query));
    std::vector<chat::Conversation> conversations;
    if (!response.body.is_array())
        co_return conversations;
    for (const json::Object* item :
         json::objects(response.body.get_array(), json::NonObjects::Skip))
        conversations.push_back(chat::Conversation::fromJson(*item));
    co_return conversations;
}

ChatHistoryPage ChatApi::historyPage(const boost::json::value& answer) {
    ChatHistoryPage page{{}, kHistoryPage, 0, false, 0};
    if (const boost::json::array* items = historyItems(answer)) {
        for (const json::Object* item : json::objects(*items, json::NonObjects::Skip))
            page.messages.push_back(ChatMessage::fromJson(*item));
    }
    const int count = int(page.messages.size());
    page.hasMore = count == kHistoryPage;
    page.nextOffset = count;
    return page;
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
