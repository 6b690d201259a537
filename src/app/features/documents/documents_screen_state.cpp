/*
 * Keeps the documents list and everything the screen does with it: filters, opening, editing,
 * deleting, AI reading and adding. A load replaces the list, while edits, additions and deletions
 * pass through record, which numbers each change so that a slower load answer can't undo it.
 * Region and file lookups are cached per document id and dropped when that document changes. The
 * network calls are coroutines, which take what they need by value and check a QPointer before
 * touching the state again. Nearly all changes end in the one changed signal.
 */
#include "features/documents/documents_screen_state.h"

#include "ai/services/ai_scan_api.h"
#include "core/clock.h"
#include "core/network/http_failure.h"
#include "core/url_launcher.h"
#include "features/medical_history/history_snapshot.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/labs_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/conditions_state.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

namespace zivazivu {
namespace {

using namespace Qt::StringLiterals;

// The most attachments one AI reading is given; runReadAi cuts the list to it.
constexpr int kScanMediaLimit = 5;

void snack(const QString& text, AppNotice::Tone tone = AppNotice::Tone::Neutral) {
    AppNotice::instance().show(text, tone);
}

QVariantList idList(const std::vector<qint64>& ids) {
    QVariantList list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

} // namespace

// The empty braces leave the media function unset, and the constructor then uses the default file
// resolver.
DocumentsScreenState::Services DocumentsScreenState::server() {
    return {[] { return HistoryApi::listDocuments(); },
            HistoryApi::getDocument,
            HistoryApi::updateDocument,
            HistoryApi::deleteDocument,
            [] { return ConditionsState::instance().load(); },
            LabsApi::list,
            AiScanApi::scan,
            {},
            DocumentAddSession::server()};
}

DocumentsScreenState::DocumentsScreenState(QObject* parent)
    : DocumentsScreenState(server(), parent) {}

DocumentsScreenState::DocumentsScreenState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_files(m_services.media ? DocFilesResolver(m_services.media) : DocFilesResolver())
    , m_adding(new DocumentAddSession(
          m_services.add,
          [this](MedicalDocumentEntry created) {
              // Read before the entry is moved into the change. The last value, true, marks the
              // entry as an addition, which apply puts at the top of the list.
              const qint64 id = created.id;
              record({0, std::move(created), id, true});
          },
          this)) {
    // Any changed signal also shows the files resolved so far, so a queued one from announceFiles
    // is no longer needed.
    connect(this, &DocumentsScreenState::changed, this, [this] { m_filesPending = false; });
    // The add session's busy text and message are part of this screen, so its changes are passed
    // on.
    connect(m_adding, &DocumentAddSession::changed, this, &DocumentsScreenState::changed);
}

// The date on the document wins over the date it was created. With neither, a fixed day in 2000
// puts it behind anything newer and gives the sort and the period filter a value to work with.
QDateTime documentWhen(const MedicalDocumentEntry& entry) {
    if (entry.documentDate)
        return *entry.documentDate;
    if (entry.createdAt)
        return *entry.createdAt;
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

// Fields the form can edit are taken from the answer even when empty, so a cleared note or date
// really goes away. The others are replaced only when the answer has a value: if it lacks an
// issuer, the old one stays.
MedicalDocumentEntry mergeDocument(const MedicalDocumentEntry& old,
                                   const MedicalDocumentEntry& answer) {
    MedicalDocumentEntry merged = old;
    merged.title = answer.title;
    merged.documentType = answer.documentType;
    merged.documentDate = answer.documentDate;
    merged.note = answer.note;
    merged.conditionIds = answer.conditionIds;
    if (!answer.attachments.empty())
        merged.attachments = answer.attachments;
    const auto keep = [](auto& field, const auto& other) {
        if (other)
            field = other;
    };
    keep(merged.createdAt, answer.createdAt);
    keep(merged.userName, answer.userName);
    keep(merged.userEmail, answer.userEmail);
    keep(merged.issuer, answer.issuer);
    keep(merged.summary, answer.summary);
    return merged;
}

// The pointer leads into m_documents and is good only until that list changes, so don't hold it
// across a co_await.
const MedicalDocumentEntry* DocumentsScreenState::find(qint64 id) const {
    if (!m_documents)
        return nullptr;
    const auto it = std::find_if(m_documents->begin(), m_documents->end(),
                                 [id](const MedicalDocumentEntry& e) { return e.id == id; });
    return it == m_documents->end() ? nullptr : &*it;
}

// The region is worked out once per document and then read from m_regions. apply drops the entry
// of a changed document and a new load clears them all; without that, an edited document would
// keep its old region.
std::optional<BodyRegion> DocumentsScreenState::regionOf(const MedicalDocumentEntry& entry) const {
    const auto found = m_regions.find(entry.id);
    if (found != m_regions.end())
        return found->second;
    return m_regions.emplace(entry.id, documentRegion(entry)).first->second;
}

// Counts the whole list whatever filters are set. Kinds without a document have no key in the map,
// and before the first load the map is empty.
std::map<DocKind, int> DocumentsScreenState::counts() const {
    std::map<DocKind, int> counts;
    for (const MedicalDocumentEntry& entry :
         m_documents.value_or(std::vector<MedicalDocumentEntry>{}))
        ++counts[docKindOf(entry.documentType)];
    return counts;
}

// An entry must pass every filter that is set. The current time is passed in because a period is
// measured against it.
std::vector<MedicalDocumentEntry> DocumentsScreenState::shown(const QDateTime& now) const {
    std::vector<MedicalDocumentEntry> list;
    for (const MedicalDocumentEntry& entry :
         m_documents.value_or(std::vector<MedicalDocumentEntry>{})) {
        if (m_kind && docKindOf(entry.documentType) != *m_kind)
            continue;
        if (m_condition && std::find(entry.conditionIds.begin(), entry.conditionIds.end(),
                                     *m_condition) == entry.conditionIds.end())
            continue;
        if (m_region && regionOf(entry) != m_region)
            continue;
        if (m_period && !m_period->contains(documentWhen(entry), now))
            continue;
        list.push_back(entry);
    }
    // Newest first. The sort is stable, so documents with the same time keep the order they have
    // in the list.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return documentWhen(a) > documentWhen(b);
    });
    return list;
}

void DocumentsScreenState::choose(const QString& filter, const QString& value) {
    // The region number is clamped before the cast, so "99" becomes BodyRegion::general and text
    // that isn't a number becomes 0.
    if (filter == u"condition")
        m_condition = value.toLongLong();
    else if (filter == u"region")
        m_region = BodyRegion(std::clamp(value.toInt(), 0, int(BodyRegion::general)));
    else if (filter == u"period")
        m_period = DocPeriod::fromKey(value);
    Q_EMIT changed();
}

void DocumentsScreenState::clearFilter(const QString& filter) {
    if (filter == u"condition")
        m_condition.reset();
    else if (filter == u"region")
        m_region.reset();
    else if (filter == u"period")
        m_period.reset();
    Q_EMIT changed();
}

void DocumentsScreenState::clearFilters() {
    m_kind.reset();
    m_condition.reset();
    m_region.reset();
    m_period.reset();
    Q_EMIT changed();
}

// Works as a toggle: choosing the kind that is already set clears the filter, and so does a number
// outside the enum such as -1.
void DocumentsScreenState::chooseKind(int kind) {
    if (kind < 0 || kind > int(DocKind::other) || m_kind == DocKind(kind))
        m_kind.reset();
    else
        m_kind = DocKind(kind);
    Q_EMIT changed();
}

void DocumentsScreenState::setBusy(const QString& text) {
    m_busy = text;
    Q_EMIT changed();
}

// Before the first load has ended the request is only remembered; run then sends it once.
void DocumentsScreenState::requestAdd() {
    if (m_loaded)
        Q_EMIT addMenuRequested();
    else
        m_addAfterLoad = true;
}

void DocumentsScreenState::load() {
    // The request number tells the newest load from older ones. The change number, taken at the
    // same moment, marks which changes the server's answer can already contain.
    run(++m_latest, m_sequence);
}

QCoro::Task<void> DocumentsScreenState::run(quint64 request, quint64 since) {
    QPointer<DocumentsScreenState> self(this);
    m_error.reset();
    Q_EMIT changed();
    std::optional<std::vector<MedicalDocumentEntry>> answer;
    std::optional<QString> error;
    try {
        answer = co_await m_services.list();
    } catch (const HttpFailure& failure) {
        // Status 401 gets its own text, asking the user to sign in; all other failures share the
        // general one.
        error = failure.status() == 401 ? T()->dsAutentificareNecesara()
                                        : T()->dsNuAmPututIncarcaDocumentele();
    } catch (...) {
        error = T()->dsNuAmPututIncarcaDocumentele();
    }
    // When load was called again meanwhile, only the newest request may fill the list or set the
    // error.
    if (!self || request != m_latest)
        co_return;
    if (answer) {
        // Regions were worked out from the old entries and may not fit the new ones.
        m_regions.clear();
        m_documents = std::move(answer);
        // What the user changed after this load was sent is not in its answer.
        for (const Change& change : m_changes)
            if (change.sequence > since)
                apply(change);
        // Say the load was sent at change 4 and the user deleted a document as change 5. Change 5
        // is applied again to the answer and kept, while those up to 4 are already in it and can
        // go.
        std::erase_if(m_changes, [since](const Change& c) { return c.sequence <= since; });
        resolve(*m_documents);
        loadExtras();
    } else {
        m_error = error;
    }
    // Set after a failure as well, so that adding a document doesn't depend on the list having
    // loaded.
    m_loaded = true;
    Q_EMIT changed();
    // Clears the flag as it reads it, so one early request opens the menu once.
    if (std::exchange(m_addAfterLoad, false))
        Q_EMIT addMenuRequested();
}

// Fetches lab results and then conditions, each in its own try, so a failure of the first doesn't
// keep the second from loading. Neither failure is shown as an error of the list.
QCoro::Task<void> DocumentsScreenState::loadExtras() {
    QPointer<DocumentsScreenState> self(this);
    // A copy, because m_documents can change while the lab results are on their way.
    const std::vector<MedicalDocumentEntry> documents = *m_documents;
    try {
        const std::vector<LabResult> results = co_await m_services.labs();
        if (self) {
            // Keyed by document id, so openDocument can tell whether a lab report exists. Reports
            // without a document or without results are left out.
            std::map<qint64, LabReport> reports;
            for (LabReport& report :
                 groupLabReports(linkLabsToDocuments(results, documents), documents))
                if (report.document() && !report.results().empty())
                    reports.insert_or_assign(report.document()->id, std::move(report));
            m_labReports = std::move(reports);
            Q_EMIT changed();
        }
    } catch (...) {
        // The lab reports stay as they were.
    }
    if (!self)
        co_return;
    try {
        std::vector<ConditionEntry> conditions = co_await m_services.conditions();
        if (self) {
            m_conditions = std::move(conditions);
            Q_EMIT changed();
        }
    } catch (...) {
        // The condition picker then shows its empty hint.
    }
}

// Finds the files of the documents one after the other and skips those already in m_known. The
// list is taken by value since m_documents may be replaced between two awaits.
QCoro::Task<void> DocumentsScreenState::resolve(std::vector<MedicalDocumentEntry> documents) {
    QPointer<DocumentsScreenState> self(this);
    for (const MedicalDocumentEntry& entry : documents) {
        if (m_known.contains(entry.id))
            continue;
        std::vector<DocFile> files = co_await m_files.filesOf(entry);
        if (!self)
            co_return;
        m_known.insert_or_assign(entry.id, std::move(files));
        announceFiles();
    }
}

// Joins many updates into one. If ten documents resolve before the event loop runs again, the
// first call queues a signal and the other nine return at once.
void DocumentsScreenState::announceFiles() {
    if (std::exchange(m_filesPending, true))
        return;
    // Queued on this object, so Qt drops the call if the state is destroyed first. The flag is
    // checked again because another changed signal may have gone out meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_filesPending)
                Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void DocumentsScreenState::record(Change change) {
    // Numbers start at 1 and only grow. A load remembers the latest one when it is sent, so
    // anything recorded later compares as greater.
    change.sequence = ++m_sequence;
    // Must run before resolve: it removes the document from m_known, and resolve would skip an id
    // that is still there.
    apply(change);
    if (change.entry)
        resolve({*change.entry});
    m_changes.push_back(std::move(change));
    Q_EMIT changed();
}

// Carries out one change: no entry means a deletion, added means a new document, and anything else
// is merged into the entry with that id. It can run twice for the same change, first from record
// and again from run on a fresh list, so repeating it must do no harm.
void DocumentsScreenState::apply(const Change& change) {
    // A document can be added before a load has succeeded; it then starts a list of its own.
    if (!m_documents)
        m_documents.emplace();
    std::vector<MedicalDocumentEntry>& list = *m_documents;
    if (!change.entry) {
        std::erase_if(list, [&](const MedicalDocumentEntry& e) { return e.id == change.id; });
    } else if (change.added) {
        // The fresh answer may already hold the new document, and a second copy must not appear.
        if (!find(change.id))
            list.insert(list.begin(), *change.entry);
    } else {
        for (MedicalDocumentEntry& e : list)
            if (e.id == change.id)
                e = mergeDocument(e, *change.entry);
    }
    m_regions.erase(change.id);
    m_known.erase(change.id);
}

// A document with lab results opens as a lab report, any other in the plain detail view. The id is
// stored first, so the view that opens can find its document.
void DocumentsScreenState::openDocument(qint64 id) {
    if (!find(id))
        return;
    m_open = id;
    Q_EMIT changed();
    if (m_labReports.contains(id))
        Q_EMIT labReportRequested();
    else
        Q_EMIT detailRequested();
}

void DocumentsScreenState::closeDocument() {
    m_open.reset();
    Q_EMIT changed();
}

void DocumentsScreenState::act(const QString& action) {
    // Looked up by id each time, since the open document may have left the list. The coroutines
    // below take the entry by value and don't depend on this pointer.
    const MedicalDocumentEntry* entry = m_open ? find(*m_open) : nullptr;
    if (!entry)
        return;
    if (action == u"open")
        runOpen(*entry);
    else if (action == u"readAi")
        runReadAi(*entry);
    else if (action == u"edit")
        runEdit(*entry);
    else if (action == u"delete")
        Q_EMIT deleteRequested({{u"id"_s, entry->id}, {u"title"_s, entry->title}});
}

void DocumentsScreenState::confirmDelete() {
    // The document is looked up again, because it may have gone while the question was on screen.
    if (const MedicalDocumentEntry* entry = m_open ? find(*m_open) : nullptr)
        runDelete(entry->id);
}

QCoro::Task<void> DocumentsScreenState::runOpen(MedicalDocumentEntry entry) {
    QPointer<DocumentsScreenState> self(this);
    const std::vector<DocFile> files = co_await m_files.filesOf(entry);
    if (!self)
        co_return;
    // Only the first file is opened here; openFileAt opens the others by their position.
    if (files.empty())
        snack(T()->dsDocumentulNuAreFisierAtasat());
    else if (!UrlLauncher::open(QUrl(files.front().url, QUrl::StrictMode)))
        snack(T()->dsNuSePoateDeschideFisierul(), AppNotice::Tone::Error);
}

// Works from the files already resolved, without asking the server. Until resolve has reached the
// open document, or with an index out of range, nothing happens.
void DocumentsScreenState::openFileAt(int index) {
    const auto known = m_open ? m_known.find(*m_open) : m_known.end();
    if (known == m_known.end() || index < 0 || index >= int(known->second.size()))
        return;
    if (!UrlLauncher::open(QUrl(known->second[std::size_t(index)].url, QUrl::StrictMode)))
        snack(T()->dsNuSePoateDeschideFisierul(), AppNotice::Tone::Error);
}

QCoro::Task<void> DocumentsScreenState::runDelete(qint64 id) {
    QPointer<DocumentsScreenState> self(this);
    bool deleted = true;
    try {
        co_await m_services.remove(id);
    } catch (...) {
        deleted = false;
    }
    if (!self)
        co_return;
    if (!deleted) {
        qWarning() << "DocumentsScreen: delete failed";
        snack(T()->dsNuAmPututStergeDocumentul(), AppNotice::Tone::Error);
        co_return;
    }
    // Closed before record sends changed, so the view isn't told to show a document that has left
    // the list. If the user has opened another one meanwhile, that stays open.
    if (m_open == id)
        m_open.reset();
    // A change without an entry is a deletion. It is recorded too, so a load already under way
    // can't bring the document back.
    record({0, std::nullopt, id, false});
    snack(T()->dsDocumentSters());
}

QCoro::Task<void> DocumentsScreenState::runEdit(MedicalDocumentEntry entry) {
    QPointer<DocumentsScreenState> self(this);
    std::vector<qint64> conditionIds = entry.conditionIds;
    try {
        // The condition links are read afresh from the server, because saving the form sends the
        // whole set back.
        conditionIds = (co_await m_services.get(entry.id)).conditionIds;
    } catch (...) {
        // The list's own links stand.
    }
    if (!self)
        co_return;
    // Set only now, after the await, right before the form opens; submitEdit saves to this id.
    m_editing = entry.id;
    // The date is turned to local time before its day is taken; the day in another zone could be
    // one off.
    Q_EMIT formRequested(
        {{u"heading"_s, T()->dsModificaDocumentul()},
         {u"title"_s, entry.title},
         {u"kind"_s, int(docKindOf(entry.documentType))},
         {u"date"_s, entry.documentDate
                         ? entry.documentDate->toLocalTime().date().toString(Qt::ISODate)
                         : QString()},
         {u"note"_s, entry.note.value_or(QString())},
         {u"conditionIds"_s, idList(conditionIds)}});
}

QCoro::Task<void> DocumentsScreenState::runSaveEdit(qint64 id, DocumentFormResult form) {
    QPointer<DocumentsScreenState> self(this);
    // A blank note is sent as an empty string, not as a missing value.
    DocumentChanges changes{.title = form.title,
                            .documentType = docKindWire(form.kind),
                            .documentDate = form.date,
                            .note = form.note.value_or(QString()),
                            .conditionIds = form.conditionIds};
    std::optional<MedicalDocumentEntry> answer;
    std::exception_ptr failure;
    try {
        answer = co_await m_services.update(id, std::move(changes));
    } catch (...) {
        failure = std::current_exception();
        qWarning() << "DocumentsScreen: edit failed";
    }
    if (!self)
        co_return;
    // The list is left as it was, and the failure is turned into a text for the user, with the
    // general one as its fallback.
    if (!answer) {
        snack(saveFailure(failure, T()->dsNuAmPututSalvaModificarea()).text,
              AppNotice::Tone::Error);
        co_return;
    }
    // Recorded as an edit, so apply merges the answer into the old entry and keeps what the answer
    // leaves out.
    record({0, std::move(answer), id, false});
}

QCoro::Task<void> DocumentsScreenState::runReadAi(MedicalDocumentEntry entry) {
    QPointer<DocumentsScreenState> self(this);
    setBusy(T()->dsSeCitesteDocumentul());
    // Takes the first five at most: 7 attachments give 5 ids, 2 give 2. The bound keeps the end
    // iterator inside the list.
    std::vector<qint64> ids(
        entry.attachments.begin(),
        entry.attachments.begin() +
            std::min<std::ptrdiff_t>(kScanMediaLimit, std::ssize(entry.attachments)));
    const std::optional<PatientProfile>& person = ActiveProfileState::instance().active();
    std::optional<ScanExtraction> extraction;
    std::optional<QString> failure;
    try {
        extraction = co_await m_services.scan(std::move(ids),
                                              person ? std::optional(person->id) : std::nullopt);
    } catch (const ScanQuotaException& quota) {
        // A used-up quota brings its own text; every other failure gets the general one.
        failure = quota.message();
    } catch (...) {
        failure = T()->dsCitireaNuAReusitIncearca();
    }
    if (!self)
        co_return;
    // Cleared for success and failure alike, before either is shown.
    setBusy(QString());
    if (failure)
        snack(*failure, AppNotice::Tone::Error);
    else
        Q_EMIT reviewRequested(QVariant::fromValue(*extraction));
}

// Saving the review can change data beyond this list, so everything is loaded again instead of
// recording a single change.
void DocumentsScreenState::reviewed(bool saved) {
    if (!saved)
        return;
    snack(T()->dsCeACititAiUl());
    load();
}

bool DocumentsScreenState::submitEdit(const QString& title, int kind, const QString& date,
                                      const QString& note, const QVariantList& conditionIds) {
    std::optional<DocumentFormResult> form = documentFormOf(title, kind, date, note, conditionIds);
    // With a blank title m_editing is kept, so the user can correct the title and submit again.
    if (!form) {
        snack(T()->dfsDaIUnNumeDocumentului(), AppNotice::Tone::Warning);
        return false;
    }
    // The id is taken out before the save starts, so a second submit of the same form sends
    // nothing.
    if (m_editing)
        runSaveEdit(*std::exchange(m_editing, std::nullopt), std::move(*form));
    return true;
}

void DocumentsScreenState::cancelEdit() {
    m_editing.reset();
}

} // namespace zivazivu

#include "moc_documents_screen_state.cpp"
