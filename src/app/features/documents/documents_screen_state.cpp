#include "features/documents/documents_screen_state.h"

#include "core/network/http_failure.h"
#include "core/url_launcher.h"
#include "features/conditions/condition_visuals.h"
#include "features/documents/doc_format.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/medical_history/history_snapshot.h"
#include "features/scanning/ai_scan_api.h"
#include "features/symptoms/symptom_photo_images.h"
#include "integrations/media_picker.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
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

constexpr int kScanMediaLimit = 5;

void snack(const QString& text, AppNotice::Tone tone = AppNotice::Tone::Neutral) {
    AppNotice::instance().show(text, tone);
}

QString day(const QDateTime& time) {
    return LocaleFormat::current().date(time.toLocalTime(), u"d MMM yyyy"_s);
}

QVariantList idList(const std::vector<qint64>& ids) {
    QVariantList list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

// The colour of the lowest luminance (the later one on a tie), 15 % of the
// way towards black.
QColor deep(const QList<QColor>& colors) {
    if (colors.isEmpty())
        return {};
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    QColor darkest = colors.front();
    for (const QColor& c : colors)
        if (luminance(c) <= luminance(darkest))
            darkest = c;
    return QColor::fromRgbF(darkest.redF() * 0.85f, darkest.greenF() * 0.85f,
                            darkest.blueF() * 0.85f);
}

QString fileSource(const DocFile& file) {
    return file.isImage() ? storedPhotoSource(file.url)
                          : (file.isPdf() ? pdfFirstPageSource(file) : QString());
}

} // namespace

DocumentsScreenState::Services DocumentsScreenState::server() {
    return {[] { return HistoryApi::listDocuments(); },
            HistoryApi::getDocument,
            HistoryApi::updateDocument,
            HistoryApi::deleteDocument,
            [] { return ConditionsState::instance().load(); },
            LabsApi::list,
            AiScanApi::scan,
            {},
            DocumentAddFlow::server(),
            MediaPicker::pickImagesFromGallery,
            []() -> QCoro::Task<std::optional<PickedPayload>> {
                PickOutcome outcome = co_await MediaPicker::pickDocument();
                if (PickedPayload* file = std::get_if<PickedPayload>(&outcome))
                    co_return std::move(*file);
                co_return std::nullopt;
            }};
}

DocumentsScreenState::DocumentsScreenState(QObject* parent)
    : DocumentsScreenState(server(), parent) {}

DocumentsScreenState::DocumentsScreenState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_files(m_services.media ? DocFilesResolver(m_services.media) : DocFilesResolver()) {}

QDateTime documentWhen(const MedicalDocumentEntry& entry) {
    if (entry.documentDate)
        return *entry.documentDate;
    if (entry.createdAt)
        return *entry.createdAt;
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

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

const MedicalDocumentEntry* DocumentsScreenState::find(qint64 id) const {
    if (!m_documents)
        return nullptr;
    const auto it = std::find_if(m_documents->begin(), m_documents->end(),
                                 [id](const MedicalDocumentEntry& e) { return e.id == id; });
    return it == m_documents->end() ? nullptr : &*it;
}

std::optional<BodyRegion> DocumentsScreenState::regionOf(const MedicalDocumentEntry& entry) const {
    const auto found = m_regions.find(entry.id);
    if (found != m_regions.end())
        return found->second;
    return m_regions.emplace(entry.id, documentRegion(entry)).first->second;
}

std::map<DocKind, int> DocumentsScreenState::counts() const {
    std::map<DocKind, int> counts;
    for (const MedicalDocumentEntry& entry :
         m_documents.value_or(std::vector<MedicalDocumentEntry>{}))
        ++counts[docKindOf(entry.documentType)];
    return counts;
}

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
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return documentWhen(a) > documentWhen(b);
    });
    return list;
}

