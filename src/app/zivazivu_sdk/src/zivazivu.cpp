/*
 * Runs a request from its URL to the decoded body, with all its tries in the one loop of
 * request(). Each pass asks the credentials for a token, sends through the HTTP client and then
 * leaves with an answer, throws, or goes round again after a back-off or a renewal. Transport
 * failures and statuses from 400 up end as ZivazivuException; what the credentials throw is not
 * caught here.
 */
#include "zivazivu_sdk/src/zivazivu.h"

#include "zivazivu_sdk/src/zivazivu_exception.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QUrl>

#include <algorithm>

namespace zivazivu::sdk {
namespace {

// Bounds how long a server's Retry-After can hold up a request.
constexpr std::chrono::seconds kLongestRetryAfter{60};

// Keys and values are encoded before they are joined, so a "&" or "=" inside a value cannot start
// another parameter: q with "a&b" becomes "q=a%26b".
QUrl requestUrl(const QString& baseUrl, const QString& path, const QueryItems& query) {
    QUrl url(baseUrl + path);
    if (!query.empty()) {
        QByteArray encoded;
        for (const auto& [key, value] : query) {
            if (!encoded.isEmpty())
                encoded += '&';
            encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        }
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    }
    return url;
}

// "120" gives 60 and "-5" gives 0, while a Retry-After written as a date is no number and gives
// none. Clamping comes before the cast, so a huge value cannot overflow int.
std::optional<int> wholeNumber(const QByteArray& text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<int>(std::clamp<qlonglong>(n, 0, kLongestRetryAfter.count()));
}

// 429 and 503 say the server did not act; a gateway's 502 or 504 may come
// after it did, so a write is not sent again.
bool isRetriedStatus(int status, QByteArrayView method) {
    // A 502 is thus retried for a GET but not for a POST, and a 500 for neither.
    return status == 429 || status == 503 || (status >= 502 && isRepeatable(method));
}

} // namespace

const QString& Zivazivu::userAgent() {
    static const QString agent = QStringLiteral("zivazivu_sdk/0.1.0 qt");
    return agent;
}

// The timeout is read from the member because the parameter has been moved from; this relies on
// m_runtime being declared before m_http. The resources keep a reference to this client, so it
// must stay at its address.
Zivazivu::Zivazivu(std::shared_ptr<ZivazivuAuth> auth, QString baseUrl, ZivazivuRuntime runtime)
    : m_auth(std::move(auth))
    , m_baseUrl(std::move(baseUrl))
    , m_runtime(std::move(runtime))
    , m_http(m_runtime.timeout)
    , documents(*this)
    , me(*this)
    , fhir(*this) {}

std::optional<boost::json::value> decodeBody(const PlainResponse& response) {
    if (response.body.isEmpty())
        return std::nullopt;
    // Looks for "json" anywhere in the type, so "application/fhir+json" is accepted as well.
    if (!response.header("content-type").value_or(QByteArray()).toLower().contains("json"))
        return std::nullopt;
    boost::system::error_code error;
    // The parser refuses bytes that are not UTF-8 inside strings.
    boost::json::value parsed = boost::json::parse(
        std::string_view(response.body.constData(), static_cast<std::size_t>(response.body.size())),
        error);
    if (error)
        return std::nullopt;
    return parsed;
}

std::chrono::milliseconds backoffDelay(int attempt, const std::optional<QByteArray>& retryAfter,
                                       const std::function<int(int)>& random) {
    if (retryAfter) {
        if (const std::optional<int> seconds = wholeNumber(*retryAfter))
            return std::chrono::seconds(*seconds);
    }
    // Attempt 0 waits 300–499 ms and attempt 1 600–799 ms. An unreadable Retry-After ends up here
    // too.
    return std::chrono::milliseconds((300 << attempt) + random(200));
}

QCoro::Task<void> Zivazivu::backoff(int attempt, std::optional<QByteArray> retryAfter) {
    const std::chrono::milliseconds delay = backoffDelay(attempt, retryAfter, m_runtime.random);
    auto wait = m_runtime.sleep(delay);
    co_await std::move(wait);
}

// attempt counts back-offs and the renewal alike, but only back-offs are held to kRetryLimit.
// After two 503s, a 401 that is renewed still leads to a fourth send; a 503 on that one is final.
QCoro::Task<ZivazivuResponse> Zivazivu::request(QByteArray method, QString path, QueryItems query,
                                                std::optional<boost::json::value> json) {
    const QUrl url = requestUrl(m_baseUrl, path, query);
    QByteArray body;
    // Serialized once, so every try sends the same bytes.
    if (json)
        body = QByteArray::fromStdString(boost::json::serialize(*json));
    int attempt = 0;
    bool recovered = false;
    std::optional<PlainResponse> answer;
    for (;;) {
        // Asked for on each pass, so that a try after recover() or a long back-off goes out with
        // the current token.
        auto pendingToken = m_auth->token();
        const QString token = co_await std::move(pendingToken);
        HeaderList headers{
            {"Authorization", "Bearer " + token.toUtf8()},
            {"Accept", "application/json"},
            {"User-Agent", userAgent().toUtf8()},
        };
        if (json)
            headers.emplace_back("Content-Type", "application/json");
        // The failure is carried out of the handler because co_await is not allowed inside a catch
        // block, and the back-off has to wait.
        std::optional<TransportError> failure;
        try {
            auto exchange = m_http.send(method, url, headers, body);
            PlainResponse received = co_await std::move(exchange);
            answer = std::move(received);
        } catch (const TransportError& caught) {
            failure = caught;
        }
        if (failure) {
            // A time-out is not tried again: the bound is what the caller
            // waits at most for an answer.
            if (attempt < kRetryLimit && !failure->timedOut() &&
                (isRepeatable(method) || failure->unsent())) {
                // A POST gets here only if no connection was made; one whose connection broke
                // later may have been carried out and is reported instead.
                auto wait = backoff(attempt, std::nullopt);
                co_await std::move(wait);
                ++attempt;
                continue;
            }
            // Status 0 stands for a failure without any HTTP answer.
            throw ZivazivuException(0, QStringLiteral("network"),
                                    QString::fromStdString(failure->what()));
        }
        const PlainResponse& response = *answer;
        // Set anew for each answer and cleared when the header is absent, so an id from an earlier
        // try is not mistaken for this one's.
        const std::optional<QByteArray> requestId = response.header("zivazivu-request-id");
        m_lastRequestId =
            requestId ? std::optional<QString>(QString::fromUtf8(*requestId)) : std::nullopt;
        // Tried until one renewal succeeds. A 401 after that, or a renewal that returns false,
        // falls through to the break and is thrown.
        if (response.status == 401 && !recovered) {
            auto recovery = m_auth->recover();
            const bool renewed = co_await std::move(recovery);
            if (renewed) {
                recovered = true;
                ++attempt;
                continue;
            }
        }
        if (isRetriedStatus(response.status, method) && attempt < kRetryLimit) {
            auto wait = backoff(attempt, response.header("retry-after"));
            co_await std::move(wait);
            ++attempt;
            continue;
        }
        break;
    }
    // Decoded before the status is checked, because the exception takes the error body as well.
    std::optional<boost::json::value> decoded = decodeBody(*answer);
    if (answer->status >= 400)
        throw ZivazivuException::fromResponse(answer->status, decoded, m_lastRequestId);
    co_return ZivazivuResponse{std::move(decoded)};
}

} // namespace zivazivu::sdk
