/*
 * Keeps the chooser's selection in step with the shared list of people. The selection is held as a
 * person's id and turned into an index on demand, so it survives reordering and reloading. Changes
 * of the list come in through onState, the user's own moves through setSelectedIndex and
 * continueWith, and new people through takeCreated and takeJoined. Continuing selects the person
 * in the shared state, emits entering, and finishEnter emits entered once the view's animation has
 * run.
 */
#include "features/family/profile_entry_screen_state.h"

#include "core/auth/firebase_auth_service.h"
#include "features/family/add_profile_sheet_state.h"
#include "features/family/log.h"
#include "features/family/person_view.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/profile_state.h"
#include "state/sign_out.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace zivazivu {
namespace {

// The order is that of profiles(), which selectedIndex relies on.
QList<qint64> idsOf(const ActiveProfileState& state) {
    QList<qint64> ids;
    for (const PatientProfile& person : state.profiles())
        ids.append(person.id);
    return ids;
}

} // namespace

ProfileEntryScreenState::ProfileEntryScreenState(QObject* parent)
    : ProfileEntryScreenState(nullptr, parent) {}

// Changes of the people go through onState, which may move the selection. A change of the user's
// profile or the language only refreshes the texts.
ProfileEntryScreenState::ProfileEntryScreenState(ActiveProfileState* state, QObject* parent)
    : QObject(parent)
    , m_state(state ? *state : ActiveProfileState::instance()) {
    connect(&m_state, &ActiveProfileState::changed, this, &ProfileEntryScreenState::onState);
    connect(&ProfileState::instance(), &ProfileState::changed, this,
            &ProfileEntryScreenState::changed);
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &ProfileEntryScreenState::changed);
    // The people already held count as seen, so the first change signal with the same list doesn't
    // move the selection chosen on the next line.
    m_seenIds = idsOf(m_state);
    alignToPreferred();
}

bool ProfileEntryScreenState::alreadyChosen() const {
    return m_state.chosen();
}

QVariantList ProfileEntryScreenState::people() const {
    return peopleView(m_state);
}

int ProfileEntryScreenState::count() const {
    return int(m_state.profiles().size());
}

// A reload with people already on screen doesn't count as loading, and the same goes for a failure
// below: the old list stays up.
bool ProfileEntryScreenState::loading() const {
    return m_state.status() == ProfilesLoad::loading && m_state.profiles().isEmpty();
}

bool ProfileEntryScreenState::failed() const {
    return m_state.status() == ProfilesLoad::error && m_state.profiles().isEmpty();
}

// No selection, or an id no longer in the list, gives 0. With an empty list that is not a valid
// position, so callers check for people first.
int ProfileEntryScreenState::selectedIndex() const {
    const QList<qint64> ids = idsOf(m_state);
    const qsizetype at = m_selectedId ? ids.indexOf(*m_selectedId) : -1;
    return at < 0 ? 0 : int(at);
}

void ProfileEntryScreenState::setSelectedIndex(int index) {
    const QList<PatientProfile>& people = m_state.profiles();
    if (people.isEmpty())
        return;
    // An index out of range goes to the nearest end: with three people, 7 selects the last and -1
    // the first.
    const qint64 id = people.at(std::clamp<qsizetype>(index, 0, people.size() - 1)).id;
    // An unchanged selection emits nothing, which keeps a view that writes its index back from
    // going round in circles.
    if (m_selectedId == id)
        return;
    m_selectedId = id;
    Q_EMIT changed();
}

// None at the gate, without a selection, or for a person linked from another account. It goes by
// m_selectedId itself and not by selectedIndex, whose 0 may mean that nothing is selected.
std::optional<PatientProfile> ProfileEntryScreenState::shareable() const {
    if (m_gate || !m_selectedId)
        return std::nullopt;
    std::optional<PatientProfile> person = m_state.find(*m_selectedId);
    if (person && person->isLinked())
        return std::nullopt;
    return person;
}

QString ProfileEntryScreenState::shareLabel() const {
    const std::optional<PatientProfile> person = shareable();
    return person ? T()->fshTitle(person->displayName) : QString();
}

int ProfileEntryScreenState::sharePersonId() const {
    const std::optional<PatientProfile> person = shareable();
    return person ? int(person->id) : 0;
}

void ProfileEntryScreenState::onState() {
    const QList<qint64> ids = idsOf(m_state);
    // A summary, a changed copy or an activation keeps what the user picked;
    // only a new list without the selected person moves the selection.
    if (ids != m_seenIds) {
        m_seenIds = ids;
        if (!m_selectedId || !ids.contains(*m_selectedId))
            alignToPreferred();
    }
    Q_EMIT changed();
    // Sent even when the person stays the same, as the position may not: person 2 is at index 1 in
    // 1, 2, 3 but at 0 in 2, 1, 3.
    Q_EMIT jumpCarouselTo(selectedIndex());
}

