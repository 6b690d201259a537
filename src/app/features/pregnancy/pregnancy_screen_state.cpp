/*
 * Joins three sources into what the screen shows: the condition entry, the overview loaded from
 * the server and the built-in guide. open() sets the entry, drops what belonged to the last one
 * and loads; the getters compute their values on each read, so a change becomes visible by
 * emitting changed(). Server work runs in coroutines that their callers do not await, except for
 * the reload inside runSaveStart(). Each holds a QPointer to the screen and checks it after a wait
 * before touching members, as the screen may be gone by then. pregnancyChanged() tells the opener
 * of ticks and a saved start.
 */
#include "features/pregnancy/pregnancy_screen_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "features/conditions/condition_views.h"
#include "features/conditions/condition_visuals.h"
#include "features/pregnancy/pregnancy_format.h"
#include "features/pregnancy/pregnancy_guide.h"
#include "features/pregnancy/pregnancy_views.h"
#include "l10n/t.h"
#include "services/calendar_events_api.h"
#include "services/conditions_api.h"
#include "services/pregnancy_api.h"
#include "state/app_notice.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPregnancy, "zivazivu.pregnancy.screen")

const PregnancyGuide& guide() {
    // Looked up on each call, so the texts follow the app's language at that moment.
    return pregnancyGuide(appLocale());
}

} // namespace

PregnancyScreenState::PregnancyScreenState(QObject* parent)
    : QObject(parent) {}

PregnancyScreenState::~PregnancyScreenState() = default;

QVariant PregnancyScreenState::entry() const {
    return QVariant::fromValue(m_entry);
}

QList<QColor> PregnancyScreenState::colors() const {
    return conditionColor(m_entry).colors;
}

QColor PregnancyScreenState::accent() const {
    return conditionColor(m_entry).middle();
}

// The server's figures come first, then those the entry carries, and last those worked out from
// its two dates.
std::optional<PregnancyInfo> PregnancyScreenState::info() const {
    if (m_overview && m_overview->info)
        return m_overview->info;
    if (m_entry.pregnancy)
        return m_entry.pregnancy;
    return pregnancyFrom(m_entry.dueDate, m_entry.onsetDate);
}

QVariant PregnancyScreenState::hero() const {
    const std::optional<PregnancyInfo> progress = info();
    if (!progress)
        return {};
    return pregnancyView(*progress, *T(), LocaleFormat::current());
}

int PregnancyScreenState::currentWeek() const {
    const std::optional<PregnancyInfo> progress = info();
    // Without a progress the screen stands at week 1.
    return progress ? int(progress->week) : 1;
}

QVariantMap PregnancyScreenState::weekView() const {
    return babyWeekView(guide().week(week()), *T(), LocaleFormat::current());
}

QVariantList PregnancyScreenState::milestones() const {
    const auto texts = T();
    const LocaleFormat format = LocaleFormat::current();
    const std::optional<PregnancyInfo> progress = info();
    QVariantList rows;
    for (const PregnancyMilestone& m : guide().milestones) {
        const MilestoneState state{m_overview && m_overview->milestonesDone.contains(m.key),
                                   m_expanded.contains(m.key), currentWeek()};
        QVariantMap row = milestoneView(m, state, progress, *texts, format);
        // The day in the calendar is counted from the due date, so without a progress canAdd is
        // false whatever the view says.
        row.insert(u"canAdd"_s, row.value(u"canAdd"_s).toBool() && progress.has_value());
        rows.append(row);
    }
    return rows;
}

QString PregnancyScreenState::kicksLine() const {
    // Qualified, since the member of the same name hides the free function.
    return zivazivu::kicksLine(m_overview ? &*m_overview : nullptr, *T());
}

QString PregnancyScreenState::contractionsLine() const {
    return zivazivu::contractionsLine(m_overview ? &*m_overview : nullptr, *T(),
                                      LocaleFormat::current());
}

QVariantList PregnancyScreenState::kickLogs() const {
    return m_overview ? logViews(m_overview->kicks) : QVariantList();
}

QVariantList PregnancyScreenState::contractionLogs() const {
    return m_overview ? logViews(m_overview->contractions) : QVariantList();
}

QStringList PregnancyScreenState::warnings() const {
    return guide().warnings;
}

void PregnancyScreenState::open(const QVariant& entry) {
    m_entry = entry.value<ConditionEntry>();
    // Emptied before changed(), so loaded() is false and no ticks of the last condition show while
    // the new one loads.
    m_overview.reset();
    m_selectedWeek.reset();
    m_expanded.clear();
    Q_EMIT changed();
    load();
}

void PregnancyScreenState::load() {
    runLoad();
}

// When the first load fails an empty overview is stored, so loaded() turns true and the screen
// works from the entry and the guide.
QCoro::Task<void> PregnancyScreenState::runLoad() {
    QPointer<PregnancyScreenState> self(this);
    const qint64 id = m_entry.id;
    try {
        PregnancyOverview overview = co_await PregnancyApi::overview(id);
        // Another condition may have been opened during the wait; it must not take this reply.
        if (!self || id != m_entry.id)
            co_return;
        m_overview = std::move(overview);
    } catch (...) {
        if (!self || id != m_entry.id)
            co_return;
        qCWarning(lcPregnancy).noquote()
            << "the pregnancy could not be loaded:" << errorText(std::current_exception());
        // A failed reload keeps the last good overview.
        if (!m_overview)
            m_overview = PregnancyOverview{};
    }
    Q_EMIT changed();
}

