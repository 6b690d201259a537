/*
 * Keeps the timeline's window, loads data for it and derives the rows and the check question from
 * that data. A change of layout only calls rebuild; a move or zoom calls rebuild and then load, so
 * the old data is shown in the new window until the answer comes. Each load takes a new
 * m_generation, and an answer with an older number is dropped. Series actions pass through run,
 * which performs the action, announces it and reloads.
 */
#include "features/calendar/symptom_timeline_state.h"

#include "core/clock.h"
#include "features/calendar/calendar_load.h"
#include "features/calendar/category_colors.h"
#include "features/calendar/timeline_palette.h"
#include "features/symptoms/severity_palette.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zivazivu {

namespace {

Q_LOGGING_CATEGORY(lcTimelineCard, "zivazivu.timeline")

// A day and its month as the interface's language writes them: "6 dec.",
// "6. Dez.", "Dec 6".
QString shortDay(QDate day) {
    return LocaleFormat::current().skeleton(day, QStringLiteral("MMMd"));
}

} // namespace

// Loads nothing yet, so setBackend can still replace both defaults before start().
SymptomTimelineState::SymptomTimelineState(QObject* parent)
    : QObject(parent)
    , m_loader(defaultTimelineLoader)
    , m_actions(TimelineActions::server()) {}

SymptomTimelineState::~SymptomTimelineState() = default;

void SymptomTimelineState::setBackend(TimelineLoader loader, TimelineActions actions) {
    m_loader = std::move(loader);
    m_actions = std::move(actions);
}

// Best set before start(): while no zoom is chosen it also decides how many weeks the window
// spans, and no load follows from here.
void SymptomTimelineState::setCompact(bool compact) {
    if (m_compact == compact)
        return;
    m_compact = compact;
    rebuild();
}

// The number itself has no meaning; a change of it asks for a reload. Before the first load it is
// only stored, so setting the property initially doesn't start one early.
void SymptomTimelineState::setReloadToken(int token) {
    if (m_reloadToken == token)
        return;
    m_reloadToken = token;
    if (m_started)
        load();
    else
        Q_EMIT changed();
}

// Out-of-range numbers go to the nearest mode, so 7 becomes 2. The same data is only grouped anew,
// hence no load.
void SymptomTimelineState::setMode(int mode) {
    const auto chosen = static_cast<TimelineMode>(std::clamp(mode, 0, 2));
    if (chosen == m_mode)
        return;
    m_mode = chosen;
    rebuild();
}

int SymptomTimelineState::zoom() const {
    return m_zoom.value_or(m_compact ? 0 : 1);
}

// Compares with the effective zoom, not m_zoom: choosing the current default stores nothing, and
// the default goes on following m_compact.
void SymptomTimelineState::setZoom(int zoom) {
    const int chosen = std::clamp(zoom, 0, int(std::size(kTimelineWeeks)) - 1);
    if (chosen == this->zoom())
        return;
    m_zoom = chosen;
    rebuild();
    load();
}

int SymptomTimelineState::weeks() const {
    return kTimelineWeeks[zoom()];
}

QDate SymptomTimelineState::today() const {
    return dayOf(Clock::instance().now());
}

// Worked out afresh from the clock on each call. m_offset is counted from today, so the window
// moves on by itself after midnight.
TimelineWindow SymptomTimelineState::window() const {
    return TimelineWindow::around(today(), weeks(), m_offset);
}

// The static empty list gives the returned reference something to point to before data arrives.
const std::vector<ConditionEntry>& SymptomTimelineState::conditions() const {
    static const std::vector<ConditionEntry> kNone;
    return m_data ? m_data->conditions : kNone;
}

// Filters again because m_data may still belong to an earlier window. The start day is tested as a
// one-day span; the end plays no part.
std::vector<CalendarScheduledEvent> SymptomTimelineState::appointmentsShown() const {
    std::vector<CalendarScheduledEvent> shown;
    if (!m_data)
        return shown;
    const TimelineWindow w = window();
    for (const CalendarScheduledEvent& event : m_data->appointments) {
        const QDate day = dayOf(event.startTime);
        if (w.overlaps(day, day))
            shown.push_back(event);
    }
    return shown;
}

// The pointer leads into m_data and dangles once a load replaces it, so callers copy what they
// need before anything asynchronous.
const SymptomSeriesEntry* SymptomTimelineState::seriesOf(qint64 id) const {
    if (!m_data)
        return nullptr;
    const auto found = std::find_if(m_data->series.begin(), m_data->series.end(),
                                    [id](const SymptomSeriesEntry& s) { return s.id == id; });
    return found == m_data->series.end() ? nullptr : &*found;
}

// False while there is no data, so a first load or its failure isn't taken for an empty timeline.
// Rows of other kinds, such as headings, don't count.
bool SymptomTimelineState::empty() const {
    if (!m_data)
        return false;
    const bool anyRow = std::any_of(m_rows.begin(), m_rows.end(), [](const TimelineRow& row) {
        return row.kind == TimelineRowKind::symptom || row.kind == TimelineRowKind::condition;
    });
    return !anyRow && appointmentsShown().empty();
}

