/*
 * Holds one scan answer while the user corrects it, and builds the confirmation sent on saving.
 * begin() turns the answer into editable state: m_items in server order, m_shown as the display
 * order of indexes into it, and the ticks keyed by document index. It then asks for profiles and
 * symptoms, either of which may come late or fail. QML reads plain maps and edits products by
 * display row through edited(). The coroutines remember m_generation and drop their result when
 * begin() has run again in the meantime.
 */
#include "features/scan/scan_review_page_state.h"

#include "core/clock.h"
#include "features/medical_history/text_fold.h"
#include "features/medications/med_views.h"
#include "features/scan/scan_review_texts.h"
#include "l10n/letter_case.h"
#include "l10n/t.h"
#include "models/json_fields.h"
#include "services/failure_message.h"
#include "services/profiles_api.h"
#include "services/symptoms_api.h"
#include "state/app_notice.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {
namespace {

using namespace Qt::StringLiterals;

// How far back a symptom may lie to be offered for a dose; loadSymptoms() turns it into 259200
// seconds before now.
constexpr auto kRecentSymptoms = std::chrono::hours(72);

QVariantMap labRow(const ScanLabItem& item) {
    return {{u"marker"_s, item.marker},
            {u"value"_s, labValueText(item)},
            {u"outOfRange"_s, item.outOfRange()},
            {u"reference"_s, referenceText(item)}};
}

// An absent text leaves the key out altogether instead of writing an empty value.
void addIfPresent(boost::json::object& json, const char* key, const std::optional<QString>& text) {
    if (text)
        json[key] = json::toJson(*text);
}

// Shared by lab reports and kept documents, so that both carry the same keys for the same source.
void addCardKeys(boost::json::object& json, const ScanDocument& document) {
    addIfPresent(json, "ai_title", document.title);
    addIfPresent(json, "issuer", document.labName);
    addIfPresent(json, "summary", document.summary);
}

} // namespace

ScanReviewPageState::Services ScanReviewPageState::server() {
    return {ProfilesApi::list, SymptomsApi::listBetween, AiScanApi::confirm, AiScanApi::discard};
}

ScanReviewPageState::ScanReviewPageState(QObject* parent)
    : ScanReviewPageState(server(), parent) {}

ScanReviewPageState::ScanReviewPageState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

// A variant of another type is ignored and the current review stays. Without the test, value()
// would give a default-made extraction and wipe the page.
void ScanReviewPageState::restart(const QVariant& extraction) {
    if (extraction.metaType() == QMetaType::fromType<ScanExtraction>())
        begin(extraction.value<ScanExtraction>());
}

void ScanReviewPageState::begin(ScanExtraction extraction) {
    // Raised before anything else changes, so answers still on their way for the previous scan no
    // longer match and are dropped.
    ++m_generation;
    m_begun = true;
    m_extraction = std::move(extraction);
    m_items.clear();
    m_shown.clear();
    m_labInclude.clear();
    m_diagInclude.clear();
    m_profiles.clear();
    m_recentSymptoms.clear();
    m_saving = false;
    m_error.clear();
    for (const ScanProduct& product : m_extraction.products)
        m_items.emplace_back(product);
    // Walking the kinds outside and the items inside groups the rows by kind, while items of one
    // kind keep the server's order. If the labels list A before B and the items are B, A, B,
    // m_shown becomes 1, 0, 2.
    for (const auto& [kind, heading] : kindLabels())
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (shownKind(m_items[i].product.kind) == kind)
                m_shown.push_back(i);
    // Everything starts ticked. Each document gets an entry in both maps, whatever its type, and
    // the at() calls elsewhere rely on that.
    for (std::size_t d = 0; d < m_extraction.documents.size(); ++d) {
        m_labInclude[d] = true;
        std::vector<int>& ticked = m_diagInclude[d];
        for (std::size_t k = 0; k < m_extraction.documents[d].diagnoses.size(); ++k)
            ticked.push_back(int(k));
    }
    // The person the answer names waits for the account's list: an id from
    // a server answer is taken only when it is one of the account's people.
    m_targetProfileId.reset();
    // The page can show the scan at once; people and symptoms fill in later through changed(). All
    // state is reset by now, so neither request can meet leftovers of an earlier scan.
    Q_EMIT begun();
    Q_EMIT changed();
    loadProfiles();
    loadSymptoms();
}

