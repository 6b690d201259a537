/*
 * Reads one source of an answer from JSON and builds the short line that names it.
 */
#include "ai/chat/chat_citation.h"

#include "models/json_fields.h"

namespace zivazivu {

ChatCitation ChatCitation::fromJson(const json::Object& json) {
    ChatCitation citation;
    // A source without "n" gets 0, so its label starts with "[0]".
    citation.n = json::optionalInteger(json, "n").value_or(0);
    citation.reference = json::text(json, "reference", QString());
    citation.title = json::text(json, "title");
    citation.organization = json::text(json, "organization");
    citation.section = json::text(json, "section");
    citation.page = json::optionalInteger(json, "page");
    citation.url = json::text(json, "url");
    return citation;
}

QString ChatCitation::label() const {
    // The reference is used only when title holds no value; an empty title would be shown as it
    // is.
    QString label = u'[' + QString::number(n) + QStringLiteral("] ") + title.value_or(reference);
    if (page)
        label += QStringLiteral(" · p. ") + QString::number(*page);
    return label;
}

} // namespace zivazivu
