/*
 * Uploads files as multipart forms and fetches the record of a stored one. An upload passes
 * through the content type check, the form and the client, and the returned record is completed
 * with the image's size where the server gave none.
 */
#include "services/media_api.h"

#include "core/network/dio_client.h"
#include "core/photo_formats.h"
#include "services/multipart_form.h"
#include "services/rest_request.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

namespace zivazivu {
namespace {

// When the server gave no dimensions, an image's are read from its header.
UploadedMedia withLocalSize(UploadedMedia media, const QByteArray& bytes) {
    // One dimension from the server is enough to leave the record untouched.
    if (media.width || media.height || !media.mime.toLower().startsWith(u"image/"))
        return media;
    QBuffer buffer;
    // The data must be set before the buffer is opened, because QBuffer ignores setData while
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Formats are restricted before the reader looks at the bytes. If that or the size fails, the
    // record is returned without dimensions and the upload still counts as done.
    if (!limitToPhotoFormats(reader))
        return media;
    const QSize size = reader.size();
    if (!size.isValid())
        return media;
    return media.withSize(size.width(), size.height());
}

} // namespace

QByteArray uploadContentType(const QString& mimeType) {
    // Parameters are allowed after the pair: "text/plain; charset=utf-8" is kept, while "png" has
    // no slash and becomes the fallback type.
    static const QRegularExpression kMediaType(
        QStringLiteral(R"(^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+(\s*;.*)?$)"));
    const QString trimmed = mimeType.trimmed();
    return kMediaType.match(trimmed).hasMatch() ? trimmed.toUtf8()
                                                : QByteArray("application/octet-stream");
}

QCoro::Task<UploadedMedia> MediaApi::uploadBytes(QByteArray bytes, QString fileName,
                                                 QString mimeType, std::optional<QString> purpose) {
    MultipartForm form;
    // The form takes its own copy of the bytes, and the parameter is read again after the await to
    // find the image size.
    form.addFile("file", bytes, fileName, uploadContentType(mimeType));
    if (purpose)
        form.addField("purpose", *purpose);
    const HttpResponse response =
        co_await DioClient::instance().post(QStringLiteral("/media/upload"), form.body());
    co_return withLocalSize(UploadedMedia::fromJson(objectOrEmpty(response)), bytes);
}

QCoro::Task<UploadedMedia> MediaApi::getMedia(qint64 id) {
    const HttpResponse response =
        co_await DioClient::instance().get(QStringLiteral("/media/") + rest::segment(id));
    co_return UploadedMedia::fromJson(objectOrEmpty(response));
}

} // namespace zivazivu