QCoro::Task<void> ScanReviewPageState::loadProfiles() {
    QPointer<ScanReviewPageState> self(this);
    const int generation = m_generation;
    std::vector<PatientProfile> people;
    try {
        people = co_await m_services.profiles();
    } catch (...) {
        // Without the list no target is set: personName() shows its fallback and the confirmation
        // carries no profile id.
        co_return;
    }
    // `self` must be tested first, since a destroyed page has no m_generation to compare.
    if (!self || generation != m_generation)
        co_return;
    m_profiles = std::move(people);
    if (!m_targetProfileId) {
        // The person named by the answer wins, then the active profile, then the primary one. If
        // the answer names 7 but the account has 3 (active) and 5 (primary), 3 is taken. With no
        // match the target stays unset.
        const auto named = std::ranges::find_if(
            m_profiles, [this](const PatientProfile& p) { return p.id == m_extraction.profileId; });
        const auto active = std::ranges::find_if(m_profiles, &PatientProfile::isActive);
        const auto primary = std::ranges::find_if(m_profiles, &PatientProfile::isPrimary);
        if (named != m_profiles.end())
            m_targetProfileId = named->id;
        else if (active != m_profiles.end())
            m_targetProfileId = active->id;
        else if (primary != m_profiles.end())
            m_targetProfileId = primary->id;
    }
    Q_EMIT changed();
}

QCoro::Task<void> ScanReviewPageState::loadSymptoms() {
    QPointer<ScanReviewPageState> self(this);
    const int generation = m_generation;
    const QDateTime now = Clock::instance().now();
    std::vector<SymptomEntry> recent;
    try {
        recent = co_await m_services.symptoms(
            now.addSecs(-std::chrono::seconds(kRecentSymptoms).count()), now);
    } catch (...) {
        // The symptoms are only an aid: without them the page works on and a new symptom can still
        // be typed.
        co_return;
    }
    if (!self || generation != m_generation)
        co_return;
    m_recentSymptoms = std::move(recent);
    Q_EMIT changed();
}

// Products are counted even at 0 when there are documents. The documents' part is blank when there
// are none, leaving products and photos.
QString ScanReviewPageState::summary() const {
    const int photos = m_extraction.photos;
    if (m_items.empty() && m_extraction.documents.empty())
        return T()->srpNothingRecognised(photos);
    const int docs = int(m_extraction.documents.size());
    const QString documents = docs == 0 ? QString() : T()->srpSiActe(docs);
    return T()->srpAmGasit(T()->srpNProduse(int(m_items.size())), documents, T()->srpNPoze(photos));
}

QString ScanReviewPageState::failedLine() const {
    const int failed = m_extraction.failedPhotos;
    if (failed <= 0)
        return {};
    return T()->srpNPozeNuAuPututFi(failed);
}

// The request for symptoms names no person, and its answer is taken as the active profile's. With
// 3 active and 5 as the target the list is empty, so one person's dose is not tied to another's
// symptom. While no active profile is known, the list is offered as it came.
std::vector<SymptomEntry> ScanReviewPageState::symptomsForTarget() const {
    const auto active = std::ranges::find_if(m_profiles, &PatientProfile::isActive);
    if (active == m_profiles.end() || active->id == m_targetProfileId)
        return m_recentSymptoms;
    return {};
}