QString SymptomTimelineState::subtitle() const {
    const TimelineWindow w = window();
    const auto symptoms = std::count_if(m_rows.begin(), m_rows.end(), [](const TimelineRow& row) {
        return row.kind == TimelineRowKind::symptom;
    });
    return shortDay(w.from) + QStringLiteral(" – ") + shortDay(w.to()) + QStringLiteral(" · ") +
           T()->tlSymptomsCount(int(symptoms));
}

QString SymptomTimelineState::zoomLabel() const {
    return T()->tlZoomWeeks(weeks());
}

QString SymptomTimelineState::checkQuestion() const {
    return m_check ? T()->tlCheckQuestion(m_check->name) : QString();
}

// Noted on the 4th with today the 7th gives 3 and the "days ago" wording. A date after today falls
// under `days <= 0` and reads as today.
QString SymptomTimelineState::checkLastNoted() const {
    if (!m_check || !m_data)
        return {};
    const auto t = T();
    const qint64 days =
        daysBetween(dayOf(lastNotedOf(m_data->series, m_data->symptoms, *m_check)), today());
    if (days <= 0)
        return t->tlLastNoted(t->dtAzi());
    if (days == 1)
        return t->tlLastNoted(t->dtIeri());
    return t->tlLastNoted(t->dtAcumNZile(int(days)));
}

// Without data the derived values stay as they are, but the revision and the signal still go out,
// since the window or the loading state may have changed.
void SymptomTimelineState::rebuild() {
    if (m_data) {
        const QDate day = today();
        std::vector<MedicationSpan> medications;
        for (const MedicationEntry& medication : m_data->medications)
            medications.emplace_back(medication, m_data->intakes, day);
        const auto t = T();
        const QMap<BodyRegion, QString> regions = kBodyRegionLabels();
        // The lambda holds `regions` by reference, so `texts` must not be kept beyond this
        // function.
        const TimelineRowTexts texts{
            t->fpMedications(), t->tlOtherSymptoms(), t->rsTratamente(),
            [&regions](BodyRegion region) { return regions.value(region); }};
        m_rows = buildTimelineRows(m_data->conditions, medications, m_mode, texts, m_data->series,
                                   day, window());
        // Chosen anew each time with the dismissed ids, so the check card may change or vanish
        // after any rebuild.
        m_check = nextCheck(m_data->series, m_dismissedChecks);
    }
    ++m_revision;
    Q_EMIT changed();
}

void SymptomTimelineState::start() {
    if (m_started)
        return;
    m_started = true;
    load();
}

// Also marks the timeline as started, so a later start() does nothing. The window is passed by
// value and stays fixed for this request even if the user moves on.
void SymptomTimelineState::load() {
    m_started = true;
    m_loading = true;
    Q_EMIT changed();
    runLoad(++m_generation, window());
}

QCoro::Task<void> SymptomTimelineState::runLoad(quint64 generation, TimelineWindow window) {
    // The object may be destroyed during the wait; the QPointer then turns null, and it must be
    // tested before any member is read.
    QPointer<SymptomTimelineState> self(this);
    try {
        TimelineData data = co_await m_loader(window.from, window.to());
        // If load 5 began while 4 was waiting, 4's answer stops here and leaves m_loading true,
        // because 5 is still on its way.
        if (!self || m_generation != generation)
            co_return;
        m_data = std::move(data);
        m_failed = false;
    } catch (...) {
        // Uses no member, so it can run before the check and logs outdated failures too.
        qCWarning(lcTimelineCard).noquote()
            << "Evoluția nu s-a putut încărca: " + failureSummary(std::current_exception());
        if (!self || m_generation != generation)
            co_return;
        // m_data is left alone; failed() reports this only when there is nothing older to show.
        m_failed = true;
    }
    m_loading = false;
    rebuild();
}

void SymptomTimelineState::moveBy(qint64 days) {
    m_offset += days;
    rebuild();
    load();
}

void SymptomTimelineState::back() {
    moveBy(-timelineStep(weeks()));
}

void SymptomTimelineState::forward() {
    moveBy(timelineStep(weeks()));
}

// Taking away the offset itself brings it to 0; when already there, no load is spent.
void SymptomTimelineState::goToday() {
    if (m_offset != 0)
        moveBy(-m_offset);
}

bool SymptomTimelineState::isOpen(qint64 seriesId) const {
    const SymptomSeriesEntry* series = seriesOf(seriesId);
    return series && series->status == QLatin1String("open");
}

