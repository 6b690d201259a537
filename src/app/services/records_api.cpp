/*
 * Lists, creates, changes and deletes allergies and vaccinations, with the same four steps for
 * both kinds. The lists go through platformFirst with the matching platform list and the server
 * path. Creates and updates share one write helper, and deletes use the common DELETE. Creates
 * build their body from a typed input, while updates send the caller's JSON object as it is.
 */
#include "services/records_api.h"

#include "services/platform_first.h"
#include "services/rest_request.h"
#include "services/wire_values.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

// Neither path ends in a slash, so the calls on one entry add it: allergy 12 is
// "/history/allergies/12".
const QString kAllergies = u"/history/allergies"_s;
const QString kImmunizations = u"/history/immunizations"_s;

// The answer is required: a write answered without a body fails with TypeFailure instead of
// yielding an entry with nothing in it. T must offer a static fromJson that takes a JSON object.
template <class T> QCoro::Task<T> write(QByteArray method, QString path, boost::json::object body) {
    RestRequest request(method, path, {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<T>(answer.body, rest::Answer::Required);
}

} // namespace

QCoro::Task<std::vector<AllergyEntry>> RecordsApi::listAllergies() {
    co_return co_await platformFirst(PlatformLists::instance().allergies, kAllergies,
                                     json::NonObjects::Fail);
}

QCoro::Task<AllergyEntry> RecordsApi::createAllergy(AllergyInput a) {
    // Every key is listed here, with null for a missing value, and the nulls are purged in one
    // step below. A new optional field therefore needs one line and no condition of its own.
    boost::json::object body{{"substance", json::toJson(a.substance)},
                             {"category", json::orNull(a.category)},
                             {"kind", json::orNull(a.kind)},
                             {"reaction", json::orNull(a.reaction)},
                             {"severity", json::orNull(a.severity)},
                             {"status", "active"},
                             {"onset_date", wire::dateOrNull(a.onsetDate)},
                             {"note", json::orNull(a.note)},
                             {"source", json::orNull(a.source)},
                             {"memory_fact_id", json::orNull(a.memoryFactId)}};
    // Must run before the body is moved into the request. With only a substance given, the nulls
    // go and "substance" and "status" remain, in that order.
    rest::purgeNulls(body);
    co_return co_await write<AllergyEntry>("POST", kAllergies, std::move(body));
}

QCoro::Task<AllergyEntry> RecordsApi::updateAllergy(qint64 id, boost::json::object changes) {
    // The changes are not purged, so a null the caller puts in reaches the server as an explicit
    // null, unlike in createAllergy.
    co_return co_await write<AllergyEntry>("PATCH", kAllergies + u'/' + rest::segment(id),
                                           std::move(changes));
}

QCoro::Task<void> RecordsApi::deleteAllergy(qint64 id) {
    co_await rest::remove(kAllergies + u'/' + rest::segment(id));
}

QCoro::Task<std::vector<ImmunizationEntry>> RecordsApi::listImmunizations() {
    co_return co_await platformFirst(PlatformLists::instance().immunizations, kImmunizations,
                                     json::NonObjects::Fail);
}

QCoro::Task<ImmunizationEntry> RecordsApi::createImmunization(ImmunizationInput i) {
    boost::json::object body{{"name", json::toJson(i.name)},
                             {"date", wire::dateOrNull(i.date)},
                             {"vaccine_code", json::orNull(i.vaccineCode)},
                             {"dose_number", json::orNull(i.doseNumber)},
                             {"series_doses", json::orNull(i.seriesDoses)},
                             {"administered_by", json::orNull(i.administeredBy)},
                             {"lot_number", json::orNull(i.lotNumber)},
                             {"next_dose_date", wire::dateOrNull(i.nextDoseDate)},
                             {"note", json::orNull(i.note)}};
    // Drops the members without a value and keeps the rest in the order listed, so a missing lot
    // number is absent from the request, not null.
    rest::purgeNulls(body);
    co_return co_await write<ImmunizationEntry>("POST", kImmunizations, std::move(body));
}

QCoro::Task<ImmunizationEntry> RecordsApi::updateImmunization(qint64 id,
                                                              boost::json::object changes) {
    // As with allergies, nulls in the changes are kept and sent.
    co_return co_await write<ImmunizationEntry>("PATCH", kImmunizations + u'/' + rest::segment(id),
                                                std::move(changes));
}

QCoro::Task<void> RecordsApi::deleteImmunization(qint64 id) {
    co_await rest::remove(kImmunizations + u'/' + rest::segment(id));
}

} // namespace zivazivu
