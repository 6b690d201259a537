#include "features/activity/manual_steps_sheet_state.h"

#include "core/clock.h"
#include "features/activity/steps_entry.h"
#include "l10n/t.h"
#include "services/activity_api.h"
#include "widgets/format.h"
#include "widgets/text_format.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

ManualStepsSheetState::ManualStepsSheetState(QObject* parent)
    : ManualStepsSheetState(
          [](ActivityEntry entry) { return ActivityApi::create(std::move(entry)); }, parent) {}

ManualStepsSheetState::ManualStepsSheetState(Create create, QObject* parent)
    : QObject(parent)
    , m_create(std::move(create))
    , m_today(Clock::instance().now().toLocalTime().date())
    , m_day(m_today) {}

void ManualStepsSheetState::pick(int year, int month, int day) {
    const QDate picked(year, month, day);
    if (!picked.isValid())
        return;
    m_day = std::clamp(picked, firstDay(), lastDay());
    Q_EMIT changed();
}

QString ManualStepsSheetState::dayLabel() const {
    return formatPattern(QDateTime(m_day, QTime(12, 0)), QStringLiteral("EEEE, d MMMM"),
                         Format::localeTag());
}

void ManualStepsSheetState::save(const QString& steps) {
    if (m_saving)
        return;
    const std::optional<qint64> number = parseSteps(steps);
    if (!number) {
        m_error = T()->asPasi1200000();
        Q_EMIT changed();
        return;
    }
    ActivityEntry entry;
    entry.date = QDateTime(m_day, QTime(0, 0));
    entry.steps = number;
    entry.source = QStringLiteral("manual");
    entry.createdAt = Clock::instance().now();
    send(std::move(entry));
}

QCoro::Task<void> ManualStepsSheetState::send(ActivityEntry entry) {
    QPointer<ManualStepsSheetState> self(this);
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    bool stored = false;
    try {
        co_await m_create(std::move(entry));
        stored = true;
    } catch (...) {
    }
    if (!self)
        co_return;
    m_saving = false;
    if (!stored)
        m_error = T()->msNuSAPututSalva();
    Q_EMIT changed();
    if (stored)
        Q_EMIT saved();
}

} // namespace zivazivu

#include "moc_manual_steps_sheet_state.cpp"
