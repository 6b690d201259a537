// What the server-driven home's cards show of their layout entries, read
// with the tolerant readers: one map per entry, rebuilt at every layout.
#pragma once

#include "models/ai_home_cards.h"
#include "services/home_api.h"

#include <boost/json/value.hpp>

#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zivazivu {

QVariant jsonToVariant(const boost::json::value& value);

// {id} and, by id, what its card shows.
QVariantMap homeEntryView(const HomeWidget& widget);

// The doses of a "treatment" entry, or of a "condition" entry's treatment
// when it plans any; none otherwise.
std::optional<boost::json::object> homeTreatmentMap(const HomeWidget& widget);
// The "question" of the "today" entry, when it has a whole-number id.
std::optional<AiQuestionData> homeWeekQuestion(const HomeWidget& today);
// The "week" entry has a known number, a learned map or, in the "today"
// entry, a question: otherwise its card shows nothing.
bool weekHasContent(const HomeWidget& week, const HomeWidget* today);

struct WeekBar {
    std::optional<double> fraction; // none: the entry has no number
    QString label;
    bool last = false;
};
struct WeekBars {
    std::vector<WeekBar> bars;
    std::optional<double> targetFraction;
};
// Nothing when no entry has a number.
WeekBars weekBars(const std::vector<boost::json::object>& week, std::optional<double> target);

// The week card's value texts.
QString weekDuration(qint64 minutes);
QString weekThousands(qint64 value);
QString weekDays(qint64 value, qint64 of);

} // namespace zivazivu
