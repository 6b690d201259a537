// Instants turned into local time. Each conversion asks the C library, and
// with TZ unset the library checks /etc/localtime on every call; a list
// answer meets the same instants over and over, so while one list is read
// the conversions are kept.
#pragma once

#include "models/outermost_scope.h"

#include <QDateTime>

#include <array>
#include <memory>

namespace zivazivu {

// The instant in local time: QDateTime::toLocalTime, reused for an instant
// already converted under the innermost LocalTimeReuse of this thread.
QDateTime localTimeOf(const QDateTime& instant);

// Keeps conversions while it lives; a nested one leaves the outer one in
// charge. One list read is short enough for the zone to stay the same.
class LocalTimeReuse : public OutermostScope<LocalTimeReuse> {
private:
    friend QDateTime localTimeOf(const QDateTime& instant);

    struct Kept {
        qint64 msecs = 0;
        QDateTime local; // invalid while nothing is kept here
    };
    // Indexed by a hash of the instant; a clash replaces, so memory stays
    // bounded however long the list.
    using Table = std::array<Kept, 256>;

    QDateTime convert(const QDateTime& instant);

    std::unique_ptr<Table> m_kept; // made on the first conversion
};

} // namespace zivazivu
