/*
 * Drives the dialog that shares one person by code. setPersonId loads a copy of the person and
 * clears the earlier state, then start asks for a code unless the person is already shared. An
 * arrived invite starts two timers, one counting down its life and one polling the people list
 * until the person shows up as shared. Requests run as coroutines that hold a QPointer, and after
 * each wait they check that the object lives and m_shown is still set before touching the dialog's
 * state.
 */
#include "features/family/person_share_sheet_state.h"

#include "features/family/log.h"
#include "features/family/person_view.h"
#include "features/family/shared_person_notice.h"
#include "l10n/t.h"
#include "services/profiles_api.h"
#include "state/active_profile_state.h"
#include "state/profile_switch.h"
#include "state/root_navigator.h"

#include <QPointer>

namespace zivazivu {
namespace {
constexpr std::chrono::seconds kTick{1};
} // namespace

PersonShareSheetState::PersonShareSheetState(QObject* parent)
    : QObject(parent) {}

PersonShareSheetState::~PersonShareSheetState() = default;

// Starts the dialog afresh: timers, invite, flags and error of the previous person go before the
// view is told. An id the shared list doesn't know leaves m_person empty, and the getters then
// give empty values.
void PersonShareSheetState::setPersonId(qint64 id) {
    cancelTimers();
    m_person = ActiveProfileState::instance().find(id);
    m_invite.reset();
    m_secondsLeft = 0;
    m_confirming = false;
    m_justJoined = false;
    m_busy = false;
    m_shown = true;
    m_error.clear();
    Q_EMIT changed();
}

QVariantMap PersonShareSheetState::person() const {
    return m_person ? personView(*m_person, ActiveProfileState::instance()) : QVariantMap();
}

QVariantList PersonShareSheetState::colors() const {
    return person().value(QStringLiteral("colors")).toList();
}

// True on both sides of a sharing: a person linked into this account, or an own person that has
// sharedWith set.
bool PersonShareSheetState::sharedView() const {
    return m_person && (m_person->isLinked() || m_person->sharedWith);
}

QString PersonShareSheetState::otherName() const {
    return m_person ? m_person->sharedWith.value_or(QString()) : QString();
}

QString PersonShareSheetState::title() const {
    if (!m_person)
        return {};
    return sharedView() ? T()->fshSharedTitle(m_person->displayName)
                        : T()->fshTitle(m_person->displayName);
}

// Minutes are unpadded and seconds take two digits, so 125 seconds left reads "2:05". At zero the
// expired text takes its place.
QString PersonShareSheetState::countdown() const {
    if (!m_invite)
        return {};
    if (m_secondsLeft == 0)
        return T()->fshExpired();
    return T()->fshValidFor(QStringLiteral("%1:%2")
                                .arg(m_secondsLeft / 60)
                                .arg(m_secondsLeft % 60, 2, 10, QLatin1Char('0')));
}

QString PersonShareSheetState::hint() const {
    return m_person ? T()->fshHint(m_person->displayName) : QString();
}

QVariantList PersonShareSheetState::accounts() const {
    QVariantList out;
    if (!m_person)
        return out;
    for (const ProfileAccount& account : m_person->accounts)
        out.append(QVariantMap{{QStringLiteral("name"), account.name},
                               {QStringLiteral("home"), account.home}});
    return out;
}

QString PersonShareSheetState::body() const {
    if (!m_person)
        return {};
    // The two texts take the names in opposite order, since a linked person belongs to the other
    // side and a shared one to this account.
    return linked() ? T()->fshLinkedBody(otherName(), m_person->displayName)
                    : T()->fshSharedBody(otherName(), m_person->displayName);
}

QString PersonShareSheetState::actionLabel() const {
    return linked() ? T()->fshLeave() : T()->fshStop();
}

QString PersonShareSheetState::confirmText() const {
    if (!m_person)
        return {};
    return linked() ? T()->fshLeaveConfirm(m_person->displayName, otherName())
                    : T()->fshStopConfirm(otherName(), m_person->displayName);
}

QString PersonShareSheetState::justJoinedText() const {
    return T()->fshJustJoined(otherName());
}

// A person already shared gets no code; the dialog then shows the accounts and the stop or leave
// action.
void PersonShareSheetState::start() {
    if (m_person && !sharedView())
        newCode();
}

void PersonShareSheetState::cancelTimers() {
    m_countdownTimer.reset();
    m_pollTimer.reset();
}

// Clearing m_shown is what makes requests still under way skip the dialog's state when they
// answer.
void PersonShareSheetState::dismiss() {
    m_shown = false;
    cancelTimers();
}

// Also serves to replace an expired code. The old invite stays in place until the new one arrives,
// so a failed request leaves it as it was and adds the error.
void PersonShareSheetState::newCode() {
    if (!m_person || !m_shown)
        return;
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    // The lambda captures nothing: its arguments are copied into the coroutine and stay valid
    // after newCode returns, which captures would not. The QPointer turns null if the object is
    // destroyed during the wait.
    [](QPointer<PersonShareSheetState> self, qint64 id) -> QCoro::Task<void> {
        try {
            PersonInvite invite = co_await ProfilesApi::createInvite(id);
            if (!self || !self->m_shown)
                co_return;
            // A negative lifetime counts as zero, which the view shows as expired at once.
            self->m_secondsLeft = int(std::max<qint64>(invite.ttlSeconds, 0));
            self->m_invite = std::move(invite);
            // Each call replaces the timer held before, so a second code doesn't leave two
            // countdowns running.
            self->scheduleTick();
            self->schedulePoll();
        } catch (const std::exception& error) {
            qCWarning(lcFamily).noquote() << "Share code failed:" << error.what();
            if (self && self->m_shown)
                self->m_error = T()->fshLoadError();
        }
        if (self && self->m_shown) {
            self->m_busy = false;
            Q_EMIT self->changed();
        }
    }(this, m_person->id);
}

// Arms a single one-second call, which arms the next while time is left. From 1 the count goes to
// 0, and both timers end there, so an expired code is no longer polled for.
void PersonShareSheetState::scheduleTick() {
    m_countdownTimer = Clock::instance().callAfter(kTick, [this] {
        if (!m_shown)
            return;
        m_secondsLeft = std::max(m_secondsLeft - 1, 0);
        if (m_secondsLeft == 0)
            cancelTimers();
        else
            scheduleTick();
        Q_EMIT changed();
    });
}

// The next poll is armed before the check, so a slow or failed check doesn't end the polling.
// Finding the join cancels the call armed here.
void PersonShareSheetState::schedulePoll() {
    m_pollTimer = Clock::instance().callAfter(std::chrono::milliseconds(m_pollMs), [this] {
        schedulePoll();
        checkJoined();
    });
}

// One check at a time: a tick while the last one waits is skipped.
QCoro::Task<void> PersonShareSheetState::checkJoined() {
    if (m_checking)
        co_return;
    QPointer<PersonShareSheetState> self(this);
    m_checking = true;
    try {
        // The id is taken before the wait, as m_person may be replaced while the list loads.
        const qint64 id = m_person->id;
        const std::vector<PatientProfile> people = co_await ProfilesApi::list();
        // Cleared ahead of the early returns below; otherwise one answer without a join would
        // block every later check.
        if (self)
            self->m_checking = false;
        if (!self || !self->m_shown)
            co_return;
        const auto it = std::find_if(people.begin(), people.end(),
                                     [id](const PatientProfile& p) { return p.id == id; });
        // sharedWith being set is the sign that the other account has joined. Until then the
        // timers keep running.
        if (it == people.end() || !it->sharedWith)
            co_return;
        // The timers end first, then the shared list and the local copy both take the joined
        // person, so the dialog and the other views agree. markSeen is called because this dialog
        // reports the join itself, through m_justJoined.
        self->cancelTimers();
        ActiveProfileState::instance().replace(*it);
        SharedPersonNotice::markSeen(*it);
        self->m_person = *it;
        self->m_justJoined = true;
        Q_EMIT self->changed();
    } catch (const std::exception& error) {
        // A failed poll is only logged and shows no error, since the next tick tries again.
        qCInfo(lcFamily).noquote() << "Share poll failed:" << error.what();
        if (self)
            self->m_checking = false;
    }
}

// Serves both sides with the same request: an own person stops being shared, a linked one is left.
// While m_busy is set a second press does nothing.
void PersonShareSheetState::stop() {
    if (!m_person || m_busy)
        return;
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    const ActiveProfileState& state = ActiveProfileState::instance();
    // Both facts are read before the request, because the reload that follows may change the list
    // and the active person.
    const bool wasLinked = m_person->isLinked();
    const bool wasActive = state.active() && state.active()->id == m_person->id;
    [](QPointer<PersonShareSheetState> self, qint64 id, bool wasLinked,
       bool wasActive) -> QCoro::Task<void> {
        // Once the server let go of the person, the account's list and the
        // active person follow, whether or not the dialog is still open.
        try {
            co_await ProfilesApi::unlink(id);
            ActiveProfileState& people = ActiveProfileState::instance();
            // The forced reload comes before the search for the primary person, so the search runs
            // over the list as it is after the unlink.
            co_await people.load(true);
            if (self && self->m_shown)
                Q_EMIT self->closeRequested();
            std::optional<PatientProfile> primary;
            for (const PatientProfile& person : people.profiles()) {
                if (person.isPrimary) {
                    primary = person;
                    break;
                }
            }
            // Only leaving a linked person who was active needs a switch, as that person is gone
            // from this account. An own person stays active after the sharing stops.
            if (wasLinked && wasActive && primary)
                co_await switchProfile(&RootNavigator::instance(), *primary);
        } catch (const std::exception& error) {
            qCWarning(lcFamily).noquote() << "Stopping a share failed:" << error.what();
            // Only a failure frees the buttons here. After a success m_busy stays set while the
            // dialog closes, and setPersonId clears it for the next showing.
            if (self && self->m_shown) {
                self->m_busy = false;
                self->m_error = T()->fshStopError();
                Q_EMIT self->changed();
            }
        }
    }(this, m_person->id, wasLinked, wasActive);
}

} // namespace zivazivu

#include "moc_person_share_sheet_state.cpp"
