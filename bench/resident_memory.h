// The process's resident memory, as the kernel counts it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zivazivu::bench {

// In MiB; 0 when it cannot be read.
inline double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

} // namespace zivazivu::bench
