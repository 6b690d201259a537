/*
 * Turns the card objects of the home layout into plain structs, field by field through the shared
 * json helpers. Each fromJson stands alone and keeps no state, and a failure in one field abandons
 * the whole object being read.
 */
#include "models/ai_home_cards.h"

#include "models/json_fields.h"
#include "models/model_list.h"

namespace zivazivu {
namespace {

QString textOf(const json::Object& json, std::string_view key) {
    return json::text(json, key, QString());
}

// Gives 0 when the member is not found; a value that is there is left to truncatedInteger.
qint64 integerOr0(const json::Object& json, std::string_view key) {
    const json::Value* value = json::member(json, key);
    return value ? json::truncatedInteger(*value, key) : 0;
}

} // namespace

AiQuestionData AiQuestionData::fromJson(const boost::json::object& json) {
    AiQuestionData question;
    question.id = json::integer(json, "id");
    question.kind = textOf(json, "kind");
    question.params = json::objectMember(json, "params");
    if (const json::Value* options = json::member(json, "options")) {
        // Absent options leave the list empty, but a member of another kind throws, so a question
        // is not shown as if it had no choices.
        if (!options->is_array())
            throw TypeFailure("options: not a list");
        for (const json::Value& option : options->get_array())
            question.options << json::textForm(option);
    }
    question.answer = json::optionalString(json, "answer");
    return question;
}

AiFact AiFact::fromJson(const boost::json::object& json) {
    // Filled by position, so the order must follow the fields of AiFact.
    return {textOf(json, "kind"), json::objectMember(json, "params"), json::flag(json, "new")};
}

AiLearnedData AiLearnedData::fromJson(const boost::json::object& json) {
    // Also by position: the first three are all qint64, so swapped figures would still compile.
    return {integerOr0(json, "percent"), integerOr0(json, "total"), integerOr0(json, "this_week"),
            json::listOf<AiFact>(json, "facts", json::NonObjects::Fail)};
}

AiLinkData AiLinkData::fromJson(const boost::json::object& json) {
    const json::Object entity = json::objectMember(json, "entity");
    const json::Object condition = json::objectMember(json, "condition");
    // Read for their kinds only.
    json::optionalInteger(entity, "id");
    json::optionalString(entity, "detail");
    json::optionalInteger(condition, "id");
    AiLinkData link;
    link.id = json::integer(json, "id");
    link.from = {textOf(entity, "type"), textOf(entity, "title"), std::nullopt};
    // The type of this end is fixed here, not read from the JSON, and only this end carries a
    // kind.
    link.to = {QStringLiteral("condition"), textOf(condition, "name"),
               json::optionalString(condition, "kind")};
    // A reason made of blanks becomes an empty string, not an absent one.
    if (const std::optional<QString> reason = json::optionalString(json, "reason"))
        link.reason = reason->trimmed();
    return link;
}

std::vector<AiLinkData> AiLinkData::listFrom(const boost::json::object& json) {
    return json::listOf<AiLinkData>(json, "links", json::NonObjects::Fail);
}

} // namespace zivazivu
