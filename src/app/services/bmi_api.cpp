/*
 * Lists, adds and deletes weigh-ins. Each method sends one request through rest::sendLimited() and
 * checks its status against the codes that operation allows, with an error prefix naming the HTTP
 * method.
 */
#include "services/bmi_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "models/server_time.h"
#include "services/limited_request.h"

namespace zivazivu {

QCoro::Task<std::vector<BmiEntry>> BmiApi::list() {
    RestRequest request{"GET", QStringLiteral("/bmi")};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request));
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Eroare BMI [GET]: "), answer.body);
    co_return json::modelsOf(rest::listItems(answer.body), &BmiEntry::fromMap);
}

QCoro::Task<BmiEntry> BmiApi::create(BmiEntry entry, QDateTime measuredAt) {
    boost::json::object body = entry.toJson();
    // Written after entry.toJson(), so measuredAt replaces any "measured_at" the entry itself put
    // there. It is converted to a UTC instant first.
    body["measured_at"] = json::toJson(utcInstant(measuredAt));
    RestRequest request{"POST", QStringLiteral("/bmi"), {}, std::move(body)};
    RestAnswer answer = co_await rest::sendLimited(std::move(request));
    co_return BmiEntry::fromMap(
        rest::createdObject(std::move(answer), {200, 201}, QStringLiteral("Eroare BMI [POST]: ")));
}

// Status 204 carries no body, so the answer's body goes only to the status check and is never
// parsed.
QCoro::Task<void> BmiApi::delete_(qint64 id) {
    RestRequest request{"DELETE", QStringLiteral("/bmi/") + rest::segment(id)};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request));
    rest::acceptStatus(answer.status, {200, 204}, QStringLiteral("Eroare BMI [DELETE]: "),
                       answer.body);
}

} // namespace zivazivu
