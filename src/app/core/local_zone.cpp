#include "core/local_zone.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdlib>
#include <ctime>

namespace zivazivu::LocalZone {
namespace {

struct Pinned {
    QString file;
    QByteArray value;
    // What the file was when its rules were read.
    QString target;
    QDateTime modified;
};

Pinned& pinned() {
    static Pinned state;
    return state;
}

void remember(Pinned& state) {
    const QFileInfo info(state.file);
    state.target = info.canonicalFilePath();
    // As an instant: a local time would be read anew under the zone pinned.
    state.modified = info.lastModified().toUTC();
}

} // namespace

void pin(const QString& zoneFile) {
    Pinned& state = pinned();
    if (std::getenv("TZ")) {
        state = {};
        return;
    }
    state.file = zoneFile;
    state.value = ':' + zoneFile.toLocal8Bit();
    remember(state);
    setenv("TZ", state.value.constData(), 1);
    tzset();
}

bool moved() {
    const Pinned& state = pinned();
    if (state.file.isEmpty())
        return false;
    const QFileInfo info(state.file);
    return info.canonicalFilePath() != state.target ||
           info.lastModified().toUTC() != state.modified;
}

} // namespace zivazivu::LocalZone
