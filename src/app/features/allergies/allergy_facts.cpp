/*
 * Reads allergy details out of the assistant's free-form facts and picks the facts still to be
 * confirmed. The substance comes from the sentence, the start date from the optional JSON details,
 * and the link to a saved allergy from its fact id.
 */
#include "features/allergies/allergy_facts.h"

#include "l10n/letter_case.h"
#include "models/allergy_entry.h"

#include <QRegularExpression>

#include <array>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Strings are taken as they are because serializing would put quotes around them; a number such as
// 2019 becomes "2019".
QString textForm(const boost::json::value& value) {
    if (value.is_string())
        return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
    return QString::fromStdString(boost::json::serialize(value));
}

} // namespace

QString substanceFromFact(const QString& text) {
    static const QRegularExpression::PatternOptions options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    static const std::array<QRegularExpression, 3> patterns{
        QRegularExpression(u"alergi\\S*\\s+la\\s+(.+)$"_s, options),
        QRegularExpression(u"intoleran\\S*\\s+la\\s+(.+)$"_s, options),
        QRegularExpression(u"allergic\\s+to\\s+(.+)$"_s, options),
    };
    static const QRegularExpression trailing(u"[.!]+$"_s);

    const QString trimmed = text.trimmed();
    QString substance = trimmed;
    for (const QRegularExpression& pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(trimmed);
        if (match.hasMatch()) {
            substance = match.captured(1);
            break;
        }
    }
    substance = substance.remove(trailing).trimmed();
    // Text made of nothing but end marks, such as "...", would leave no name, so it is returned as
    // it was.
    if (substance.isEmpty())
        return trimmed;
    return capitalized(substance);
}

std::optional<QDate> sinceFromFact(const MemoryFact& fact) {
    if (!fact.details)
        return std::nullopt;
    const boost::json::value* since = fact.details->if_contains("since");
    if (!since || since->is_null())
        return std::nullopt;
    QString day = textForm(*since);
    // A bare year is set to its first day, 2019 giving 2019-01-01, and a longer timestamp is cut
    // to its date part.
    day = day.size() < 10 ? day + u"-01-01"_s : day.left(10);
    const QDate date = QDate::fromString(day, u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::vector<MemoryFact> unconfirmedFacts(const std::vector<MemoryFact>& facts,
                                         const std::vector<AllergyEntry>& allergies) {
    // Ids are gathered once so each fact needs just a lookup; the kept facts stay in their given
    // order.
    std::set<qint64> linked;
    for (const AllergyEntry& allergy : allergies)
        if (allergy.memoryFactId)
            linked.insert(*allergy.memoryFactId);
    std::vector<MemoryFact> kept;
    for (const MemoryFact& fact : facts)
        if (fact.kind == u"allergy" && !linked.contains(fact.id))
            kept.push_back(fact);
    return kept;
}

} // namespace zivazivu
