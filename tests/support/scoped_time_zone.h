// The process's local time zone for the length of a test.
#pragma once

#include <QByteArray>

#include <ctime>

namespace zivazivu::testing {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
        : m_saved(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        qputenv("TZ", m_saved);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray m_saved;
};

} // namespace zivazivu::testing