QString DocumentsScreenState::body() const {
    if (m_error)
        return u"error"_s;
    if (!m_documents)
        return u"loading"_s;
    if (m_documents->empty())
        return u"empty"_s;
    if (!shown(QDateTime::currentDateTime()).empty())
        return u"list"_s;
    return (m_condition || m_region || m_period) ? u"noMatch"_s : u"kindEmpty"_s;
}

QString DocumentsScreenState::emptyTitle() const {
    const std::optional<PatientProfile>& person = ActiveProfileState::instance().active();
    if (person && !person->isPrimary)
        return T()->dsNiciunDocumentPentru(person->firstName());
    return T()->hsbNiciunDocument();
}

QString DocumentsScreenState::kindFilterLabel() const {
    return m_kind ? DocKindInfo::shortLabel(*m_kind) : QString();
}

QVariantList DocumentsScreenState::kindChoices() const {
    QVariantList kinds;
    for (DocKind kind : kDocKinds)
        kinds.append(QVariantMap{{u"kind"_s, int(kind)},
                                 {u"label"_s, DocKindInfo::label(kind)},
                                 {u"color"_s, DocKindInfo::color(kind)}});
    return kinds;
}

QVariantList DocumentsScreenState::kindChips() const {
    const std::map<DocKind, int> counted = counts();
    const int total = m_documents ? int(m_documents->size()) : 0;
    const auto text = [](const QString& label, int count) {
        return count > 0 ? label + u" · "_s + QString::number(count) : label;
    };
    QVariantList chips{QVariantMap{{u"kind"_s, -1},
                                   {u"text"_s, text(T()->chToate(), total)},
                                   {u"count"_s, total},
                                   {u"selected"_s, !m_kind}}};
    for (DocKind kind : kDocKinds) {
        const int count = counted.contains(kind) ? counted.at(kind) : 0;
        chips.append(QVariantMap{{u"kind"_s, int(kind)},
                                 {u"text"_s, text(DocKindInfo::shortLabel(kind), count)},
                                 {u"count"_s, count},
                                 {u"color"_s, DocKindInfo::color(kind)},
                                 {u"selected"_s, m_kind == kind}});
    }
    return chips;
}

QVariantList DocumentsScreenState::pills() const {
    const auto t = T();
    QVariantMap condition{{u"filter"_s, u"condition"_s}, {u"label"_s, t->dfCondition()}};
    if (m_condition) {
        condition[u"value"_s] = t->dfCondition();
        for (const ConditionEntry& c : m_conditions.value_or(std::vector<ConditionEntry>{}))
            if (c.id == *m_condition) {
                condition[u"value"_s] = c.name;
                condition[u"color"_s] = deep(conditionColor(c).colors);
            }
    }
    QVariantMap region{{u"filter"_s, u"region"_s}, {u"label"_s, t->dfBody()}};
    if (m_region)
        region[u"value"_s] = kBodyRegionLabels().value(*m_region);
    QVariantMap period{{u"filter"_s, u"period"_s}, {u"label"_s, t->dfPeriod()}};
    if (m_period)
        period[u"value"_s] = m_period->label();
    return {condition, region, period};
}

