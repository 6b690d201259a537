/*
 * Holds the shown week, month, chosen day and filter, and turns the entry lists loaded for them
 * into values for QML. Navigation, filtering and counted changes raise m_generation and start
 * run(), which awaits loadCalendar() and stores the lists unless a later load has begun. The
 * getters compute from this state when read, so new values reach QML through changed. User actions
 * name an entry by key: find() looks it up, open() and remove() answer with signals or notices,
 * and confirmRemove() deletes it and reloads through afterChange().
 */
#include "features/calendar/calendar_page_state.h"

#include "core/clock.h"
#include "features/calendar/calendar_load.h"
#include "features/calendar/category_colors.h"
#include "features/calendar/event_views.h"
#include "l10n/letter_case.h"
#include "l10n/t.h"
#include "services/calendar_events_api.h"
#include "services/failure_message.h"
#include "services/mood_api.h"
#include "services/symptoms_api.h"
#include "state/app_notice.h"
#include "state/calendar_sync_service.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {

Q_LOGGING_CATEGORY(lcPage, "zivazivu.calendar.page")

} // namespace

CalendarPageState::CalendarPageState(QObject* parent)
    : QObject(parent) {
    const QDate now = today();
    m_weekStart = weekStartOf(now);
    m_currentMonth = QDate(now.year(), now.month(), 1);
    m_dayReadingRows.setKeyField(QStringLiteral("kind"));
    // The rows model is a constant property with no notify of its own, so this connection refills
    // it on changed. Without it the rows would stay on a previous day or filter.
    connect(this, &CalendarPageState::changed, this,
            [this] { m_dayReadingRows.setViews(dayReadings()); });
    CalendarSyncService& sync = CalendarSyncService::instance();
    m_syncChanges =
        connect(&sync, &CalendarSyncService::changeCounterChanged, this, [this] { afterChange(); });
    sync.maybeSync(QStringLiteral("open"));
}

// QObject drops connections only in its own destructor, after the members here are gone; cutting
// this one first keeps afterChange() from running on a half-destroyed page.
CalendarPageState::~CalendarPageState() {
    disconnect(m_syncChanges);
}

QDate CalendarPageState::today() const {
    return Clock::instance().now().toLocalTime().date();
}

QString CalendarPageState::weekRangeText() const {
    const QDate end = m_weekStart.addDays(6);
    return QStringLiteral("%1-%2 %3 %4")
        .arg(m_weekStart.day())
        .arg(end.day())
        .arg(shortMonthName(m_weekStart))
        .arg(m_weekStart.year());
}

// The month named on its own: "LLLL" is the nominative where a language
// declines month names ("март", not the "марта" of a date).
QString CalendarPageState::monthTitle() const {
    return capitalized(LocaleFormat::current().date(m_currentMonth, QStringLiteral("LLLL")));
}

// The standalone name as ICU writes it: the language knows whether its month
// names take a capital ("in March", "Mart ayında").
QString CalendarPageState::monthSummary() const {
    const QString month = LocaleFormat::current().date(m_currentMonth, QStringLiteral("LLLL"));
    return T()->mmcEventcountEvenimenteInMonthname(countInMonth(m_currentMonth, m_monthEvents),
                                                   month);
}

// An empty grid slot becomes day 0. Until a day is chosen no cell is selected, since an unset
// m_selectedDate equals no date, although dayShown() falls back to today. Qt numbers Saturday 6
// and Sunday 7.
QVariantList CalendarPageState::monthCells() const {
    const QDate now = today();
    QVariantList cells;
    for (const std::optional<QDate>& day : monthGrid(m_currentMonth)) {
        if (!day) {
            cells.push_back(QVariantMap{{QStringLiteral("day"), 0}});
            continue;
        }
        QVariantList dots;
        for (const QColor& colour : dotColorsForDay(*day, m_monthEvents))
            dots.push_back(colour);
        cells.push_back(QVariantMap{{QStringLiteral("day"), day->day()},
                                    {QStringLiteral("date"), day->toString(Qt::ISODate)},
                                    {QStringLiteral("today"), *day == now},
                                    {QStringLiteral("selected"), m_selectedDate == *day},
                                    {QStringLiteral("weekend"), day->dayOfWeek() >= 6},
                                    {QStringLiteral("dots"), dots}});
    }
    return cells;
}

QDate CalendarPageState::dayShown() const {
    return m_selectedDate.value_or(today());
}

