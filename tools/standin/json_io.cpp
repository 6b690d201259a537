/*
 * Converts between HTTP exchange bodies, Qt strings and Boost.JSON values. A body goes in through
 * parseJson, which requestObject narrows to an object whose texts are within their limits,
 * throwing HttpError for the rest. Answers leave through respondJson as UTF-8 JSON.
 */
#include "standin/json_io.h"

#include "standin/kept_lengths.h"

namespace zivazivu::standin {

// The base class is initialized first, so what() gets the serialized body before body_ is moved
// into the member.
HttpError::HttpError(int status_, boost::json::value body_)
    : std::runtime_error(boost::json::serialize(body_))
    , status(status_)
    , body(std::move(body_)) {}

void respondJson(http::Exchange& exchange, int status, const boost::json::value& body,
                 http::Headers headers) {
    headers.insert(headers.begin(), {"Content-Type", "application/json"});
    exchange.respond(status, headers, QByteArray::fromStdString(boost::json::serialize(body)));
}

std::optional<boost::json::value> parseJson(const QByteArray& bytes) {
    boost::system::error_code error;
    // The overload with an error code does not throw on bad syntax; an empty body is an error too,
    // so it gives nullopt.
    boost::json::value value =
        boost::json::parse(boost::json::string_view(bytes.constData(), bytes.size()), error);
    if (error)
        return std::nullopt;
    return value;
}

boost::json::object requestObject(const http::Request& request) {
    std::optional<boost::json::value> value = parseJson(request.body);
    if (!value || !value->is_object())
        throw HttpError(400, {{"error", "invalid_json"}});
    // Texts are measured here, so a handler that reads its body this way gets the 422 before it
    // has changed anything.
    refuseOverlongTexts(value->as_object());
    return std::move(value->as_object());
}

boost::json::object& objectAt(boost::json::value& slot) {
    if (!slot.is_object())
        slot = boost::json::object();
    return slot.as_object();
}

void patchMember(boost::json::object& entry, std::string_view key,
                 const boost::json::value& member) {
    // The comparison must come before the assignment. Patching "onset_date" with the value it
    // already has keeps "onset_date_precision"; a different value, or a first one, erases it.
    const boost::json::value* before = entry.if_contains(key);
    if (!before || *before != member)
        entry.erase(std::string(key) + "_precision");
    entry[key] = member;
}

boost::json::string toJson(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(boost::json::string_view(utf8.constData(), utf8.size()));
}

QString fromJson(const boost::json::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

namespace {
boost::json::string bytesToJson(const QByteArray& bytes) {
    return toJson(QString::fromUtf8(bytes));
}
} // namespace

boost::json::object describeRequest(const http::Request& request) {
    // Pairs in an array keep the order and the repeats of a name, which an object's unique keys
    // would lose.
    boost::json::array query;
    for (const auto& [name, value] : request.query)
        query.push_back(boost::json::array{toJson(name), toJson(value)});
    boost::json::array headers;
    for (const http::Header& h : request.headers)
        headers.push_back(boost::json::array{bytesToJson(h.name), bytesToJson(h.value)});

    boost::json::object described{
        {"method", bytesToJson(request.method)}, {"path", toJson(request.path)},
        {"target", bytesToJson(request.target)}, {"query", std::move(query)},
        {"headers", std::move(headers)},
    };
    // An empty body gives null, JSON gives the parsed value, and anything else gives null plus
    // "body_text", which tells it from the empty case.
    if (request.body.isEmpty()) {
        described["body"] = nullptr;
    } else if (std::optional<boost::json::value> json = parseJson(request.body)) {
        described["body"] = std::move(*json);
    } else {
        described["body"] = nullptr;
        described["body_text"] = bytesToJson(request.body);
    }
    return described;
}

} // namespace zivazivu::standin
