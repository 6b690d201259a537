/*
 * Builds chat messages from the server's JSON and makes changed copies of them. Parsing accepts
 * two names for the text and for the media, and is strict about citations and proposals but
 * lenient about media. The copying is what lets a message be updated piece by piece while its
 * answer streams.
 */
#include "ai/chat/chat_message.h"

#include "models/json_fields.h"
#include "models/json_typed_fields.h"

namespace zivazivu {
namespace {

// The first key present and not null, else the second.
const json::Value* either(const json::Object& json, std::string_view key,
                          std::string_view fallback) {
    const json::Value* value = json::member(json, key);
    return value ? value : json::member(json, fallback);
}

template <class T> std::vector<T> listOf(const json::Value* value) {
    std::vector<T> items;
    // A missing value or one that is not a list gives an empty list. Elements that are not objects
    // are skipped, but an object that T cannot parse throws and fails the whole message.
    if (!value || !value->is_array())
        return items;
    for (const json::Object* element : json::objects(value->get_array(), json::NonObjects::Skip))
        items.push_back(T::fromJson(*element));
    return items;
}

std::vector<UploadedMedia> mediaOf(const json::Value* value) {
    std::vector<UploadedMedia> media;
    if (!value || !value->is_array())
        return media;
    for (const json::Object* element : json::objects(value->get_array(), json::NonObjects::Skip)) {
        // The try sits inside the loop so that one bad record costs only itself: of three files
        // with a broken second one, the first and third remain.
        try {
            media.push_back(UploadedMedia::fromJson(*element));
        } catch (const std::exception&) {
            // A record the server cannot name is left off the message.
        }
    }
    return media;
}

} // namespace

ChatMessage ChatMessage::fromJson(const json::Object& json) {
    ChatMessage message;
    message.media = mediaOf(either(json, "media", "attachments"));
    const json::Value* text = either(json, "text", "content");
    message.text = text ? json::textForm(*text) : QString();
    message.citations = listOf<ChatCitation>(json.if_contains("citations"));
    message.proposals = listOf<ChatProposal>(json.if_contains("proposals"));
    message.id = json::text(json, "id");
    message.conversationId = json::text(json, "conversation_id");
    message.role = json::text(json, "role", QStringLiteral("assistant"));
    message.createdAt = json::plainTimeOrNow(json, "created_at");
    message.userName = json::text(json, "user_name");
    message.userEmail = json::text(json, "user_email");
    return message;
}

ChatMessage ChatMessage::copyWith(Changes changes) const {
    ChatMessage copy = *this;
    // For the two ids the outer optional says whether to change the field and the inner one is the
    // new value, so passing an empty id clears it, while leaving the change out keeps the old one.
    if (changes.id)
        copy.id = *changes.id;
    if (changes.conversationId)
        copy.conversationId = *changes.conversationId;
    if (changes.text)
        copy.text = std::move(*changes.text);
    if (changes.citations)
        copy.citations = std::move(*changes.citations);
    if (changes.proposals)
        copy.proposals = std::move(*changes.proposals);
    if (changes.interrupted)
        copy.interrupted = *changes.interrupted;
    return copy;
}

} // namespace zivazivu
