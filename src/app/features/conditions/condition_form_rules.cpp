/*
 * Turns the condition form's values into what is saved and sets the limits of its choices, without
 * reading the clock or any state: the caller passes today's date. conditionFormBody() settles the
 * values as key and value pairs, and conditionInputFrom() reads those same pairs back for a new
 * condition, so creating and updating follow one set of rules.
 */
#include "features/conditions/condition_form_rules.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

// `initial` may be null, which means a new condition; then relevance alone decides.
QStringList offeredConditionKinds(bool pregnancyRelevant, const ConditionEntry* initial) {
    const bool pregnancy = pregnancyRelevant || (initial && initial->isPregnancy());
    QStringList kinds{u"illness"_s, u"treatment"_s, u"pregnancy"_s, u"other"_s};
    if (!pregnancy)
        kinds.removeAll(u"pregnancy"_s);
    return kinds;
}

namespace {

QVariant dateOrNull(const std::optional<QDate>& date) {
    return date ? QVariant(*date) : QVariant();
}

template <class T> QVariant orNull(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

bool endsBeforeStart(const ConditionFormValues& values) {
    // False while either date is missing. Ending on the day of the start is allowed.
    return values.start && values.end && *values.end < *values.start;
}

ConditionChanges conditionFormBody(const ConditionFormValues& v, QDate today) {
    const bool pregnancy = v.kind == u"pregnancy"_s;
    // The end tile of a pregnancy exists only while editing one.
    const QDate end = pregnancy && !v.editing ? QDate() : v.end.value_or(QDate());
    // For a pregnancy the chosen status is overridden: an end of today or earlier gives
    // "resolved", while tomorrow or no end gives "active". Other kinds keep the user's choice
    // whatever their dates.
    QString status = v.status;
    if (pregnancy)
        status = end.isValid() && end <= today ? u"resolved"_s : u"active"_s;
    const QString note = v.note.trimmed();
    return {
        {u"name"_s, v.name.trimmed()},
        {u"kind"_s, v.kind},
        {u"status"_s, status},
        {u"onset_date"_s, dateOrNull(v.start)},
        {u"end_date"_s, end.isValid() ? QVariant(end) : QVariant()},
        {u"due_date"_s, pregnancy ? dateOrNull(v.due) : QVariant()},
        {u"color"_s, orNull(v.color)},
        {u"note"_s, note.isEmpty() ? QVariant() : QVariant(note)},
        {u"care_contact_id"_s, orNull(v.doctorId)},
    };
}

ConditionInput conditionInputFrom(const ConditionChanges& body) {
    // A missing key and a null value both come back as a null QVariant, which the helpers below
    // turn into nullopt, so an absent date does not become an invalid one.
    const auto value = [&](const QString& key) {
        for (const auto& [k, v] : body)
            if (k == key)
                return v;
        return QVariant();
    };
    const auto text = [&](const QString& key) -> std::optional<QString> {
        const QVariant v = value(key);
        return v.isNull() ? std::nullopt : std::optional(v.toString());
    };
    const auto date = [&](const QString& key) -> std::optional<QDate> {
        const QVariant v = value(key);
        return v.isNull() ? std::nullopt : std::optional(v.toDate());
    };
    const QVariant doctor = value(u"care_contact_id"_s);
    return ConditionInput{
        .name = value(u"name"_s).toString(),
        .kind = value(u"kind"_s).toString(),
        .status = text(u"status"_s),
        .onsetDate = date(u"onset_date"_s),
        .endDate = date(u"end_date"_s),
        .dueDate = date(u"due_date"_s),
        .color = text(u"color"_s),
        .note = text(u"note"_s),
        .careContactId = doctor.isNull() ? std::nullopt : std::optional(doctor.toLongLong()),
    };
}

DatePickerRange datePickerRange(const std::optional<QDate>& current, bool allowFuture,
                                QDate today) {
    DatePickerRange range{QDate(1940, 1, 1), today.addDays(allowFuture ? 1095 : 366),
                          current.value_or(today)};
    // Keeps first <= initial <= last. A stored date in 1932 moves `first` back to that day and
    // leaves `last` alone; with no stored date the picker starts at today and neither bound moves.
    range.first = std::min(range.first, range.initial);
    range.last = std::max(range.last, range.initial);
    return range;
}

} // namespace zivazivu
