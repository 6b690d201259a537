/*
 * Runs the check-in as a state machine over one phase: Loading ends in Ask, Answered or Gone, a
 * choice moves Ask to Saving, and a save ends in Answered or back in Ask with the error flag set.
 * The view's values are computed from the members on each read, so a transition sets its fields
 * first and emits changed() last. start() has to come first, because choose() is refused until the
 * load has reached Ask.
 */
#include "features/sleep/sleep_checkin_card_state.h"

#include "core/clock.h"
#include "features/sleep/sleep_answers.h"
#include "l10n/t.h"
#include "services/sleep_checkin_api.h"
#include "widgets/format.h"

#include <QLocale>
#include <QPointer>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

} // namespace

SleepCheckinCardState::SleepCheckinCardState(QObject* parent)
    : SleepCheckinCardState([] { return SleepCheckinApi::today(); },
                            [](int value, std::optional<HealthRecord> previous) {
                                return SleepCheckinApi::save(value, std::move(previous));
                            },
                            parent) {}

SleepCheckinCardState::SleepCheckinCardState(Today today, Save save, QObject* parent)
    : QObject(parent)
    , m_today(std::move(today))
    , m_save(std::move(save)) {}

// Defined here because the header only forward-declares ScheduledCall, and destroying the
// unique_ptr needs the complete type.
SleepCheckinCardState::~SleepCheckinCardState() = default;

void SleepCheckinCardState::setTransient(bool transient) {
    if (transient == m_transient)
        return;
    m_transient = transient;
    Q_EMIT changed();
}

bool SleepCheckinCardState::shown() const {
    return m_phase != Phase::Gone && !(m_transient && m_phase == Phase::Loading);
}

std::optional<int> SleepCheckinCardState::recordValue() const {
    if (!m_record)
        return std::nullopt;
    // Going through sleepAnswerFor yields a tile's own integer: a record of 3.4 marks tile 3.
    const std::optional<SleepAnswer> answer = sleepAnswerFor(m_record->value);
    return answer ? std::optional<int>(answer->value) : std::nullopt;
}

QVariantList SleepCheckinCardState::tiles() const {
    // 0 marks none: the answers run from 1 to 4.
    const int picked = m_picked.value_or(0);
    // A tap outranks the record: while a recorded 3 is being changed tile 3 is marked, and after a
    // tap on 1 only tile 1 is. The pick outlives a failed save, so its tile stays marked when the
    // question returns.
    const int marked = picked != 0 ? picked : m_changing ? recordValue().value_or(0) : 0;
    const bool saving = m_phase == Phase::Saving;
    QVariantList tiles;
    for (const SleepAnswer& answer : kSleepAnswers()) {
        const bool isPicked = picked == answer.value;
        tiles << QVariantMap{{u"value"_s, answer.value},
                             {u"label"_s, answer.label},
                             {u"icon"_s, answer.icon},
                             {u"color"_s, answer.color},
                             {u"selected"_s, marked == answer.value},
                             {u"dimmed"_s, saving && !isPicked},
                             {u"busy"_s, saving && isPicked}};
    }
    return tiles;
}

QVariantMap SleepCheckinCardState::answer() const {
    // No record, or a value that matches no answer, falls back to kFallbackSleepAnswer, so the map
    // is filled in whatever the phase.
    std::optional<SleepAnswer> shown = m_record ? sleepAnswerFor(m_record->value) : std::nullopt;
    if (!shown)
        shown = sleepAnswerFor(kFallbackSleepAnswer);
    const QString lower = QLocale(Format::localeTag()).toLower(shown->label);
    return {{u"label"_s, shown->label},
            {u"icon"_s, shown->icon},
            {u"color"_s, shown->color},
            {u"line"_s, T()->slqYourAnswer(lower)}};
}

void SleepCheckinCardState::start() {
    // The flag is set before the load begins, so a second call during the wait is ignored as well.
    if (std::exchange(m_started, true))
        return;
    load();
}

QCoro::Task<void> SleepCheckinCardState::load() {
    // The object can be deleted while the request is awaited; the QPointer then reads null, and no
    // member may be touched after that.
    QPointer<SleepCheckinCardState> self(this);
    std::optional<HealthRecord> found;
    bool failed = false;
    try {
        found = co_await m_today();
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    m_record = std::move(found);
    // A failed read leaves m_record empty. The transient form tells that apart from a day without
    // an answer and goes away, while the screen form asks in both cases.
    if (m_transient)
        m_phase = !failed && !m_record ? Phase::Ask : Phase::Gone;
    else
        m_phase = m_record ? Phase::Answered : Phase::Ask;
    Q_EMIT changed();
}

void SleepCheckinCardState::choose(int value) {
    if (m_phase != Phase::Ask || !sleepAnswerFor(value))
        return;
    send(value);
}

QCoro::Task<void> SleepCheckinCardState::send(int value) {
    QPointer<SleepCheckinCardState> self(this);
    // A QCoro task runs at once up to its first suspension, so Saving is set before choose()
    // returns and a second tap is refused.
    m_picked = value;
    m_phase = Phase::Saving;
    m_error = false;
    Q_EMIT changed();
    std::optional<HealthRecord> created;
    try {
        // While an answer is being changed, m_record still holds the earlier one, which goes along
        // as the previous record.
        created = co_await m_save(value, m_record);
    } catch (...) {
    }
    if (!self)
        co_return;
    // Empty means that the save threw. m_record and m_changing stay as they were, so a retry sends
    // the same previous record.
    if (!created) {
        m_error = true;
        m_phase = Phase::Ask;
        Q_EMIT changed();
        co_return;
    }
    m_record = std::move(created);
    m_changing = false;
    m_phase = Phase::Answered;
    if (m_transient) {
        m_goneTimer = Clock::instance().callAfter(kGoneAfter, [this] {
            m_phase = Phase::Gone;
            Q_EMIT changed();
        });
    }
    Q_EMIT changed();
}

void SleepCheckinCardState::change() {
    if (m_transient || m_phase != Phase::Answered)
        return;
    m_changing = true;
    // Without the reset the last tap would outrank the record in tiles().
    m_picked.reset();
    m_phase = Phase::Ask;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_sleep_checkin_card_state.cpp"
