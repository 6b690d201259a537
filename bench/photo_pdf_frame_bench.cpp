// Ten photos of a 12-megapixel phone made into one PDF, as "From photos"
// makes them, while the window animates: its frame times against the same
// window idle, and the peak resident memory over the idle window against
// the decoded size of one page. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_photo_pdf_frame_bench
#include "core/theme/bundled_fonts.h"
#include "event_loop_wait.h"
#include "features/documents/pdf_from_images.h"
#include "frame_stats.h"
#include "frame_times.h"
#include "qml_plugins.h"
#include "resident_memory.h"
#include "scene_view.h"
#include "support/drawn_pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickView>

#include <cstdio>
#include <optional>
#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;

namespace {

constexpr int kPages = 10;
const QSize kPhoto(4000, 3000);
constexpr double kFrameMs = 1000.0 / 60;

// The busy form's spinner beside a bar that never stops moving, so that
// every frame is drawn anew.
const QByteArray kScene = R"(
import QtQuick
import Zivazivu.Widgets

Rectangle {
    width: 480
    height: 320
    color: "white"

    KitBusyIndicator {
        anchors.centerIn: parent
        implicitWidth: 40
        implicitHeight: 40
        running: true
    }

    Rectangle {
        width: 60
        height: 12
        radius: 6
        y: 260
        color: "#2563EB"

        SequentialAnimation on x {
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 420; duration: 900 }
            NumberAnimation { from: 420; to: 0; duration: 900 }
        }
    }
}
)";

// The kernel's peak resident memory since it was last reset, in MiB.
std::optional<double> peakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return std::nullopt;
}

// Sets the peak back to what is resident now; false where it cannot.
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void print(const char* name, const std::vector<double>& frames) {
    std::printf("%-28s %4zu frames  median %6.2f ms  p95 %6.2f ms\n", name, frames.size(),
                bench::median(frames), bench::percentile(frames, 0.95));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    std::vector<QByteArray> photos;
    for (int page = 0; page < kPages; ++page)
        photos.push_back(testing::phonePhoto(kPhoto, 30, quint32(page + 1)));

    QQuickView view;
    if (!bench::showScene(view, kScene, QStringLiteral("photo_pdf_bench"), {480, 320}))
        return 1;
    bench::runFor(1000);
    const std::vector<double> idle = bench::frameTimesOver(view, 3s, [] {});

    const double before = bench::residentMiB();
    const bool peakKept = resetPeak();
    std::optional<QByteArray> pdf;
    const auto build = [&]() -> QCoro::Task<void> {
        pdf = co_await buildPdfFromImages(photos, QStringLiteral("Zece pagini"),
                                          QDateTime::currentDateTime());
    };
    double sampled = before;
    const std::vector<double> busy = bench::recordFrames(
        view, [&] { sampled = std::max(sampled, bench::residentMiB()); },
        [&](const std::vector<double>&) {
            build();
            if (!bench::runUntil([&] { return pdf.has_value(); }, 300'000))
                std::fprintf(stderr, "the PDF was not made in time\n");
        });
    const double peak = peakKept ? peakMiB().value_or(sampled) : sampled;

    const double page = double(kPhoto.width()) * kPhoto.height() * 4 / (1024.0 * 1024);
    print("idle window", idle);
    print("while the PDF is made", busy);
    const double lag = (bench::percentile(busy, 0.95) - bench::percentile(idle, 0.95)) / kFrameMs;
    std::printf("p95 over idle: %.2f frames (goal: at most 2)\n", lag);
    std::printf("PDF: %d pages, %.1f MiB\n", kPages, pdf ? double(pdf->size()) / 1048576 : 0.0);
    std::printf("peak resident memory over the idle window: %.1f MiB%s; one page decoded: "
                "%.1f MiB (goal: at most %.1f MiB, 2 pages)\n",
                peak - before, peakKept ? "" : " (sampled per frame)", page, 2 * page);
    return pdf && lag <= 2 && peak - before <= 2 * page ? 0 : 1;
}
