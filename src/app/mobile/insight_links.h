// The links from a home insight to the conversation it opened, as the
// preferences keep them: one JSON object from the insight's key to the
// conversation's id.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace zivazivu {

using InsightLinks = std::vector<std::pair<QString, QString>>;

// Every member as text, a numeric id as its digits; anything unreadable
// gives no links at all.
InsightLinks readInsightLinks(const QString& stored);
QString insightLinksText(const InsightLinks& links);

} // namespace zivazivu
