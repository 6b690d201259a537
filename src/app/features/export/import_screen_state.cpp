/*
 * Carries an import from a picked file to entries added to a record. pickAndPreview reads the file
 * on a worker, has the service preview it and stores bundle, preview and person together; toggle
 * and confirmPerson change the selection, and apply leads to send, which passes on the bundle with
 * the ticked keys. m_busy lets one of these flows run at a time and blocks changes to the
 * selection meanwhile. Both coroutines may outlive the screen, so they check a QPointer after
 * waiting before they touch a member. What changes is shown through update.
 */
#include "features/export/import_screen_state.h"

#include "core/worker_result.h"
#include "features/export/failure_kind.h"
#include "features/export/fhir_labels.h"
#include "features/export/ips_sections.h"
#include "integrations/file_prompt.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "models/read_failure.h"
#include "services/shares_api.h"
#include "state/active_profile_state.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QtConcurrent>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcImport, "zivazivu.import")

namespace {

QString joined(const QStringList& parts) {
    return parts.join(u" · "_s);
}

// Names as the interface's language lists them.
QString inList(const QStringList& names) {
    return CurrentLocale::get().createSeparatedList(names);
}

QByteArray readPicked(const QString& path, qint64 limit) {
    // Kind and size are checked before opening, so an oversized file is not loaded. A file exactly
    // at the limit passes; a directory or an empty path fails.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        throw FormatFailure("import: no file, or a file above the size limit");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormatFailure("import: the file cannot be read");
    return file.readAll();
}

// A picked file as the preview needs it: its bundle, and whom it is about.
struct PickedBundle {
    boost::json::object bundle;
    BundlePeople people;
};

// Reading, parsing and setting each of a large file's patients against the
// person take long: a worker does them, and the window stays live. The
// future is made as a statement of its own: GCC 12 runs the destructor of a
// capturing lambda made inside a co_await twice.
QCoro::Task<PickedBundle> readInBackground(QString path, qint64 limit,
                                           std::optional<PatientProfile> person) {
    // The lambda holds copies, since it runs on another thread and must not depend on the caller's
    // variables.
    QFuture<PickedBundle> read = QtConcurrent::run([path, limit, person] {
        PickedBundle picked{readBundle(readPicked(path, limit)), {}};
        // Without an active person there is nobody to compare with: `people` stays empty and the
        // file is not treated as a stranger's.
        if (person)
            picked.people = peopleOf(picked.bundle, *person);
        return picked;
    });
    co_return co_await workerResult(std::move(read));
}

} // namespace

ImportServices ImportServices::standard() {
    return {&ImportApi::preview, &ImportApi::apply};
}

ImportScreenState::ImportScreenState(QObject* parent)
    : ImportScreenState(ImportServices::standard(), parent) {}

