/*
 * Accepts multipart uploads, holds their bytes and records in memory, and serves both by id. An
 * upload passes from formParts to keep, which gives it an id and a record, and then to persist,
 * which writes the bytes to the folder and the record to the store's "uploads" collection. restore
 * reads the two back into memory at a later run. Without a folder, uploads last as long as the
 * process.
 */
#include "standin/media_library.h"

#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/person_records.h"
#include "standin/person_scope.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace zivazivu::standin {
namespace {

// The app server takes photos and files up to 10 MB.
constexpr qsizetype kMaxUploadBytes = 10 * 1024 * 1024;

QByteArray boundaryOf(const http::Request& request) {
    // The quotes around the boundary are optional, and the value ends at a quote or a semicolon. A
    // missing header or parameter gives an empty boundary, for which formParts returns no parts.
    static const QRegularExpression kBoundary(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const QRegularExpressionMatch m =
        kBoundary.match(QString::fromLatin1(request.header("Content-Type").value_or(QByteArray())));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// A quoted-string's content, its backslash escapes undone.
QString unquoted(QByteArrayView quoted) {
    QByteArray text;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        // A backslash as the last byte has nothing to escape and is kept. Bytes are gathered first
        // and decoded at the end, so multi-byte characters stay whole.
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            ++i;
        text += quoted[i];
    }
    return QString::fromUtf8(text);
}

std::optional<QByteArray> quotedParameter(const QByteArray& header, QByteArrayView name) {
    // The leading "; " keeps a search for name from matching inside filename="...".
    const QByteArray key = "; " + name.toByteArray() + "=\"";
    const qsizetype start = header.indexOf(key);
    if (start < 0)
        return std::nullopt;
    QByteArray value;
    for (qsizetype i = start + key.size(); i < header.size(); ++i) {
        if (header[i] == '\\' && i + 1 < header.size()) {
            // Both bytes of an escape are copied, so an escaped quote does not end the value;
            // unquoted removes the backslashes later. A value with no closing quote gives nullopt.
            value += header.mid(i, 2);
            ++i;
        } else if (header[i] == '"') {
            return value;
        } else {
            value += header[i];
        }
    }
    return std::nullopt;
}

} // namespace

// Splits the body at the boundary and stops at the first malformed part, returning those read
// before it. In "--b\r\nH\r\n\r\nhi\r\n--b--" the header starts at 5 and ends at 6, and the next
// delimiter's line break is at 12, so the data is the 2 bytes from 10.
std::vector<FormPart> formParts(const http::Request& request) {
    const QByteArray boundary = boundaryOf(request);
    std::vector<FormPart> parts;
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype headStart = at + delimiter.size() + 2;
        // The line break before a delimiter belongs to the delimiter, not to the part's data.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, headStart);
        // Two dashes after the boundary mark the end of the form. A part with no delimiter after
        // it is incomplete and is dropped.
        if (next < 0 || request.body.mid(at + delimiter.size(), 2) == "--")
            break;
        const qsizetype headEnd = request.body.indexOf("\r\n\r\n", headStart);
        // A blank line found beyond the next delimiter belongs to a later part.
        if (headEnd < 0 || headEnd > next)
            break;
        FormPart part;
        for (const QByteArray& line :
             request.body.mid(headStart, headEnd - headStart).split('\n')) {
            // Splitting at the line feed leaves a carriage return, which trimmed removes.
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-disposition:")) {
                part.name = quotedParameter(header, "name").value_or(QByteArray());
                if (const std::optional<QByteArray> file = quotedParameter(header, "filename"))
                    part.fileName = unquoted(*file);
            } else if (header.toLower().startsWith("content-type:")) {
                // 13 is the length of "content-type:".
                part.contentType = header.mid(13).trimmed();
            }
        }
        part.data = request.body.mid(headEnd + 4, next - headEnd - 4);
        parts.push_back(std::move(part));
        // Steps over the line break so that at points to the delimiter's dashes again.
        at = next + 2;
    }
    return parts;
}

MediaLibrary::MediaLibrary(JsonStore& store, Frame& app, QString folder)
    : m_store(store)
    , m_app(app)
    , m_folder(std::move(folder)) {}

// The path has to match the content route in addRoutes; id 7 ends in /media/7/content.
QString MediaLibrary::contentUrl(qint64 id) const {
    return m_app.baseUrl().toString() + QStringLiteral("/media/") + QString::number(id) +
           QStringLiteral("/content");
}