QVariantMap ScanReviewPageState::productRow(const ProductEdit& item) const {
    const ScanProduct& product = item.product;
    const MedPalette palette = item.palette();
    QString note;
    QString noteTone;
    // The branches go from the strongest statement to the weakest: a corrected name is reported as
    // corrected even when it also matched. Alternatives, three at most, are named only when there
    // was neither.
    if (product.kind == u"medication" && product.anmdmr) {
        const AnmdmrMatch& match = *product.anmdmr;
        if (match.corrected) {
            note = T()->srpCorectatAnmdmr(product.readName);
            noteTone = u"corrected"_s;
        } else if (match.matched) {
            note = T()->srpGasitInNomenclatorulAnmdmr();
            noteTone = u"matched"_s;
        } else if (!match.alternatives.isEmpty()) {
            note = T()->srpNuEInNomenclator(match.alternatives.mid(0, 3).join(u" · "_s));
            noteTone = u"missing"_s;
        } else {
            note = T()->srpNuAmGasitDenumireaIn();
            noteTone = u"missing"_s;
        }
    }
    const QDateTime now = Clock::instance().now();
    QVariantList symptoms;
    // newSymptom overrides a stored symptomId, so no listed symptom shows as chosen while a new
    // one is being described, though the id is kept.
    for (const SymptomEntry& symptom : symptomsForTarget())
        symptoms.append(
            QVariantMap{{u"id"_s, symptom.id},
                        {u"label"_s, symptom.name + u" · "_s + momentText(symptom.createdAt, now)},
                        {u"chosen"_s, !item.newSymptom && item.symptomId == symptom.id}});
    // Trimmed for the drawn box only. The editable field gets the raw text, so a space being typed
    // is not taken away under the cursor.
    const QString strength = item.strength.trimmed();
    return {{u"kind"_s, product.kind},
            {u"selected"_s, item.selected},
            {u"name"_s, item.name},
            {u"strength"_s, item.strength},
            {u"form"_s, item.form},
            {u"purpose"_s, item.purpose},
            {u"dose"_s, item.dose},
            {u"days"_s, item.days},
            {u"doseUnit"_s, item.doseUnit},
            {u"frequency"_s, item.frequency.value_or(QString())},
            {u"boxName"_s, item.displayName()},
            {u"boxStrength"_s, strength},
            {u"palette"_s, paletteView(palette)},
            {u"dci"_s, product.dci.value_or(QString())},
            {u"note"_s, note},
            {u"noteTone"_s, noteTone},
            {u"offersTakenOnce"_s, product.kind != u"infant_formula"},
            {u"scheduleOpen"_s, item.scheduleOpen},
            {u"takenOnce"_s, item.takenOnce},
            {u"when"_s, momentText(item.takenAt, now)},
            {u"takenAt"_s, item.takenAt.value_or(now)},
            {u"forSymptom"_s, item.forSymptom},
            {u"symptoms"_s, symptoms},
            {u"newSymptom"_s, item.newSymptom},
            {u"newSymptomName"_s, item.newSymptomName},
            {u"severity"_s, item.severity.value_or(0)}};
}

// A heading goes on the first row of each kind and is empty on the rest, which works because
// m_shown keeps a kind together. For kinds A, A, B the headings sit on rows 0 and 2.
QVariantList ScanReviewPageState::products() const {
    QVariantList rows;
    QString lastKind;
    for (std::size_t index : m_shown) {
        const ProductEdit& item = m_items[index];
        QVariantMap row = productRow(item);
        const QString kind = shownKind(item.product.kind);
        QString heading;
        if (kind != lastKind)
            for (const auto& [known, label] : kindLabels())
                if (known == kind)
                    heading = upperCased(label);
        lastKind = kind;
        row.insert(u"heading"_s, heading);
        rows.append(row);
    }
    return rows;
}

QVariantList ScanReviewPageState::documents() const {
    QVariantList rows;
    for (std::size_t d = 0; d < m_extraction.documents.size(); ++d) {
        const ScanDocument& document = m_extraction.documents[d];
        QVariantList items;
        for (const ScanLabItem& item : document.items)
            items.append(labRow(item));
        // Ticks are positions in the document's diagnoses, not names, so two diagnoses with the
        // same name can be ticked apart.
        const std::vector<int>& ticked = m_diagInclude.at(d);
        QVariantList diagnoses;
        for (std::size_t k = 0; k < document.diagnoses.size(); ++k) {
            const ScanDiagnosis& diagnosis = document.diagnoses[k];
            QString name = diagnosis.name;
            if (diagnosis.icd10Code)
                name += u" · "_s + *diagnosis.icd10Code;
            diagnoses.append(
                QVariantMap{{u"name"_s, name},
                            {u"kind"_s, diagnosisKindLabel(diagnosis.kind)},
                            {u"ticked"_s, std::ranges::find(ticked, int(k)) != ticked.end()}});
        }
        // A lab report without values gets a note because confirmation() sends no report for it,
        // though its document may still be kept.
        QString note;
        if (!document.isLabReport())
            note = T()->srpMedicamenteleDePeActApar();
        else if (document.items.empty())
            note = T()->srpNuAmPututCitiValori();
        rows.append(QVariantMap{{u"labReport"_s, document.isLabReport()},
                                {u"include"_s, m_labInclude.at(d)},
                                {u"heading"_s, documentHeading(document)},
                                {u"summary"_s, document.summary.value_or(QString())},
                                {u"items"_s, items},
                                {u"note"_s, note},
                                {u"diagnoses"_s, diagnoses}});
    }
    return rows;
}

