/*
 * Turns conditions, pregnancies and timeline items into the maps and lists that QML draws, with
 * all wording taken from the translations and the locale passed in. A condition's view gathers its
 * dates, palette, link counts and, where there is one, the pregnancy's own view. The timeline is
 * built in a single pass that puts a month heading before a row whenever the month differs from
 * the row before it. Nothing is kept between calls, so a change of data or language needs the
 * views built again.
 */
#include "features/conditions/condition_views.h"

#include "features/conditions/condition_visuals.h"
#include "l10n/letter_case.h"

#include <QStringList>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

const QString kSeparator = u" · "_s;

// Either date may be absent; with neither the result is empty, which conditionView tests so that
// the subtitle does not end in a separator.
QString dateLine(const ConditionEntry& e, const AppLocalizations& t, const LocaleFormat& f) {
    QStringList parts;
    if (e.onsetDate)
        parts << t.cdSinceDate(
            f.skeleton(*e.onsetDate, precisionSkeleton(e.onsetPrecision, u"yMMMd"_s)));
    if (e.endDate)
        parts << t.cdUntilDate(
            f.skeleton(*e.endDate, precisionSkeleton(e.endPrecision, u"yMMMd"_s)));
    return parts.join(kSeparator);
}

// Several codes share one label, such as lab and lab_report. The code "other" gives an empty text,
// which the row then leaves out, and an unknown code is shown as it came.
QString documentKind(const QString& kind, const AppLocalizations& t) {
    if (kind == u"lab_result"_s || kind == u"lab"_s || kind == u"lab_report"_s)
        return t.rsAnalize();
    if (kind == u"prescription"_s)
        return t.cdsReteta();
    if (kind == u"scan"_s || kind == u"imaging"_s)
        return t.cdsInvestigatie();
    if (kind == u"discharge_note"_s || kind == u"discharge_summary"_s)
        return t.cdsBiletDeExternare();
    if (kind == u"other"_s)
        return {};
    return kind;
}

} // namespace

QVariantMap pregnancyView(const PregnancyInfo& p, const AppLocalizations& t,
                          const LocaleFormat& f) {
    // The due day itself, with 0 days left, still counts as due; only a negative number has
    // passed.
    const QString due = p.daysLeft < 0 ? t.cdDuePassed() : t.cdDueIn(int(p.daysLeft));
    // weekWord below is the part of this text before its first space, in lower case: "Week 12"
    // would give "week". A translation that puts the number first would give the number instead.
    const QString week = t.cdWeek(int(p.week));
    return {{u"week"_s, week},
            {u"line"_s, t.cdTrimester(int(p.trimester)) + kSeparator + due},
            {u"progress"_s, pregnancyProgress(p)},
            {u"weekNumber"_s, int(p.week)},
            {u"weekWord"_s, week.section(u' ', 0, 0).toLower()},
            {u"weekDay"_s, t.cdWeekDay(int(p.week), int(p.day))},
            {u"trimester"_s, t.cdTrimester(int(p.trimester))},
            {u"trimesterNumber"_s, int(p.trimester)},
            {u"due"_s, due},
            {u"dueOn"_s, t.cdDueOn(f.skeleton(p.dueDate, u"yMMMd"_s))}};
}

QVariantList gradientColors(const QList<QColor>& colors) {
    QVariantList list;
    for (const QColor& color : colors)
        list.append(color);
    return list;
}

