// The shared test data files (shared/fixtures beside the source tree), whose
// folder the test launcher names at run time: a path compiled in would differ
// between two checkouts and keep the compiler cache from serving the second.
#pragma once

#include <QDir>
#include <QString>
#include <QStringView>

namespace zivazivu::testing {

inline QString fixturePath(QStringView relative) {
    return QDir(qEnvironmentVariable("ZIVAZIVU_FIXTURES_DIR")).filePath(relative.toString());
}

} // namespace zivazivu::testing
