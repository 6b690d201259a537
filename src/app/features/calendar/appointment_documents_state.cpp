/*
 * Keeps one appointment's documents and runs the work on them: listing, opening, linking,
 * unlinking, adding and reporting. show() sets the appointment and raises m_generation; each
 * coroutine carries the generation it was started with and, after waiting, stops if the object is
 * gone or current() refuses that number. Results go into m_documents and are announced with
 * changed(). A report takes two steps: report() works out a period and asks for the sheet, then
 * generate() creates it from the range chosen there.
 */
#include "features/calendar/appointment_documents_state.h"

#include "core/clock.h"
#include "core/url_launcher.h"
#include "features/documents/doc_kinds.h"
#include "l10n/current_locale.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/history_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/conditions_state.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zivazivu {
namespace {

const QColor kReportBlue{0x25, 0x63, 0xEB};

void snack(const QString& text, AppNotice::Tone tone = AppNotice::Tone::Neutral) {
    AppNotice::instance().show(text, tone);
}

// Converted to local time first, so the day is the reader's: 23:30 UTC on 4 May shows as 5 May at
// UTC+3.
QString shownDate(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"yMMMd"_s);
}

// The name the family knows the person by, else the one the event carries.
QString personName(qint64 id, const CalendarScheduledEvent& event) {
    // A profile that matches but has an empty display name is passed over, so the event's own name
    // is used; without that either, the result is empty.
    for (const PatientProfile& profile : ActiveProfileState::instance().profiles())
        if (profile.id == id && !profile.displayName.isEmpty())
            return profile.displayName;
    return event.profileName.value_or(QString());
}

QVariantMap rowOf(const MedicalDocumentEntry& entry) {
    const bool report = entry.documentType == u"report";
    const DocKind kind = docKindOf(entry.documentType);
    // The document's own date wins over the time it was created; with neither, the row's date is
    // an empty text.
    const std::optional<QDateTime> when = entry.documentDate ? entry.documentDate : entry.createdAt;
    return {{u"id"_s, entry.id},
            {u"title"_s, entry.title},
            {u"date"_s, when ? shownDate(*when) : QString()},
            {u"report"_s, report},
            {u"kind"_s, int(kind)},
            {u"color"_s, report ? kReportBlue : DocKindInfo::color(kind)}};
}

QVariantList rowsOf(const std::vector<MedicalDocumentEntry>& list) {
    QVariantList rows;
    for (const MedicalDocumentEntry& entry : list)
        rows.append(rowOf(entry));
    return rows;
}

} // namespace

// Puts the entry first and keeps ids unique: adding 4 to 7, 4, 2 gives 4, 7, 2. The old entry has
// to be erased before the insert, or the new one would be erased with it.
std::vector<MedicalDocumentEntry> withAdded(std::vector<MedicalDocumentEntry> list,
                                            MedicalDocumentEntry added) {
    std::erase_if(list, [&](const MedicalDocumentEntry& old) { return old.id == added.id; });
    list.insert(list.begin(), std::move(added));
    return list;
}

// The services are filled in by position, so their order must follow the struct's fields. The
// empty braces leave `media` unset, and the constructor then builds the file resolver without it.
AppointmentDocumentsState::Services AppointmentDocumentsState::server() {
    return {HistoryApi::listEventDocuments,
            [](std::optional<qint64> person) {
                return person ? HistoryApi::listPersonDocuments(*person)
                              : HistoryApi::listDocuments();
            },
            HistoryApi::setDocumentEvent,
            {},
            [](QUrl url) { return UrlLauncher::open(url); },
            DocumentAddSession::server(),
            [] { return ConditionsState::instance().load(); },
            AppointmentReport::server(),
            [] { return Clock::instance().now(); }};
}

AppointmentDocumentsState::AppointmentDocumentsState(QObject* parent)
    : AppointmentDocumentsState(server(), parent) {}

// m_files and m_adding are built from m_services, not from the parameter, which has been moved
// from by then; m_services must therefore stay declared before them. A document created by the
// adding session comes back through added().
AppointmentDocumentsState::AppointmentDocumentsState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_files(m_services.media ? DocFilesResolver(m_services.media) : DocFilesResolver())
    , m_adding(new DocumentAddSession(
          m_services.add, [this](MedicalDocumentEntry created) { added(std::move(created)); },
          this)) {
    connect(m_adding, &DocumentAddSession::changed, this, &AppointmentDocumentsState::changed);
    // Its rows' dates and lines are worded here, not by bindings on the texts.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &AppointmentDocumentsState::changed);
}

