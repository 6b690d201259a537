/*
 * Loads photos by address, checks them and keeps the recent ones within a byte limit. of() goes
 * through m_loads, which runs load() for an address; load() fetches, checks size and decoding,
 * then either enters the result in m_order and m_kept or makes m_loads forget it. These three
 * members must change together, and m_epoch keeps loads from before a clear() away from them.
 */
#include "features/symptoms/stored_photo_cache.h"

#include "core/auth/firebase_auth_service.h"
#include "core/network/plain_download.h"
#include "core/url_launcher.h"
#include "features/symptoms/symptom_photo_images.h"

namespace zivazivu {
namespace {

QCoro::Task<std::optional<QByteArray>> fetchStoredPhoto(QUrl url) {
    return plainDownload(std::move(url), StoredPhotoCache::kMaxPhotoBytes,
                         StoredPhotoCache::kDownloadLimit);
}

std::unique_ptr<StoredPhotoCache>& shared() {
    static std::unique_ptr<StoredPhotoCache> cache;
    return cache;
}

} // namespace

StoredPhotoCache& StoredPhotoCache::instance() {
    if (!shared())
        shared() = std::make_unique<StoredPhotoCache>(fetchStoredPhoto);
    return *shared();
}

void StoredPhotoCache::setForTesting(Fetch fetch) {
    // Replacing the instance destroys the previous one, so references taken from instance()
    // earlier no longer hold.
    shared() =
        std::make_unique<StoredPhotoCache>(fetch ? std::move(fetch) : Fetch(fetchStoredPhoto));
}

StoredPhotoCache::StoredPhotoCache(Fetch fetch)
    : m_fetch(std::move(fetch))
    , m_signOut(QObject::connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut,
                                 [this] { clear(); })) {}

StoredPhotoCache::~StoredPhotoCache() {
    // The connected lambda captures `this` and has no context object that would end the
    // connection.
    QObject::disconnect(m_signOut);
}

void StoredPhotoCache::clear() {
    ++m_epoch;
    m_loads.clear();
    m_order.clear();
    m_kept = 0;
}

QCoro::Task<std::optional<QByteArray>> StoredPhotoCache::of(QUrl url) {
    // Taken before `url` is moved into the load.
    const QString key = url.toString(QUrl::FullyEncoded);
    return m_loads.of(key, [&] { return load(key, std::move(url)); });
}

QCoro::Task<std::optional<QByteArray>> StoredPhotoCache::load(QString key, QUrl url) {
    const quint64 epoch = m_epoch;
    std::optional<QByteArray> bytes;
    try {
        if (UrlLauncher::isAllowed(url))
            bytes = co_await m_fetch(std::move(url));
        // Checked here as well because m_fetch can be replaced by one that does not keep to the
        // limit.
        if (bytes && (bytes->isEmpty() || bytes->size() > kMaxPhotoBytes))
            bytes.reset();
        if (bytes && !co_await photoDecodes(*bytes))
            bytes.reset();
    } catch (...) {
        bytes.reset();
    }
    // After a clear, keep() would count bytes that m_loads no longer holds, and forget() could
    // drop a newer load of the same address. The caller still gets its bytes.
    if (epoch == m_epoch) {
        if (bytes)
            keep(key, bytes->size());
        else
            m_loads.forget(key);
    }
    co_return bytes;
}

void StoredPhotoCache::keep(const QString& key, qint64 size) {
    m_order.emplace_back(key, size);
    m_kept += size;
    // The newest stays even when it alone is over the bound: its Image asks next.
    while (m_kept > kKeptBytes && m_order.size() > 1) {
        // Three photos of 25 MiB make 75, over the 64 allowed, so the oldest goes and 50 remain.
        m_kept -= m_order.front().second;
        m_loads.forget(m_order.front().first);
        m_order.pop_front();
    }
}

} // namespace zivazivu
