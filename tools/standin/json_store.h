// The stand-in's data, in memory, seeded from JSON files. Each seed file
// holds one object whose members become the store's collections.
#pragma once

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

namespace zivazivu::standin {

class JsonStore {
public:
    // Throws std::runtime_error naming the file that is missing, is not a
    // JSON object, or defines a collection another file already did.
    static JsonStore fromSeed(const QString& seedDir, const QStringList& files);

    // The collection, null until something is put there.
    boost::json::value& operator[](std::string_view collection) { return m_root[collection]; }
    const boost::json::value* find(std::string_view collection) const {
        return m_root.if_contains(collection);
    }

private:
    boost::json::object m_root;
};

} // namespace zivazivu::standin
