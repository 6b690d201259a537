#include "features/symptoms/stored_photo_cache.h"

#include "core/auth/firebase_auth_service.h"
#include "core/network/plain_download.h"
#include "core/url_launcher.h"
#include "features/symptoms/symptom_photo_images.h"
#include "state/shared_completion.h"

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

struct StoredPhotoCache::Entry {
    SharedCompletion done;
    std::optional<QByteArray> bytes;
};

StoredPhotoCache& StoredPhotoCache::instance() {
    if (!shared())
        shared() = std::make_unique<StoredPhotoCache>(fetchStoredPhoto);
    return *shared();
}

void StoredPhotoCache::setForTesting(Fetch fetch) {
    shared() =
        std::make_unique<StoredPhotoCache>(fetch ? std::move(fetch) : Fetch(fetchStoredPhoto));
}

StoredPhotoCache::StoredPhotoCache(Fetch fetch)
    : m_fetch(std::move(fetch))
    , m_signOut(QObject::connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut,
                                 [this] { clear(); })) {}

StoredPhotoCache::~StoredPhotoCache() {
    QObject::disconnect(m_signOut);
}

void StoredPhotoCache::clear() {
    ++m_epoch;
    m_memory.clear();
    m_order.clear();
    m_kept = 0;
}

QCoro::Task<std::optional<QByteArray>> StoredPhotoCache::of(QUrl url) {
    const QString key = url.toString(QUrl::FullyEncoded);
    std::shared_ptr<Entry> entry;
    if (const auto found = m_memory.find(key); found != m_memory.end()) {
        entry = found->second;
    } else {
        entry = std::make_shared<Entry>();
        m_memory.emplace(key, entry);
        load(entry, key, std::move(url));
    }
    co_await entry->done.wait();
    // A copy: the task's promise moves from what it is handed.
    std::optional<QByteArray> bytes = entry->bytes;
    co_return bytes;
}

QCoro::Task<void> StoredPhotoCache::load(std::shared_ptr<Entry> entry, QString key, QUrl url) {
    const quint64 epoch = m_epoch;
    std::optional<QByteArray> bytes;
    try {
        if (UrlLauncher::isAllowed(url))
            bytes = co_await m_fetch(std::move(url));
        if (bytes && (bytes->isEmpty() || bytes->size() > kMaxPhotoBytes))
            bytes.reset();
        if (bytes && !co_await photoDecodes(*bytes))
            bytes.reset();
    } catch (...) {
        bytes.reset();
    }
    entry->bytes = std::move(bytes);
    if (epoch == m_epoch) {
        if (entry->bytes)
            keep(key, entry->bytes->size());
        else
            m_memory.erase(key);
    }
    entry->done.complete();
}

void StoredPhotoCache::keep(const QString& key, qint64 size) {
    m_order.push_back(key);
    m_kept += size;
    // The newest stays even when it alone is over the bound: its Image asks next.
    while (m_kept > kKeptBytes && m_order.size() > 1) {
        const auto oldest = m_memory.find(m_order.front());
        m_order.pop_front();
        if (oldest == m_memory.end())
            continue;
        m_kept -= oldest->second->bytes ? oldest->second->bytes->size() : 0;
        m_memory.erase(oldest);
    }
}

} // namespace zivazivu