AppointmentDocumentsState::~AppointmentDocumentsState() = default;

QVariant AppointmentDocumentsState::event() const {
    return QVariant::fromValue(m_event);
}

// A variant that does not hold an event is ignored, and the appointment shown stays.
void AppointmentDocumentsState::setEvent(const QVariant& event) {
    if (event.canConvert<CalendarScheduledEvent>())
        show(event.value<CalendarScheduledEvent>());
}

// Switches to another appointment. Raising the generation first cuts off work still waiting for
// the previous one, and since that work will no longer clear the busy text, it is cleared here.
// The list becomes unset rather than empty until load() answers.
void AppointmentDocumentsState::show(CalendarScheduledEvent event) {
    ++m_generation;
    m_event = std::move(event);
    m_documents.reset();
    m_adding->leave();
    // otherPerson() reads m_event, so the new event must already be in place.
    const std::optional<qint64> other = otherPerson();
    m_adding->setPlace({m_event.id, m_event.profileId},
                       other ? personName(*other, m_event) : QString());
    m_busy.clear();
    Q_EMIT eventChanged();
    Q_EMIT changed();
    load(m_generation);
}

// Takes in an edit of the appointment already shown. The generation and the list stay as they are,
// so running work carries on; an event with another id is ignored, as switching belongs to show().
void AppointmentDocumentsState::follow(const QVariant& event) {
    if (!event.canConvert<CalendarScheduledEvent>())
        return;
    CalendarScheduledEvent edited = event.value<CalendarScheduledEvent>();
    if (edited.id != m_event.id)
        return;
    m_event = std::move(edited);
    Q_EMIT eventChanged();
}

// Requests already sent are not cancelled; the raised generation only keeps their answers from
// being applied or announced.
void AppointmentDocumentsState::dismissed() {
    ++m_generation;
    m_adding->leave();
    m_busy.clear();
    Q_EMIT changed();
}

// Reads an unset list as empty. The reference points into m_documents, so it must not be kept
// across a wait or an assignment to that member.
const std::vector<MedicalDocumentEntry>& AppointmentDocumentsState::documents() const {
    static const std::vector<MedicalDocumentEntry> none;
    return m_documents ? *m_documents : none;
}

QVariantList AppointmentDocumentsState::rows() const {
    return rowsOf(documents());
}

QString AppointmentDocumentsState::existingTitle() const {
    const QString& who = m_adding->ownerName();
    return who.isEmpty() ? T()->apdFromExisting() : T()->apdFromPersonDocuments(who);
}

QVariantList AppointmentDocumentsState::offered() const {
    return rowsOf(m_offered);
}

// Gives the event's person only when it differs from the chosen one: event 7 with 3 chosen gives
// 7, while 7 chosen, nobody chosen or an event without a person gives nothing.
std::optional<qint64> AppointmentDocumentsState::otherPerson() const {
    const std::optional<PatientProfile>& chosen = ActiveProfileState::instance().active();
    if (m_event.profileId && chosen && chosen->id != *m_event.profileId)
        return m_event.profileId;
    return std::nullopt;
}

void AppointmentDocumentsState::setBusy(const QString& text) {
    m_busy = text;
    Q_EMIT changed();
}

// A failed request still ends with m_documents set, to an empty list, so the unset state lasts
// only while waiting.
QCoro::Task<void> AppointmentDocumentsState::load(quint64 generation) {
    QPointer<AppointmentDocumentsState> self(this);
    std::vector<MedicalDocumentEntry> listed;
    try {
        listed = co_await m_services.listOfEvent(m_event.id, m_event.profileId);
    } catch (...) {
        // An empty list says enough; nothing else to tell.
    }
    if (!self || !current(generation))
        co_return;
    m_documents = std::move(listed);
    Q_EMIT changed();
}

// Works before the list has loaded too: the entry then becomes the only one. withAdded() receives
// a copy, so assigning to m_documents does not disturb its input.
void AppointmentDocumentsState::added(MedicalDocumentEntry entry) {
    m_documents = withAdded(documents(), std::move(entry));
    Q_EMIT changed();
}

void AppointmentDocumentsState::open(qint64 id) {
    for (const MedicalDocumentEntry& entry : documents()) {
        if (entry.id == id) {
            // The coroutine takes its own copy of the entry, since the list may be replaced while
            // the files are looked up.
            runOpen(m_generation, entry);
            return;
        }
    }
}

