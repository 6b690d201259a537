/*
 * Leads one new document from a picker to a saved entry, for one screen at a time. A pick ends in
 * ask, which stores the source and requests the form; submit checks the form and starts run, which
 * drives a DocumentAddFlow. Two things guard the awaits: a QPointer tells whether the session
 * still exists, and m_generation whether the screen was left meanwhile. The busy text doubles as
 * the state, since an empty one means idle and lets the next action through.
 */
#include "features/documents/document_add_session.h"

#include "core/clock.h"
#include "features/documents/document_scan_sheet_state.h"
#include "integrations/media_picker.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

DocumentAddSession::Services DocumentAddSession::server() {
    // A pick has several possible outcomes, but the session needs only the file; every other
    // outcome becomes none and the form doesn't open.
    return {DocumentAddFlow::server(),
            []() -> QCoro::Task<std::optional<PickedPayload>> {
                PickOutcome outcome = co_await MediaPicker::pickDocument();
                if (PickedPayload* file = std::get_if<PickedPayload>(&outcome))
                    co_return std::move(*file);
                co_return std::nullopt;
            },
            MediaPicker::pickImagesFromGallery};
}

DocumentAddSession::DocumentAddSession(Services services, Added added, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_added(std::move(added)) {}

// A run may still be waiting when the session goes. The stop keeps it from taking its next step,
// and the QPointer in run keeps it from touching the session.
DocumentAddSession::~DocumentAddSession() {
    m_leaving.request_stop();
}

void DocumentAddSession::setBusy(const QString& text) {
    m_busy = text;
    Q_EMIT changed();
}

QString DocumentAddSession::ownerLine() const {
    return m_ownerName.isEmpty() ? QString() : T()->dsSavedForPerson(m_ownerName);
}

void DocumentAddSession::setPlace(DocumentPlace place, QString ownerName) {
    m_place = place;
    m_ownerName = std::move(ownerName);
    Q_EMIT changed();
}

// A new pick replaces the one before and clears the message of an earlier try. The source is
// stored before the form is requested, because submit does nothing without it.
void DocumentAddSession::ask(AddSource source) {
    m_adding = std::move(source);
    m_message.clear();
    Q_EMIT changed();
    QVariantMap form = documentFormFor(*m_adding);
    form.insert(QStringLiteral("owner"), ownerLine());
    Q_EMIT formRequested(form);
}

void DocumentAddSession::fromGallery() {
    if (idle())
        pickPhotos(m_generation);
}

void DocumentAddSession::fromFile() {
    if (idle())
        pickFile(m_generation);
}

// An empty sheet is ignored. The clock's time is turned to local time first, so the day in the
// title is the user's own, also around midnight.
void DocumentAddSession::fromScan(DocumentScanSheetState* sheet) {
    if (sheet && sheet->count() > 0 && idle())
        ask(DocumentAddFlow::fromScan(sheet->pages(),
                                      Clock::instance().now().toLocalTime().date()));
}

// The generation is fixed when the picker opens. If it was 3 and leave made it 4 in the meantime,
// the file that comes back is dropped and no form opens.
QCoro::Task<void> DocumentAddSession::pickFile(quint64 generation) {
    QPointer<DocumentAddSession> self(this);
    std::optional<PickedPayload> file = co_await m_services.pickFile();
    if (self && generation == m_generation && file)
        ask(DocumentAddFlow::fromFile(std::move(*file)));
}

QCoro::Task<void> DocumentAddSession::pickPhotos(quint64 generation) {
    QPointer<DocumentAddSession> self(this);
    QList<PickedPayload> photos = co_await m_services.pickPhotos();
    if (self && generation == m_generation && !photos.isEmpty())
        ask(DocumentAddFlow::fromGallery(std::move(photos)));
}

void DocumentAddSession::submit(const QString& title, int kind, const QString& date,
                                const QString& note, const QVariantList& conditionIds) {
    // Without a picked source there is nothing to send, and while a run is busy a second press
    // must not create the document twice.
    if (!m_adding || !idle())
        return;
    std::optional<DocumentFormResult> form = documentFormOf(title, kind, date, note, conditionIds);
    if (!form) {
        AppNotice::instance().show(T()->dfsDaIUnNumeDocumentului(), AppNotice::Tone::Warning);
        return;
    }
    m_message.clear();
    // The run gets a copy of the source. The original stays in m_adding, so after a failure the
    // same form can be submitted again.
    run(m_generation, *m_adding, std::move(*form));
}

void DocumentAddSession::cancel() {
    // A running save can't be cancelled from the form; only leave or the destructor stops it.
    if (!idle())
        return;
    m_adding.reset();
    m_message.clear();
    Q_EMIT changed();
}

// A stop source can't be reset once a stop was requested, so later runs need a new one. Raising
// the generation makes pending picks and the old run's notices stale.
void DocumentAddSession::leave() {
    m_leaving.request_stop();
    m_leaving = std::stop_source();
    ++m_generation;
    m_adding.reset();
    m_busy.clear();
    m_message.clear();
    Q_EMIT changed();
}

QCoro::Task<void> DocumentAddSession::run(quint64 generation, AddSource source,
                                          DocumentFormResult form) {
    QPointer<DocumentAddSession> self(this);
    // Copied into the busy callback and asked again after the await, so an old run can't overwrite
    // the busy text of a newer one.
    const auto shown = [self, generation] { return self && self->m_generation == generation; };
    // The flow's message is held here until the result is known, since the tone depends on it. The
    // callback may keep a reference because the flow lives in this same coroutine.
    QString told;
    DocumentAddFlow flow(
        m_services.flow,
        [self, shown](const QString& text) {
            if (shown())
                self->setBusy(text);
        },
        [&told](const QString& text) { told = text; }, m_place, m_leaving.get_token());
    std::optional<MedicalDocumentEntry> created =
        co_await flow.save(std::move(source), std::move(form));
    if (!shown())
        co_return;
    if (!told.isEmpty())
        AppNotice::instance().show(told,
                                   created ? AppNotice::Tone::Neutral : AppNotice::Tone::Error);
    // m_adding is kept for another try. The message is set before setBusy, whose changed signal
    // then announces both.
    if (!created) {
        m_message = told;
        setBusy(QString());
        co_return;
    }
    // The session is idle and has no source before formSaved and m_added run, so whatever they
    // trigger can start a new document.
    m_adding.reset();
    setBusy(QString());
    Q_EMIT formSaved();
    m_added(std::move(*created));
}

} // namespace zivazivu

#include "moc_document_add_session.cpp"
