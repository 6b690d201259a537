/*
 * Serves one change-signal document per user from the "live_sync" collection of the shared store.
 * Reads and patches follow the document database's REST shape, while bump raises the revision by
 * itself. Both writers validate the request, get or create the document, change its fields, stamp
 * it with touch and answer with render. The name in an answer is computed from the project and
 * uid, not stored.
 */
#include "standin/live_sync_documents.h"

#include "standin/json_io.h"

#include <array>

namespace zivazivu::standin {

namespace {

constexpr std::string_view kCollection = "live_sync";
// Project and database are placeholders so that a request for another database still reaches the
// handler, and requireOurDatabase can answer it with the database's own kind of 404.
constexpr const char* kDocumentPath =
    "/v1/projects/{project}/databases/{database}/documents/live_sync/{uid}";
constexpr const char* kDefaultClientId = "standin";

struct KnownField {
    std::string_view name;
    std::string_view kind;
};
// These fields must have the given kind, since bump reads "rev" back as an integer. Other field
// names are accepted with whatever kind they carry.
constexpr std::array kKnownFields{
    KnownField{"rev", "integerValue"},
    KnownField{"client_id", "stringValue"},
    KnownField{"domain", "stringValue"},
};

boost::json::object googleError(int code, const QString& message, std::string_view status) {
    return {{"error", {{"code", code}, {"message", toJson(message)}, {"status", status}}}};
}

HttpError invalidArgument(const QString& message) {
    return HttpError(400, googleError(400, message, "INVALID_ARGUMENT"));
}

HttpError notFound(const QString& name) {
    return HttpError(
        404, googleError(404, QStringLiteral("Document \"%1\" not found.").arg(name), "NOT_FOUND"));
}

// The database sends 64-bit integers as decimal strings; accept numbers too.
std::optional<qint64> parseInteger(const boost::json::value& value) {
    // A JSON number counts only when it was parsed as a signed 64-bit integer; 7.0 is a double and
    // gives nullopt. So does a string such as "7.5".
    if (value.is_int64())
        return value.as_int64();
    if (!value.is_string())
        return std::nullopt;
    bool ok = false;
    const qint64 parsed =
        QByteArrayView(value.as_string().data(), value.as_string().size()).toLongLong(&ok);
    return ok ? std::optional(parsed) : std::nullopt;
}

boost::json::object typed(std::string_view kind, boost::json::value value) {
    return {{kind, std::move(value)}};
}

// Checks each field is one typed value, with the kind the known fields need,
// and spells integers as the database does: decimal strings.
boost::json::object validatedFields(const boost::json::object& fields) {
    boost::json::object validated;
    for (const auto& [name, value] : fields) {
        const QString fieldName =
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // Exactly one member is required, which also makes it valid to dereference begin() below.
        if (!value.is_object() || value.as_object().size() != 1)
            throw invalidArgument(QStringLiteral("field %1 is not one typed value").arg(fieldName));
        const auto& [kind, inner] = *value.as_object().begin();
        for (const KnownField& known : kKnownFields) {
            if (known.name == name && known.kind != kind)
                throw invalidArgument(
                    QStringLiteral("field %1 must be a %2")
                        .arg(fieldName, QLatin1String(known.kind.data(), known.kind.size())));
        }
        if (kind == "integerValue") {
            const std::optional<qint64> integer = parseInteger(inner);
            if (!integer)
                throw invalidArgument(QStringLiteral("field %1 is not an integer").arg(fieldName));
            // Stored in one spelling whatever the client sent: {"integerValue": 7} and
            // {"integerValue": "7"} both become {"integerValue": "7"}.
            validated[name] = typed(kind, boost::json::string(std::to_string(*integer)));
        } else if (kind == "stringValue" && !inner.is_string()) {
            throw invalidArgument(QStringLiteral("field %1 is not a string").arg(fieldName));
        } else {
            // Kinds other than integers and strings are stored as given, with no check of the
            // inner value.
            validated[name] = value;
        }
    }
    return validated;
}

QString timestamp(qint64 micros) {
    // The date part comes from whole milliseconds and the six-digit fraction from the
    // microseconds, zero-padded. For 1500000007 the parts are 00:25:00 and 000007, giving
    // 1970-01-01T00:25:00.000007Z.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(micros / 1000, Qt::UTC);
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.")) +
           QStringLiteral("%1Z").arg(micros % 1'000'000, 6, 10, QLatin1Char('0'));
}

std::optional<QString> optionalString(const boost::json::object& body, std::string_view key) {
    const boost::json::value* value = body.if_contains(key);
    if (!value)
        return std::nullopt;
    // An absent key is allowed, but an explicit null is not a string and is refused with 400.
    if (!value->is_string())
        throw HttpError(400, {{"error", "invalid_field"}, {"field", key}});
    return fromJson(value->as_string());
}

} // namespace

LiveSyncDocuments::LiveSyncDocuments(JsonStore& store, QString project, Clock clock)
    : m_store(store)
    , m_project(std::move(project))
    , m_clock(std::move(clock)) {}

void LiveSyncDocuments::addRoutes(Router& router) {
    // Wraps a member function as a route handler. The handlers hold this, so the object must stay
    // alive and in place for as long as the router can call them.
    const auto bind =
        [this](void (LiveSyncDocuments::*method)(http::Exchange&, const PathParams&)) {
            return [this, method](http::Exchange& exchange, const PathParams& params) {
                (this->*method)(exchange, params);
            };
        };
    router.add("GET", QString::fromLatin1(kDocumentPath), bind(&LiveSyncDocuments::get));
    router.add("PATCH", QString::fromLatin1(kDocumentPath), bind(&LiveSyncDocuments::patch));
    router.add("POST", QStringLiteral("/_standin/live_sync/{uid}/bump"),
               bind(&LiveSyncDocuments::bump));
}

boost::json::object& LiveSyncDocuments::document(const QString& uid) {
    // Indexing creates the slot, so this is for writers; get looks the uid up without it and
    // leaves no empty document behind. A document that already exists is returned as it is and
    // must bring its own "fields" object, which patch and bump rely on.
    boost::json::value& slot = documents()[toJson(uid)];
    if (!slot.is_object())
        slot = boost::json::object{{"fields", boost::json::object()}};
    return slot.as_object();
}

boost::json::object& LiveSyncDocuments::documents() {
    boost::json::value& collection = m_store[kCollection];
    if (!collection.is_object())
        collection = boost::json::object();
    return collection.as_object();
}

QString LiveSyncDocuments::documentName(const QString& uid) const {
    return QStringLiteral("projects/%1/databases/(default)/documents/live_sync/%2")
        .arg(m_project, uid);
}

boost::json::object LiveSyncDocuments::render(const QString& uid,
                                              const boost::json::object& stored) const {
    boost::json::object document{{"name", toJson(documentName(uid))}};
    // insert leaves an existing key alone, so the computed name wins over a stored member called
    // "name".
    for (const auto& member : stored)
        document.insert(member);
    return document;
}

void LiveSyncDocuments::touch(boost::json::object& stored) {
    // The database's update times only move forward, even within one tick.
    const qint64 now = m_clock().toMSecsSinceEpoch() * 1000;
    // The clock ticks in milliseconds. Two updates at millisecond 1000 get 1000000 and 1000001
    // microseconds. The counter is shared by all documents, so stamps increase across users as
    // well.
    m_lastUpdateMicros = std::max(now, m_lastUpdateMicros + 1);
    const QString stamp = timestamp(m_lastUpdateMicros);
    // A new document gets the same stamp for its creation and its first update.
    if (!stored.contains("createTime"))
        stored["createTime"] = toJson(stamp);
    stored["updateTime"] = toJson(stamp);
}

void LiveSyncDocuments::requireOurDatabase(const PathParams& params) const {
    // The uid is the same on both sides, so a mismatch means another project or a database other
    // than "(default)".
    const QString name =
        QStringLiteral("projects/%1/databases/%2/documents/live_sync/%3")
            .arg(params.value(QStringLiteral("project")), params.value(QStringLiteral("database")),
                 params.value(QStringLiteral("uid")));
    if (name != documentName(params.value(QStringLiteral("uid"))))
        throw notFound(name);
}

void LiveSyncDocuments::get(http::Exchange& exchange, const PathParams& params) {
    requireOurDatabase(params);
    const QString uid = params.value(QStringLiteral("uid"));
    const boost::json::value* stored = documents().if_contains(toJson(uid));
    if (!stored)
        throw notFound(documentName(uid));
    respondJson(exchange, 200, render(uid, stored->as_object()));
}

void LiveSyncDocuments::patch(http::Exchange& exchange, const PathParams& params) {
    requireOurDatabase(params);
    const http::Request& request = exchange.request();
    const boost::json::object body = requestObject(request);
    // Fields are validated into a separate object before the store is touched, so a refused patch
    // neither creates a document nor leaves one half changed.
    boost::json::object fields;
    if (const boost::json::value* given = body.if_contains("fields")) {
        if (!given->is_object())
            throw invalidArgument(QStringLiteral("fields is not an object"));
        fields = validatedFields(given->as_object());
    }

    const QString uid = params.value(QStringLiteral("uid"));
    boost::json::object& stored = document(uid);
    boost::json::object& storedFields = stored["fields"].as_object();

    // With a mask only the named fields change (a named field absent from
    // the body is removed); without one the body replaces every field.
    bool masked = false;
    // The mask is a query parameter repeated once per field, each value taken as a whole field
    // name. With "rev" in the mask and "rev" and "domain" in the body, only "rev" changes.
    for (const auto& [name, value] : request.query) {
        if (name != QLatin1String("updateMask.fieldPaths"))
            continue;
        masked = true;
        const boost::json::string path = toJson(value);
        // Copied rather than moved, because the mask may name the same field twice.
        if (const boost::json::value* field = fields.if_contains(path))
            storedFields[path] = *field;
        else
            storedFields.erase(path);
    }
    // A body without "fields" and without a mask therefore empties the document.
    if (!masked)
        storedFields = std::move(fields);
    // Comes after the last use of storedFields: adding the time members can reallocate the
    // document's storage and leave that reference dangling.
    touch(stored);
    respondJson(exchange, 200, render(uid, stored));
}

void LiveSyncDocuments::bump(http::Exchange& exchange, const PathParams& params) {
    const http::Request& request = exchange.request();
    // The body may be left out altogether; one that is sent must be a JSON object.
    const boost::json::object body =
        request.body.isEmpty() ? boost::json::object() : requestObject(request);
    const std::optional<QString> domain = optionalString(body, "domain");
    const std::optional<QString> clientId = optionalString(body, "client_id");

    const QString uid = params.value(QStringLiteral("uid"));
    boost::json::object& stored = document(uid);
    boost::json::object& fields = stored["fields"].as_object();

    qint64 rev = 0;
    // A stored "41" becomes "42". A document without "rev", or with a value that does not parse,
    // starts again at "1".
    if (const boost::json::value* current = fields.if_contains("rev"))
        rev = parseInteger(current->at("integerValue")).value_or(0);
    fields["rev"] = typed("integerValue", boost::json::string(std::to_string(rev + 1)));
    // A given value replaces the stored one and a missing one leaves it alone; the default is used
    // when neither exists. The domain below follows the same rule.
    if (clientId || !fields.contains("client_id"))
        fields["client_id"] =
            typed("stringValue", toJson(clientId.value_or(QLatin1String(kDefaultClientId))));
    if (domain || !fields.contains("domain"))
        fields["domain"] = typed("stringValue", toJson(domain.value_or(QString())));
    // Last for the same reason as in patch: fields refers into the object that touch may grow.
    touch(stored);
    respondJson(exchange, 200, render(uid, stored));
}

} // namespace zivazivu::standin