QVariantList DocumentsScreenState::pickerOptions(const QString& filter) const {
    QVariantList options;
    const std::vector<MedicalDocumentEntry> all =
        m_documents.value_or(std::vector<MedicalDocumentEntry>{});
    if (filter == u"condition") {
        std::map<qint64, int> counted;
        for (const MedicalDocumentEntry& entry : all)
            for (qint64 id : entry.conditionIds)
                ++counted[id];
        for (const ConditionEntry& c : m_conditions.value_or(std::vector<ConditionEntry>{})) {
            if (!counted.contains(c.id))
                continue;
            const ProfileColor palette =
                conditionPaletteFor(c.color, c.name, c.kind == u"pregnancy");
            options.append(QVariantMap{{u"value"_s, QString::number(c.id)},
                                       {u"label"_s, c.name},
                                       {u"count"_s, counted.at(c.id)},
                                       {u"color"_s, palette.colors.value(0)},
                                       {u"selected"_s, m_condition == c.id}});
        }
    } else if (filter == u"region") {
        std::map<BodyRegion, int> counted;
        for (const MedicalDocumentEntry& entry : all)
            if (const std::optional<BodyRegion> region = regionOf(entry))
                ++counted[*region];
        const QMap<BodyRegion, QString> labels = kBodyRegionLabels();
        for (BodyRegion region :
             {BodyRegion::head, BodyRegion::neck, BodyRegion::chest, BodyRegion::abdomen,
              BodyRegion::pelvis, BodyRegion::back, BodyRegion::arms, BodyRegion::legs,
              BodyRegion::skin, BodyRegion::general})
            if (counted.contains(region))
                options.append(QVariantMap{{u"value"_s, QString::number(int(region))},
                                           {u"label"_s, labels.value(region)},
                                           {u"count"_s, counted.at(region)},
                                           {u"selected"_s, m_region == region}});
    } else if (filter == u"period") {
        std::vector<QDateTime> dates;
        for (const MedicalDocumentEntry& entry : all)
            dates.push_back(documentWhen(entry));
        const QDateTime now = QDateTime::currentDateTime();
        for (const DocPeriod& period : DocPeriod::optionsFor(dates)) {
            const auto count = std::count_if(dates.begin(), dates.end(), [&](const QDateTime& d) {
                return period.contains(d, now);
            });
            if (count > 0)
                options.append(QVariantMap{{u"value"_s, period.key()},
                                           {u"label"_s, period.label()},
                                           {u"count"_s, int(count)},
                                           {u"selected"_s, m_period == period}});
        }
    }
    return options;
}

