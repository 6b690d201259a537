// The addresses of meal photos by media id, shared by every thumbnail for
// the life of the process: rows with one id make one lookup. A failed lookup
// is forgotten, so that the next showing asks again.
#pragma once

#include "models/uploaded_media.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class MealPhotoAddresses : public QObject {
    Q_OBJECT

public:
    using Lookup = std::function<QCoro::Task<UploadedMedia>(qint64 id)>;
    enum class Status { Pending, Found, Failed };
    struct Entry {
        Status status = Status::Pending;
        QString url;
    };

    static MealPhotoAddresses& instance();
    // Test seam: a fresh, empty cache asking `lookup`.
    void reset(Lookup lookup);
    // Forgets every address and drops the lookups still running.
    void clear();

    // Starts the lookup on first use (and after a failure).
    Entry request(qint64 id);

Q_SIGNALS:
    void settled(qint64 id, bool found, const QString& url);

private:
    MealPhotoAddresses();
    QCoro::Task<void> run(qint64 id, quint64 generation);

    Lookup m_lookup;
    QHash<qint64, Entry> m_entries;
    quint64 m_generation = 0;
};

// One thumbnail's view of the cache: "pending" (a plain box), "photo" with
// its image source, or "badge" (failed, refused or broken address).
class MealPhotoThumbState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A media id; QML numbers are doubles.
    Q_PROPERTY(double mediaId READ mediaIdValue WRITE setMediaIdValue NOTIFY changed)
    Q_PROPERTY(QString look READ look NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)

public:
    explicit MealPhotoThumbState(QObject* parent = nullptr);

    qint64 mediaId() const { return m_mediaId; }
    void setMediaId(qint64 id);
    double mediaIdValue() const { return double(m_mediaId); }
    void setMediaIdValue(double id) { setMediaId(qint64(id)); }
    QString look() const { return m_look; }
    QString source() const { return m_source; }

Q_SIGNALS:
    void changed();

private:
    void show(MealPhotoAddresses::Entry entry);

    qint64 m_mediaId = 0;
    QString m_look = QStringLiteral("pending");
    QString m_source;
};

} // namespace zivazivu
