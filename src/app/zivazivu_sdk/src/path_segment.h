// A text from a server or a user written into a URL path as exactly one
// segment: everything but the unreserved characters is percent-encoded, so
// that a "/" or "?" in it cannot reach another path or the query.
#pragma once

#include <QString>

namespace zivazivu::sdk {

QString pathSegment(const QString& text);

} // namespace zivazivu::sdk
