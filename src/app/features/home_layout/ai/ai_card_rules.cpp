/*
 * Pure functions that turn counts, a list of facts and a fraction into what the cards draw, with
 * an empty optional or a null pointer where there is nothing to draw.
 */
#include "features/home_layout/ai/ai_card_rules.h"

#include "l10n/app_localizations.h"

#include <algorithm>

namespace zivazivu {

std::optional<QString> linksCounter(int decided, int remaining) {
    if (remaining < 1 || decided + remaining < 2)
        return std::nullopt;
    // The link on show counts as one past those decided: 1 decided and 2 remaining give "2/3".
    return QStringLiteral("%1/%2").arg(decided + 1).arg(decided + remaining);
}

LearnedLines learnedLines(const AppLocalizations& t, const AiLearnedData& data) {
    LearnedLines lines;
    const QString week = t.aiWeekPercent(static_cast<int>(data.percent));
    lines.first = data.total < 1 ? week : t.aiThingsAboutYou(static_cast<int>(data.total));
    lines.secondIsHint = data.thisWeek < 1;
    lines.second =
        lines.secondIsHint ? t.aiLearnedHint() : t.aiThisWeek(static_cast<int>(data.thisWeek));
    // Without a total the week's percentage already stands in the first line, so it is not
    // repeated here.
    if (data.total > 0)
        lines.third = week;
    return lines;
}

const AiFact* shownFact(const AiLearnedData& data) {
    if (data.facts.empty())
        return nullptr;
    const auto fresh = std::find_if(data.facts.begin(), data.facts.end(),
                                    [](const AiFact& fact) { return fact.isNew; });
    // The pointer leads into data.facts and is good only while the caller keeps that vector alive
    // and unchanged.
    return fresh != data.facts.end() ? &*fresh : &data.facts.front();
}

std::optional<double> ringSweep(double fraction) {
    // Written as a negation so that NaN also gives no arc.
    if (!(fraction > 0))
        return std::nullopt;
    return std::min(fraction, 1.0);
}

} // namespace zivazivu