// The arguments are taken by value because they must live in the coroutine's frame across the
// waits. If the action throws, seriesChanged isn't sent and nothing is reloaded; only the error
// notice appears.
QCoro::Task<void> SymptomTimelineState::run(std::function<QCoro::Task<void>()> action, QString done,
                                            std::optional<qint64> undoId) {
    QPointer<SymptomTimelineState> self(this);
    try {
        co_await action();
        if (!self)
            co_return;
        // The page reloads on the change, which may close this timeline.
        Q_EMIT seriesChanged();
        if (!self)
            co_return;
        // A listener to seriesChanged may already have started a load; this newer number replaces
        // it. runLoad is awaited directly, not through load(), so that the message comes after the
        // reload.
        const quint64 generation = ++m_generation;
        m_loading = true;
        Q_EMIT changed();
        co_await runLoad(generation, window());
        // runLoad handles a failed request itself, so the message appears even then: the action
        // did succeed.
        if (!self || done.isEmpty())
            co_return;
        if (undoId) {
            // Set before the signal, so a listener may call undo() at once.
            m_undoId = undoId;
            Q_EMIT undoOffered(done);
        } else {
            AppNotice::instance().show(done);
        }
    } catch (...) {
        qCWarning(lcTimelineCard).noquote()
            << "Acțiunea pe serie a eșuat: " + failureSummary(std::current_exception());
        AppNotice::instance().show(T()->tlSaveError(), AppNotice::Tone::Error);
    }
}

// The message is built now, while the series pointer is valid. Passing the id as undoId is what
// makes the notice offer Undo.
void SymptomTimelineState::closeSeries(qint64 seriesId) {
    const SymptomSeriesEntry* series = seriesOf(seriesId);
    if (!series)
        return;
    run([close = m_actions.close, seriesId] { return close(seriesId); },
        T()->tlClosedSnack(series->name), seriesId);
}

// Doesn't look the series up, so it works for one that the reload no longer returned.
void SymptomTimelineState::reopenSeries(qint64 seriesId) {
    run([reopen = m_actions.reopen, seriesId] { return reopen(seriesId); }, {}, std::nullopt);
}

// The exchange empties m_undoId, so a second call does nothing.
void SymptomTimelineState::undo() {
    if (const std::optional<qint64> id = std::exchange(m_undoId, std::nullopt))
        reopenSeries(*id);
}

// Proposes the last severity, or 5 when none was noted; nothing is saved until saveSeverity.
void SymptomTimelineState::logToday(qint64 seriesId) {
    if (const SymptomSeriesEntry* series = seriesOf(seriesId))
        Q_EMIT severityAsked(seriesId, series->name, int(series->lastSeverity().value_or(5)));
}

// Copies the whole entry into the lambda, as a reload may replace m_data meanwhile. Severity is
// held to 1–10, so 0 is saved as 1.
void SymptomTimelineState::saveSeverity(qint64 seriesId, int severity) {
    const SymptomSeriesEntry* series = seriesOf(seriesId);
    if (!series)
        return;
    run([note = m_actions.noteToday, entry = *series,
         value = std::clamp(severity, 1, 10)] { return note(entry, value); },
        {}, std::nullopt);
}

void SymptomTimelineState::deleteSeries(qint64 seriesId) {
    const SymptomSeriesEntry* series = seriesOf(seriesId);
    if (!series)
        return;
    const auto t = T();
    Q_EMIT deleteAsked(seriesId, t->tlDeleteTitle(series->name),
                       t->tlDeleteBody(t->tlNotesCount(int(series->notes.size()))));
}

// Looks again, because a reload may have removed the series while the question was open.
void SymptomTimelineState::confirmDelete(qint64 seriesId) {
    if (!seriesOf(seriesId))
        return;
    run([remove = m_actions.delete_, seriesId] { return remove(seriesId); }, T()->tlDeletedSnack(),
        std::nullopt);
}

void SymptomTimelineState::stillHave() {
    if (m_check)
        logToday(m_check->id);
}

void SymptomTimelineState::itsGone() {
    if (m_check)
        closeSeries(m_check->id);
}

// Remembered only in this object, so the question can return with a new one.
void SymptomTimelineState::later() {
    if (!m_check)
        return;
    m_dismissedChecks.insert(m_check->id);
    rebuild();
}

QString SymptomTimelineState::severityText(int severity) const {
    return severityLabel(*T(), severity);
}

QVariantMap SymptomTimelineState::colors(bool dark) const {
    const TimelinePalette palette = TimelinePalette::of(dark);
    QVariantList scale;
    // Five even steps of 2.25 over the range 1 to 10.
    for (double severity : {1.0, 3.25, 5.5, 7.75, 10.0})
        scale << timelineSeverityColor(severity);
    return {
        {QStringLiteral("card"), palette.card},
        {QStringLiteral("border"), palette.border},
        {QStringLiteral("text"), palette.text},
        {QStringLiteral("secondary"), palette.secondary},
        {QStringLiteral("muted"), palette.muted},
        {QStringLiteral("control"), palette.control},
        {QStringLiteral("blue"), kCalendarBlue},
        {QStringLiteral("amber"), QColor(0xF59E0B)},
        {QStringLiteral("amberIcon"), QColor(0xD97706)},
        {QStringLiteral("green"), QColor(0x059669)},
        {QStringLiteral("red"), QColor(0xEF4444)},
        {QStringLiteral("thumb"), QColor(Qt::white)},
        {QStringLiteral("shadow"), QColor(Qt::black)},
        {QStringLiteral("scale"), scale},
    };
}

} // namespace zivazivu

#include "moc_symptom_timeline_state.cpp"