void PregnancyScreenState::select(int week) {
    // The current week is kept as no choice, so week() follows it: after select(20) in week 20, a
    // new start that makes it week 22 shows 22, while select(24) stays at 24.
    if (week == currentWeek())
        m_selectedWeek.reset();
    else
        m_selectedWeek = week;
    Q_EMIT changed();
}

void PregnancyScreenState::backToToday() {
    m_selectedWeek.reset();
    Q_EMIT changed();
}

void PregnancyScreenState::toggleOpen(const QString& key) {
    // remove() returns false when the key was not there, so the milestone was closed and is opened
    // now.
    if (!m_expanded.remove(key))
        m_expanded.insert(key);
    Q_EMIT changed();
}

void PregnancyScreenState::toggleMilestone(const QString& key) {
    if (m_toggling.contains(key))
        return;
    m_toggling.insert(key);
    runToggle(key);
}

// The key is taken by value: a reference could dangle once the coroutine has been suspended.
QCoro::Task<void> PregnancyScreenState::runToggle(QString key) {
    QPointer<PregnancyScreenState> self(this);
    const qint64 id = m_entry.id;
    const PregnancyOverview base = m_overview.value_or(PregnancyOverview{});
    try {
        // Changes go to a copy, so a failed call leaves the shown ticks alone. The value kept with
        // a key is its log id, which the untick needs.
        QHash<QString, qint64> done = base.milestonesDone;
        if (const auto found = done.constFind(key); found == done.cend()) {
            // Named before the co_await: g++ 12 frees a braced temporary
            // there twice.
            PregnancyLogInput input{.key = key};
            const PregnancyLog log =
                co_await PregnancyApi::addLog(id, u"milestone"_s, std::move(input));
            done.insert(key, log.id);
        } else {
            co_await PregnancyApi::deleteLog(id, *found);
            done.remove(key);
        }
        if (self && id == m_entry.id)
            m_overview = base.copyWith(std::move(done));
    } catch (...) {
        qCWarning(lcPregnancy).noquote()
            << "a milestone could not be changed:" << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    // Reached after a failure too, so the milestone can be tapped again.
    m_toggling.remove(key);
    Q_EMIT changed();
    Q_EMIT pregnancyChanged();
}

void PregnancyScreenState::addToCalendar(const QString& key) {
    // runAddToCalendar() dereferences the progress and the milestone unchecked, before its first
    // wait, so both are tested here.
    if (!info() || m_busy || !guide().milestone(key))
        return;
    runAddToCalendar(key);
}

QCoro::Task<void> PregnancyScreenState::runAddToCalendar(QString key) {
    QPointer<PregnancyScreenState> self(this);
    const PregnancyMilestone milestone = *guide().milestone(key);
    // The window is in local days, so today has to be the local date too.
    const QDate today = Clock::instance().now().toLocalTime().date();
    const QDate day = calendarDayFor(milestoneWindow(milestone, info()->dueDate), today);
    m_busy = true;
    Q_EMIT changed();
    try {
        NewCalendarEvent event;
        event.title = milestone.title;
        event.category = EventCategory::appointment;
        event.startTime = QDateTime(day, QTime(10, 0));
        event.conditionIds.push_back(m_entry.id);
        co_await CalendarEventsApi::createEvent(std::move(event));
        if (self) {
            AppNotice::instance().show(T()->pgAddedToCalendar(milestone.title));
            MobileRefresh::instance().bump();
        }
    } catch (...) {
        qCWarning(lcPregnancy).noquote() << "a milestone could not be put in the calendar:"
                                         << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    m_busy = false;
    Q_EMIT changed();
}

void PregnancyScreenState::saveStart(bool fromDue, QDate date) {
    if (m_savingStart || !date.isValid())
        return;
    runSaveStart(fromDue, date);
}

QCoro::Task<void> PregnancyScreenState::runSaveStart(bool fromDue, QDate date) {
    QPointer<PregnancyScreenState> self(this);
    m_savingStart = true;
    Q_EMIT changed();
    try {
        ConditionChanges changes;
        changes.append({fromDue ? u"due_date"_s : u"onset_date"_s, date});
        ConditionEntry updated = co_await ConditionsApi::update(m_entry.id, std::move(changes));
        if (self) {
            // Replaced before the reload, which takes its id from the entry. Until that reload
            // ends, info() still prefers the progress of the old overview.
            m_entry = std::move(updated);
            ConditionsState::instance().invalidate();
            // The screens that hear of the change may close this one.
            Q_EMIT pregnancyChanged();
            if (self)
                co_await runLoad();
        }
    } catch (...) {
        qCWarning(lcPregnancy).noquote()
            << "the start could not be saved:" << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    // Cleared only once the reload has ended too, so savingStart() covers both calls.
    m_savingStart = false;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_pregnancy_screen_state.cpp"
