/*
 * Hands out font bytes that have matched a known SHA-256 digest, whether they come from the cache
 * folder or the network. fontBytes tries the cached copy first and otherwise runs download, which
 * throws FontFileError on failure, and then store, so just checked bytes reach the disk. The
 * coroutines use the object's members after they suspend, so the object must outlive any fetch in
 * progress.
 */
#include "core/theme/font_files.h"

#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/later_delete.h"
#include "core/log.h"
#include "core/url_launcher.h"

#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace zivazivu {
namespace {

FontFileError failure(const QString& relativePath, const QString& what) {
    return FontFileError(QStringLiteral("font %1: %2").arg(relativePath, what).toStdString());
}

} // namespace

// The regular files of the three CJK families share one digest, as do the bold ones, yet each path
// has its own cache file, so each is fetched and stored separately.
FontFiles::Digests FontFiles::siteDigests() {
    // The site serves one collection per weight for the three CJK families.
    const QByteArray cjkRegular =
        "b76b0433203017ca80401b2ee0dd69350349871c4b19d504c34dbdd80541690a";
    const QByteArray cjkBold = "faa5f3656a78b2e2d450d27fe8382c778bc2b6bb5ea29c986664a6a435056ceb";
    return {
        {QStringLiteral("cjk/NotoSansJP-Regular.otf"), cjkRegular},
        {QStringLiteral("cjk/NotoSansJP-Bold.otf"), cjkBold},
        {QStringLiteral("cjk/NotoSansKR-Regular.otf"), cjkRegular},
        {QStringLiteral("cjk/NotoSansKR-Bold.otf"), cjkBold},
        {QStringLiteral("cjk/NotoSansSC-Regular.otf"), cjkRegular},
        {QStringLiteral("cjk/NotoSansSC-Bold.otf"), cjkBold},
        {QStringLiteral("arabic/NotoSansArabic-Regular.ttf"),
         "504d7407d86875acf7d04dfaa0fd7524d0b8797723bc4aa18022f29db25b0b6e"},
        {QStringLiteral("arabic/NotoSansArabic-Bold.ttf"),
         "ded6fc7359ca36d15d7aab9ef0c066e21ce48b26a069994d6602fa2cb9a1b952"},
    };
}

FontFiles::FontFiles(QUrl siteUrl, QString cacheDir, std::chrono::milliseconds timeout,
                     Digests digests)
    : m_siteUrl(std::move(siteUrl))
    , m_cacheDir(std::move(cacheDir))
    , m_timeout(timeout)
    , m_digests(std::move(digests)) {
    // Redirects are followed, but not from https down to http.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

bool FontFiles::matchesDigest(const QString& relativePath, const QByteArray& data) const {
    // A path without an entry yields constEnd and so fails, whatever its bytes are.
    const auto expected = m_digests.constFind(relativePath);
    return expected != m_digests.constEnd() &&
           QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() == *expected;
}

QString FontFiles::defaultCacheDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("fonts"));
}

QString FontFiles::cachePath(const QString& relativePath) const {
    QString name = relativePath;
    // Keeps the cache folder flat: "cjk/NotoSansJP-Bold.otf" becomes "cjk_NotoSansJP-Bold.otf", so
    // no subfolder has to exist.
    name.replace(u'/', u'_');
    return QDir(m_cacheDir).filePath(name);
}

QCoro::Task<FontFiles::Bytes> FontFiles::fontBytes(QString relativePath) {
    const QString path = cachePath(relativePath);
    // size() is 0 for a missing file, so that case goes straight to the download.
    if (QFileInfo(path).size() > kMinimumSize) {
        QFile cached(path);
        // A cached file changed since it was checked is fetched again.
        if (cached.open(QIODevice::ReadOnly)) {
            QByteArray data = cached.readAll();
            if (matchesDigest(relativePath, data))
                co_return Bytes{std::move(data), true};
        }
    }
    QByteArray data = co_await download(relativePath);
    store(relativePath, data);
    co_return Bytes{std::move(data), false};
}

QCoro::Task<QByteArray> FontFiles::download(QString relativePath) {
    const QUrl url = joinUrl(m_siteUrl, QStringLiteral("/fonts/") + relativePath);
    // Checked before the request is made, so nothing is sent to a refused address.
    if (!UrlLauncher::isAllowedBase(url))
        throw failure(relativePath, QStringLiteral("the web site is not served over https"));

    std::unique_ptr<QNetworkReply, LaterDelete> reply(m_network.get(QNetworkRequest(url)));
    bool timedOut = false;
    bool tooLarge = false;
    QNetworkReply* pending = reply.get();
    // The callback holds a pointer to the reply and a reference to a local flag. Declared after
    // both, deadline is destroyed before them if the coroutine ends early.
    auto deadline = Clock::instance().callAfter(m_timeout, [pending, &timedOut] {
        timedOut = true;
        pending->abort();
    });
    QObject::connect(pending, &QNetworkReply::downloadProgress, pending,
                     [pending, &tooLarge](qint64 received, qint64 total) {
                         // total is -1 while the length is unknown, so the bytes received are
                         // tested as well. A stated length of 40 MiB is cut off at the first
                         // progress signal that carries it.
                         if (received > kMaximumSize || total > kMaximumSize) {
                             tooLarge = true;
                             pending->abort();
                         }
                     });
    co_await reply.get();
    deadline.reset();

    // An abort also finishes the reply with an error, so both flags are read before the status and
    // the error; otherwise a timeout would be reported as a cancelled operation.
    if (timedOut)
        throw failure(relativePath,
                      QStringLiteral("no answer within %1 ms").arg(m_timeout.count()));
    if (tooLarge)
        throw failure(relativePath, QStringLiteral("larger than %1 bytes").arg(kMaximumSize));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // 0 means that no HTTP status arrived, as when the connection fails; the error test below then
    // supplies the text.
    if (status != 0 && status != 200)
        throw failure(relativePath, QStringLiteral("HTTP %1").arg(status));
    if (reply->error() != QNetworkReply::NoError)
        throw failure(relativePath, reply->errorString());
    QByteArray data = reply->readAll();
    if (data.size() < kMinimumSize)
        throw failure(relativePath, QStringLiteral("HTTP %1").arg(status));
    if (!matchesDigest(relativePath, data))
        throw failure(relativePath, QStringLiteral("not the file the application knows"));
    co_return data;
}

void FontFiles::store(const QString& relativePath, const QByteArray& data) {
    QDir().mkpath(m_cacheDir);
    // Written beside the cache file and renamed over it, so that a run that
    // stops half-way leaves no partial font behind.
    QSaveFile file(cachePath(relativePath));
    // A failed write costs only a warning: the caller still has the bytes, and a later call can
    // download them again.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        qCWarning(lcFonts).noquote()
            << "could not cache" << relativePath << ":" << file.errorString();
}

void FontFiles::forget(const QString& relativePath) {
    QFile::remove(cachePath(relativePath));
}

} // namespace zivazivu
