// The people models' names for the shared reading rules of json_fields.h.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>

namespace zivazivu::json {

using JsonReadError = TypeFailure;

QString toQString(const boost::json::string& s);
boost::json::string fromQString(const QString& s);
// Any value as text (5 → "5", true → "true"); none when missing.
std::optional<QString> textForm(const boost::json::object& object, std::string_view key);
// ISO-8601; a plain date is local midnight, a time without zone local time;
// none when the text does not parse.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

} // namespace zivazivu::json