QVariantMap conditionView(const ConditionEntry& e, const AppLocalizations& t,
                          const LocaleFormat& f) {
    const ProfileColor palette = conditionColor(e);
    const QString dates = dateLine(e, t, f);
    QString subtitle = conditionKindLabel(t, e.kind) + kSeparator + conditionStatusLabel(t, e);
    if (!dates.isEmpty())
        subtitle += kSeparator + dates;
    QVariantList chips;
    // A link type with a count of 0 gets no chip.
    for (const auto& [type, count] : e.linkCounts)
        if (count > 0)
            chips.append(QVariantMap{{u"icon"_s, linkTypeIcon(type)},
                                     {u"text"_s, linkCountLabel(t, type, int(count))},
                                     {u"color"_s, linkTypeColor(type)}});
    // Without a value the map holds an invalid QVariant, which QML sees as undefined. An ended
    // pregnancy can still have isPregnancy set, but opensPregnancy also needs the condition to be
    // active.
    const std::optional<PregnancyInfo> pregnancy = pregnancyOf(e);
    return {{u"entry"_s, QVariant::fromValue(e)},
            {u"id"_s, e.id},
            {u"name"_s, e.name},
            {u"kindIcon"_s, conditionKindIcon(e.kind)},
            {u"header"_s, conditionKindLabel(t, e.kind) + kSeparator + conditionStatusLabel(t, e)},
            {u"subtitle"_s, subtitle},
            {u"dates"_s, dates},
            {u"note"_s, e.note.value_or(QString())},
            {u"colors"_s, gradientColors(palette.colors)},
            {u"accent"_s, palette.middle()},
            {u"isActive"_s, e.isActive},
            {u"isPregnancy"_s, e.isPregnancy()},
            {u"pregnancy"_s, pregnancy ? QVariant(pregnancyView(*pregnancy, t, f)) : QVariant()},
            {u"opensPregnancy"_s, e.isPregnancy() && e.isActive},
            {u"chips"_s, chips}};
}

QVariantList conditionViews(const std::vector<ConditionEntry>& entries, const AppLocalizations& t,
                            const LocaleFormat& f) {
    QVariantList views;
    for (const ConditionEntry& entry : entries)
        views.append(conditionView(entry, t, f));
    return views;
}

QVariantMap timelineRowView(const ConditionTimelineItem& item, const AppLocalizations& t,
                            const LocaleFormat& f) {
    // Absent parts are never added, so the join leaves no stray separators. A dated event of
    // severity 7 would read as day, time and "7/10", with dots between.
    QStringList parts;
    if (item.date) {
        QString date = f.skeleton(*item.date, u"MMMd"_s);
        if (item.type == u"event"_s)
            date += kSeparator + f.skeleton(*item.date, u"Hm"_s);
        parts << date;
    }
    if (item.upcoming)
        parts << t.cdUpcoming();
    if (item.severity)
        parts << QString::number(*item.severity) + u"/10"_s;
    QString subtitle = item.subtitle.value_or(QString());
    // A document's subtitle is a kind code and is put into words here; other types show theirs
    // unchanged.
    if (item.type == u"document"_s)
        subtitle = documentKind(subtitle, t);
    if (!subtitle.isEmpty())
        parts << subtitle;
    return {{u"item"_s, QVariant::fromValue(item)},
            {u"id"_s, item.id},
            {u"type"_s, item.type},
            {u"title"_s, item.title},
            {u"icon"_s, linkTypeIcon(item.type)},
            {u"color"_s, linkTypeColor(item.type)},
            {u"line"_s, parts.join(kSeparator)},
            {u"upcoming"_s, item.upcoming},
            {u"unlinkable"_s, item.type != u"memory_fact"_s}};
}

QVariantList timelineRows(const std::vector<ConditionTimelineItem>& items,
                          const AppLocalizations& t, const LocaleFormat& f) {
    QVariantList rows;
    // Starts without a value, which differs even from the empty label of an undated item.
    std::optional<QString> previous;
    for (const ConditionTimelineItem& item : items) {
        // The year is part of the label, so March 2024 and March 2025 get separate headings. Only
        // neighbours are compared: items must come grouped by month, since March, April, March
        // would give three headings.
        const QString label = item.date ? f.skeleton(*item.date, u"yMMMM"_s) : QString();
        if (label != previous) {
            // A heading carries a row's keys too: the list builds both views.
            if (!label.isEmpty())
                rows.append(QVariantMap{{u"heading"_s, capitalized(label, f.tag())},
                                        {u"title"_s, QString()},
                                        {u"icon"_s, QString()},
                                        {u"color"_s, linkTypeColor(QString())},
                                        {u"line"_s, QString()},
                                        {u"upcoming"_s, false},
                                        {u"unlinkable"_s, false}});
            // Set for undated items too, though they get no heading: a March row after one is
            // given its heading again, so it does not seem undated.
            previous = label;
        }
        rows.append(timelineRowView(item, t, f));
    }
    return rows;
}

} // namespace zivazivu
