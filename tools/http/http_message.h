// What travels over one exchange: the request as it arrived and the scripted
// shape of an answer.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu::http {

struct Header {
    QByteArray name;
    QByteArray value;

    friend bool operator==(const Header&, const Header&) = default;
};

using Headers = std::vector<Header>;
using QueryItem = std::pair<QString, QString>;

// The first value of the header, matching its name without regard to case.
std::optional<QByteArray> findHeader(const Headers& headers, QByteArrayView name);
// Whether a comma-separated header value ("keep-alive, Upgrade") holds token.
bool hasToken(QByteArrayView list, QByteArrayView token);

struct Request {
    QByteArray method;
    QByteArray target;  // as on the request line
    QByteArray version; // "HTTP/1.1"
    QByteArray rawPath; // the target's path, still percent-encoded
    QString path;       // rawPath percent-decoded as UTF-8
    QByteArray rawQuery;
    std::vector<QueryItem> query; // percent-decoded, in the order sent; "+" stays "+"
    Headers headers;              // in the order sent, names as spelt by the client
    QByteArray body;              // decoded from chunked transfer when the client chunked it
    quint16 peerPort = 0;         // the client's port: one per connection

    std::optional<QByteArray> header(QByteArrayView name) const {
        return findHeader(headers, name);
    }
    // Whether the client wants the connection kept after the answer.
    bool keepAlive() const;
};

struct Chunk {
    std::chrono::milliseconds delay{0}; // before this chunk is written
    QByteArray data{};
};

// A complete answer with its timing and, for tests of failure paths, how it
// breaks off.
struct Reply {
    enum class Ending {
        Complete,
        CloseBeforeAnswer,   // after delayBeforeHeaders, close without writing a byte
        CloseAfterBodyBytes, // write the headers and closeAfterBodyBytes bytes of body, then close
        NeverAnswer,         // keep the connection open and silent
    };

    int status = 200;
    Headers headers{};
    QByteArray body{};           // sent with Content-Length when there are no chunks
    std::vector<Chunk> chunks{}; // when present, sent with chunked transfer encoding
    std::chrono::milliseconds delayBeforeHeaders{0};
    Ending ending = Ending::Complete;
    qsizetype closeAfterBodyBytes = 0;
};

QByteArray reasonPhrase(int status);

// Fills the path and query of the request from a target in origin form
// ("/a%20b?x=1").
void setOriginTarget(Request& request, const QByteArray& origin);

// Percent-decodes one query string into its items, keeping their order.
std::vector<QueryItem> parseQuery(QByteArrayView rawQuery);

} // namespace zivazivu::http
