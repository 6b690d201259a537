/*
 * Words how a coded symptom departs from the ordinary reading as one localized note. textFor reads
 * two attributes, collects a part for each that departs from its default, and joins the parts; a
 * missing attribute takes its default and so adds nothing.
 */
#include "features/symptoms/assertion_note.h"

#include <boost/json.hpp>

#include <QStringList>

namespace zivazivu::AssertionNote {
namespace {

// A text attribute as written, a number or flag as its JSON; `fallback`
// when absent or null.
QString attribute(const json::Object& attributes, std::string_view key, const QString& fallback) {
    const auto* value = attributes.if_contains(key);
    if (!value || value->is_null())
        return fallback;
    if (value->is_string())
        return QString::fromStdString(std::string(value->as_string()));
    return QString::fromStdString(boost::json::serialize(*value));
}

// Fixed in every language.
QString assertionWord(const QString& assertion) {
    if (assertion == u"resolved")
        return QStringLiteral("rezolvat");
    if (assertion == u"hypothetical")
        return QStringLiteral("ipotetic");
    if (assertion == u"uncertain")
        return QStringLiteral("incert");
    // An assertion other than these three goes into the note as it came.
    return assertion;
}

} // namespace

std::optional<QString> textFor(const AppLocalizations& texts, const json::Object& attributes) {
    const QString assertion = attribute(attributes, "assertion", QStringLiteral("present"));
    const QString subject = attribute(attributes, "subject", QStringLiteral("self"));
    QStringList parts;
    if (assertion != u"present")
        parts.append(assertionWord(assertion));
    // Unlike an unknown assertion, a subject that is neither "self" nor "other" adds nothing.
    if (subject == u"other")
        parts.append(texts.anAltaPersoana());
    if (parts.isEmpty())
        return std::nullopt;
    return texts.anNotatCa(parts.join(QStringLiteral(", ")));
}

} // namespace zivazivu::AssertionNote
