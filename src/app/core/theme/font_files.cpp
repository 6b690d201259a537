#include "core/theme/font_files.h"

#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/later_delete.h"
#include "core/log.h"
#include "core/url_launcher.h"

#include <QCoroNetworkReply>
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

FontFiles::FontFiles(QUrl siteUrl, QString cacheDir, std::chrono::milliseconds timeout)
    : m_siteUrl(std::move(siteUrl))
    , m_cacheDir(std::move(cacheDir))
    , m_timeout(timeout) {
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QString FontFiles::defaultCacheDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("fonts"));
}

QString FontFiles::cachePath(const QString& relativePath) const {
    QString name = relativePath;
    name.replace(u'/', u'_');
    return QDir(m_cacheDir).filePath(name);
}

QCoro::Task<FontFiles::Bytes> FontFiles::fontBytes(QString relativePath) {
    const QString path = cachePath(relativePath);
    if (QFileInfo(path).size() > kMinimumSize) {
        QFile cached(path);
        if (cached.open(QIODevice::ReadOnly))
            co_return Bytes{cached.readAll(), true};
    }
    QByteArray data = co_await download(relativePath);
    store(relativePath, data);
    co_return Bytes{std::move(data), false};
}

QCoro::Task<QByteArray> FontFiles::download(QString relativePath) {
    const QUrl url = joinUrl(m_siteUrl, QStringLiteral("/fonts/") + relativePath);
    if (!UrlLauncher::isAllowedBase(url))
        throw failure(relativePath, QStringLiteral("the web site is not served over https"));

    std::unique_ptr<QNetworkReply, LaterDelete> reply(m_network.get(QNetworkRequest(url)));
    bool timedOut = false;
    QNetworkReply* pending = reply.get();
    auto deadline = Clock::instance().callAfter(m_timeout, [pending, &timedOut] {
        timedOut = true;
        pending->abort();
    });
    co_await reply.get();
    deadline.reset();

    if (timedOut)
        throw failure(relativePath,
                      QStringLiteral("no answer within %1 ms").arg(m_timeout.count()));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200)
        throw failure(relativePath, QStringLiteral("HTTP %1").arg(status));
    if (reply->error() != QNetworkReply::NoError)
        throw failure(relativePath, reply->errorString());
    QByteArray data = reply->readAll();
    if (data.size() < kMinimumSize)
        throw failure(relativePath, QStringLiteral("HTTP %1").arg(status));
    co_return data;
}

void FontFiles::store(const QString& relativePath, const QByteArray& data) {
    QDir().mkpath(m_cacheDir);
    // Written beside the cache file and renamed over it, so that a run that
    // stops half-way leaves no partial font behind.
    QSaveFile file(cachePath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        qCWarning(lcFonts).noquote()
            << "could not cache" << relativePath << ":" << file.errorString();
}

void FontFiles::forget(const QString& relativePath) {
    QFile::remove(cachePath(relativePath));
}

} // namespace zivazivu
