// A 4096 × 4096 JPEG added to the scan's capture strip: the time from the
// photo's arrival to the strip's next frame, and to its thumbnail shown,
// against a bare QImageReader decode of the same file to the strip's size,
// in one run, as ratios. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_scan_strip_frame_bench
#include "core/theme/bundled_fonts.h"
#include "event_loop_wait.h"
#include "features/scan/scan_capture_sheet_state.h"
#include "features/symptoms/symptom_photo_images.h"
#include "frame_times.h"
#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "scene_view.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::median;

namespace {

constexpr int kRuns = 15;
// The strip's tile as ScanPhotoCard asks for it.
const QSize kTile(192, 240);

// The root's required property `capture` is filled from the initial properties main hands to
// showScene, so the two names must match. The Repeater makes one card for each entry of the
// capture's photos.
const QByteArray kStrip = R"(
import QtQuick
import Zivazivu.Features.Scan

Row {
    id: root

    required property ScanCaptureSheetState capture

    padding: 16
    spacing: 10

    Repeater {
        model: root.capture.photos

        delegate: ScanPhotoCard {
            id: card

            required property var modelData

            source: card.modelData.source
            number: card.modelData.number
        }
    }
}
)";

// Whether a thumbnail below `item` has been decoded and shown.
bool thumbnailShown(const QQuickItem& item) {
    // Status 1 is Image.Ready. The class is matched by name, which needs no private Qt Quick
    // header and also accepts types derived from it.
    if (item.inherits("QQuickImage") && item.property("status").toInt() == 1)
        return true;
    for (const QQuickItem* child : item.childItems())
        if (thumbnailShown(*child))
            return true;
    return false;
}

// A camera-sized photo: a gradient with grain, so that it compresses as a
// photo does.
QByteArray bigJpeg() {
    // Four bytes per pixel, 64 MiB in all, which is what lets the loop below treat a scan line as
    // an array of QRgb.
    QImage image(4096, 4096, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 4096, 4096);
    sky.setColorAt(0, QColor(0xE8, 0xEE, 0xF6));
    sky.setColorAt(1, QColor(0x25, 0x63, 0xEB));
    painter.fillRect(image.rect(), sky);
    // The painter has to be finished before the loop writes to the pixels directly.
    painter.end();
    // The fixed seed gives the same grain, and so the same picture, each time the program runs.
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The offset lies between -12 and 11 and is shared by the three channels, so the grain
            // changes brightness. The bounds matter at the light end: a blue of 246 plus 11 would
            // be 257 and is held at 255.
            const int d = int(grain.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                           qBound(0, qBlue(p) + d, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The clock covers reading the header for the size as well as the decode itself.
double bareDecodeMs(const QByteArray& bytes) {
    QElapsedTimer clock;
    clock.start();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Set before read(), so the image comes out at this size. Expanding makes it cover the tile:
    // the square 4096 × 4096 photo becomes 240 × 240 for a tile of 192 × 240.
    reader.setScaledSize(reader.size().scaled(kTile, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return image.isNull() ? -1 : ms;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    CurrentLocale::set(QLocale(QStringLiteral("ro")));
    // Made once and captured by reference in `pick` below, so it has to outlive the capture state
    // that calls it.
    const QByteArray photo = bigJpeg();

    ScanCaptureSheetState::Services services;
    // Quota and photo are both answered at once in process, which keeps network and file dialog
    // out of the measured time.
    services.quota = []() -> QCoro::Task<ScanQuota> { co_return ScanQuota{3, 30, 5}; };
    services.pick = [&photo]() -> QCoro::Task<std::optional<PickedPayload>> {
        co_return PickedPayload{photo, QStringLiteral("cutie.jpg"), QStringLiteral("image/jpeg")};
    };
    ScanCaptureSheetState capture(services);

    // Declared after `capture`, so it is destroyed first and the scene never outlives the object
    // it is bound to.
    QQuickView view;
    installSymptomPhotoImages(*view.engine());
    const QQuickItem* strip =
        bench::showScene(view, kStrip, QStringLiteral("scan_strip_bench"), QSize(720, 200),
                         {{QStringLiteral("capture"), QVariant::fromValue(&capture)}});
    if (!strip)
        return 1;

    std::vector<double> toFrame;
    std::vector<double> toThumbnail;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        // Each run starts from an empty strip. The wait after the removal matters as much: a
        // thumbnail still left from the previous run would meet the condition below at once.
        while (capture.photoCount() > 0)
            capture.remove(0);
        if (!bench::runUntil([&] { return !thumbnailShown(*strip); })) {
            std::fprintf(stderr, "the removed photo stayed\n");
            return 1;
        }
        // Left unstarted here. The handler below starts it when the strip reports its first photo,
        // so what add() does before that is not counted.
        QElapsedTimer clock;
        std::optional<double> frame;
        const auto added = QObject::connect(&capture, &ScanCaptureSheetState::changed, [&] {
            if (capture.photoCount() == 1)
                clock.start();
        });
        // Frames swapped before the photo arrived are passed over, and of those after it only the
        // first is recorded.
        const auto swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
            if (clock.isValid() && !frame)
                frame = double(clock.nsecsElapsed()) / 1e6;
        });
        // Both connections are in place before this call, as the change may be reported while it
        // is still running.
        capture.add();
        const bool shown = bench::runUntil([&] { return frame && thumbnailShown(*strip); }, 30'000);
        // Read straight after the wait, but meaningful only when `shown` is true: that requires a
        // frame, and a frame is recorded only once the clock has started.
        const double thumbnail = double(clock.nsecsElapsed()) / 1e6;
        // The handlers refer to `clock` and `frame`, which end with this pass. Left connected,
        // they would be called with dead references when the next pass removes the photo.
        QObject::disconnect(added);
        QObject::disconnect(swapped);
        if (!shown) {
            std::fprintf(stderr, "the photo did not show (%d photos, %s)\n", capture.photoCount(),
                         frame ? "a frame came" : "no frame came");
            return 1;
        }
        toFrame.push_back(*frame);
        toThumbnail.push_back(thumbnail);
        // Decoded in the same pass as the strip's photo, so both medians come from similar machine
        // load.
        bare.push_back(bareDecodeMs(photo));
    }
    const double frame = median(toFrame);
    const double thumbnail = median(toThumbnail);
    const double decode = median(bare);
    // The 0.001 floor keeps the division defined. A next frame of 8 ms against a decode of 40 ms
    // prints as 0.200.
    std::printf("scan strip, 4096 x 4096 JPEG (%lld kB), %d runs: next frame %.2f ms, thumbnail "
                "%.2f ms; bare decode to %dx%d %.2f ms; ratios next frame %.3f, thumbnail %.2f\n",
                static_cast<long long>(photo.size() / 1024), kRuns, frame, thumbnail, kTile.width(),
                kTile.height(), decode, frame / std::max(0.001, decode),
                thumbnail / std::max(0.001, decode));
    return 0;
}
