#include "features/mindfulness/mindfulness_views.h"

#include "features/vitals/vitals_history.h"
#include "features/wellbeing/mood_glyphs.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/wellbeing.h"
#include "widgets/text_format.h"
#include "widgets/when_text.h"

#include <QColor>

#include <algorithm>
#include <ranges>

namespace zivazivu {

namespace {

QString colorOf(const MoodDescription& description) {
    if (!description.dimension)
        return {};
    return QColor::fromRgb(WellbeingDimensions::accentRgb(*description.dimension))
        .name(QColor::HexRgb)
        .toUpper();
}

QString tileTitle(const MoodDescription& description) {
    if (!description.intensity)
        return description.label;
    const int n = *description.intensity;
    return QStringLiteral("%1 · %2 (%3/5)").arg(description.label, intensityLabel(n)).arg(n);
}

} // namespace

std::vector<MoodEntry> notesNewestFirst(std::vector<MoodEntry> notes) {
    std::ranges::stable_sort(notes, std::ranges::greater{}, &MoodEntry::createdAt);
    return notes;
}

std::vector<MoodEntry> notesOf(const std::vector<MoodEntry>& notes, QDate today) {
    std::vector<MoodEntry> chosen;
    std::ranges::copy_if(notes, std::back_inserter(chosen), [today](const MoodEntry& entry) {
        return entry.createdAt.toLocalTime().date() == today;
    });
    return chosen;
}

QVariantList moodDotsView(const std::vector<MoodEntry>& newestFirst, const LocaleFormat& format) {
    QVariantList dots;
    for (const MoodEntry& entry : newestFirst | std::views::reverse) {
        const MoodDescription description = describeMood(entry);
        dots.append(
            QVariantMap{{QStringLiteral("color"), colorOf(description)},
                        {QStringLiteral("tip"), description.label + QStringLiteral(" · ") +
                                                    format.skeleton(entry.createdAt.toLocalTime(),
                                                                    QStringLiteral("MMMdHHmm"))}});
    }
    return dots;
}

QVariantMap moodTileView(const MoodEntry& entry, const LocaleFormat& format) {
    const MoodDescription description = describeMood(entry);
    QStringList tags;
    for (const QString& tag : userTagsOf(entry))
        tags.append(QLatin1Char('#') + tag);
    return {
        {QStringLiteral("glyph"), lucideGlyph(description.icon)},
        {QStringLiteral("color"), colorOf(description)},
        {QStringLiteral("title"), tileTitle(description)},
        {QStringLiteral("dimension"),
         description.dimension ? WellbeingDimensions::label(*description.dimension) : QString()},
        {QStringLiteral("time"),
         format.date(entry.createdAt.toLocalTime(), QStringLiteral("HH:mm"))},
        {QStringLiteral("note"), entry.note.value_or(QString())},
        {QStringLiteral("tags"), tags},
    };
}

QVariantList moodDaysView(const std::vector<MoodEntry>& newestFirst, QDate today,
                          const AppLocalizations& t, const LocaleFormat& format) {
    QVariantList days;
    QDate current;
    QVariantList notes;
    const auto close = [&] {
        if (current.isValid())
            days.append(
                QVariantMap{{QStringLiteral("label"), historyDayLabel(current, today, t, format)},
                            {QStringLiteral("notes"), notes}});
        notes.clear();
    };
    for (const MoodEntry& entry : newestFirst) {
        const QDate day = entry.createdAt.toLocalTime().date();
        if (day != current) {
            close();
            if (std::size_t(days.size()) == kMoodDays)
                return days;
            current = day;
        }
        notes.append(moodTileView(entry, format));
    }
    close();
    return days;
}

QVariantMap sessionsView(std::vector<HealthRecord> records, const QDateTime& now,
                         const AppLocalizations& t) {
    std::ranges::stable_sort(records, std::ranges::greater{}, &HealthRecord::start);
    qint64 total = 0;
    QVariantList rows;
    for (const HealthRecord& record : records) {
        const qint64 minutes = sessionMinutes(record);
        total += minutes;
        if (std::size_t(rows.size()) < kSessionRows)
            rows.append(
                QVariantMap{{QStringLiteral("name"), t.hdMeditation() + QStringLiteral(" · ") +
                                                         fmtMinutes(static_cast<int>(minutes))},
                            {QStringLiteral("value"), fmtWhen(record.start.toLocalTime(), now)},
                            {QStringLiteral("source"), record.source}});
    }
    const int count = static_cast<int>(records.size());
    return {
        {QStringLiteral("total"), QString::number(total)},
        {QStringLiteral("count"), t.hdSessions(count)},
        {QStringLiteral("empty"), records.empty()},
        {QStringLiteral("source"), records.empty() ? QString() : records.front().source},
        {QStringLiteral("rows"), rows},
    };
}

} // namespace zivazivu
