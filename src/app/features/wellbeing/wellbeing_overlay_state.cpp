/*
 * Runs one opening of the overlay from start() to close(). start() shows the notes already known
 * and loads fresh ones in the background; a save in the picker arrives at onSaved(), which
 * schedules the close. The counter behind m_run ties a load to its opening: start(), close() and
 * the destructor raise it, so a late answer is dropped.
 */
#include "features/wellbeing/wellbeing_overlay_state.h"

#include "state/mobile_refresh.h"
#include "state/streak_state.h"
#include "state/wellbeing_requests.h"

#include <algorithm>

namespace zivazivu {

QPointF growthPoint(const QRectF& origin, const QSizeF& screen) {
    if (origin.isEmpty() || screen.isEmpty())
        return {0, 0};
    const QPointF centre = origin.center();
    // Maps the centre from 0..width to -1..1: x = 300 on a width of 400 gives 0.5. An origin
    // partly off the screen is held at the edge.
    return {std::clamp(centre.x() / screen.width() * 2 - 1, -1.0, 1.0),
            std::clamp(centre.y() / screen.height() * 2 - 1, -1.0, 1.0)};
}

namespace {

WellbeingOverlayState::Services applicationServices() {
    return {&WellbeingRequests::readToday, &WellbeingPickerState::apiSaver,
            [](const MoodEntry& entry) {
                MobileRefresh::instance().bump();
                WellbeingRequests::instance().reportSaved(entry);
            },
            [](const MoodEntry& entry) {
                StreakState::instance().afterNote(StreakNote::mood, describeMood(entry).label);
            }};
}

} // namespace

WellbeingOverlayState::WellbeingOverlayState(QObject* parent)
    : WellbeingOverlayState(applicationServices(), parent) {}

// The members are built in their declared order, which the picker relies on: it takes a reference
// to m_today and a copy of the saver.
WellbeingOverlayState::WellbeingOverlayState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_picker(m_today, m_services.save) {
    connect(&m_picker, &WellbeingPickerState::saved, this, &WellbeingOverlayState::onSaved);
}

WellbeingOverlayState::~WellbeingOverlayState() {
    ++*m_run;
}

void WellbeingOverlayState::start(const QRectF& origin, const QSizeF& screen) {
    ++*m_run;
    m_open = true;
    m_lastSaved.reset();
    m_closing.reset();
    m_picker.closeEditor();
    m_today.setEntries(WellbeingRequests::instance().today());
    m_growth = growthPoint(origin, screen);
    Q_EMIT growthChanged();
    refresh();
}

QCoro::Task<void> WellbeingOverlayState::refresh() {
    const std::shared_ptr<int> run = m_run;
    const int mine = *run;
    try {
        std::vector<MoodEntry> entries = co_await m_services.load();
        // The counter is compared first, through the coroutine's own shared copy. After the
        // overlay is destroyed it no longer matches, and m_open is not read.
        if (*run == mine && m_open)
            m_today.setEntries(std::move(entries));
    } catch (const std::exception&) {
        // Offline: the check-in still works on the list it was given.
    }
}

void WellbeingOverlayState::onSaved(const MoodEntry& entry) {
    m_today.prepend(entry);
    m_lastSaved = entry;
    if (m_services.saved)
        m_services.saved(entry);
    m_closing = Clock::instance().callAfter(kCloseAfterSave, [this] { close(); });
}

void WellbeingOverlayState::close() {
    if (!m_open)
        return;
    // Cleared before the signal, so a close() called from a handler returns at once. The view is
    // told first, then closedWith hears the last saved note, if there is one.
    m_open = false;
    m_closing.reset();
    ++*m_run;
    Q_EMIT closeRequested();
    if (m_lastSaved && m_services.closedWith)
        m_services.closedWith(*m_lastSaved);
}

} // namespace zivazivu

#include "moc_wellbeing_overlay_state.cpp"
