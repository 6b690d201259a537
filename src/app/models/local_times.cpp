/*
 * Converts instants to local time through a table of 256 slots while a reuse scope is open on this
 * thread, and directly otherwise.
 */
#include "models/local_times.h"

namespace zivazivu {

QDateTime LocalTimeReuse::convert(const QDateTime& instant) {
    if (!m_kept)
        m_kept = std::make_unique<Table>();
    const qint64 msecs = instant.toMSecsSinceEpoch();
    // Fibonacci hashing: nearby instants spread over the whole table.
    const auto slot = (quint64(msecs) * 0x9E3779B97F4A7C15ull) >> 56;
    Kept& kept = (*m_kept)[slot];
    // An unused slot has msecs 0, which is also the epoch's key, so validity is tested along with
    // the key.
    if (!kept.local.isValid() || kept.msecs != msecs)
        kept = {msecs, instant.toLocalTime()};
    return kept.local;
}

QDateTime localTimeOf(const QDateTime& instant) {
    LocalTimeReuse* const reuse = LocalTimeReuse::current();
    if (!reuse || !instant.isValid())
        return instant.toLocalTime();
    return reuse->convert(instant);
}

} // namespace zivazivu
