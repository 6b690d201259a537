// One request of a service client to the app server, its answer, and the
// shapes the clients read answers in.
#pragma once

#include "core/network/http_request.h"
#include "models/json_fields.h"
#include "models/model_list.h"

#include <boost/json.hpp>

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

class AbortSignal;

// Query parameters in the order given; a value keeps its JSON kind so that
// an integer "profile_id" is told from a text one.
using QueryItems = boost::json::object;

struct RestRequest {
    RestRequest(QByteArrayView method, QString path, QueryItems query = {},
                std::optional<boost::json::object> body = {})
        : method(method.toByteArray())
        , path(std::move(path))
        , query(std::move(query))
        , body(std::move(body)) {}

    QByteArray method;
    QString path; // relative to the app server, beginning with "/"
    QueryItems query;
    // Sent as its compact JSON text, members in insertion order.
    std::optional<boost::json::object> body;
    // Added to the shared client's own; a request that names its person in
    // "X-Profile-Id" keeps it.
    RequestHeaders headers;
    // Stops the request when aborted (a caller that stopped waiting).
    std::shared_ptr<AbortSignal> abort;
    // See RequestOptions: a call that reads every status raises this.
    int failsFromStatus = 400;
};

struct RestAnswer {
    int status = 0;
    boost::json::value body; // null when the answer had no body
};

namespace rest {

// Sends through the app server's shared client (DioClient.instance), whose
// failures reach the caller unchanged.
QCoro::Task<RestAnswer> send(RestRequest request);

// A DELETE; its answer is ignored.
QCoro::Task<void> remove(QString path);

enum class Answer { Optional, Required };

// The answer read as a JSON array: an empty answer is an empty array, any
// other kind fails with TypeFailure.
boost::json::array expectArray(boost::json::value body);
// The answer read as a JSON object: an empty answer is an empty object unless
// an answer is required, then it fails like a value of another kind.
boost::json::object expectObject(boost::json::value body, Answer answer = Answer::Optional);

// A list answer mapped through the model's reader, in the server's order.
template <class T>
std::vector<T> readList(boost::json::value body, json::NonObjects rule = json::NonObjects::Skip,
                        json::Unreadable unreadable = json::Unreadable::Fail) {
    return json::listOf<T>(expectArray(std::move(body)), rule, unreadable);
}

// An object answer read by the model's reader.
template <class T> T readObject(boost::json::value body, Answer answer = Answer::Optional) {
    return T::fromJson(expectObject(std::move(body), answer));
}

// An optional text parameter: left out when empty (or blank).
void addText(QueryItems& query, std::string_view key, const QString& value, bool trimBlank = false);

// Removes the members whose value is null.
void purgeNulls(boost::json::object& body);

// An id written into a path.
QString segment(qint64 id);

} // namespace rest
} // namespace zivazivu
