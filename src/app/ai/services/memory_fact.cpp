/*
 * Turns one JSON object into a MemoryFact: "other" is the fallback kind, and details that are
 * missing or not an object leave that field at its default.
 */
#include "ai/services/ai_chat_api.h"

#include "models/json_fields.h"

namespace zivazivu {

MemoryFact MemoryFact::fromJson(const json::Object& json) {
    MemoryFact fact;
    fact.id = json::integer(json, "id");
    fact.kind = json::text(json, "kind", QStringLiteral("other"));
    fact.text = json::text(json, "text", QString());
    if (const json::Value* details = json.if_contains("details"); details && details->is_object())
        fact.details = details->as_object();
    return fact;
}

} // namespace zivazivu
