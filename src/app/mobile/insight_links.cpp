/*
 * Converts between the stored JSON object and a list of pairs, in the object's order. Boost.JSON
 * keeps insertion order, so links written oldest first are read back oldest first, which the limit
 * in AssistantPrompt::remember relies on.
 */
#include "mobile/insight_links.h"

#include <boost/json.hpp>

namespace zivazivu {

InsightLinks readInsightLinks(const QString& stored) {
    if (stored.isEmpty())
        return {};
    boost::system::error_code error;
    const boost::json::value decoded = boost::json::parse(stored.toStdString(), error);
    if (error || !decoded.is_object())
        return {};
    InsightLinks links;
    for (const auto& member : decoded.get_object()) {
        const boost::json::value& value = member.value();
        QString id;
        // The number 42 becomes "42" and is later written back as a string; a null, boolean or
        // nested value discards the links already read as well.
        if (value.is_string())
            id = QString::fromStdString(std::string(value.get_string()));
        else if (value.is_number())
            id = QString::fromStdString(boost::json::serialize(value));
        else
            return {};
        links.emplace_back(QString::fromStdString(std::string(member.key())), id);
    }
    return links;
}

QString insightLinksText(const InsightLinks& links) {
    boost::json::object json;
    for (const auto& [key, id] : links)
        json[key.toStdString()] = id.toStdString();
    return QString::fromStdString(boost::json::serialize(json));
}

} // namespace zivazivu
