/*
 * Maps a raw event to a typed one by its name, reading plain payload members with fallbacks, and
 * works out how much of the message quota is left. It also picks the user's message for a refused
 * question from the code in the refusal's detail.
 */
#include "ai/services/chat_stream_event.h"

#include "ai/net/sse_event.h"
#include "l10n/t.h"
#include "models/json_fields.h"

#include <algorithm>

namespace zivazivu {

ChatQuota ChatQuota::fromJson(const json::Object& json) {
    return {json::optionalInteger(json, "used").value_or(0), json::optionalInteger(json, "limit")};
}

std::optional<qint64> ChatQuota::remaining() const {
    if (!limit)
        return std::nullopt;
    // With limit 20, used 23 gives −3 and so 0; used −2 gives 22 and so 20. The inner max keeps
    // the upper bound from falling below 0 for a negative limit, which std::clamp does not allow.
    return std::clamp<qint64>(*limit - used, 0, std::max<qint64>(*limit, 0));
}

bool ChatQuota::isLow() const {
    // The limit is tested first because remaining() is none without one and must not be
    // dereferenced.
    return limit && *remaining() <= 5;
}

ChatStreamEvent toChatEvent(const SseEvent& event) {
    const json::Object& data = event.data;
    if (event.event == u"meta")
        return ChatMeta{json::text(data, "conversation_id", QString()),
                        json::text(data, "user_message_id", QString()),
                        ChatQuota::fromJson(json::objectMember(data, "quota")),
                        json::optionalInteger(data, "profile_id")};
    if (event.event == u"delta")
        return ChatDelta{json::text(data, "text", QString())};
    if (event.event == u"citation")
        return ChatCitationEvent{ChatCitation::fromJson(data)};
    if (event.event == u"proposal")
        return ChatProposalEvent{ChatProposal::fromJson(data)};
    if (event.event == u"done")
        return ChatDone{json::text(data, "conversation_id", QString())};
    // The payload's own text is not used; the event carries a fixed translated message.
    if (event.event == u"error")
        return ChatStreamError{T()->acaEroare()};
    return ChatDelta{};
}

ChatQuotaException::ChatQuotaException(QString message)
    : std::runtime_error(message.toStdString())
    , m_message(std::move(message)) {}

ChatQuotaException quotaRefusal(const std::optional<boost::json::object>& detail) {
    const QString code = detail ? json::text(*detail, "code", QStringLiteral("quota_exceeded"))
                                : QStringLiteral("quota_exceeded");
    return ChatQuotaException(code == u"token_budget_exceeded"
                                  ? T()->acsBugetZilnicDepasit()
                                  : T()->acsAiFolositToateMesajeleDin());
}

} // namespace zivazivu
