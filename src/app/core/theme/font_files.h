// The script font files: fetched from the web site's "/fonts/" folder on
// first need and kept in a cache folder across runs.
#pragma once

#include <QCoroTask>
#include <QHash>
#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>
#include <stdexcept>

namespace zivazivu {

class FontFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontFiles {
public:
    struct Bytes {
        QByteArray data;
        bool fromCache = false;
    };

    // A cached file or a download of at most this size is no font.
    static constexpr qint64 kMinimumSize = 50'000;
    // A download past this size is cut off: no font the site serves is near it.
    static constexpr qint64 kMaximumSize = 32 * 1024 * 1024;

    // The SHA-256 (lower-case hex) of each file, by its relative path: a file
    // whose bytes do not match, or that has no digest, is not used.
    using Digests = QHash<QString, QByteArray>;
    // The files the web site serves.
    static Digests siteDigests();

    // siteUrl must be https, or http on the loopback interface.
    FontFiles(QUrl siteUrl, QString cacheDir, std::chrono::milliseconds timeout,
              Digests digests = siteDigests());

    // The folder "fonts" in the application's support directory.
    static QString defaultCacheDir();

    // The file's bytes, from the cache or else downloaded and cached; throws
    // FontFileError ("font <path>: HTTP <status>", or what else failed).
    QCoro::Task<Bytes> fontBytes(QString relativePath);
    // Drops a cached file that turned out not to be a font.
    void forget(const QString& relativePath);
    QString cachePath(const QString& relativePath) const;

private:
    QCoro::Task<QByteArray> download(QString relativePath);
    void store(const QString& relativePath, const QByteArray& data);
    bool matchesDigest(const QString& relativePath, const QByteArray& data) const;

    QUrl m_siteUrl;
    QString m_cacheDir;
    std::chrono::milliseconds m_timeout;
    Digests m_digests;
    QNetworkAccessManager m_network;
};

} // namespace zivazivu