ImportScreenState::ImportScreenState(ImportServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {
    // This must be the name under which items() stores the key, or rows cannot be matched between
    // updates.
    m_rows.setKeyField(u"key"_s);
}

void ImportScreenState::update() {
    // The rows are renewed before the signal, so whoever handles it finds them in step with the
    // other properties.
    m_rows.setViews(items());
    Q_EMIT changed();
}

QString ImportScreenState::leaveQuestion() const {
    return m_preview && !m_selection.empty() ? T()->isParasestiFaraSaAdaugi() : QString();
}

QString ImportScreenState::pickLabel() const {
    return m_preview ? T()->isAlegeAltFisier() : T()->isAlegeFisierul();
}

QString ImportScreenState::personName() const {
    // A preview made with no active person keeps an empty name, even if somebody becomes active
    // later; the entries would not be tied to that person.
    if (m_preview)
        return m_person ? m_person->displayName : QString();
    const auto& active = ActiveProfileState::instance().active();
    return active ? active->displayName : QString();
}

QString ImportScreenState::anotherPersonLine() const {
    if (!m_anotherPerson)
        return {};
    // With several patients the line lists them all, the person included if present. Otherwise the
    // only name is the stranger's, and `front` has an element because m_anotherPerson is set only
    // when `strangers` is not empty.
    if (m_people.names.size() > 1)
        return T()->isFisierulEsteDespreMaiMulte(inList(m_people.names), personName());
    return T()->isFisierulEDespreP1NuP2(m_people.strangers.front(), personName());
}

QString ImportScreenState::heading() const {
    if (!m_preview)
        return {};
    return m_preview->source ? T()->isDeLa(*m_preview->source) : T()->isContinutulFisierului();
}

QString ImportScreenState::counts() const {
    if (!m_preview)
        return {};
    return T()->isP1DeImportatP2Sarite(QString::number(m_preview->importable),
                                       QString::number(m_preview->skipped));
}

QVariantList ImportScreenState::items() const {
    QVariantList rows;
    if (!m_preview)
        return rows;
    for (const ImportItem& item : m_preview->items) {
        // A skipped entry explains itself by resource type and reason. Others join what they have:
        // an allergy with a date and a status gives its kind, "2020-05-01" and the status word,
        // separated by dots. Empty parts are left out so that no separator stands alone.
        const bool skipped = item.kind == u"skipped";
        QStringList subtitle;
        if (skipped) {
            subtitle = {fhirResourceLabel(item.resourceType), importReasonLabel(item.reason)};
        } else {
            subtitle.append(importKindLabel(item.kind));
            if (item.date)
                subtitle.append(*item.date);
            if (item.status && !item.status->isEmpty())
                subtitle.append(fhirStatusLabel(item.resourceType, *item.status));
            // Only a doubt is worth a word: a confirmed entry says nothing.
            if (item.verification && !item.verification->isEmpty() &&
                *item.verification != u"confirmed")
                subtitle.append(fhirStatusLabel(item.resourceType, *item.verification));
            if (item.detail && !item.detail->isEmpty())
                subtitle.append(*item.detail);
            if (item.duplicate)
                subtitle.append(T()->isExistaDejaInDosar());
        }
        rows.append(QVariantMap{{u"key"_s, item.key},
                                {u"skipped"_s, skipped},
                                {u"title"_s, item.label},
                                {u"subtitle"_s, joined(subtitle)},
                                {u"duplicate"_s, item.duplicate},
                                {u"checked"_s, m_selection.contains(item.key)}});
    }
    return rows;
}

QString ImportScreenState::applyLabel() const {
    return T()->isAdaugaP1InDosar(QString::number(m_selection.size()));
}

QString ImportScreenState::resultTitle() const {
    return m_result ? T()->plRecordsAdded(m_result->added) : QString();
}

QString ImportScreenState::resultLine() const {
    QStringList parts;
    if (m_result)
        for (const auto& [kind, count] : m_result->byKind)
            parts.append(importKindLabel(kind) + u": "_s + QString::number(count));
    return joined(parts);
}

QString ImportScreenState::notAddedTitle() const {
    return m_result && !m_result->notAdded.empty() ? T()->isNuAuIntratInDosar() : QString();
}

QStringList ImportScreenState::notAdded() const {
    QStringList lines;
    if (m_result)
        for (const ImportLeftOut& left : m_result->notAdded)
            lines.append(joined({left.label, importReasonLabel(left.reason)}));
    return lines;
}

void ImportScreenState::choose() {
    // The returned task is dropped: a QCoro task starts at once and runs on without being awaited,
    // which is why failures are handled inside it.
    pickAndPreview(std::nullopt);
}

void ImportScreenState::chooseFile(const QString& path) {
    pickAndPreview(path);
}

QCoro::Task<void> ImportScreenState::pickAndPreview(std::optional<QString> path) {
    if (m_busy)
        co_return;
    QPointer<ImportScreenState> self(this);
    // Set before the first wait, so a second call made while the chooser is open returns at once.
    m_busy = true;
    m_error.clear();
    m_result.reset();
    update();
    try {
        if (!path) {
            FileRequest request;
            request.patterns = {u"*.json"_s};
            const QList<QUrl> files = co_await FilePrompt::instance().ask(std::move(request));
            // A URL that is not a local file gives an empty path, which readPicked refuses.
            if (self && !files.isEmpty())
                path = files.front().toLocalFile();
        }
        // A cancelled chooser leaves `path` unset and skips all this, so an earlier preview and
        // its ticks stay as they were.
        if (self && path) {
            // The person is copied once, before the waits, so the comparison, the preview and the
            // later apply all concern the same one even if the active profile changes meanwhile.
            const std::optional<PatientProfile> person = ActiveProfileState::instance().active();
            auto reading = readInBackground(*path, m_maxFileBytes, person);
            PickedBundle picked = co_await std::move(reading);
            if (!self)
                co_return;
            boost::json::object& bundle = picked.bundle;
            // The service takes the bundle by value and so gets a copy; the original is kept for
            // send.
            auto pending = m_services.preview(bundle, person ? std::optional<qint64>(person->id)
                                                             : std::nullopt);
            ImportPreview preview = co_await std::move(pending);
            if (self) {
                QString patient;
                try {
                    patient = ipsPatientLine(bundle);
                } catch (const TypeFailure&) {
                    // A malformed Patient names nobody.
                }
                // Nothing waits from here to the end of the block, so the file, its person and the
                // selection change together. The patient line had to be made first, as the bundle
                // is moved from below.
                m_patientLine = patient;
                m_person = person;
                m_people = std::move(picked.people);
                m_anotherPerson = !m_people.strangers.isEmpty();
                m_bundle = std::move(bundle);
                m_preview = std::move(preview);
                m_personConfirmed = false;
                // Needed for a stranger's file, where tickStarting is not called: ticks from the
                // previous file could match keys in the new one.
                m_selection.clear();
                // Nothing of someone else's is ticked for the user.
                if (!m_anotherPerson)
                    tickStarting();
            }
        }
    } catch (...) {
        qCWarning(lcImport).noquote()
            << u"ImportScreen.choose: "_s + failureKind(std::current_exception());
        if (self) {
            // The file that failed replaces the one before: no earlier
            // preview stays to be added by mistake.
            m_error = T()->isFisierulNuEUnBundle();
            forgetFile();
        }
    }
    if (!self)
        co_return;
    m_busy = false;
    update();
}

void ImportScreenState::tickStarting() {
    m_selection.clear();
    for (const ImportItem& item : m_preview->items)
        if (item.kind != u"skipped" && !item.duplicate)
            m_selection.insert(item.key);
    // An entry that is new itself may join one that is not ticked. If weight 4 is a duplicate and
    // height 5 joins it, the loop ticks only 5, and this call removes it again.
    dropUnjoined();
}

void ImportScreenState::confirmPerson() {
    // A second confirmation does nothing, so entries the user has unticked since the first are not
    // ticked again.
    if (m_busy || !m_preview || !m_anotherPerson || m_personConfirmed)
        return;
    m_personConfirmed = true;
    tickStarting();
    update();
}

void ImportScreenState::forgetFile() {
    // The result and the error are left alone, because the callers set them just before and they
    // must outlast the file.
    m_preview.reset();
    m_bundle.reset();
    m_selection.clear();
    m_patientLine.clear();
    m_person.reset();
    m_people = {};
    m_anotherPerson = false;
    m_personConfirmed = false;
}

const ImportItem* ImportScreenState::itemOf(qint64 key) const {
    // A preview must be present. The returned pointer leads into it and ends with it.
    const auto& items = m_preview->items;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [key](const ImportItem& item) { return item.key == key; });
    return found == items.end() ? nullptr : &*found;
}