QCoro::Task<void> AppointmentDocumentsState::runOpen(quint64 generation,
                                                     MedicalDocumentEntry entry) {
    QPointer<AppointmentDocumentsState> self(this);
    const std::vector<DocFile> files = co_await m_files.filesOf(std::move(entry));
    if (!self || !current(generation))
        co_return;
    // Only the first file is opened. No files give an empty address, which ends in the same notice
    // as a malformed one, and the launcher is not called for either.
    const QUrl url = files.empty() ? QUrl() : QUrl(files.front().url, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty() || !m_services.open(url))
        snack(T()->apdOpenFailed(), AppNotice::Tone::Error);
}

void AppointmentDocumentsState::unlink(qint64 id) {
    runUnlink(m_generation, id);
}

// Shared by linking and unlinking: an event id attaches the document, none detaches it. An empty
// answer means either failure or outdated work, and the caller just stops; the error notice is
// shown here, and only while the generation is current.
QCoro::Task<std::optional<MedicalDocumentEntry>>
AppointmentDocumentsState::moved(quint64 generation, qint64 id, std::optional<qint64> eventId) {
    QPointer<AppointmentDocumentsState> self(this);
    std::optional<MedicalDocumentEntry> answer;
    try {
        answer = co_await m_services.setEvent(id, eventId);
    } catch (...) {
        if (self && current(generation))
            snack(T()->dsNuAmPututSalvaModificarea(), AppNotice::Tone::Error);
        co_return std::nullopt;
    }
    if (!self || !current(generation))
        co_return std::nullopt;
    co_return answer;
}

QCoro::Task<void> AppointmentDocumentsState::runUnlink(quint64 generation, qint64 id) {
    // This tests whether an answer is present. The row leaves the list only after the server has
    // agreed, so a failed unlink keeps it.
    if (!co_await moved(generation, id, std::nullopt))
        co_return;
    std::vector<MedicalDocumentEntry> kept = documents();
    std::erase_if(kept, [id](const MedicalDocumentEntry& entry) { return entry.id == id; });
    m_documents = std::move(kept);
    Q_EMIT changed();
}

void AppointmentDocumentsState::pickExisting() {
    runPickExisting(m_generation);
}

QCoro::Task<void> AppointmentDocumentsState::runPickExisting(quint64 generation) {
    QPointer<AppointmentDocumentsState> self(this);
    std::vector<MedicalDocumentEntry> all;
    try {
        all = co_await m_services.listAll(otherPerson());
    } catch (...) {
        // The sheet then says there is nothing else to link.
    }
    if (!self || !current(generation))
        co_return;
    // Documents already linked are not offered again: 1, 2, 3 with 2 held leaves 1 and 3.
    std::erase_if(all, [this](const MedicalDocumentEntry& entry) {
        return std::any_of(documents().begin(), documents().end(),
                           [&](const MedicalDocumentEntry& held) { return held.id == entry.id; });
    });
    m_offered = std::move(all);
    Q_EMIT offeredChanged();
    // Comes last, so that whoever opens the sheet on this signal finds the new offer in place.
    Q_EMIT pickOffered();
}

void AppointmentDocumentsState::link(qint64 id) {
    const auto picked =
        std::find_if(m_offered.begin(), m_offered.end(),
                     [id](const MedicalDocumentEntry& entry) { return entry.id == id; });
    if (picked == m_offered.end())
        return;
    // Copied before the offer is cleared, as clearing invalidates `picked`. The cleared offer also
    // means a second tap finds nothing to link.
    MedicalDocumentEntry entry = *picked;
    m_offered.clear();
    Q_EMIT offeredChanged();
    runLink(m_generation, std::move(entry));
}

QCoro::Task<void> AppointmentDocumentsState::runLink(quint64 generation,
                                                     MedicalDocumentEntry entry) {
    std::optional<MedicalDocumentEntry> linked = co_await moved(generation, entry.id, m_event.id);
    if (!linked)
        co_return;
    // The answer's file list may be shorter than what the full list knew.
    linked->files = entry.files;
    added(std::move(*linked));
    snack(T()->apdLinked());
}

// First step of a report. runReport() sets the busy text before its first wait, so a repeated tap
// does not start a second one.
void AppointmentDocumentsState::report() {
    if (busyText().isEmpty())
        runReport(m_generation);
}

