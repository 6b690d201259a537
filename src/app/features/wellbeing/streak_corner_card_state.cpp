/*
 * Takes a snapshot of the streak corner's current card and turns it into ready-made texts and
 * seven day entries for QML. load() runs in the constructor and again on request, and fills every
 * field before it sends a single changed(). finish() later hands back the id taken in that
 * snapshot.
 */
#include "features/wellbeing/streak_corner_card_state.h"

#include "features/wellbeing/streak_week.h"
#include "state/streak_corner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zivazivu {

namespace {

QString markName(DayMark mark) {
    switch (mark) {
    case DayMark::done:
        return QStringLiteral("done");
    case DayMark::missed:
        return QStringLiteral("missed");
    case DayMark::open:
        return QStringLiteral("open");
    case DayMark::future:
        break;
    }
    return QStringLiteral("future");
}

} // namespace

StreakCornerCardState::StreakCornerCardState(QObject* parent)
    : QObject(parent) {
    load();
}

void StreakCornerCardState::load() {
    const StreakCorner& corner = StreakCorner::instance();
    const std::optional<JournalStreak> streak = corner.streak();
    // Without a streak the earlier snapshot stays as it was and changed() is not sent.
    if (!streak)
        return;
    const std::optional<StreakNoteInfo> note = corner.note();
    m_cardId = corner.cardId();
    m_headline = streakHeadline(*streak, note.has_value());
    m_message = note ? noteMessage(*note) : streakMessage(*streak);
    m_sealText = QString::number(streak->current);
    // Muted needs both: nothing logged today and no note. A note alone lifts it, even while
    // loggedToday is false.
    m_muted = !streak->loggedToday && !note;
    m_days.clear();
    const QStringList letters = dayLetters();
    int i = 0;
    for (const WeekDay& day : weekOf(*streak)) {
        m_days.append(QVariantMap{{QStringLiteral("letter"), letters.value(i++)},
                                  {QStringLiteral("day"), day.date.day()},
                                  {QStringLiteral("mark"), markName(day.mark)},
                                  {QStringLiteral("isToday"), day.isToday}});
    }
    Q_EMIT changed();
}

double StreakCornerCardState::elasticOut(double t) {
    constexpr double period = 0.4;
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.0, 1.0);
    // The curve starts at 0, swings past 1 and settles: t = 0.1 gives 1, t = 0.2 gives 0.25 * 1 +
    // 1 = 1.25.
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi / period) + 1;
}

void StreakCornerCardState::finish() {
    StreakCorner::instance().closed(m_cardId);
}

} // namespace zivazivu

#include "moc_streak_corner_card_state.cpp"
