// The stand-in's data, in memory: one JSON object whose members are the
// collections that the route files read and write. Every frame serves the
// same store, so what one frame writes the others read at once.
#pragma once

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

namespace zivazivu::standin {

class JsonStore {
public:
    JsonStore() = default;
    explicit JsonStore(boost::json::object root)
        : m_root(std::move(root)) {}

    // The collection, null until something is put there.
    boost::json::value& operator[](std::string_view collection) { return m_root[collection]; }
    const boost::json::value* find(std::string_view collection) const {
        return m_root.if_contains(collection);
    }
    const boost::json::object& root() const { return m_root; }

private:
    boost::json::object m_root;
};

} // namespace zivazivu::standin
