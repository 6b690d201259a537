/*
 * Carries the store from one run to the next in a single JSON file. restore chooses between the
 * kept store and the seed's, and notes the fingerprint and day that save later writes, so it has
 * to run before save. Without a path, restore hands back the seed and save does nothing.
 */
#include "standin/kept_store.h"

#include "standin/json_io.h"
#include "standin/seed_dates.h"

#include <QFile>
#include <QSaveFile>

namespace zivazivu::standin {

KeptStore::KeptStore(QString path)
    : m_path(std::move(path)) {}

JsonStore KeptStore::restore(Seed seed, const QDate& day) {
    // Set before any return, because save needs both whichever store is served. The day saved must
    // be the one the dates were moved to, or the next restore would shift them by the wrong number
    // of days.
    m_fingerprint = seed.fingerprint;
    m_day = day;
    QFile file(m_path);
    if (m_path.isEmpty() || !file.exists())
        return std::move(seed.store);
    const auto failure = [this](const QString& reason) {
        return SeedError(QStringLiteral("kept store %1: %2").arg(m_path, reason).toStdString());
    };
    if (!file.open(QIODevice::ReadOnly))
        throw failure(QStringLiteral("cannot be read"));
    std::optional<boost::json::value> kept = parseJson(file.readAll());
    // Closed before the rename below, which some platforms refuse for an open file.
    file.close();
    const boost::json::object* root = kept && kept->is_object() ? &kept->as_object() : nullptr;
    const boost::json::value* fingerprint = root ? root->if_contains("seed") : nullptr;
    const boost::json::value* keptDay = root ? root->if_contains("day") : nullptr;
    const boost::json::value* store = root ? root->if_contains("store") : nullptr;
    if (!fingerprint || !fingerprint->is_string() || !keptDay || !keptDay->is_string() || !store ||
        !store->is_object())
        throw failure(QStringLiteral("is not a kept store (remove it to start afresh)"));
    if (fingerprint->as_string() != m_fingerprint.toStdString()) {
        // QFile::rename does not overwrite, so an earlier ".old" has to go first; one set-aside
        // store is kept at a time.
        QFile::remove(m_path + QStringLiteral(".old"));
        if (!QFile::rename(m_path, m_path + QStringLiteral(".old")))
            throw failure(QStringLiteral("is of another seed and cannot be set aside"));
        return std::move(seed.store);
    }
    const QDate from = QDate::fromString(fromJson(keptDay->as_string()), Qt::ISODate);
    if (!from.isValid())
        throw failure(QStringLiteral("its day does not read"));
    boost::json::value moving = *store;
    // An object whose id the seed does not have is a client's, and keeps
    // its dates with everything in it.
    const std::set<std::string>& seedIds = seed.ids;
    try {
        // A store kept on 1 May and restored for 4 May moves by 3 days; an earlier day gives a
        // negative shift.
        moveDates(moving, from.daysTo(day), [&seedIds](const boost::json::object& item) {
            const boost::json::value* id = item.if_contains("id");
            // Ids are compared in serialized form, so the number 5 and the string "5" differ. An
            // object without an id is not taken for a client's.
            return id && !seedIds.contains(boost::json::serialize(*id));
        });
    } catch (const DateError& error) {
        throw failure(QString::fromUtf8(error.what()));
    }
    return JsonStore(std::move(moving.as_object()));
}

void KeptStore::save(const JsonStore& store) const {
    if (m_path.isEmpty())
        return;
    const boost::json::object kept{{"seed", m_fingerprint.toStdString()},
                                   {"day", m_day.toString(Qt::ISODate).toStdString()},
                                   {"store", store.root()}};
    // QSaveFile replaces the target on commit, so a failed write leaves the previous kept store in
    // place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(boost::json::serialize(kept))) < 0 || !file.commit())
        throw std::runtime_error(
            QStringLiteral("the kept store %1 cannot be written").arg(m_path).toStdString());
}

QString KeptStore::uploadsFolder() const {
    return m_path.isEmpty() ? QString() : m_path + QStringLiteral(".media");
}

} // namespace zivazivu::standin
