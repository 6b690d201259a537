/*
 * Parses the assistant's proposals and answers questions about their payload. The payload is kept
 * as raw JSON and read anew on each call, so a wrongly typed field inside it shows up when its
 * accessor is called, not while the proposal is parsed.
 */
#include "ai/chat/chat_proposal.h"

#include "models/json_fields.h"

namespace zivazivu {

ClarifyingQuestion ClarifyingQuestion::fromJson(const json::Object& json) {
    return {json::text(json, "id", QStringLiteral("other")),
            json::text(json, "question", QString())};
}

ChatProposal ChatProposal::fromJson(const json::Object& json) {
    ChatProposal proposal;
    proposal.id = json::integer(json, "id");
    proposal.kind = json::text(json, "kind", QString());
    // A result that is missing or not an object is left empty instead of failing the proposal,
    // unlike "id" and "payload".
    if (const json::Value* result = json.if_contains("result"); result && result->is_object())
        proposal.result = result->as_object();
    proposal.title = json::text(json, "title", QString());
    proposal.payload = json::objectMember(json, "payload");
    proposal.status = json::text(json, "status", QStringLiteral("proposed"));
    return proposal;
}

bool ChatProposal::isLater() const {
    // The kind is tested first, so the timing in other kinds of proposal is ignored.
    return isSymptomUpdate() && json::text(payload, "timing") == u"later";
}

std::optional<QString> ChatProposal::conditionName() const {
    return json::text(payload, "condition_name");
}

std::optional<qint64> ChatProposal::conditionId() const {
    return json::optionalInteger(payload, "condition_id");
}

std::vector<ClarifyingQuestion> ChatProposal::questions() const {
    std::vector<ClarifyingQuestion> questions;
    for (const json::Object* question : json::objects(payload, "questions", json::NonObjects::Skip))
        questions.push_back(ClarifyingQuestion::fromJson(*question));
    return questions;
}

} // namespace zivazivu
