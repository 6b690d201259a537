// Renders the demo's scan photos into the folder given:
//   zivazivu-scan-photos FOLDER
#include "standin/scan_demo_photos.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Must exist before the first photo is drawn, since QPainter needs it for text.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: zivazivu-scan-photos FOLDER\n", stderr);
        return 2;
    }
    const QStringList written = zivazivu::standin::writeScanDemoPhotos(arguments[1]);
    for (const QString& path : written)
        std::printf("%s\n", qPrintable(path));
    // One written photo is enough for status 0; a partly failed run shows only in the paths
    // printed.
    return written.isEmpty() ? 1 : 0;
}
