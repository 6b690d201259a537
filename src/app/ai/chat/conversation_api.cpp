/*
 * Fetches the journal's conversations through the AI server's client and reads them strictly: a
 * body that is no array fails, and so does a list with an entry that is not an object.
 */
#include "ai/chat/conversation_api.h"

#include "core/network/dio_client.h"
#include "models/json_fields.h"
#include "services/rest_request.h"

namespace zivazivu {

QCoro::Task<std::vector<journal::Conversation>> ConversationApi::listConversations() {
    const HttpResponse response =
        co_await DioClient::aiInstance().get(QStringLiteral("/journal/conversations"));
    if (!response.body.is_array())
        throw HttpFailure::badBody(response, QStringLiteral("The answer is not a list."));
    co_return rest::readList<journal::Conversation>(response.body, json::NonObjects::Fail);
}

} // namespace zivazivu
