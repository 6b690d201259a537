/*
 * Holds the chosen day and the save status of the sheet. pick() moves the day within bounds fixed
 * at construction, and save() turns the typed text and that day into one entry for the create
 * function. The default constructor supplies the server request.
 */
#include "features/activity/manual_steps_sheet_state.h"

#include "core/clock.h"
#include "features/activity/steps_entry.h"
#include "l10n/t.h"
#include "services/activity_api.h"
#include "widgets/format.h"
#include "widgets/text_format.h"

#include <algorithm>

namespace zivazivu {

ManualStepsSheetState::ManualStepsSheetState(QObject* parent)
    : ManualStepsSheetState(
          [](ActivityEntry entry) { return ActivityApi::create(std::move(entry)); }, parent) {}

// m_day starts from m_today, so m_today must stay declared before it in the class.
ManualStepsSheetState::ManualStepsSheetState(Create create, QObject* parent)
    : QObject(parent)
    , m_create(std::move(create))
    , m_today(Clock::instance().now().toLocalTime().date())
    , m_day(m_today) {}

// An impossible date such as 31 February is ignored, while a real one out of bounds moves to the
// nearest bound.
void ManualStepsSheetState::pick(int year, int month, int day) {
    const QDate picked(year, month, day);
    if (!picked.isValid())
        return;
    m_day = std::clamp(picked, firstDay(), lastDay());
    Q_EMIT changed();
}

QString ManualStepsSheetState::dayLabel() const {
    return formatSkeleton(QDateTime(m_day, QTime(12, 0)), QStringLiteral("MMMMEEEEd"),
                          Format::localeTag());
}

void ManualStepsSheetState::save(const QString& steps) {
    // A second tap during a save is dropped, so it can't create a second entry.
    if (m_save.saving)
        return;
    const std::optional<qint64> number = parseSteps(steps);
    if (!number) {
        m_save.error = T()->asPasi1200000();
        Q_EMIT changed();
        return;
    }
    ActivityEntry entry;
    // Local midnight makes activityDays, which reads the local date, place the entry on the chosen
    // day.
    entry.date = QDateTime(m_day, QTime(0, 0));
    entry.steps = number;
    entry.source = QStringLiteral("manual");
    entry.createdAt = Clock::instance().now();
    runSheetSave(
        this, m_save, m_create, std::move(entry), [this] { Q_EMIT changed(); },
        [this] { Q_EMIT saved(); });
}

} // namespace zivazivu

#include "moc_manual_steps_sheet_state.cpp"
