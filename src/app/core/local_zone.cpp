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
    // What the file was when its rules were last read.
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
    state.modified = info.lastModified();
}

} // namespace

void pin(const QString& zoneFile) {
    if (std::getenv("TZ"))
        return;
    Pinned& state = pinned();
    state.file = zoneFile;
    state.value = ':' + zoneFile.toLocal8Bit();
    remember(state);
    setenv("TZ", state.value.constData(), 1);
    tzset();
}

void refresh() {
    Pinned& state = pinned();
    if (state.file.isEmpty())
        return;
    const QFileInfo info(state.file);
    if (info.canonicalFilePath() == state.target && info.lastModified() == state.modified)
        return;
    remember(state);
    // glibc reads the file again only when TZ's text changes.
    unsetenv("TZ");
    tzset();
    setenv("TZ", state.value.constData(), 1);
    tzset();
}

} // namespace zivazivu::LocalZone
