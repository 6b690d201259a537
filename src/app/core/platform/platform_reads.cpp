/*
 * Reads a person's record from the platform server and maps it to the application's entries. Each
 * reader hands readFrame a read: search builds one for a FHIR resource type, while documents uses
 * the client's document listing. readFrame gets the person's handle from PlatformSession, runs the
 * read and turns an exception or an empty result into none. install places the readers in
 * PlatformLists, and until it has run the lists do not reach them.
 */
#include "core/platform/platform_reads.h"

#include "core/platform/fhir_fields.h"
#include "core/platform/platform_lists.h"
#include "core/platform/platform_session.h"

#include <QDebug>

#include <functional>

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

const QString kCount = u"200"_s;
using Parameters = std::vector<std::pair<QString, QString>>;

// The reader frame: the person's handle, the read, and none instead of an
// empty list or a failure.
template <class T>
QCoro::Task<PlatformList<T>>
readFrame(const char* name, std::optional<qint64> profileId,
          std::function<QCoro::Task<std::vector<T>>(PlatformHandle)> read) {
    // Without a profile id the session takes the active person.
    auto asking = PlatformSession::instance().forProfile(profileId);
    const std::optional<PlatformHandle> handle = co_await std::move(asking);
    if (!handle)
        co_return std::nullopt;
    QString failure;
    // Filled only after the read and its mapping have both succeeded, so a failure halfway leaves
    // no partial list. An exception with an empty message passes the failure test below, but still
    // ends in none because entries is empty.
    std::vector<T> entries;
    try {
        // The read is a by-value parameter and so lives in this coroutine's frame. The lambda
        // coroutines it wraps use their captures after suspending, so it must outlive the await.
        auto reading = read(*handle);
        std::vector<T> mapped = co_await std::move(reading);
        entries = std::move(mapped);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        qDebug().noquote() << u"PlatformReads."_s + QLatin1String(name) + u": "_s + failure;
        co_return std::nullopt;
    }
    if (entries.empty())
        co_return std::nullopt;
    co_return entries;
}

// A search mapped: one page of at most 200 resources of the type.
template <class T>
std::function<QCoro::Task<std::vector<T>>(PlatformHandle)>
search(QString type, Parameters parameters, std::vector<T> (*mapping)(const FhirResources&)) {
    return [type, parameters, mapping](PlatformHandle handle) -> QCoro::Task<std::vector<T>> {
        // For vitals the query becomes patient, category=vital-signs, _sort=-date, _count=200, in
        // that order.
        Parameters query{{u"patient"_s, handle.patientId}};
        query.insert(query.end(), parameters.begin(), parameters.end());
        query.emplace_back(u"_count"_s, kCount);
        auto searching = handle.client->fhir.search(type, std::move(query));
        // The mapping gets pointers into this bundle, so the bundle must stay alive until the
        // mapping returns. A throw from the mapping reaches readFrame through the await.
        const json::Object bundle = co_await std::move(searching);
        co_return mapping(PlatformReads::resourcesOf(bundle, type.toStdString()));
    };
}

} // namespace

// Sorted newest first by the server, so that when there are more than one page holds, the page has
// the latest ones.
QCoro::Task<PlatformList<VitalsEntry>> PlatformReads::vitals() {
    return readFrame<VitalsEntry>(
        "vitals", std::nullopt,
        search<VitalsEntry>(u"Observation"_s,
                            {{u"category"_s, u"vital-signs"_s}, {u"_sort"_s, u"-date"_s}},
                            &vitalsFromObservations));
}

QCoro::Task<PlatformList<LabResult>> PlatformReads::labs() {
    return readFrame<LabResult>(
        "labs", std::nullopt,
        search<LabResult>(u"Observation"_s,
                          {{u"category"_s, u"laboratory"_s}, {u"_sort"_s, u"-date"_s}},
                          &labsFromObservations));
}

// The only reader that takes a person; the others pass none and so read the active one. No sort is
// asked for, as the mapping orders the entries itself.
QCoro::Task<PlatformList<MedicationEntry>>
PlatformReads::medications(std::optional<qint64> profileId) {
    return readFrame<MedicationEntry>(
        "medications", profileId,
        search<MedicationEntry>(u"MedicationStatement"_s, {}, &medicationsFromStatements));
}

QCoro::Task<PlatformList<ImmunizationEntry>> PlatformReads::immunizations() {
    return readFrame<ImmunizationEntry>("immunizations", std::nullopt,
                                        search<ImmunizationEntry>(u"Immunization"_s,
                                                                  {{u"_sort"_s, u"-date"_s}},
                                                                  &immunizationsFromResources));
}

QCoro::Task<PlatformList<AllergyEntry>> PlatformReads::allergies() {
    return readFrame<AllergyEntry>(
        "allergies", std::nullopt,
        search<AllergyEntry>(u"AllergyIntolerance"_s, {}, &allergiesFromResources));
}

QCoro::Task<PlatformList<DiseaseEntry>> PlatformReads::diseases() {
    return readFrame<DiseaseEntry>(
        "diseases", std::nullopt,
        search<DiseaseEntry>(u"Condition"_s, {}, &diseasesFromConditions));
}

QCoro::Task<PlatformList<MedicalDocumentEntry>> PlatformReads::documents() {
    return readFrame<MedicalDocumentEntry>(
        "documents", std::nullopt,
        [](PlatformHandle handle) -> QCoro::Task<std::vector<MedicalDocumentEntry>> {
            // Documents are not searched as FHIR resources: each one of the page is first turned
            // into a JSON map, the form documentsFromPlatform takes.
            auto listing = handle.client->documents.list(handle.patientId);
            const sdk::Page<sdk::Document> page = co_await std::move(listing);
            std::vector<json::Object> maps;
            for (const sdk::Document& document : page.data)
                maps.push_back(documentMap(document));
            co_return documentsFromPlatform(maps);
        });
}

// Assigns each source afresh, so a second call leaves the same result.
void PlatformReads::install() {
    PlatformLists& lists = PlatformLists::instance();
    lists.vitals = [] { return vitals(); };
    lists.labs = [] { return labs(); };
    lists.medications = [](std::optional<qint64> profileId) { return medications(profileId); };
    lists.immunizations = [] { return immunizations(); };
    lists.allergies = [] { return allergies(); };
    lists.diseases = [] { return diseases(); };
    lists.documents = [] { return documents(); };
}

} // namespace zivazivu
