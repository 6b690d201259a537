// One request of a service client to the app server and its answer, and the
// seam through which every client sends it.
#pragma once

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
using QueryItems = std::vector<std::pair<QString, boost::json::value>>;

struct RestRequest {
    QByteArray method;
    QString path; // relative to the app server, beginning with "/"
    QueryItems query{};
    // Sent as its compact JSON text, members in insertion order.
    std::optional<boost::json::object> body{};
    // Stops the request when aborted (a caller that stopped waiting).
    std::shared_ptr<AbortSignal> abort{};
};

struct RestAnswer {
    int status = 0;
    boost::json::value body; // null when the answer had no body
};

// Where the requests go: the app-server client in the application, a
// recording stand-in in tests.
class RestTransport {
public:
    virtual ~RestTransport() = default;
    virtual QCoro::Task<RestAnswer> send(RestRequest request) = 0;

    static RestTransport& instance();
    // Test seam: null puts the application's transport back.
    static void setInstance(RestTransport* transport);
};

namespace rest {

QCoro::Task<RestAnswer> send(RestRequest request);

enum class Answer { Optional, Required };

// The answer read as a JSON array: an empty answer is an empty array, any
// other kind fails with TypeFailure.
boost::json::array expectArray(boost::json::value body);
// The answer read as a JSON object: an empty answer is an empty object unless
// an answer is required, then it fails like a value of another kind.
boost::json::object expectObject(boost::json::value body, Answer answer = Answer::Optional);

// An optional text parameter: left out when empty (or blank).
void addText(QueryItems& query, const QString& key, const QString& value, bool trimBlank = false);

// Removes the members whose value is null.
void purgeNulls(boost::json::object& body);

// An id written into a path.
QString segment(qint64 id);
// A user-typed text written into a path as one URI component.
QString encodedSegment(const QString& text);

} // namespace rest
} // namespace zivazivu
