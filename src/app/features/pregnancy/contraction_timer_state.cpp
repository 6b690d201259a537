/*
 * Times contractions and saves each finished one to the pregnancy log. toggle() starts the timer,
 * and the next call stops it, puts the contraction at the front of the list and starts its save.
 * The list is kept newest first, which the interval calculation depends on. A failed save leaves
 * the entry in the list marked as failed, so retry() can send it again.
 */
#include "features/pregnancy/contraction_timer_state.h"

#include "core/error_text.h"
#include "features/pregnancy/pregnancy_format.h"
#include "l10n/t.h"
#include "services/pregnancy_api.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcContractions, "zivazivu.pregnancy.contractions")
} // namespace

ContractionTimerState::ContractionTimerState(QObject* parent)
    : QObject(parent) {}

ContractionTimerState::~ContractionTimerState() = default;

QString ContractionTimerState::elapsed() const {
    return timerText(m_start ? m_start->secsTo(Clock::instance().now()) : 0);
}

// The interval runs from the start of the next older contraction to the start of this one. Starts
// at 10:00 and 10:06 give 360 seconds on the 10:06 row, and the oldest row shows a dash.
QVariantList ContractionTimerState::items() const {
    const LocaleFormat format = LocaleFormat::current();
    QVariantList list;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Contraction& c = m_items[i];
        const QString interval =
            i + 1 < m_items.size() ? timerText(m_items[i + 1].started.secsTo(c.started)) : u"—"_s;
        list.append(QVariantMap{{u"when"_s, format.skeleton(c.started, u"MMMd"_s) + u' ' +
                                                format.skeleton(c.started, u"Hm"_s)},
                                {u"main"_s, timerText(c.started.secsTo(c.ended))},
                                {u"end"_s, interval},
                                {u"failed"_s, c.failed && !c.saving},
                                {u"saving"_s, c.saving}});
    }
    return list;
}

// Drops a running timer and replaces the list. Logs without an end are skipped, as they have no
// duration to show.
void ContractionTimerState::begin(qint64 conditionId, const QVariantList& logs) {
    close();
    m_conditionId = conditionId;
    m_items.clear();
    for (const QVariant& value : logs) {
        const QVariantMap log = value.toMap();
        if (log.contains(u"ended"_s))
            m_items.push_back(
                {log.value(u"ended"_s).toDateTime(), log.value(u"started"_s).toDateTime()});
    }
    std::stable_sort(
        m_items.begin(), m_items.end(),
        [](const Contraction& a, const Contraction& b) { return a.started > b.started; });
    Q_EMIT changed();
}

void ContractionTimerState::toggle() {
    if (!m_start) {
        m_start = Clock::instance().now();
        // The elapsed time is computed when read, so the ticks just tell QML to read it again.
        m_ticker.start([this] { Q_EMIT changed(); });
        Q_EMIT changed();
        return;
    }
    const QDateTime started = *m_start;
    m_ticker.stop();
    m_start.reset();
    // The entry has to be in the list before runSave(), which looks it up by start time. The end
    // comes first in the braces.
    m_items.insert(m_items.begin(), {Clock::instance().now(), started});
    runSave(started);
}

// Accepts failed entries that are not being saved, so a second tap does not send the same
// contraction twice.
void ContractionTimerState::retry(int index) {
    if (index < 0 || std::size_t(index) >= m_items.size() || !m_items[index].failed ||
        m_items[index].saving)
        return;
    runSave(m_items[index].started);
}

// Identifies the entry by its start time, because indexes and iterators may no longer fit after
// the wait: toggle() can insert at the front and begin() can refill the list.
QCoro::Task<void> ContractionTimerState::runSave(QDateTime started) {
    QPointer<ContractionTimerState> self(this);
    const auto find = [&] {
        return std::find_if(m_items.begin(), m_items.end(),
                            [&](const Contraction& c) { return c.started == started; });
    };
    auto item = find();
    // The failed mark stays set during a retry; items() hides it while saving is true.
    item->saving = true;
    const QDateTime ended = item->ended;
    Q_EMIT changed();
    bool saved = true;
    try {
        co_await PregnancyApi::addLog(m_conditionId, u"contraction"_s,
                                      {.startedAt = started, .endedAt = ended});
    } catch (...) {
        qCWarning(lcContractions).noquote()
            << "a contraction could not be saved:" << errorText(std::current_exception());
        saved = false;
    }
    // The lookup below reads m_items, so it must not run once the object is gone.
    if (!self)
        co_return;
    // The list may have been rebuilt meanwhile.
    if (item = find(); item != m_items.end()) {
        item->saving = false;
        item->failed = !saved;
    }
    Q_EMIT changed();
}

// Discards a contraction in progress without saving it; finished entries stay in the list.
void ContractionTimerState::close() {
    m_ticker.stop();
    m_start.reset();
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_contraction_timer_state.cpp"