void DocumentsScreenState::choose(const QString& filter, const QString& value) {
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

void DocumentsScreenState::chooseKind(int kind) {
    if (kind < 0 || kind > int(DocKind::other) || m_kind == DocKind(kind))
        m_kind.reset();
    else
        m_kind = DocKind(kind);
    Q_EMIT changed();
}

QVariantMap DocumentsScreenState::thumbOf(const MedicalDocumentEntry& entry) const {
    const auto known = m_known.find(entry.id);
    if (known == m_known.end())
        return {{u"state"_s, u"pending"_s}};
    const std::vector<DocFile>& files = known->second;
    if (files.empty())
        return {{u"state"_s, u"none"_s}};
    const DocFile& first = files.front();
    return {{u"state"_s, first.isImage() ? u"image"_s : u"file"_s},
            {u"source"_s, fileSource(first)},
            {u"mark"_s, u"PDF"_s},
            {u"count"_s, int(files.size())}};
}

QVariantMap DocumentsScreenState::cardOf(const MedicalDocumentEntry& entry) const {
    const DocKind kind = docKindOf(entry.documentType);
    QStringList meta{DocKindInfo::label(kind)};
    if (entry.documentDate || entry.createdAt)
        meta.append(day(documentWhen(entry)));
    if (entry.issuer && !entry.issuer->isEmpty())
        meta.append(*entry.issuer);
    return {{u"id"_s, entry.id},
            {u"title"_s, entry.title},
            {u"kind"_s, int(kind)},
            {u"color"_s, DocKindInfo::color(kind)},
            {u"meta"_s, meta.join(u" · "_s)},
            {u"summary"_s, entry.summary.value_or(QString())},
            {u"thumb"_s, thumbOf(entry)}};
}

QVariantList DocumentsScreenState::cards() const {
    QVariantList cards;
    for (const MedicalDocumentEntry& entry : shown(QDateTime::currentDateTime()))
        cards.append(cardOf(entry));
    return cards;
}

QVariantMap DocumentsScreenState::detail() const {
    const MedicalDocumentEntry* entry = m_open ? find(*m_open) : nullptr;
    if (!entry)
        return {};
    const auto t = T();
    const DocKind kind = docKindOf(entry->documentType);
    QVariantMap detail = cardOf(*entry);
    detail[u"kindLabel"_s] = DocKindInfo::label(kind);
    if (entry->documentDate || entry->createdAt)
        detail[u"date"_s] = day(documentWhen(*entry));
    detail[u"issuer"_s] = entry->issuer.value_or(QString());
    const QString note = entry->note.value_or(QString());
    detail[u"note"_s] = note != entry->summary.value_or(QString()) ? note : QString();
    detail[u"hasAttachments"_s] = !entry->attachments.empty();
    const auto known = m_known.find(entry->id);
    detail[u"filesKnown"_s] = known != m_known.end();
    if (known == m_known.end())
        return detail;
    const std::vector<DocFile>& files = known->second;
    QVariantList list;
    qint64 total = 0;
    bool allImages = !files.empty();
    for (const DocFile& file : files) {
        total += file.size.value_or(0);
        allImages = allImages && file.isImage();
        list.append(QVariantMap{{u"source"_s, fileSource(file)},
                                {u"isImage"_s, file.isImage()},
                                {u"isPdf"_s, file.isPdf()}});
    }
    detail[u"files"_s] = list;
    if (files.empty())
        return detail;
    detail[u"preview"_s] = files.size() > 1 && allImages ? u"pages"_s
                           : files.front().isImage()     ? u"image"_s
                           : files.front().isPdf()       ? u"pdf"_s
                                                         : u"tile"_s;
    detail[u"firstSize"_s] = formatFileSize(files.front().size);
    QString filesText = files.size() > 1        ? t->ddsNFisiere(int(files.size()))
                        : files.front().isPdf() ? u"PDF"_s
                                                : t->acsPoza();
    if (const QString size = formatFileSize(total); !size.isEmpty())
        filesText += u" · "_s + size;
    detail[u"filesText"_s] = filesText;
    return detail;
}

void DocumentsScreenState::setBusy(const QString& text) {
    m_busy = text;
    Q_EMIT changed();
}

void DocumentsScreenState::requestAdd() {
    if (m_loaded)
        Q_EMIT addMenuRequested();
    else
        m_addAfterLoad = true;
}

void DocumentsScreenState::load() {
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
        error = failure.status() == 401 ? T()->dsAutentificareNecesara()
                                        : T()->dsNuAmPututIncarcaDocumentele();
    } catch (...) {
        error = T()->dsNuAmPututIncarcaDocumentele();
    }
    if (!self || request != m_latest)
        co_return;
    if (answer) {
        m_regions.clear();
        m_documents = std::move(answer);
        // What the user changed after this load was sent is not in its answer.
        for (const Change& change : m_changes)
            if (change.sequence > since)
                apply(change);
        std::erase_if(m_changes, [since](const Change& c) { return c.sequence <= since; });
        resolve(*m_documents);
        loadExtras();
    } else {
        m_error = error;
    }
    m_loaded = true;
    Q_EMIT changed();
    if (std::exchange(m_addAfterLoad, false))
        Q_EMIT addMenuRequested();
}

