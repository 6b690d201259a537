/*
 * Finds, sets and removes a request's headers and reads the profile it names. Names match in any
 * case, and setting removes before it appends, so afterwards the list holds that name once, at its
 * end.
 */
#include "core/network/http_request.h"

namespace zivazivu {
namespace {

// Boost.JSON keeps signed and unsigned integers as different kinds, so both are asked for. A
// profile_id of 7 gives 7; "7", 7.0 or null gives none, and for the query the search then goes on
// to the body.
std::optional<qint64> integerMember(const boost::json::object& object) {
    const boost::json::value* value = object.if_contains("profile_id");
    if (value && value->is_int64())
        return value->as_int64();
    if (value && value->is_uint64())
        return static_cast<qint64>(value->as_uint64());
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> HttpRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : options.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    removeHeader(name);
    options.headers.append({name, value});
}

void HttpRequest::removeHeader(QByteArrayView name) {
    options.headers.removeIf(
        [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

std::optional<qint64> explicitProfileId(const HttpRequest& request) {
    if (const std::optional<qint64> id = integerMember(request.query))
        return id;
    if (const auto* json = std::get_if<boost::json::value>(&request.body);
        json && json->is_object())
        return integerMember(json->as_object());
    return std::nullopt;
}

} // namespace zivazivu