QString CalendarPageState::dayTitleShort() const {
    return capitalized(LocaleFormat::current().skeleton(dayShown(), QStringLiteral("MMMEd")));
}

QString CalendarPageState::dayTitleLong() const {
    return capitalized(LocaleFormat::current().skeleton(dayShown(), QStringLiteral("MMMMEEEEd")));
}

bool CalendarPageState::dayIsToday() const {
    return dayShown() == today();
}

// Joins both lists because selectDate() moves the week but not the month, so a chosen day of
// another month is found among the week's entries. The filter is applied here to the week only;
// the month list is as its load returned it.
QVariantList CalendarPageState::dayEntries() const {
    Entries both = filteredEvents();
    both.insert(both.end(), m_monthEvents.begin(), m_monthEvents.end());
    return entryViews(eventsOfDay(dayShown(), both), *T(), LocaleFormat::current(), today());
}

QVariantList CalendarPageState::dayReadings() const {
    // An unset m_readings means not read yet or failed, an empty map means still being read or
    // nothing recorded; both give no rows.
    if (m_filter || !m_readings)
        return {};
    const auto day = m_readings->find(dayShown());
    return day == m_readings->end() ? QVariantList() : dayReadingViews(day->second, *T());
}

QVariantList CalendarPageState::upcoming() const {
    return entryViews(upcomingOf(m_monthEvents, Clock::instance().now().toLocalTime()), *T(),
                      LocaleFormat::current(), today());
}

QVariantList CalendarPageState::weekDays() const {
    const auto t = T();
    const LocaleFormat format = LocaleFormat::current();
    const QDate now = today();
    const Entries shown = filteredEvents();
    QVariantList days;
    for (int i = 0; i < 7; ++i) {
        const QDate day = m_weekStart.addDays(i);
        days.push_back(QVariantMap{
            {QStringLiteral("title"), format.skeleton(day, QStringLiteral("MMMMEEEEd"))},
            {QStringLiteral("today"), day == now},
            {QStringLiteral("entries"), entryViews(entriesOfDay(day, shown), *t, format, now)}});
    }
    return days;
}

QVariantList CalendarPageState::filterOptions() const {
    QVariantList options{QVariantMap{{QStringLiteral("value"), -1},
                                     {QStringLiteral("label"), T()->cpToateCategoriile()},
                                     {QStringLiteral("glyph"), QString()},
                                     {QStringLiteral("color"), QColor()},
                                     {QStringLiteral("selected"), !m_filter}}};
    for (EventCategory category :
         {EventCategory::symptom, EventCategory::medication, EventCategory::appointment,
          EventCategory::analysis, EventCategory::emergency, EventCategory::mood,
          EventCategory::busy}) {
        options.push_back(
            QVariantMap{{QStringLiteral("value"), static_cast<int>(category)},
                        {QStringLiteral("label"), EventCategories::displayName(category)},
                        {QStringLiteral("glyph"), categoryGlyph(category)},
                        {QStringLiteral("color"), categoryIconColor(category)},
                        {QStringLiteral("selected"), m_filter == category}});
    }
    return options;
}

// The number is raised first, so that loads still waiting find themselves outdated. A QCoro task
// starts at once, so the busy state is set before this returns.
void CalendarPageState::load(bool refreshSymptoms) {
    run(++m_generation, refreshSymptoms);
}

void CalendarPageState::afterChange(bool refreshSymptoms) {
    ++m_refreshCounter;
    Q_EMIT changed();
    run(++m_generation, refreshSymptoms);
}

// The month follows the first day of the week: a week from 27 April to 3 May shows April.
void CalendarPageState::nextWeek() {
    m_weekStart = m_weekStart.addDays(7);
    m_currentMonth = QDate(m_weekStart.year(), m_weekStart.month(), 1);
    load();
}

void CalendarPageState::previousWeek() {
    m_weekStart = m_weekStart.addDays(-7);
    m_currentMonth = QDate(m_weekStart.year(), m_weekStart.month(), 1);
    load();
}

// Leaves the week alone. m_currentMonth is held as the first of a month, so addMonths never has to
// shorten the day, as it would from 31 January.
void CalendarPageState::nextMonth() {
    m_currentMonth = m_currentMonth.addMonths(1);
    load();
}

void CalendarPageState::previousMonth() {
    m_currentMonth = m_currentMonth.addMonths(-1);
    load();
}