QString ScanReviewPageState::personName() const {
    // The id is wrapped in an optional for the comparison, so an unset target matches nobody and
    // the fallback name is used.
    const auto person = std::ranges::find(
        m_profiles, m_targetProfileId, [](const PatientProfile& p) { return std::optional(p.id); });
    return person == m_profiles.end() ? T()->navEu() : person->displayName;
}

// Takes a whole grapheme, because a single QChar could cut an accented letter or a surrogate pair
// in half.
QString ScanReviewPageState::personInitial() const {
    const QString first = firstGrapheme(personName());
    return first.isEmpty() ? u"?"_s : first.toUpper();
}

QVariantList ScanReviewPageState::people() const {
    QVariantList list;
    for (const PatientProfile& person : m_profiles)
        list.append(QVariantMap{{u"id"_s, person.id},
                                {u"name"_s, person.displayName},
                                {u"primary"_s, person.isPrimary},
                                {u"chosen"_s, m_targetProfileId == person.id}});
    return list;
}

// Adds up products, included documents and ticked diagnoses: 2 products, 1 document and 3
// diagnoses give 6. Documents that are no lab report count too, since they cannot be left out.
int ScanReviewPageState::selectedCount() const {
    int count = int(std::ranges::count_if(m_items, &ProductEdit::selected));
    for (const auto& [document, include] : m_labInclude)
        count += include ? 1 : 0;
    for (const auto& [document, ticked] : m_diagInclude)
        count += int(ticked.size());
    return count;
}

// A row from QML is a place in m_shown, which leads to the place in m_items. The pointer is good
// only until begin() rebuilds the items, so it is not to be kept.
ProductEdit* ScanReviewPageState::itemAt(int row) {
    if (row < 0 || std::size_t(row) >= m_shown.size())
        return nullptr;
    return &m_items[m_shown[std::size_t(row)]];
}

// The one way for edits to reach a product: a row out of range changes nothing and emits nothing.
void ScanReviewPageState::edited(int row, const std::function<void(ProductEdit&)>& change) {
    if (ProductEdit* item = itemAt(row)) {
        change(*item);
        Q_EMIT changed();
    }
}

// Stores the text as typed, since ProductEdit trims and parses it when it is read. An unknown
// field name changes no value.
void ScanReviewPageState::setText(int row, const QString& field, const QString& text) {
    edited(row, [&](ProductEdit& item) {
        QString* target = field == u"name"             ? &item.name
                          : field == u"strength"       ? &item.strength
                          : field == u"form"           ? &item.form
                          : field == u"purpose"        ? &item.purpose
                          : field == u"dose"           ? &item.dose
                          : field == u"days"           ? &item.days
                          : field == u"newSymptomName" ? &item.newSymptomName
                                                       : nullptr;
        if (target)
            *target = text;
    });
}

void ScanReviewPageState::setSelected(int row, bool selected) {
    edited(row, [&](ProductEdit& item) { item.selected = selected; });
}

void ScanReviewPageState::openSchedule(int row) {
    edited(row, [](ProductEdit& item) { item.scheduleOpen = true; });
}

// Empty text brings back the unit a ProductEdit starts with, so a dose is not sent with a blank
// one.
void ScanReviewPageState::setDoseUnit(int row, const QString& unit) {
    edited(row, [&](ProductEdit& item) { item.doseUnit = unit.isEmpty() ? u"cp"_s : unit; });
}