void ImportScreenState::dropUnjoined() {
    std::erase_if(m_selection, [this](qint64 key) {
        const ImportItem* item = itemOf(key);
        return item && item->joins && !m_selection.contains(*item->joins);
    });
}

void ImportScreenState::toggle(qint64 key) {
    if (m_busy || !m_preview)
        return;
    const ImportItem* item = itemOf(key);
    // Skipped entries cannot be ticked, but a duplicate can, by hand.
    if (!item || item->kind == u"skipped")
        return;
    // A height or BMI takes its weight along, and leaves without it.
    if (m_selection.erase(key))
        dropUnjoined();
    else
        m_selection.insert({key, item->joins.value_or(key)});
    update();
}

void ImportScreenState::apply(bool confirmed) {
    if (m_busy || !m_bundle || m_selection.empty())
        return;
    // Either an earlier confirmPerson or the `confirmed` argument opens the way. The question
    // leaves no state behind, so a yes must come back as apply(true).
    if (m_anotherPerson && !m_personConfirmed && !confirmed) {
        Q_EMIT confirmationAsked(
            T()->isAdaugiInregistrarileDespreP1(inList(m_people.strangers), personName()));
        return;
    }
    send();
}

QCoro::Task<void> ImportScreenState::send() {
    if (m_busy || !m_bundle || m_selection.empty())
        co_return;
    QPointer<ImportScreenState> self(this);
    m_busy = true;
    m_error.clear();
    update();
    try {
        auto pending =
            m_services.apply(*m_bundle, {m_selection.begin(), m_selection.end()},
                             m_person ? std::optional<qint64>(m_person->id) : std::nullopt);
        ImportResult result = co_await std::move(pending);
        // Every list the entries joined reads again, as after any other write.
        ConditionsState::instance().invalidate();
        MobileRefresh::instance().bump();
        if (self) {
            m_result = std::move(result);
            // Dropping the bundle and the ticks after success keeps a second press from sending
            // the same entries again.
            forgetFile();
        }
    } catch (...) {
        qCWarning(lcImport).noquote()
            << u"ImportScreen.apply: "_s + failureKind(std::current_exception());
        // Unlike a failed pick, a failed send keeps the preview and the ticks, so the user can try
        // again.
        if (self)
            m_error = T()->isImportulNuAReusitIncearca();
    }
    if (!self)
        co_return;
    m_busy = false;
    update();
}

} // namespace zivazivu

#include "moc_import_screen_state.cpp"
