/*
 * Small helpers for reading and writing HTTP messages: header lookup, token tests on
 * comma-separated values, reason phrases, and the splitting of a target into path and query.
 * setOriginTarget fills the raw and decoded fields of a request together and leaves the query
 * items to parseQuery. Both cut at the separators before they percent-decode, so an encoded
 * separator stays plain data.
 */
#include "http/http_message.h"

namespace zivazivu::http {

std::optional<QByteArray> findHeader(const Headers& headers, QByteArrayView name) {
    for (const Header& h : headers) {
        if (QByteArrayView(h.name).compare(name, Qt::CaseInsensitive) == 0)
            return h.value;
    }
    return std::nullopt;
}

bool hasToken(QByteArrayView list, QByteArrayView token) {
    for (QByteArrayView item : list.toByteArray().split(',')) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void setOriginTarget(Request& request, const QByteArray& origin) {
    // Only the first question mark cuts: "/a%20b?x=1?y" gives the raw path "/a%20b" and the raw
    // query "x=1?y".
    const qsizetype question = origin.indexOf('?');
    request.rawPath = question < 0 ? origin : origin.first(question);
    request.rawQuery = question < 0 ? QByteArray() : origin.sliced(question + 1);
    // Decoding after the cut keeps "/a%3Fb" a path, "/a?b", with an empty query.
    request.path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.rawPath));
    request.query = parseQuery(request.rawQuery);
}

bool Request::keepAlive() const {
    // A missing Connection header counts as an empty list, which leaves the version's default:
    // HTTP/1.0 closes, HTTP/1.1 stays open.
    const QByteArray connection = header("Connection").value_or(QByteArray());
    if (version == "HTTP/1.0")
        return hasToken(connection, "keep-alive");
    return !hasToken(connection, "close");
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 412:
        return "Precondition Failed";
    case 413:
        return "Content Too Large";
    case 415:
        return "Unsupported Media Type";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 505:
        return "HTTP Version Not Supported";
    default:
        // Codes not listed still get a phrase, so a script may use an unusual status.
        return "Status";
    }
}

std::vector<QueryItem> parseQuery(QByteArrayView rawQuery) {
    std::vector<QueryItem> items;
    if (rawQuery.isEmpty())
        return items;
    const auto decode = [](QByteArrayView part) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part.toByteArray()));
    };
    for (QByteArrayView item : rawQuery.toByteArray().split('&')) {
        // Empty items are skipped: "a=1&&b=2" gives two items.
        if (item.isEmpty())
            continue;
        // The first "=" separates name and value, so "a=b=c" becomes "a" and "b=c", while "flag"
        // and "flag=" both have an empty value.
        const qsizetype eq = item.indexOf('=');
        if (eq < 0)
            items.emplace_back(decode(item), QString());
        else
            items.emplace_back(decode(item.first(eq)), decode(item.sliced(eq + 1)));
    }
    return items;
}

} // namespace zivazivu::http
