/*
 * Turns a journal streak into the card's wording and its week. weekOf() gives each date from
 * Monday to Sunday one of four marks, while the text functions choose a phrase by the current
 * count, by whether today is logged and by whether a note exists. No state is kept, so a text has
 * to be built again after a language change.
 */
#include "features/wellbeing/streak_week.h"

#include "l10n/t.h"

#include <algorithm>

namespace zivazivu {

std::vector<WeekDay> weekOf(const JournalStreak& streak) {
    const QDate today = streak.today;
    // dayOfWeek() is 1 for Monday, so a Wednesday (3) goes back two days and a Sunday (7) six.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    std::optional<QDate> firstLogged;
    for (const QDate& day : streak.days) {
        if (!firstLogged || day < *firstLogged)
            firstLogged = day;
    }
    std::vector<WeekDay> week;
    for (int i = 0; i < 7; ++i) {
        const QDate date = monday.addDays(i);
        // The first matching test wins. With Wednesday and Friday logged and today a Saturday,
        // Monday and Tuesday are future, Wednesday done, Thursday missed, Friday done, Saturday
        // open and Sunday future.
        DayMark mark = DayMark::missed;
        if (date > today)
            mark = DayMark::future;
        else if (streak.days.contains(date))
            mark = DayMark::done;
        else if (date == today)
            mark = DayMark::open;
        else if (!firstLogged || date <= *firstLogged)
            mark = DayMark::future;
        week.push_back({date, mark, date == today});
    }
    return week;
}

QString zileLabel(qint64 n) {
    const auto t = T();
    return n == 1 ? t->dtOZi() : t->plDays(static_cast<int>(n));
}

QString streakHeadline(const JournalStreak& streak, bool hasNote) {
    const auto t = T();
    if (streak.current == 0)
        return t->scIncepeOSerie();
    if (hasNote && streak.current == 1)
        return t->scPrimaZiDinSerie();
    return t->scP1LaRand(int(streak.current));
}

QString streakMessage(const JournalStreak& streak) {
    const auto t = T();
    if (streak.current == 0)
        return t->scNoteazaUnSimptomOStare();
    if (streak.loggedToday && streak.current == 1)
        return t->scPrimaZiDinSerieRevino();
    if (streak.loggedToday)
        return t->scAiNotatP1LaRand(zileLabel(streak.current));
    return t->scSeriaTaP1NoteazaCeva(zileLabel(streak.current));
}

QString noteMessage(const StreakNoteInfo& note) {
    const QString label = note.label.trimmed();
    return label.isEmpty() ? note.title() : note.title() + QStringLiteral(" · ") + label;
}

QStringList dayNames() {
    QStringList names;
    // 1 January 2024 was a Monday, so days 1 to 7 run from Monday to Sunday.
    for (int day = 1; day <= 7; ++day)
        names.append(shortWeekdayName(QDate(2024, 1, day)));
    return names;
}

QStringList dayLetters() {
    QStringList letters;
    for (int day = 1; day <= 7; ++day)
        letters.append(narrowWeekdayName(QDate(2024, 1, day)));
    return letters;
}

} // namespace zivazivu