// Empty text has to become none: confirm() would take a frequency that is present but empty as a
// reason to set a start date.
void ScanReviewPageState::setFrequency(int row, const QString& frequency) {
    edited(row, [&](ProductEdit& item) {
        item.frequency = frequency.isEmpty() ? std::nullopt : std::optional(frequency);
    });
}

// Keeps the same rule as offersTakenOnce in productRow(), in case the call comes although the
// choice is not offered.
void ScanReviewPageState::setTakenOnce(int row, bool on) {
    edited(row, [&](ProductEdit& item) {
        if (item.product.kind != u"infant_formula")
            item.takenOnce = on;
    });
}

// A moment in the future comes back as none, and the product then shows and sends the time of
// saving.
void ScanReviewPageState::setTakenAt(int row, int year, int month, int day, int hour, int minute) {
    const QDateTime now = Clock::instance().now();
    edited(row, [&](ProductEdit& item) {
        item.takenAt = pickedMoment(QDate(year, month, day), hour, minute, now);
    });
}

// With nothing to choose from, switching on goes straight to describing a new symptom. Switching
// off keeps the earlier choices, which is harmless because confirm() reads them only while
// forSymptom is set.
void ScanReviewPageState::setForSymptom(int row, bool on) {
    const bool none = symptomsForTarget().empty();
    edited(row, [&](ProductEdit& item) {
        item.forSymptom = on;
        if (on && none)
            item.newSymptom = true;
    });
}

void ScanReviewPageState::chooseSymptom(int row, qint64 symptomId) {
    edited(row, [&](ProductEdit& item) {
        item.symptomId = symptomId;
        item.newSymptom = false;
    });
}

void ScanReviewPageState::chooseNewSymptom(int row) {
    edited(row, [](ProductEdit& item) { item.newSymptom = true; });
}

// Any value outside 1 to 10 clears the severity, so 0 serves to take a choice back.
void ScanReviewPageState::setSeverity(int row, int severity) {
    edited(row, [&](ProductEdit& item) {
        item.severity = severity >= 1 && severity <= 10 ? std::optional(severity) : std::nullopt;
    });
}

// Only a lab report can be left out. Other documents keep the true that begin() gave them, and
// confirmation() keeps them whatever the flag says.
void ScanReviewPageState::setLabInclude(int document, bool include) {
    const auto found = m_labInclude.find(std::size_t(document));
    if (document < 0 || found == m_labInclude.end() ||
        !m_extraction.documents[std::size_t(document)].isLabReport())
        return;
    found->second = include;
    Q_EMIT changed();
}

void ScanReviewPageState::setDiagnosis(int document, int diagnosis, bool ticked) {
    const auto found = m_diagInclude.find(std::size_t(document));
    if (document < 0 || found == m_diagInclude.end() || diagnosis < 0 ||
        std::size_t(diagnosis) >= m_extraction.documents[std::size_t(document)].diagnoses.size())
        return;
    // Erasing before adding keeps a diagnosis from standing twice when it is ticked twice. A
    // diagnosis ticked again moves to the end: 0, 1, 2 becomes 1, 2, 0, and the conditions are
    // sent in that order.
    std::erase(found->second, diagnosis);
    if (ticked)
        found->second.push_back(diagnosis);
    Q_EMIT changed();
}

// Only someone on the loaded list can become the target, so before the profiles arrive this does
// nothing. The change also decides which symptoms the products offer.
void ScanReviewPageState::choosePerson(qint64 id) {
    if (std::ranges::none_of(m_profiles, [id](const PatientProfile& p) { return p.id == id; }))
        return;
    m_targetProfileId = id;
    Q_EMIT changed();
}

