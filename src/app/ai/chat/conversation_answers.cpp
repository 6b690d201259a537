// The AI server's answers about conversations, read apart from the requests
// that fetch them: the chat's conversations and a history page
// (ai/chat/chat_api.h), and the journal's conversations
// (ai/chat/conversation_api.h).
#include "ai/chat/chat_api.h"
#include "ai/chat/conversation_api.h"

#include "l10n/t.h"
#include "models/json_fields.h"
#include "models/json_typed_fields.h"
#include "models/read_failure.h"

namespace zivazivu {
namespace {

// Accepts a bare array or an object that wraps one. The first key found decides, so with both
// "results" and "data" present only "results" is read. The pointer leads into `answer`, which must
// outlive it; null means no list was found.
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

QDateTime requiredTime(const json::Object& json, std::string_view key) {
    const std::optional<QDateTime> time = json::parseIsoPlain(json::string(json, key));
    if (!time)
        throw FormatFailure(std::string(key) + ": not a date-time");
    return *time;
}

} // namespace

// Reads leniently, unlike the journal's reader below: a missing id becomes an empty string, a
// missing title the localized one for a new conversation, and the creation time can fall back to
// now.
chat::Conversation chat::Conversation::fromJson(const json::Object& json) {
    return {json::text(json, "id", QString()), json::text(json, "title", T()->acsConversatieNoua()),
            json::plainTimeOrNow(json, "created_at"), json::plainTime(json, "updated_at"),
            json::text(json, "last_message")};
}

ChatHistoryPage ChatApi::historyPage(const boost::json::value& answer) {
    ChatHistoryPage page{{}, kHistoryPage, 0, false, 0};
    // An answer with no list in it gives an empty page, not a failure, and entries that are not
    // objects are passed over.
    if (const boost::json::array* items = historyItems(answer)) {
        for (const json::Object* item : json::objects(*items, json::NonObjects::Skip))
            page.messages.push_back(ChatMessage::fromJson(*item));
    }
    const int count = int(page.messages.size());
    // A full page is the only sign used that more may follow.
    page.hasMore = count == kHistoryPage;
    page.nextOffset = count;
    return page;
}

journal::Conversation journal::Conversation::fromJson(const json::Object& json) {
    return {json::wholeInteger(json, "id"), json::string(json, "title"),
            requiredTime(json, "created_at"), requiredTime(json, "updated_at")};
}

} // namespace zivazivu
