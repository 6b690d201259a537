/*
 * Holds one condition on screen and runs the server requests that read or change it. open() starts
 * a new generation, resets what was shown and loads the timeline and the doctor side by side. Each
 * coroutine remembers the object through a QPointer and the generation it started in, and asks
 * shows() after an await before touching displayed state. Changes also invalidate the shared
 * ConditionsState and emit `changed`, even where the screen has moved on to another condition, so
 * that other lists catch up.
 */
#include "features/conditions/condition_detail_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "features/careteam/care_team_visuals.h"
#include "features/conditions/condition_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/conditions_api.h"
#include "services/family_care_api.h"
#include "services/history_api.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"

#include <QLoggingCategory>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcDetail, "zivazivu.conditions.detail")

void logIgnored(const char* what) {
    // Must be called from inside a catch block, since std::current_exception() is null elsewhere.
    qCInfo(lcDetail).noquote() << what << errorText(std::current_exception());
}

} // namespace

ConditionDetailState::ConditionDetailState(QObject* parent)
    : QObject(parent) {}

void ConditionDetailState::open(const QVariant& entry) {
    if (!entry.canConvert<ConditionEntry>())
        return;
    // Raised before anything is reset, so an answer still under way for the former condition no
    // longer passes shows(). The fields are cleared before setEntry() emits, which keeps a
    // listener from seeing the new entry beside the old timeline.
    ++m_generation;
    m_items.reset();
    m_doctor.reset();
    setBusy(false);
    setEntry(entry.value<ConditionEntry>());
    Q_EMIT timelineChanged();
    Q_EMIT doctorChanged();
    load();
}

void ConditionDetailState::setEntry(ConditionEntry entry) {
    m_entry = std::move(entry);
    Q_EMIT entryChanged();
}

void ConditionDetailState::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QVariantMap ConditionDetailState::view() const {
    return conditionView(m_entry, *T(), LocaleFormat::current());
}

QVariantList ConditionDetailState::rows() const {
    if (!m_items)
        return {};
    return timelineRows(*m_items, *T(), LocaleFormat::current());
}

QVariant ConditionDetailState::doctor() const {
    return m_doctor ? QVariant(careContactView(*m_doctor)) : QVariant();
}

QCoro::Task<void> ConditionDetailState::load() {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    // Not awaited: a QCoro task starts running at once, so the doctor loads alongside the timeline
    // and neither delays the other.
    loadDoctor();
    try {
        std::vector<ConditionTimelineItem> items = co_await ConditionsApi::timeline(m_entry.id);
        if (!shows(self, generation))
            co_return;
        m_items = std::move(items);
    } catch (...) {
        logIgnored("the timeline could not be loaded:");
        if (!shows(self, generation))
            co_return;
        // A failed first load becomes an empty timeline, so loaded() turns true and the waiting
        // ends. A failed reload keeps the rows already there.
        if (!m_items)
            m_items.emplace();
    }
    Q_EMIT timelineChanged();
}

QCoro::Task<void> ConditionDetailState::loadDoctor() {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    const std::optional<qint64> id = m_entry.careContactId;
    if (!id) {
        // Reached with a doctor set when an edit removed the link; open() has already cleared it.
        if (m_doctor) {
            m_doctor.reset();
            Q_EMIT doctorChanged();
        }
        co_return;
    }
    try {
        const std::vector<CareContact> team = co_await FamilyCareApi::careTeam();
        // The generation alone is not enough here: edited() can change the doctor within the same
        // one, and the lookup of the previous id must then be dropped.
        if (!shows(self, generation) || m_entry.careContactId != id)
            co_return;
        // Cleared before the search, so a contact no longer in the team leaves no doctor instead
        // of the old card. A failed request never gets here and keeps the card.
        m_doctor.reset();
        for (const CareContact& contact : team)
            if (contact.id == *id)
                m_doctor = contact;
        Q_EMIT doctorChanged();
    } catch (...) {
        logIgnored("the care team could not be read:");
    }
}