void MediaLibrary::restore() {
    const boost::json::value* kept = m_store.find("uploads");
    if (m_folder.isEmpty() || !kept || !kept->is_object())
        return;
    for (const auto& [key, entry] : kept->as_object()) {
        const boost::json::object* upload = entry.if_object();
        const boost::json::value* record = upload ? upload->if_contains("record") : nullptr;
        if (!record || !record->is_object())
            continue;
        const qint64 id = QByteArray(key.data(), qsizetype(key.size())).toLongLong();
        QFile file(QDir(m_folder).filePath(QString::number(id)));
        // An upload whose file cannot be opened is left out of memory, so its id is answered as
        // not found, while its record stays in the store.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        boost::json::object shown = record->as_object();
        // The address is rebuilt on a copy, since the frame's base URL may differ from the one in
        // the run that stored it.
        shown["url"] = toJson(contentUrl(id));
        m_media.insert(id, {std::move(shown), textOf(*upload, "file_name"), file.readAll(),
                            textOf(*upload, "owner")});
    }
}

void MediaLibrary::persist(qint64 id) {
    if (m_folder.isEmpty())
        return;
    // keep must have inserted the id already; indexing an unknown one would create an empty entry.
    const StoredMedia& media = m_media[id];
    QSaveFile file(QDir(m_folder).filePath(QString::number(id)));
    // The bytes are committed before the record enters the store, so a failed write gives 507 and
    // adds no record without a file.
    if (!QDir().mkpath(m_folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(media.bytes) < 0 || !file.commit())
        throw HttpError(507, {{"detail", "upload_not_kept"}});
    boost::json::value& kept = m_store["uploads"];
    if (!kept.is_object())
        kept = boost::json::object();
    kept.as_object()[std::to_string(id)] = {{"record", media.record},
                                            {"file_name", toJson(media.fileName)},
                                            {"owner", toJson(media.owner)}};
}

boost::json::value MediaLibrary::avatarUrl(const boost::json::value& mediaId,
                                           const QString& owner) const {
    // Null is a valid choice meaning no avatar. An id that is not an integer, is unknown or
    // belongs to another owner gets the same 422.
    if (mediaId.is_null())
        return nullptr;
    const StoredMedia* media = mediaId.is_int64() ? find(mediaId.as_int64()) : nullptr;
    if (!media || media->owner != owner)
        throw HttpError(422, {{"detail", "avatar_media_not_found"}});
    return media->record.at("url");
}

// The pointer leads into m_media, so use it before the next upload is inserted.
const StoredMedia* MediaLibrary::find(qint64 id) const {
    const auto it = m_media.constFind(id);
    return it == m_media.cend() ? nullptr : &*it;
}

const boost::json::object& MediaLibrary::keep(QByteArray bytes, const QString& fileName,
                                              const QByteArray& mime, const QString& owner,
                                              std::optional<QString> purpose) {
    const qint64 id = nextId(m_store);
    boost::json::object record{
        {"id", id},
        {"url", toJson(contentUrl(id))},
        {"mime", toJson(QString::fromLatin1(mime))},
        {"size", bytes.size()},
        {"created_at", toJson(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs))},
        {"purpose", purpose ? boost::json::value(toJson(*purpose)) : boost::json::value()}};
    // Returns the record inside m_media, not a copy. The upload route takes the new id from it for
    // persist.
    return m_media.insert(id, {std::move(record), fileName, std::move(bytes), owner})->record;
}

void MediaLibrary::addRoutes(Router& router) {
    router.add("POST", QStringLiteral("/media/upload"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const QString owner = requireCaller(exchange.request()).email;
                   std::optional<FormPart> file;
                   std::optional<QString> purpose;
                   for (FormPart& part : formParts(exchange.request())) {
                       // A part named "file" without a filename is ignored. If several qualify,
                       // the last one is kept.
                       if (part.name == "file" && part.fileName)
                           file = std::move(part);
                       else if (part.name == "purpose")
                           purpose = QString::fromUtf8(part.data);
                   }
                   if (!file)
                       throw HttpError(422, {{"detail", "file_missing"}});
                   // Exactly 10485760 bytes are still accepted.
                   if (file->data.size() > kMaxUploadBytes)
                       throw HttpError(413, {{"detail", "file_too_large"}});
                   const boost::json::object& record =
                       keep(file->data, *file->fileName, file->contentType, owner, purpose);
                   persist(record.at("id").as_int64());
                   respondJson(exchange, 201, record);
               });
    router.add("GET", QStringLiteral("/media/{id}"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   const QString caller = requireCaller(exchange.request()).email;
                   const StoredMedia* media = find(params.value(QStringLiteral("id")).toLongLong());
                   // Another owner's upload is answered like a missing one. A path id that is not
                   // a number reads as 0 and is looked up as such.
                   if (!media || media->owner != caller)
                       throw HttpError(404, {{"detail", "not_found"}});
                   respondJson(exchange, 200, media->record);
               });
    router.add("GET", QStringLiteral("/media/{id}/content"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   const StoredMedia* media = find(params.value(QStringLiteral("id")).toLongLong());
                   if (!media)
                       throw HttpError(404, {{"detail", "not_found"}});
                   // The type sent is the one the uploader declared for the part, as kept in the
                   // record.
                   exchange.respond(
                       200, {{"Content-Type", media->record.at("mime").as_string().c_str()}},
                       media->bytes);
               });
}

} // namespace zivazivu::standin