// Products go out in server order, not in display order. Each document can add up to three things
// on its own terms: a lab report, conditions from its diagnoses, and the document itself. The
// single `now` gives all doses left at "now" the same time.
ScanConfirmation ScanReviewPageState::confirmation(const QDateTime& now) const {
    ScanConfirmation out;
    out.profileId = m_targetProfileId;
    const std::vector<SymptomEntry> symptoms = symptomsForTarget();
    for (const ProductEdit& item : m_items)
        if (item.selected)
            out.products.push_back(item.confirm(symptoms, now));
    for (std::size_t d = 0; d < m_extraction.documents.size(); ++d) {
        const ScanDocument& document = m_extraction.documents[d];
        const bool included = m_labInclude.at(d);
        if (document.isLabReport() && included && !document.items.empty()) {
            boost::json::array items;
            for (const ScanLabItem& item : document.items)
                items.push_back(item.toJson());
            // These keys are written even when the value is absent, unlike those that
            // addCardKeys() adds.
            boost::json::object report{{"media_id", json::orNull(document.mediaId)},
                                       {"document_date", json::orNull(document.documentDate)},
                                       {"title", json::toJson(labReportTitle(document))},
                                       {"items", std::move(items)}};
            addCardKeys(report, document);
            out.labReports.push_back(std::move(report));
        }
        // Diagnoses follow their own ticks: leaving out a lab report does not drop the ones ticked
        // in it. Each condition repeats its document's type, title and date, so it can be traced
        // to its source.
        for (int k : m_diagInclude.at(d)) {
            const ScanDiagnosis& diagnosis = document.diagnoses[std::size_t(k)];
            boost::json::object condition{{"name", json::toJson(diagnosis.name)},
                                          {"kind", json::toJson(diagnosis.kind)}};
            addIfPresent(condition, "icd10_code", diagnosis.icd10Code);
            addIfPresent(condition, "onset_date", diagnosis.onsetDate);
            if (document.mediaId)
                condition["media_id"] = *document.mediaId;
            condition["document_type"] = json::toJson(document.documentType);
            condition["document_title"] = json::toJson(docTitle(document.documentType));
            addIfPresent(condition, "document_date", document.documentDate);
            out.conditions.push_back(std::move(condition));
        }
        // A document can be kept only when it has a stored file to point to. A lab report must
        // also be included, but it needs no readable values here.
        if (document.mediaId && (!document.isLabReport() || included)) {
            boost::json::object kept{
                {"media_id", *document.mediaId},
                {"document_type", json::toJson(document.documentType)},
                {"title", json::toJson(document.isLabReport() && document.labName
                                           ? labReportTitle(document)
                                           : docTitle(document.documentType))}};
            addIfPresent(kept, "document_date", document.documentDate);
            addCardKeys(kept, document);
            out.documents.push_back(std::move(kept));
        }
    }
    return out;
}

// The flag is set before the request starts, so a second tap while it runs is ignored. Nothing can
// be saved before the first begin().
void ScanReviewPageState::save() {
    if (m_saving || !m_begun)
        return;
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    runSave();
}

QCoro::Task<void> ScanReviewPageState::runSave() {
    QPointer<ScanReviewPageState> self(this);
    const int generation = m_generation;
    // The failure is only stored here and handled further down, because the page may be gone or
    // hold another scan by then.
    std::exception_ptr failure;
    try {
        co_await m_services.confirm(m_extraction.id, confirmation(Clock::instance().now()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_generation)
        co_return;
    // m_saving stays set after a success, so the same scan can be neither saved again nor
    // discarded; begin() clears it for the next one.
    if (!failure) {
        if (m_announcesSaving)
            AppNotice::instance().show(T()->scsProduseleAuFostAdaugateIn());
        Q_EMIT finished(true);
        co_return;
    }
    // Releases the page for another try, with all edits still in place.
    m_saving = false;
    m_error = saveFailure(failure, T()->masSalvareaNuAReusitIncearca()).text;
    Q_EMIT changed();
}

// Refused while a save is running or has succeeded, so a scan being confirmed is not thrown away
// at the same time.
void ScanReviewPageState::discard() {
    if (!m_saving && m_begun)
        runDiscard();
}

QCoro::Task<void> ScanReviewPageState::runDiscard() {
    QPointer<ScanReviewPageState> self(this);
    const int generation = m_generation;
    try {
        // An error is swallowed: the user wants to leave, and the page finishes with false whether
        // or not the server took the discard.
        co_await m_services.discard(m_extraction.id);
    } catch (...) {
    }
    if (self && generation == m_generation)
        Q_EMIT finished(false);
}

} // namespace zivazivu

#include "moc_scan_review_page_state.cpp"
