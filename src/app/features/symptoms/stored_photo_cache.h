// Stored photos as their bytes, for the view that asks whether one can be
// shown and for the Image that then shows it: fetched with a plain GET (none
// of the app server's headers) from an address the URL launcher allows, at
// most kMaxPhotoBytes, and had only when they decode. The last ones are held
// in memory up to kKeptBytes; callers asking for an address that is still
// loading share its load; a failure is held by nobody, so that the next ask
// tries again. A sign-out forgets them all.
#pragma once

#include "state/shared_loads.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace zivazivu {

class StoredPhotoCache {
public:
    static constexpr qint64 kMaxPhotoBytes = 25 * 1024 * 1024;
    static constexpr qint64 kKeptBytes = 64 * 1024 * 1024;
    static constexpr std::chrono::seconds kDownloadLimit{30};

    // The body of a 200 answer, or none.
    using Fetch = std::function<QCoro::Task<std::optional<QByteArray>>(QUrl)>;

    static StoredPhotoCache& instance();
    explicit StoredPhotoCache(Fetch fetch);
    ~StoredPhotoCache();

    // The photo's bytes where they decode; never fails.
    QCoro::Task<std::optional<QByteArray>> of(QUrl url);
    void clear();

    qint64 keptBytes() const { return m_kept; }

    // Test seam: the shared instance with another fetch; null keeps the real one.
    static void setForTesting(Fetch fetch);

private:
    QCoro::Task<std::optional<QByteArray>> load(QString key, QUrl url);
    void keep(const QString& key, qint64 size);

    Fetch m_fetch;
    SharedLoads m_loads;
    // The addresses held and their sizes, oldest first.
    std::deque<std::pair<QString, qint64>> m_order;
    qint64 m_kept = 0;
    // Counts the clears: a load begun before one keeps nothing.
    quint64 m_epoch = 0;
    QMetaObject::Connection m_signOut;
};

} // namespace zivazivu
