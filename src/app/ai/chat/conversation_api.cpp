#include "ai/chat/conversation_api.h"

#include "core/network/dio_client.h"
#include "models/json_fields.h"
#include "models/json_typed_fields.h"
#include "models/read_failure.h"
#include "services/rest_request.h"

namespace zivazivu {
namespace {

QDateTime requiredTime(const json::Object& json, std::string_view key) {
    const std::optional<QDateTime> time = json::parseIsoPlain(json::string(json, key));
    if (!time)
        throw FormatFailure(std::string(key) + ": not a date-time");
    return *time;
}

} // namespace

journal::Conversation journal::Conversation::fromJson(const json::Object& json) {
    return {json::wholeInteger(json, "id"), json::string(json, "title"),
            requiredTime(json, "created_at"), requiredTime(json, "updated_at")};
}

QCoro::Task<std::vector<journal::Conversation>> ConversationApi::listConversations() {
    const HttpResponse response =
        co_await DioClient::aiInstance().get(QStringLiteral("/journal/conversations"));
    if (!response.body.is_array())
        throw HttpFailure::badBody(response, QStringLiteral("The answer is not a list."));
    co_return rest::readList<journal::Conversation>(response.body, json::NonObjects::Fail);
}

} // namespace zivazivu
