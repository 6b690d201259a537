/*
 * Maps file names to MIME types through fixed tables and builds a name from a time. Nothing here
 * opens a file, so the answer rests on the extension alone. The two lookups keep separate tables
 * and can differ: "a.webp" gets `fallback` from the general one but image/webp from the image one.
 */
#include "integrations/media_types.h"

#include <QHash>

namespace zivazivu::media_types {

QString mimeTypeOf(const QString& name, const QString& fallback) {
    static const QHash<QString, QString> types{
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("heic"), QStringLiteral("image/heic")},
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("txt"), QStringLiteral("text/plain")},
        {QStringLiteral("csv"), QStringLiteral("text/csv")},
        {QStringLiteral("json"), QStringLiteral("application/json")},
        {QStringLiteral("doc"), QStringLiteral("application/msword")},
        {QStringLiteral("docx"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
    };
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return fallback;
    // "scan.v2.PDF" is looked up as "pdf" and gives application/pdf; a name that ends in "." has
    // no extension left and gets `fallback`.
    return types.value(name.mid(dot + 1).toLower(), fallback);
}

QString imageMimeTypeOf(const QString& name) {
    static const QHash<QString, QString> types{
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("webp"), QStringLiteral("image/webp")},
    };
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? kJpeg : types.value(name.mid(dot + 1).toLower(), kJpeg);
}

QString madeUpName(const QString& extension, const QDateTime& now) {
    // Two calls in the same millisecond with the same extension give the same name.
    return QStringLiteral("media_%1.%2").arg(now.toMSecsSinceEpoch()).arg(extension);
}

} // namespace zivazivu::media_types
