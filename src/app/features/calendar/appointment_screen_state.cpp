/*
 * Holds the event on screen and sends its changes to the server, putting each answer in the
 * event's place. show() starts an event over and looks up its care contact; confirming, paying and
 * deleting go through run(), which admits one at a time and turns a failure into a notice. The
 * generation counter guards them all: show() and dismissed() raise it, and a coroutine that
 * resumes first checks that the object still lives, then that the counter is unchanged, before it
 * touches any state. The event's texts are derived on every read, so eventChanged is enough to
 * refresh them.
 */
#include "features/calendar/appointment_screen_state.h"

#include "core/url_launcher.h"
#include "features/appointments/maps_uri.h"
#include "features/calendar/appointment_texts.h"
#include "features/careteam/care_contact_actions.h"
#include "l10n/t.h"
#include "services/calendar_events_api.h"
#include "services/failure_message.h"
#include "services/family_care_api.h"
#include "state/app_notice.h"
#include "state/calendar_sync_service.h"
#include "state/mobile_refresh.h"

#include <QPointer>

namespace zivazivu {

AppointmentActions AppointmentActions::live() {
    return {[](CalendarScheduledEvent event, std::optional<AppointmentDetails> details,
               std::optional<bool> isConfirmed) {
                // An argument left empty stays empty in the changes: confirming passes no details
                // and marking as paid passes no confirmation.
                CalendarEventChanges changes;
                changes.details = std::move(details);
                changes.isConfirmed = isConfirmed;
                return CalendarEventsApi::updateEvent(event.id, std::move(changes));
            },
            [](CalendarScheduledEvent event) { return CalendarEventsApi::deleteEvent(event.id); },
            [](QUrl url) {
                return url.scheme() == u"tel" ? UrlLauncher::openContact(url)
                                              : UrlLauncher::open(url);
            },
            [] { return FamilyCareApi::careTeam(); }};
}

AppointmentScreenState::AppointmentScreenState(QObject* parent)
    : AppointmentScreenState(AppointmentActions::live(), parent) {}

AppointmentScreenState::AppointmentScreenState(AppointmentActions actions, QObject* parent)
    : QObject(parent)
    , m_actions(std::move(actions)) {}

AppointmentScreenState::~AppointmentScreenState() = default;

QVariant AppointmentScreenState::event() const {
    return QVariant::fromValue(m_event);
}

void AppointmentScreenState::setEvent(const QVariant& event) {
    // A variant that holds no event is ignored and the present one stays on screen.
    if (event.canConvert<CalendarScheduledEvent>())
        show(event.value<CalendarScheduledEvent>());
}

void AppointmentScreenState::show(CalendarScheduledEvent event) {
    // Raised first, so that answers for the previous event count as stale. Clearing busy then
    // frees the new event at once, even while a change to the old one is still on its way, and the
    // reset contact keeps the old doctor's phone from showing until the new one loads.
    ++m_generation;
    m_event = std::move(event);
    m_contact.reset();
    setBusy(false);
    Q_EMIT eventChanged();
    Q_EMIT contactChanged();
    if (m_event.details.careContactId)
        loadContact(m_generation, *m_event.details.careContactId);
}

// Cancels no request: raising the generation only makes running coroutines drop their answers.
// Busy is cleared here because run() no longer does so once its generation is stale.
void AppointmentScreenState::dismissed() {
    ++m_generation;
    setBusy(false);
    MobileRefresh::instance().bump();
}

QCoro::Task<void> AppointmentScreenState::loadContact(quint64 generation, qint64 contactId) {
    QPointer<AppointmentScreenState> self(this);
    std::vector<CareContact> team;
    try {
        team = co_await m_actions.careTeam();
    } catch (...) {
        // Without the care team the screen simply offers no call.
        co_return;
    }
    // The object may have been destroyed during the wait, so the pointer is tested before the
    // member is read. An id that matches no contact emits nothing, and the phone stays empty as
    // show() left it.
    if (!self || generation != m_generation)
        co_return;
    for (CareContact& contact : team) {
        if (contact.id == contactId) {
            m_contact = std::move(contact);
            Q_EMIT contactChanged();
            co_return;
        }
    }
}

bool AppointmentScreenState::analysis() const {
    return AppointmentTexts::isAnalysis(m_event);
}

QColor AppointmentScreenState::accent() const {
    return AppointmentTexts::accent(m_event);
}

QString AppointmentScreenState::title() const {
    return AppointmentTexts::title(m_event);
}

QString AppointmentScreenState::personName() const {
    return AppointmentTexts::personName(m_event);
}

QString AppointmentScreenState::personSubtitle() const {
    return AppointmentTexts::personSubtitle(m_event);
}

QString AppointmentScreenState::dateLine() const {
    return AppointmentTexts::dateLine(m_event, appLocaleTag());
}

QString AppointmentScreenState::weekdayLine() const {
    return AppointmentTexts::weekdayLine(m_event, appLocaleTag());
}

QString AppointmentScreenState::timeLine() const {
    return AppointmentTexts::timeLine(m_event);
}

QString AppointmentScreenState::durationLine() const {
    return AppointmentTexts::durationLine(m_event);
}

QString AppointmentScreenState::notes() const {
    return m_event.notes.value_or(QString()).trimmed();
}

QString AppointmentScreenState::organization() const {
    return m_event.details.organization.value_or(QString()).trimmed();
}

QString AppointmentScreenState::address() const {
    return m_event.details.address.value_or(QString()).trimmed();
}

QString AppointmentScreenState::priceLabel() const {
    return m_event.details.priceLabel().value_or(QString());
}

QString AppointmentScreenState::clinicNote() const {
    return AppointmentTexts::clinicNote(m_event);
}

QString AppointmentScreenState::phone() const {
    return m_contact ? m_contact->phone.value_or(QString()).trimmed() : QString();
}

void AppointmentScreenState::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void AppointmentScreenState::replace(CalendarScheduledEvent event) {
    m_event = std::move(event);
    Q_EMIT eventChanged();
    Q_EMIT changed();
}

// A call made while busy is dropped, not queued. The action is taken by value so that it lives in
// this coroutine's frame: the captures of the lambdas passed in are used after each wait, when
// confirm(), setPaid() or remove() has long returned.
QCoro::Task<void> AppointmentScreenState::run(std::function<QCoro::Task<void>()> action) {
    if (m_busy)
        co_return;
    QPointer<AppointmentScreenState> self(this);
    const quint64 generation = m_generation;
    setBusy(true);
    try {
        co_await action();
    } catch (...) {
        if (self && generation == m_generation)
            AppNotice::instance().show(
                T()->errCouldNotSave(failureMessage(std::current_exception())),
                AppNotice::Tone::Error);
    }
    // Only the current generation may clear busy. If a change starts at generation 3 and show()
    // raises it to 4, the late end of the first must not unlock a change now running for the
    // second event.
    if (self && generation == m_generation)
        setBusy(false);
}

void AppointmentScreenState::confirm() {
    if (m_event.isConfirmed)
        return;
    // The event and the generation are copied at the call, so the request and the later check do
    // not depend on what m_event holds by then. An exception from the update passes through to
    // run(), which shows it.
    run([this, generation = m_generation, event = m_event]() -> QCoro::Task<void> {
        QPointer<AppointmentScreenState> self(this);
        CalendarScheduledEvent updated = co_await m_actions.update(event, std::nullopt, true);
        if (!self || generation != m_generation)
            co_return;
        replace(std::move(updated));
        CalendarSyncService::instance().notifyLocalChange();
    });
}

void AppointmentScreenState::setPaid(bool paid) {
    run([this, paid, generation = m_generation, event = m_event]() -> QCoro::Task<void> {
        QPointer<AppointmentScreenState> self(this);
        // Built from the captured event, so the other details travel along with the new payment
        // status.
        const AppointmentDetails details =
            event.details.copyWith(paid ? QStringLiteral("paid") : QStringLiteral("unpaid"));
        CalendarScheduledEvent updated = co_await m_actions.update(event, details, std::nullopt);
        if (self && generation == m_generation)
            replace(std::move(updated));
    });
}

void AppointmentScreenState::remove() {
    run([this, generation = m_generation, event = m_event]() -> QCoro::Task<void> {
        QPointer<AppointmentScreenState> self(this);
        co_await m_actions.remove(event);
        if (!self || generation != m_generation)
            co_return;
        // Reached only when the delete succeeded, as a failure throws past it. The opener hears
        // changed() before deleted() closes the dialog.
        CalendarSyncService::instance().notifyLocalChange();
        Q_EMIT changed();
        Q_EMIT deleted();
    });
}

void AppointmentScreenState::call() {
    // The launcher is tried only with a phone present; without one the call ends silently, and the
    // notice is kept for a launch that fails.
    if (!phone().isEmpty() && !m_actions.open(telUri(phone())))
        AppNotice::instance().show(T()->ctsNuSePoateSuna(), AppNotice::Tone::Error);
}

void AppointmentScreenState::openMaps() {
    if (address().isEmpty())
        return;
    if (!m_actions.open(mapsUriFor(address())))
        AppNotice::instance().show(T()->asNuSAPututDeschide(), AppNotice::Tone::Error);
}

void AppointmentScreenState::edited(const QVariant& event) {
    // The editor's event is taken as it is, with no request and no new generation, so the contact
    // already loaded stays.
    if (event.canConvert<CalendarScheduledEvent>())
        replace(event.value<CalendarScheduledEvent>());
}

} // namespace zivazivu

#include "moc_appointment_screen_state.cpp"