QCoro::Task<void> AppointmentDocumentsState::runReport(quint64 generation) {
    QPointer<AppointmentDocumentsState> self(this);
    setBusy(T()->apdGenerating());
    std::vector<CalendarScheduledEvent> earlier;
    try {
        earlier = co_await AppointmentReport::loadPastAppointments(m_services.report, m_event);
    } catch (...) {
        // Measured from no earlier visit: thirty days.
    }
    if (!self || !current(generation))
        co_return;
    m_period = appointmentReportPeriod(m_event, earlier, m_services.now());
    // The proposed period is only the starting range. Later choices change m_range, while m_period
    // keeps what sheetLine() describes.
    m_range = {m_period.start, m_period.end};
    setBusy(QString());
    Q_EMIT sheetChanged();
    Q_EMIT periodRequested();
}

// Text that is not an ISO date is ignored. The whole range goes through pickReportFrom() and is
// replaced by its answer, so both ends should be read again after the signal.
void AppointmentDocumentsState::chooseFrom(const QString& day) {
    if (const QDate date = QDate::fromString(day, Qt::ISODate); date.isValid()) {
        m_range = pickReportFrom(m_range, date);
        Q_EMIT sheetChanged();
    }
}

void AppointmentDocumentsState::chooseTo(const QString& day) {
    if (const QDate date = QDate::fromString(day, Qt::ISODate); date.isValid()) {
        m_range = pickReportTo(m_range, date);
        Q_EMIT sheetChanged();
    }
}

void AppointmentDocumentsState::generate() {
    // The range is passed by value: dates changed while the report is being made do not affect it.
    if (busyText().isEmpty())
        runGenerate(m_generation, m_range);
}

QCoro::Task<void> AppointmentDocumentsState::runGenerate(quint64 generation, ReportDates range) {
    QPointer<AppointmentDocumentsState> self(this);
    // The report's health sections are read as the chosen person's: for
    // another person's appointment they would carry the wrong record.
    if (otherPerson()) {
        // Refused before the busy text is set, so there is none to clear on this way out.
        snack(T()->apdReportOtherPerson(), AppNotice::Tone::Error);
        co_return;
    }
    setBusy(T()->apdGenerating());
    std::optional<MedicalDocumentEntry> created;
    try {
        std::vector<ConditionEntry> conditions = co_await m_services.conditions();
        // The next call reads m_services and m_event, so the object must still exist.
        if (!self)
            co_return;
        created = co_await AppointmentReport::create(m_services.report, m_event,
                                                     std::move(conditions), range.start, range.end);
    } catch (...) {
        // Whatever step failed, the list stays as it was.
    }
    if (!self || !current(generation))
        co_return;
    setBusy(QString());
    // Still empty if a step above threw; the busy text has already been cleared, so the report can
    // be tried again.
    if (!created) {
        snack(T()->apdReportFailed(), AppNotice::Tone::Error);
        co_return;
    }
    added(std::move(*created));
    snack(T()->apdReportSaved());
}

// The ISO form matches what chooseFrom() and chooseTo() read. Before any period is worked out the
// date is invalid and the text is empty.
QString AppointmentDocumentsState::sheetStart() const {
    return m_range.start.date().toString(Qt::ISODate);
}

QString AppointmentDocumentsState::sheetEnd() const {
    return m_range.end.date().toString(Qt::ISODate);
}

QString AppointmentDocumentsState::sheetStartText() const {
    return m_range.start.isValid() ? shownDate(m_range.start) : QString();
}

QString AppointmentDocumentsState::sheetEndText() const {
    return m_range.end.isValid() ? shownDate(m_range.end) : QString();
}

// Names the earlier visit the period was measured from, or the last thirty days when there is
// none.
QString AppointmentDocumentsState::sheetLine() const {
    return m_period.since ? T()->apdSinceLast(shownDate(m_period.since->startTime))
                          : T()->apdLast30();
}

// First of January ten years back, by the injected clock: on 15 June 2024 that is 2014-01-01.
// lastDay() is today by the same clock.
QString AppointmentDocumentsState::firstDay() const {
    return QDate(m_services.now().date().year() - 10, 1, 1).toString(Qt::ISODate);
}

QString AppointmentDocumentsState::lastDay() const {
    return m_services.now().date().toString(Qt::ISODate);
}

} // namespace zivazivu

#include "moc_appointment_documents_state.cpp"