QCoro::Task<void> DocumentsScreenState::loadExtras() {
    QPointer<DocumentsScreenState> self(this);
    const std::vector<MedicalDocumentEntry> documents = *m_documents;
    try {
        const std::vector<LabResult> results = co_await m_services.labs();
        if (self) {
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

QCoro::Task<void> DocumentsScreenState::resolve(std::vector<MedicalDocumentEntry> documents) {
    QPointer<DocumentsScreenState> self(this);
    for (const MedicalDocumentEntry& entry : documents) {
        if (m_known.contains(entry.id))
            continue;
        std::vector<DocFile> files = co_await m_files.filesOf(entry);
        if (!self)
            co_return;
        m_known.insert_or_assign(entry.id, std::move(files));
        Q_EMIT changed();
    }
}

void DocumentsScreenState::record(Change change) {
    change.sequence = ++m_sequence;
    apply(change);
    if (change.entry)
        resolve({*change.entry});
    m_changes.push_back(std::move(change));
    Q_EMIT changed();
}

void DocumentsScreenState::apply(const Change& change) {
    if (!m_documents)
        m_documents.emplace();
    std::vector<MedicalDocumentEntry>& list = *m_documents;
    if (!change.entry) {
        std::erase_if(list, [&](const MedicalDocumentEntry& e) { return e.id == change.id; });
    } else if (change.added) {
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

QVariantList DocumentsScreenState::labValues() const {
    const auto report = m_open ? m_labReports.find(*m_open) : m_labReports.end();
    if (report == m_labReports.end())
        return {};
    QVariantList values;
    for (const LabResult& result : report->second.results()) {
        QString value = fmtLab(result.value);
        if (result.unit && !result.unit->isEmpty())
            value += u' ' + fmtLabUnit(*result.unit);
        values.append(QVariantMap{{u"marker"_s, result.marker},
                                  {u"value"_s, value},
                                  {u"range"_s, fmtLabRange(result)},
                                  {u"outside"_s, isOutsideRange(result)}});
    }
    return values;
}

void DocumentsScreenState::closeDocument() {
    m_open.reset();
    Q_EMIT changed();
}

void DocumentsScreenState::act(const QString& action) {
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
    if (const MedicalDocumentEntry* entry = m_open ? find(*m_open) : nullptr)
        runDelete(entry->id);
}

QCoro::Task<void> DocumentsScreenState::runOpen(MedicalDocumentEntry entry) {
    QPointer<DocumentsScreenState> self(this);
    const std::vector<DocFile> files = co_await m_files.filesOf(entry);
    if (!self)
        co_return;
    if (files.empty())
        snack(T()->dsDocumentulNuAreFisierAtasat());
    else if (!UrlLauncher::open(QUrl(files.front().url, QUrl::StrictMode)))
        snack(T()->dsNuSePoateDeschideFisierul(), AppNotice::Tone::Error);
}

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
    if (m_open == id)
        m_open.reset();
    record({0, std::nullopt, id, false});
    snack(T()->dsDocumentSters());
}

QCoro::Task<void> DocumentsScreenState::runEdit(MedicalDocumentEntry entry) {
    QPointer<DocumentsScreenState> self(this);
    std::vector<qint64> conditionIds = entry.conditionIds;
    try {
        conditionIds = (co_await m_services.get(entry.id)).conditionIds;
    } catch (...) {
        // The list's own links stand.
    }
    if (!self)
        co_return;
    m_adding.reset();
    m_editing = entry.id;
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
    DocumentChanges changes{.title = form.title,
                            .documentType = docKindWire(form.kind),
                            .documentDate = form.date,
                            .note = form.note.value_or(QString()),
                            .conditionIds = form.conditionIds};
    std::optional<MedicalDocumentEntry> answer;
    try {
        answer = co_await m_services.update(id, std::move(changes));
    } catch (...) {
        qWarning() << "DocumentsScreen: edit failed";
    }
    if (!self)
        co_return;
    if (!answer) {
        snack(T()->dsNuAmPututSalvaModificarea(), AppNotice::Tone::Error);
        co_return;
    }
    record({0, std::move(answer), id, false});
}

QCoro::Task<void> DocumentsScreenState::runReadAi(MedicalDocumentEntry entry) {
    QPointer<DocumentsScreenState> self(this);
    setBusy(T()->dsSeCitesteDocumentul());
    std::vector<qint64> ids(
        entry.attachments.begin(),
        entry.attachments.begin() +
            std::min<std::ptrdiff_t>(kScanMediaLimit, std::ssize(entry.attachments)));
    const std::optional<PatientProfile>& person = ActiveProfileState::instance().active();
    std::optional<QVariantMap> extraction;
    std::optional<QString> failure;
    try {
        extraction = co_await m_services.scan(std::move(ids),
                                              person ? std::optional(person->id) : std::nullopt);
    } catch (const ScanQuotaException& quota) {
        failure = quota.message();
    } catch (...) {
        failure = T()->dsCitireaNuAReusitIncearca();
    }
    if (!self)
        co_return;
    setBusy(QString());
    if (failure)
        snack(*failure, AppNotice::Tone::Error);
    else
        Q_EMIT reviewRequested(*extraction);
}

void DocumentsScreenState::addFromGallery() {
    if (m_busy.isEmpty())
        pickPhotos();
}

void DocumentsScreenState::addFromFile() {
    if (m_busy.isEmpty())
        pickFile();
}

QCoro::Task<void> DocumentsScreenState::pickPhotos() {
    QPointer<DocumentsScreenState> self(this);
    QList<PickedPayload> photos = co_await m_services.pickPhotos();
    if (!self || photos.isEmpty())
        co_return;
    m_adding = DocumentAddFlow::fromGallery(std::move(photos));
    m_editing.reset();
    Q_EMIT formRequested({{u"heading"_s, m_adding->heading},
                          {u"title"_s, m_adding->title},
                          {u"kind"_s, int(m_adding->guessedKind())},
                          {u"date"_s, QString()},
                          {u"note"_s, QString()},
                          {u"conditionIds"_s, QVariantList()}});
}

QCoro::Task<void> DocumentsScreenState::pickFile() {
    QPointer<DocumentsScreenState> self(this);
    std::optional<PickedPayload> file = co_await m_services.pickFile();
    if (!self || !file)
        co_return;
    m_adding = DocumentAddFlow::fromFile(std::move(*file));
    m_editing.reset();
    Q_EMIT formRequested({{u"heading"_s, m_adding->heading},
                          {u"title"_s, m_adding->title},
                          {u"kind"_s, int(m_adding->guessedKind())},
                          {u"date"_s, QString()},
                          {u"note"_s, QString()},
                          {u"conditionIds"_s, QVariantList()}});
}

bool DocumentsScreenState::submitForm(const QString& title, int kind, const QString& date,
                                      const QString& note, const QVariantList& conditionIds) {
    DocumentFormResult form;
    form.title = title.trimmed();
    if (form.title.isEmpty()) {
        snack(T()->dfsDaIUnNumeDocumentului(), AppNotice::Tone::Warning);
        return false;
    }
    form.kind = kind >= 0 && kind <= int(DocKind::other) ? DocKind(kind) : DocKind::other;
    if (const QDate day = QDate::fromString(date, Qt::ISODate); day.isValid())
        form.date = day;
    if (const QString trimmed = note.trimmed(); !trimmed.isEmpty())
        form.note = trimmed;
    for (const QVariant& id : conditionIds)
        form.conditionIds.push_back(id.toLongLong());
    if (m_editing)
        runSaveEdit(*std::exchange(m_editing, std::nullopt), std::move(form));
    else if (m_adding)
        runAdd(*std::exchange(m_adding, std::nullopt), std::move(form));
    return true;
}

void DocumentsScreenState::cancelForm() {
    m_adding.reset();
    m_editing.reset();
}

QCoro::Task<void> DocumentsScreenState::runAdd(AddSource source, DocumentFormResult form) {
    QPointer<DocumentsScreenState> self(this);
    DocumentAddFlow flow(
        m_services.add,
        [self](const QString& text) {
            if (self)
                self->setBusy(text);
        },
        [self](const QString& text) {
            if (self)
                snack(text);
        });
    std::optional<MedicalDocumentEntry> created =
        co_await flow.save(std::move(source), std::move(form));
    if (self && created)
        record({0, created, created->id, true});
}

} // namespace zivazivu

#include "moc_documents_screen_state.cpp"
