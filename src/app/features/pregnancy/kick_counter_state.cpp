/*
 * Counts kicks into one open session and stores it on the server as a single log. begin() resets
 * the state and takes in the past logs, kick() opens the session and starts the ticker, and save()
 * hands it to the runSave() coroutine. An open session is m_start with a value and m_count above
 * 0; a successful save or close() clears both. The ticker only repeats changed(), and
 * countedLine() works out the time anew from the clock.
 */
#include "features/pregnancy/kick_counter_state.h"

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
Q_LOGGING_CATEGORY(lcKicks, "zivazivu.pregnancy.kicks")
} // namespace

KickCounterState::KickCounterState(QObject* parent)
    : QObject(parent) {}

KickCounterState::~KickCounterState() = default;

double KickCounterState::progress() const {
    // The cast avoids integer division: 4 kicks of 10 give 0.4, and 12 are held at 1.
    return std::clamp(double(m_count) / target(), 0.0, 1.0);
}

QString KickCounterState::countedLine() const {
    const qint64 elapsed = m_start ? m_start->secsTo(Clock::instance().now()) : 0;
    return T()->pgKicksCounted(m_count) + u" · "_s + timerText(elapsed);
}

QVariantList KickCounterState::items() const {
    const auto texts = T();
    const LocaleFormat format = LocaleFormat::current();
    QVariantList list;
    for (const Session& s : m_items)
        list.append(QVariantMap{{u"when"_s, format.skeleton(s.started, u"MMMd"_s) + u' ' +
                                                format.skeleton(s.started, u"Hm"_s)},
                                {u"main"_s, texts->pgKicksCount(s.count)},
                                {u"end"_s, timerText(s.started.secsTo(s.ended))},
                                {u"failed"_s, false},
                                {u"saving"_s, false}});
    return list;
}

void KickCounterState::begin(qint64 conditionId, const QVariantList& logs) {
    close();
    m_conditionId = conditionId;
    m_items.clear();
    for (const QVariant& value : logs) {
        const QVariantMap log = value.toMap();
        const QDateTime started = log.value(u"started"_s).toDateTime();
        // A log without an end takes its start as the end, so its duration reads 00:00.
        m_items.push_back({log.value(u"count"_s, 0).toInt(),
                           log.value(u"ended"_s, started).toDateTime(), started});
    }
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Session& a, const Session& b) { return a.started > b.started; });
    Q_EMIT changed();
}

void KickCounterState::kick() {
    // A kick during a save would be wiped when success sets the count to 0.
    if (m_saving)
        return;
    if (!m_start)
        m_start = Clock::instance().now();
    ++m_count;
    if (!m_ticker.running())
        m_ticker.start([this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

void KickCounterState::save() {
    if (!canSave() || !m_start)
        return;
    runSave();
}

QCoro::Task<void> KickCounterState::runSave() {
    QPointer<KickCounterState> self(this);
    m_saving = true;
    Q_EMIT changed();
    // Fixed before the wait, so the end is the moment of saving, not of the reply.
    const Session session{m_count, Clock::instance().now(), *m_start};
    try {
        co_await PregnancyApi::addLog(
            m_conditionId, u"kick"_s,
            {.startedAt = session.started, .endedAt = session.ended, .count = session.count});
        // close() empties m_start, so a sheet closed during the wait is left as it is.
        if (!self || !m_start)
            co_return;
        m_ticker.stop();
        m_items.insert(m_items.begin(), session);
        m_start.reset();
        m_count = 0;
    } catch (...) {
        // Start, count and ticker stay as they were, so the session can go on or be saved again.
        qCWarning(lcKicks).noquote()
            << "a kick session could not be saved:" << errorText(std::current_exception());
        if (!self)
            co_return;
    }
    m_saving = false;
    Q_EMIT changed();
}

void KickCounterState::close() {
    m_ticker.stop();
    m_start.reset();
    m_count = 0;
    m_saving = false;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_kick_counter_state.cpp"
