// One request as it travels through an HTTP client's chain.
#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace zivazivu {

class AbortSignal;

// Bytes sent as they are, such as a multipart form.
struct RawBody {
    QByteArray data;
    QByteArray contentType;
};

using RequestBody = std::variant<std::monostate, boost::json::value, RawBody>;
using RequestHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Per-request extras the chain reads.
inline constexpr const char* kSkipAuth = "skipAuth";
// A 401 that outlives the refresh fails this request alone: the session stays.
inline constexpr const char* kKeepsSession = "keepsSession";
inline constexpr const char* kRetried = "__retried";
inline constexpr const char* kRetryAttempt = "retry_attempt";
// When the request ends, its retries and its resend after a 401 included.
inline constexpr const char* kDeadline = "__deadline";

struct RequestOptions {
    QVariantMap extras;
    RequestHeaders headers;
    // When set and aborted, the request stops with a Cancel failure.
    std::shared_ptr<AbortSignal> abort{};
    // Statuses from here on fail the request (and a 401 among them refreshes
    // the token once); the ones below are answers for the caller to read.
    int failsFromStatus = 400;
};

struct HttpRequest {
    QByteArray method;
    QString path; // relative to the client's base address
    // In the order given; a null value is left out.
    boost::json::object query;
    RequestBody body;
    RequestOptions options;

    bool extra(const char* key) const { return options.extras.value(QLatin1String(key)).toBool(); }
    std::optional<QByteArray> header(QByteArrayView name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(QByteArrayView name);
};

// The profile a request names itself: an integer "profile_id" of the query,
// else of an object body.
std::optional<qint64> explicitProfileId(const HttpRequest& request);

} // namespace zivazivu