// An unparsable text from selectDay() arrives as an invalid date and neither changes the selection
// nor starts a load.
void CalendarPageState::selectDate(QDate day) {
    if (!day.isValid())
        return;
    m_selectedDate = day;
    m_weekStart = weekStartOf(day);
    load();
}

void CalendarPageState::setFilter(int category) {
    // A number outside the range clears the filter, among them the -1 of the first option, so the
    // cast below gets only values up to busy.
    if (category < 0 || category > static_cast<int>(EventCategory::busy))
        m_filter.reset();
    else
        m_filter = static_cast<EventCategory>(category);
    load();
}

void CalendarPageState::selectDay(const QString& day) {
    selectDate(QDate::fromString(day, Qt::ISODate));
}

QDateTime CalendarPageState::proposedStart(const QString& day) const {
    return zivazivu::proposedStart(QDate::fromString(day, Qt::ISODate),
                                   Clock::instance().now().toLocalTime());
}

void CalendarPageState::saved(int category) {
    afterChange(category == static_cast<int>(EventCategory::symptom));
}

// With two loads started quickly, generations 1 and 2, m_pending is 2. When load 1 returns, its
// share is taken off and its result dropped, because m_generation is 2; only load 2 fills the
// lists, whichever finishes first.
QCoro::Task<void> CalendarPageState::run(quint64 generation, bool refreshSymptoms) {
    QPointer<CalendarPageState> self(this);
    const bool first = !m_loadedOnce;
    ++m_pending;
    m_errorText.clear();
    Q_EMIT loadingChanged();
    Q_EMIT changed();
    // Readings show only without a filter, so a filtered load does not fetch them, even with
    // refreshSymptoms. They are not awaited and so do not hold up the entry lists.
    if (!m_filter && (!m_readings || refreshSymptoms))
        readReadings();
    CalendarLoadRequest request{weekWindow(m_weekStart), monthWindow(m_currentMonth), m_filter,
                                refreshSymptoms, m_symptomMirrorCache};
    std::optional<CalendarLoadResult> result;
    std::exception_ptr failure;
    try {
        result = co_await loadCalendar(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    // The page may be destroyed during the wait, so no member may be touched before this check;
    // the failure is kept in a local until then.
    if (!self)
        co_return;
    --m_pending;
    Q_EMIT loadingChanged();
    // A newer load owns what is shown; this one only ends its part of busy.
    if (generation != m_generation)
        co_return;
    if (result) {
        m_weekEvents = std::move(result->week);
        m_monthEvents = std::move(result->month);
        if (result->symptomMirrorCache)
            m_symptomMirrorCache = std::move(result->symptomMirrorCache);
        // Set only after a fresh fetch; the map is emptied first so that deleted notes do not
        // linger.
        if (result->symptoms) {
            m_symptomsById.clear();
            for (const SymptomEntry& note : *result->symptoms)
                m_symptomsById.insert(note.id, note);
        }
        m_loadedOnce = true;
    } else {
        qCWarning(lcPage).noquote() << "Eroare încărcare evenimente: " + failureSummary(failure);
        // Before the first success there are no entries to show, so the error becomes the page's
        // text; later the old lists stay and a notice is enough.
        if (first)
            m_errorText = T()->cpEroareLaIncarcareaEvenimentelorE(failureMessage(failure));
        else
            AppNotice::instance().show(T()->cpNuSAuPututActualiza());
    }
    // Emitted again because m_loadedOnce may have changed since: with an older load still pending,
    // initialLoading turns false only now.
    Q_EMIT loadingChanged();
    Q_EMIT changed();
}

QCoro::Task<void> CalendarPageState::readReadings() {
    QPointer<CalendarPageState> self(this);
    const quint64 generation = ++m_readingsGeneration;
    // Asked once until it answers: loads meanwhile do not ask again.
    m_readings.emplace();
    std::optional<ReadingsByDay> readings = co_await loadReadingsByDay();
    if (!self || generation != m_readingsGeneration)
        co_return;
    // A failed read is asked again with the next load.
    m_readings = std::move(readings);
    Q_EMIT changed();
}

// The pointer leads into the lists and is invalid once a load replaces them, so it must not be
// held across a wait. The week is searched first, so a key present in both lists gives the week's
// copy.
const CalendarScheduledEvent* CalendarPageState::find(const QString& key) const {
    for (const Entries* list : {&m_weekEvents, &m_monthEvents}) {
        for (const CalendarScheduledEvent& entry : *list) {
            if (identityKey(entry) == key)
                return &entry;
        }
    }
    return nullptr;
}

QVariantList CalendarPageState::heldNotes() const {
    QVariantList notes;
    for (const SymptomEntry& note : m_symptomsById)
        notes.append(QVariant::fromValue(note));
    return notes;
}

// A key that a reload has removed opens nothing. The symptom test that also wants a held note has
// to precede the plain one, or the viewer would never be reached.
void CalendarPageState::open(const QString& key) {
    const CalendarScheduledEvent* entry = find(key);
    if (!entry)
        return;
    const auto t = T();
    if (entry->isAppointmentLike())
        Q_EMIT appointmentRequested(QVariant::fromValue(*entry));
    else if (entry->isWeightMirror())
        Q_EMIT notice(t->cpCantaririleSeNoteazaInEcranul(), t->cpDeschide(),
                      QStringLiteral("/bmi"));
    else if (entry->isMoodMirror())
        Q_EMIT notice(t->cpStarileSeNoteazaDePe(), t->vsIstoric(), QStringLiteral("/mood-history"));
    else if (entry->isSymptomMirror() && m_symptomsById.contains(entry->id))
        Q_EMIT symptomRequested(QVariant::fromValue(m_symptomsById.value(entry->id)), heldNotes());
    else if (entry->isSymptomMirror())
        Q_EMIT notice(t->cpSimptomeleSeEditeazaDinEcranul(), t->cpDeschide(),
                      QStringLiteral("/symptoms"));
    else
        Q_EMIT editRequested(QVariant::fromValue(*entry));
}

// Deletes nothing itself: it refuses with a notice or asks, and a yes is expected at
// confirmRemove() with the same key. fromPlatform is tested first and so decides whatever the
// kind.
void CalendarPageState::remove(const QString& key) {
    const CalendarScheduledEvent* entry = find(key);
    if (!entry)
        return;
    const auto t = T();
    if (entry->fromPlatform)
        AppNotice::instance().show(t->cpProgramareaEFacutaDeClinica());
    else if (entry->isWeightMirror())
        AppNotice::instance().show(t->cpCantaririleRamanInIstoricNu());
    else if (entry->isBusyMirror())
        AppNotice::instance().show(t->cpOcupatVineDinCalendarulTelefonului());
    else if (entry->isSymptomMirror())
        Q_EMIT confirmationRequested(key, t->cpStergeSimptom(),
                                     t->cpSigurVreiSaStergiSimptomul(entry->title));
    else if (entry->isMoodMirror())
        Q_EMIT confirmationRequested(key, t->cpStergeEveniment(),
                                     t->cpSigurVreiSaStergiStarea(entry->title));
    else
        Q_EMIT confirmationRequested(key, t->cpStergeEveniment(),
                                     t->cpSigurVreiSaStergiP1(entry->title));
}

void CalendarPageState::confirmRemove(const QString& key) {
    // Looks the entry up again, as a load may have replaced the lists while the question stood
    // open, and repeats the refusals because QML can call this without remove().
    if (const CalendarScheduledEvent* entry = find(key);
        entry && !entry->fromPlatform && !entry->isWeightMirror() && !entry->isBusyMirror())
        deleteEntry(*entry);
}

// Takes the entry by value because a load may replace the lists during the wait. Symptom and mood
// mirrors are deleted through their own APIs; only the other entries are reported to the sync
// service.
QCoro::Task<void> CalendarPageState::deleteEntry(CalendarScheduledEvent entry) {
    QPointer<CalendarPageState> self(this);
    const auto t = T();
    try {
        if (entry.isSymptomMirror())
            co_await SymptomsApi::delete_(entry.id);
        else if (entry.isMoodMirror())
            co_await MoodApi::delete_(entry.id);
        else {
            co_await CalendarEventsApi::deleteEvent(entry.id);
            CalendarSyncService::instance().notifyLocalChange();
        }
    } catch (...) {
        if (self)
            AppNotice::instance().show(t->errGeneric(failureMessage(std::current_exception())));
        co_return;
    }
    if (!self)
        co_return;
    // A deleted symptom needs the notes fetched anew, since m_symptomMirrorCache still holds its
    // mirror.
    afterChange(entry.isSymptomMirror());
    AppNotice::instance().show(entry.isSymptomMirror() ? t->cpSimptomSters()
                               : entry.isMoodMirror()  ? t->cpStareStearsa()
                                                       : t->cpEvenimentSters());
}

} // namespace zivazivu

#include "moc_calendar_page_state.cpp"
