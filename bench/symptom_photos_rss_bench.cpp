// The symptom history's resident memory with 50 opened notes of three
// 12-megapixel photos each, against the same notes without photos: the
// thumbnails are decoded at their shown size, so the ratio stays small.
// Run under Xvfb: xvfb-run -s "-screen 0 1600x1000x24"
// build-bench/bench/zivazivu_symptom_photos_rss_bench
#include "event_loop_wait.h"
#include "ready_images.h"
#include "resident_memory.h"

#include "core/theme/bundled_fonts.h"
#include "features/symptoms/symptom_photo_images.h"
#include "http/exchange.h"
#include "http/http_server.h"
#include "qml_plugins.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace zivazivu;

using zivazivu::bench::residentMiB;

namespace {

// The images the scene shows from this provider.
const QString kStoredPhotos = QStringLiteral("image://storedphoto/");

// Together with kPhotos this sets how many images the second scene waits for: 50 * 3 = 150.
constexpr int kNotes = 50;
constexpr int kPhotos = 3;

// 4000 x 3000 is 12 million pixels, about 48 MB at the four bytes a pixel of RGB32. That raw image
// is freed on return, before memory is read, and the compressed bytes are what remains.
QByteArray twelveMegapixels() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Both scenes come from here and differ in their photos alone; without them the inner loop does
// not run and each note carries an empty list. The notes are expanded in both cases.
QVariantList notes(const QUrl& base, bool withPhotos) {
    QVariantList list;
    for (int n = 0; n < kNotes; ++n) {
        QVariantList photos;
        // Each photo gets its own address, from /photo/0-0 to /photo/49-2, so the 150 images
        // cannot be served from one cache entry although the server answers with the same JPEG.
        for (int p = 0; withPhotos && p < kPhotos; ++p)
            photos.append(
                QVariantMap{{QStringLiteral("source"),
                             storedPhotoSource(base.toString() +
                                               QStringLiteral("/photo/%1-%2").arg(n).arg(p))}});
        list.append(QVariantMap{{QStringLiteral("id"), n},
                                {QStringLiteral("name"), QStringLiteral("Eczemă")},
                                {QStringLiteral("subtitle"), QStringLiteral("azi, 08:00")},
                                {QStringLiteral("severity"), 4},
                                {QStringLiteral("color"), QColor(0xAD, 0x83, 0x27)},
                                {QStringLiteral("note"), QStringLiteral("pe antebraț")},
                                {QStringLiteral("photos"), photos},
                                {QStringLiteral("hasNormalization"), false},
                                {QStringLiteral("hasDetails"), true},
                                {QStringLiteral("expanded"), true}});
    }
    return list;
}

const QByteArray kHistory = R"(
import QtQuick
import Zivazivu.Features.Symptoms

Flickable {
    required property var notes
    contentHeight: column.implicitHeight
    Column {
        id: column
        width: 900
        Repeater {
            model: notes
            SymptomCardBody { required property var modelData; width: 900; view: modelData }
        }
    }
}
)";

// Resident memory with the history shown.
double shown(QQmlEngine& engine, const QVariantList& list, int photos) {
    // The view belongs to this call and goes away on return, after the memory has been read, so
    // the second scene is not added to a first one that is still open.
    QQuickView view(&engine, nullptr);
    view.resize(1000, 1000);
    QQmlComponent component(&engine);
    component.setData(kHistory, QUrl(QStringLiteral("qrc:/symptom_photos_bench.qml")));
    // `notes` is a required property, so it has to be given at creation; setting it on the
    // finished object would be too late.
    auto* root = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("notes"), list}}));
    view.setContent(QUrl(), &component, root);
    view.show();
    // 0 stands for a window that was never exposed, not for a measurement.
    if (!QTest::qWaitForWindowExposed(&view))
        return 0;
    // With `photos` at 0 the condition holds at once. If the images are not all ready within two
    // minutes, the shortfall goes to stderr and memory is still read with what is there.
    if (!bench::runUntil([&] { return bench::readyImages(root, kStoredPhotos) >= photos; }, 120000))
        std::fprintf(stderr, "only %d of %d photos were shown\n",
                     bench::readyImages(root, kStoredPhotos), photos);
    // The frame that uploads what it shows.
    QSignalSpy frame(&view, &QQuickWindow::frameSwapped);
    // The spy is connected before the updates are requested, so the frame they cause cannot slip
    // past it; the wait gives up after 2 s.
    root->update();
    view.update();
    frame.wait(2000);
    return residentMiB();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const QByteArray jpeg = twelveMegapixels();
    // The handler ignores the path and sends the same bytes for each request. It holds `jpeg` by
    // reference, which works because `jpeg` is declared before the server and so outlives it.
    http::Server server([&jpeg](http::Exchange& exchange) {
        exchange.respond(200, {{"Content-Type", "image/jpeg"}}, jpeg);
    });
    // Has to come before baseUrl() is used for the photo addresses below.
    if (!server.listen())
        return 1;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Installed before a scene is created, since the photo sources name an image provider that the
    // engine must already know.
    installSymptomPhotoImages(engine);
    // The scene without photos goes first: memory that a process has once used for images may stay
    // resident after they are freed, and would raise the baseline if the order were reversed.
    const double without = shown(engine, notes(server.baseUrl(), false), 0);
    const double with = shown(engine, notes(server.baseUrl(), true), kNotes * kPhotos);
    std::printf("resident memory: %.1f MiB without photos, %.1f MiB with %d photos of 12 MP "
                "(%.2f×)\n",
                without, with, kNotes * kPhotos, with / without);
    return 0;
}