// Leaves the selection empty when the state prefers nobody, for instance before the people have
// loaded.
void ProfileEntryScreenState::alignToPreferred() {
    if (const std::optional<PatientProfile> preferred = m_state.preferred())
        m_selectedId = preferred->id;
    else
        m_selectedId.reset();
}

// An id that isn't in the list is ignored. Unlike setSelectedIndex, this move doesn't come from
// the carousel, so the carousel is told to follow.
void ProfileEntryScreenState::selectById(qint64 id) {
    if (!m_state.find(id))
        return;
    m_selectedId = id;
    Q_EMIT changed();
    Q_EMIT animateCarouselTo(selectedIndex());
}

// The first word of the user's name: "Ana Maria" gives "Ana". A blank name or the "---"
// placeholder counts as no name.
QString ProfileEntryScreenState::firstName() const {
    const QString name = ProfileState::instance().name().trimmed();
    if (name.isEmpty() || name == u"---")
        return {};
    return name.split(QRegularExpression(QStringLiteral("\\s+"))).first();
}

// Without a name the heading itself asks to choose a profile, and subheading then stays empty so
// the question isn't shown twice. With a name, the welcome back is kept for the gate and for users
// who are not newcomers.
QString ProfileEntryScreenState::heading() const {
    const QString name = firstName();
    if (name.isEmpty())
        return T()->fpChooseProfile();
    return m_gate && !ProfileState::instance().newcomer() ? T()->fpWelcomeBack(name)
                                                          : T()->fpHello(name);
}

QString ProfileEntryScreenState::subheading() const {
    return firstName().isEmpty() ? QString() : T()->fpChooseProfile();
}

QString ProfileEntryScreenState::continueLabel() const {
    if (m_state.profiles().isEmpty())
        return T()->continue_();
    return T()->fpContinueWith(m_state.profiles().at(selectedIndex()).firstName());
}

bool ProfileEntryScreenState::continueEnabled() const {
    return !m_state.profiles().isEmpty() && !m_busy && !failed();
}

// The people of the account signed in now: another account's, still held
// from before, are dropped first.
void ProfileEntryScreenState::start() {
    m_state.load(!m_gate, FirebaseAuthService::instance().currentUid());
}

// Forces the load even at the gate, where start doesn't.
void ProfileEntryScreenState::retry() {
    m_state.load(true, FirebaseAuthService::instance().currentUid());
}

void ProfileEntryScreenState::continueWith(int index) {
    if (m_busy || m_signingOut)
        return;
    // Pressing a person off centre only brings that person to the centre; it takes another press
    // to continue. -1 skips this and continues with the selected person.
    if (index >= 0 && index != selectedIndex()) {
        Q_EMIT animateCarouselTo(index);
        return;
    }
    if (m_state.profiles().isEmpty())
        return;
    // Nothing in this class clears m_busy again, so a later press or a double tap can't select
    // twice.
    m_busy = true;
    Q_EMIT changed();
    m_state.select(m_state.profiles().at(selectedIndex()));
    Q_EMIT entering();
}

void ProfileEntryScreenState::finishEnter() {
    Q_EMIT entered();
}

// Works only at the gate. A failed sign-out is logged and m_signingOut is cleared all the same, so
// the user can try again.
void ProfileEntryScreenState::useAnotherAccount() {
    if (m_signingOut || !m_gate)
        return;
    m_signingOut = true;
    Q_EMIT changed();
    [](QPointer<ProfileEntryScreenState> self) -> QCoro::Task<void> {
        try {
            co_await signOutEverything();
        } catch (const std::exception& error) {
            qCWarning(lcFamily).noquote() << "signOutEverything failed:" << error.what();
        }
        if (self) {
            self->m_signingOut = false;
            Q_EMIT self->changed();
        }
    }(this);
}

void ProfileEntryScreenState::takeCreated(AddProfileSheetState* sheet) {
    if (!sheet || !sheet->created())
        return;
    // The person must be in the list before the selection, because selectById ignores ids it can't
    // find.
    m_state.add(*sheet->created());
    selectById(sheet->created()->id);
}

// Relies on the joined person being in the shared list by now; otherwise the selection stays where
// it was.
void ProfileEntryScreenState::takeJoined(qint64 personId) {
    selectById(personId);
}

} // namespace zivazivu

#include "moc_profile_entry_screen_state.cpp"