QCoro::Task<void> ConditionDetailState::refreshEntry() {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    try {
        ConditionEntry fresh = co_await ConditionsApi::get(m_entry.id);
        if (shows(self, generation))
            setEntry(std::move(fresh));
    } catch (...) {
        logIgnored("the condition could not be read again:");
    }
    // Done even when the fresh entry could not be read, because this follows a change of links
    // that the lists have yet to pick up.
    ConditionsState::instance().invalidate();
    if (self)
        Q_EMIT changed();
}

void ConditionDetailState::edited(const QVariant& entry) {
    if (!entry.canConvert<ConditionEntry>() || entry.value<ConditionEntry>().id != m_entry.id)
        return;
    // The form has already saved, so its entry is taken as it is, without another read.
    setEntry(entry.value<ConditionEntry>());
    loadDoctor();
    ConditionsState::instance().invalidate();
    Q_EMIT changed();
}

void ConditionDetailState::toggleClosed() {
    if (!m_busy)
        runToggle();
}

QCoro::Task<void> ConditionDetailState::runToggle() {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    // Runs before the first await and so before toggleClosed() returns, which makes a second tap
    // find m_busy set and do nothing.
    setBusy(true);
    ConditionChanges body;
    // Closing sets the local calendar day as the end along with "resolved"; reopening clears the
    // end date and restores "active". Both keys go together so that date and status agree.
    if (m_entry.isActive)
        body = {{u"end_date"_s, Clock::instance().now().toLocalTime().date()},
                {u"status"_s, u"resolved"_s}};
    else
        body = {{u"end_date"_s, QVariant()}, {u"status"_s, u"active"_s}};
    try {
        ConditionEntry answer = co_await ConditionsApi::update(m_entry.id, body);
        if (shows(self, generation))
            setEntry(std::move(answer));
        ConditionsState::instance().invalidate();
        if (self)
            Q_EMIT changed();
    } catch (...) {
        logIgnored("the condition could not be closed or reopened:");
    }
    // Not for an older generation: open() has reset the flag, and it may by now belong to a toggle
    // of the newly opened condition.
    if (shows(self, generation))
        setBusy(false);
}

void ConditionDetailState::remove() {
    runRemove();
}

QCoro::Task<void> ConditionDetailState::runRemove() {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    try {
        co_await HistoryApi::deleteDisease(m_entry.id);
    } catch (...) {
        logIgnored("the condition could not be deleted:");
        co_return;
    }
    ConditionsState::instance().invalidate();
    MobileRefresh::instance().bump();
    if (!self)
        co_return;
    Q_EMIT changed();
    // Checked again because a handler of `changed` may have destroyed this object or opened
    // another condition.
    if (shows(self, generation))
        Q_EMIT deleted();
}

void ConditionDetailState::unlink(const QString& type, qint64 itemId) {
    runUnlink(type, itemId);
}

// The type is taken by value: the coroutine outlives the call to unlink(), and a reference to the
// caller's string could dangle after the await.
QCoro::Task<void> ConditionDetailState::runUnlink(QString type, qint64 itemId) {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    try {
        co_await ConditionsApi::unlink(m_entry.id, type, itemId);
    } catch (...) {
        logIgnored("the item could not be unlinked:");
        co_return;
    }
    if (shows(self, generation))
        co_await reloadAfterLinks();
}

void ConditionDetailState::afterLinking(bool linked) {
    if (linked)
        reloadAfterLinks();
}

// The timeline is reloaded first and the entry after it; refreshEntry() then invalidates the lists
// and emits `changed`, so listeners hear of it once both are done.
QCoro::Task<void> ConditionDetailState::reloadAfterLinks() {
    QPointer<ConditionDetailState> self(this);
    const int generation = m_generation;
    ++m_summaryKey;
    Q_EMIT summaryKeyChanged();
    co_await load();
    if (shows(self, generation))
        co_await refreshEntry();
}

} // namespace zivazivu

#include "moc_condition_detail_state.cpp"
