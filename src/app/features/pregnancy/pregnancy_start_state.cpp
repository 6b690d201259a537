/*
 * The mode flag decides which limits and which starting date apply, and preview hands the picked
 * date to pregnancyFrom as either the due date or the period date. The limits are worked out from
 * the clock's local day on each call, while the picked date is stored and is clamped only in pick.
 * A single signal, changed, covers both the mode and the date.
 */
#include "features/pregnancy/pregnancy_start_state.h"

#include "core/clock.h"
#include "features/conditions/condition_views.h"
#include "features/conditions/condition_visuals.h"
#include "l10n/t.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

// m_fromDue is declared before m_picked, so it is already false when firstDate reads it: the first
// date is 56 days ago.
PregnancyStartState::PregnancyStartState(QObject* parent)
    : QObject(parent)
    , m_picked(firstDate()) {}

QDate PregnancyStartState::today() const {
    return Clock::instance().now().toLocalTime().date();
}

QDate PregnancyStartState::earliest() const {
    return m_fromDue ? today() : today().addDays(-294);
}

QDate PregnancyStartState::latest() const {
    return m_fromDue ? today().addDays(280) : today();
}

QDate PregnancyStartState::firstDate() const {
    return m_fromDue ? today().addDays(200) : today().addDays(-56);
}

void PregnancyStartState::setFromDue(bool fromDue) {
    if (fromDue == m_fromDue)
        return;
    m_fromDue = fromDue;
    // The flag must be set before this, because firstDate reads it.
    m_picked = firstDate();
    Q_EMIT changed();
}

QString PregnancyStartState::pickedText() const {
    return LocaleFormat::current().skeleton(m_picked, u"yMMMd"_s);
}

void PregnancyStartState::pick(QDate date) {
    if (!date.isValid())
        return;
    m_picked = std::clamp(date, earliest(), latest());
    Q_EMIT changed();
}

QVariant PregnancyStartState::preview() const {
    const QDateTime day(m_picked, QTime(0, 0));
    const std::optional<PregnancyInfo> info = m_fromDue ? pregnancyFrom(day, std::nullopt, today())
                                                        : pregnancyFrom(std::nullopt, day, today());
    if (!info)
        return {};
    return pregnancyView(*info, *T(), LocaleFormat::current());
}

} // namespace zivazivu

#include "moc_pregnancy_start_state.cpp"
