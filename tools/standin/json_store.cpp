/*
 * Builds the in-memory store by merging the top-level members of several seed files into one root
 * object, stopping with an exception at the first file that cannot be used.
 */
#include "standin/json_store.h"

#include "standin/json_io.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace zivazivu::standin {

JsonStore JsonStore::fromSeed(const QString& seedDir, const QStringList& files) {
    JsonStore store;
    for (const QString& name : files) {
        const QString path = QDir(seedDir).filePath(name);
        const auto failure = [&path](const char* what) {
            return std::runtime_error(
                QStringLiteral("seed %1: %2").arg(path, QLatin1String(what)).toStdString());
        };
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw failure("cannot be read");
        std::optional<boost::json::value> seed = parseJson(file.readAll());
        if (!seed || !seed->is_object())
            throw failure("is not a JSON object");
        for (auto& [collection, contents] : seed->as_object()) {
            // A collection belongs to one file. Without this check a second file naming it would
            // silently replace the first one's entries.
            if (store.m_root.contains(collection))
                throw failure("repeats a collection of another seed file");
            // The parsed seed is dropped after this loop, so its contents are moved, not copied.
            store.m_root[collection] = std::move(contents);
        }
    }
    return store;
}

} // namespace zivazivu::standin
