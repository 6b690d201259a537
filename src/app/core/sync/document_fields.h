// The document database's answers: a document's typed fields, and the
// change signal's marker read from them.
#pragma once

#include <boost/json/object.hpp>

#include <QString>

#include <optional>
#include <string_view>

namespace zivazivu {

// A document's typed fields as plain JSON values; integers, which the
// database sends as decimal text, as numbers.
boost::json::object plainDocumentFields(const boost::json::object& document);

// The marker's revision: a whole number, or a real one within range
// truncated; 0 for anything else.
qint64 markerRevision(const boost::json::object& fields);
// A text field of the marker, or none.
std::optional<QString> markerText(const boost::json::object& fields, std::string_view key);

} // namespace zivazivu
