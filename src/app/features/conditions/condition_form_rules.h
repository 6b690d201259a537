// The rules of the condition form that do not depend on its view: the kinds
// it offers, the body it saves, and the range of its date pickers.
#pragma once

#include "services/conditions_api.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zivazivu {

// Illness, treatment, pregnancy, other; pregnancy only where it is relevant
// or the edited condition already is one.
QStringList offeredConditionKinds(bool pregnancyRelevant, const ConditionEntry* initial);

struct ConditionFormValues {
    QString name{};
    QString kind{};
    QString status{};
    std::optional<QDate> start{};
    std::optional<QDate> end{};
    std::optional<QDate> due{};
    std::optional<QString> color{};
    QString note{};
    std::optional<qint64> doctorId{};
    bool editing = false;
};

// Whether the condition would end before it started (for a pregnancy, before
// the last period).
bool endsBeforeStart(const ConditionFormValues& values);

// The nine keys in the order sent. A pregnancy's status follows its end
// date (an end today counts as passed); a new pregnancy has no end at all.
ConditionChanges conditionFormBody(const ConditionFormValues& values, QDate today);
// The same body as a new condition.
ConditionInput conditionInputFrom(const ConditionChanges& body);

struct DatePickerRange {
    QDate first;
    QDate last;
    QDate initial;
};

// From 1 January 1940 to 366 days ahead (1,095 with `allowFuture`), widened
// to a stored date outside it, so that showing the picker never moves it.
DatePickerRange datePickerRange(const std::optional<QDate>& current, bool allowFuture, QDate today);

} // namespace zivazivu
