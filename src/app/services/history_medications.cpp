/*
 * Reads and changes medications and their intakes over REST, all under one base path. The
 * profile's medication list is asked of the platform first and of the server only when the
 * platform has no answer; the other calls go straight to the server. Each coroutine builds its
 * request, awaits it and turns the body into entries, and no state is kept between calls.
 */
#include "services/history_api.h"

#include "core/platform/platform_lists.h"
#include "models/server_time.h"
#include "services/rest_request.h"
#include "services/wire_values.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

const QString kMedications = u"/history/medications"_s;

QString medicationPath(qint64 id) {
    // Single medications and the intakes posted for them hang below this path. Deleting an intake
    // does not use it, since that path carries the intake's own id directly under the base.
    return kMedications + u'/' + rest::segment(id);
}

} // namespace

QCoro::Task<std::vector<MedicationEntry>>
HistoryApi::listMedications(std::optional<qint64> profileId) {
    // The platform's answer is returned whole and never merged with the server's. The profile goes
    // along so that both sources are asked about the same person.
    auto platform = co_await askPlatform(PlatformLists::instance().medications, profileId);
    if (platform)
        co_return std::move(*platform);
    QueryItems query;
    // Without a profile the key is left out of the query, not sent as null.
    if (profileId)
        query.emplace("profile_id", *profileId);
    query.emplace("tz_offset_min", tzOffsetMinutes());
    RestRequest request("GET", kMedications, std::move(query));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<MedicationEntry>(answer.body);
}

QCoro::Task<std::vector<MedicationEntry>> HistoryApi::listMedicationsWithLinks() {
    // Goes to the server without asking the platform and sends neither profile nor time offset. At
    // most 500 entries are requested, and no further page is fetched.
    RestRequest request("GET", kMedications, {{"limit", 500}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<MedicationEntry>(answer.body);
}

QCoro::Task<MedicationEntry> HistoryApi::createMedication(MedicationInput m) {
    boost::json::object body{
        {"name", json::toJson(m.name)},
        {"frequency", json::orNull(m.frequency)},
        {"dose_value", json::orNull(m.doseValue)},
        {"dose_unit", json::orNull(m.doseUnit)},
        {"start_date", wire::dateOrNull(m.startDate)},
        {"end_date", wire::dateOrNull(m.endDate)},
        {"profile_id", json::orNull(m.profileId)},
        {"kind", json::orNull(m.kind)},
        {"strength", json::orNull(m.strength)},
        {"form", json::orNull(m.form)},
        {"purpose", json::orNull(m.purpose)},
        {"color_primary", json::orNull(m.colorPrimary)},
        {"color_secondary", json::orNull(m.colorSecondary)},
    };
    // An empty list leaves the key out, so the body never carries an empty "condition_ids".
    if (!m.conditionIds.empty())
        body["condition_ids"] = wire::ids(m.conditionIds);
    // Must run after the table above is filled and before the body is moved into the request. An
    // unset dose value, for example, first becomes "dose_value": null and then loses its key.
    rest::purgeNulls(body);
    RestRequest request("POST", kMedications, {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<MedicationEntry>(answer.body, rest::Answer::Required);
}

// The changes go out exactly as the caller built them. Nulls are not purged here, unlike in
// createMedication, so a key set to null does reach the server.
QCoro::Task<MedicationEntry> HistoryApi::updateMedication(qint64 id, boost::json::object changes) {
    RestRequest request("PATCH", medicationPath(id), {}, std::move(changes));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<MedicationEntry>(answer.body, rest::Answer::Required);
}

QCoro::Task<void> HistoryApi::deleteMedication(qint64 id) {
    co_await rest::remove(medicationPath(id));
}

QCoro::Task<MedicationIntakeEntry> HistoryApi::markMedicationTaken(qint64 medicationId,
                                                                   qint64 doseNumber) {
    // Dose 2 of a medication is posted as {"dose_number": 2} to that medication's intakes. To undo
    // it, unmarkMedicationTaken needs the id of the intake, not the medication id and dose number.
    RestRequest request("POST", medicationPath(medicationId) + u"/intakes"_s, {},
                        boost::json::object{{"dose_number", doseNumber}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<MedicationIntakeEntry>(answer.body, rest::Answer::Required);
}

QCoro::Task<void> HistoryApi::unmarkMedicationTaken(qint64 intakeId) {
    co_await rest::remove(kMedications + u"/intakes/"_s + rest::segment(intakeId));
}

QCoro::Task<std::vector<MedicationIntakeEntry>>
HistoryApi::getTodayIntakes(std::optional<qint64> profileId) {
    // The offset is sent because the day that counts as today depends on the time zone.
    RestRequest request("GET", kMedications + u"/intakes/today"_s,
                        {{"tz_offset_min", tzOffsetMinutes()}});
    // The profile travels as a header here, whereas listMedications puts it in the query.
    if (profileId)
        request.headers.append({"X-Profile-Id", QByteArray::number(*profileId)});
    const RestAnswer answer = co_await rest::send(std::move(request));
    // One element that is not an object fails the whole list, so a damaged answer does not pass
    // for a day with fewer intakes.
    co_return rest::readList<MedicationIntakeEntry>(answer.body, json::NonObjects::Fail);
}

QCoro::Task<std::vector<MedicationIntakeEntry>> HistoryApi::intakesBetween(QDate firstDay,
                                                                           QDate lastDay) {
    RestRequest request("GET", kMedications + u"/intakes"_s,
                        {{"from", json::toJson(calendarDate(firstDay))},
                         {"to", json::toJson(calendarDate(lastDay))}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<MedicationIntakeEntry>(answer.body);
}

} // namespace zivazivu
