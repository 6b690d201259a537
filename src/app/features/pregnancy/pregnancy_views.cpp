/*
 * Turns guide entries and logs into maps and lines of text that hold everything QML needs, so no
 * lookup or date arithmetic is left to it. The milestone view is the central one: it compares the
 * week window with the current week, picks one status from that, and takes its label, colour and
 * icon from the three kind functions. The functions keep no state, and texts and formats come in
 * as arguments. Missing data either drops a part or falls back to a fixed text.
 */
#include "features/pregnancy/pregnancy_views.h"

#include "features/pregnancy/pregnancy_format.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString milestoneKindLabel(const AppLocalizations& t, MilestoneKind kind) {
    switch (kind) {
    case MilestoneKind::visit:
        return t.pgKindVisit();
    case MilestoneKind::test:
        return t.pgKindTest();
    case MilestoneKind::scan:
        return t.pgKindScan();
    case MilestoneKind::vaccine:
        return t.pgKindVaccine();
    case MilestoneKind::prep:
        return t.pgKindPrep();
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // here when a new kind is added.
    return {};
}

// The numbers are RGB without alpha; QColor ignores the alpha bits of such a value and makes the
// colour opaque.
QColor milestoneKindColor(MilestoneKind kind) {
    switch (kind) {
    case MilestoneKind::visit:
        return QColor(0x7C3AED);
    case MilestoneKind::test:
        return QColor(0x0EA5E9);
    case MilestoneKind::scan:
        return QColor(0x0D9488);
    case MilestoneKind::vaccine:
        return QColor(0x2563EB);
    case MilestoneKind::prep:
        return QColor(0xF59E0B);
    }
    return {};
}

// The code points lie in Unicode's private use area, so they show as icons only in a font that
// defines them.
QString milestoneKindIcon(MilestoneKind kind) {
    switch (kind) {
    case MilestoneKind::visit:
        return QString(QChar(0xE2F1));
    case MilestoneKind::test:
        return QString(QChar(0xE0D5));
    case MilestoneKind::scan:
        return QString(QChar(0xE257));
    case MilestoneKind::vaccine:
        return QString(QChar(0xE2F2));
    case MilestoneKind::prep:
        return QString(QChar(0xE086));
    }
    return {};
}

QVariantMap babyWeekView(const PregnancyWeek& w, const AppLocalizations& t,
                         const LocaleFormat& format) {
    QVariantList pills;
    // A measure that is absent gets no pill, so the list may hold two, one or none.
    if (w.length)
        pills.append(QVariantMap{{u"label"_s, t.pgLength()},
                                 {u"value"_s, babyLengthText(*w.length, format)}});
    if (w.weight)
        pills.append(QVariantMap{{u"label"_s, t.pgWeight()},
                                 {u"value"_s, babyWeightText(*w.weight, format)}});
    return {{u"number"_s, w.week},
            {u"weekLine"_s, t.cdWeek(w.week)},
            {u"sizeLine"_s, w.size.isEmpty() ? t.pgSizeTooSmall() : t.pgSizeLike(w.size)},
            {u"blob"_s, sizeBlobDiameter(w.length)},
            {u"pills"_s, pills},
            {u"baby"_s, w.baby},
            {u"body"_s, w.body},
            {u"tips"_s, w.tips}};
}

QVariantMap milestoneView(const PregnancyMilestone& m, const MilestoneState& s,
                          const std::optional<PregnancyInfo>& info, const AppLocalizations& t,
                          const LocaleFormat& format) {
    const int w = s.currentWeek;
    // Both ends belong to the window: with weeks 20 to 22, weeks 20 and 22 are now, 19 is upcoming
    // and 23 is past.
    const bool now = m.fromWeek <= w && w <= m.toWeek;
    const bool past = m.toWeek < w;
    // Done wins over the week, so a finished milestone never reads as now or past. The label below
    // must test in the same order.
    const QString status = s.done ? u"done"_s : now ? u"now"_s : past ? u"past"_s : u"upcoming"_s;
    const QString statusLabel = s.done ? t.pgDone()
                                : now  ? t.pgNow()
                                : past ? t.pgPast()
                                       : t.pgUpcoming();
    const bool single = m.fromWeek == m.toWeek;
    QString window = single ? t.pgWeekShort(m.fromWeek) : t.pgWeeks(m.fromWeek, m.toWeek);
    // Calendar dates need a due date; without one the line keeps only its weeks. A window of a
    // single week shows just its start date.
    if (info) {
        const auto [start, end] = milestoneWindow(m, info->dueDate);
        window += u" · "_s + format.skeleton(start, u"MMMd"_s);
        if (!single)
            window += u" – "_s + format.skeleton(end, u"MMMd"_s);
    }
    return {{u"key"_s, m.key},
            {u"title"_s, m.title},
            {u"body"_s, m.body},
            {u"optional"_s, m.optional},
            {u"kindLabel"_s, milestoneKindLabel(t, m.kind)},
            {u"kindColor"_s, milestoneKindColor(m.kind)},
            {u"kindIcon"_s, milestoneKindIcon(m.kind)},
            {u"status"_s, status},
            {u"statusLabel"_s, statusLabel},
            {u"done"_s, s.done},
            {u"open"_s, s.open},
            {u"tinted"_s, now && !s.done},
            {u"windowLine"_s, window},
            {u"canAdd"_s, !s.done && !past}};
}

// A null overview reads the same as one without kicks.
QString kicksLine(const PregnancyOverview* overview, const AppLocalizations& t) {
    if (!overview || overview->kicks.empty())
        return t.pgKicksNone();
    const PregnancyLog& last = overview->kicks.front();
    // Whole minutes, rounded down: 119 seconds give 1. A log without a duration gives 0, and the
    // clamp keeps the result within an int.
    const qint64 minutes = std::clamp<qint64>(last.durationSeconds().value_or(0) / 60, 0, 9999);
    return t.pgKickLast(int(last.count.value_or(0)), int(minutes));
}

QString contractionsLine(const PregnancyOverview* overview, const AppLocalizations& t,
                         const LocaleFormat& format) {
    if (!overview || overview->contractions.empty())
        return t.pgContractionsNone();
    const PregnancyLog& last = overview->contractions.front();
    return format.skeleton(last.startedAt, u"Hm"_s) + u" · "_s +
           timerText(last.durationSeconds().value_or(0));
}

// Absent values leave their key out of the map, which QML reads as undefined.
QVariantList logViews(const std::vector<PregnancyLog>& logs) {
    QVariantList list;
    for (const PregnancyLog& log : logs) {
        QVariantMap view{{u"started"_s, log.startedAt}};
        if (log.endedAt)
            view.insert(u"ended"_s, *log.endedAt);
        if (log.count)
            view.insert(u"count"_s, *log.count);
        list.append(view);
    }
    return list;
}

} // namespace zivazivu
