// The symptom timeline's frames while its 16-week window moves back and
// forth, with 150 symptom rows and 40 medications against the same window
// with the grid alone, in one run, as a ratio. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_timeline_frame_bench
#include "core/theme/bundled_fonts.h"
#include "features/calendar/symptom_timeline_state.h"
#include "frame_times.h"
#include "qml_plugins.h"
#include "scene_view.h"

#include <QGuiApplication>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::frameTimes;
using zivazivu::bench::median;

namespace {

// A Flickable puts its children into its content item, so the canvas needs two steps up,
// parent.parent, to reach the `timeline` property of the Flickable itself.
const QByteArray kGrid = R"(
import QtQuick
import Zivazivu.Features.Calendar
Flickable {
    required property SymptomTimelineState timeline
    contentHeight: canvas.height
    TimelineCanvas { id: canvas; width: parent.width; height: implicitHeight; timeline: parent.parent.timeline }
}
)";

// 150 symptoms noted every few days over the 16 weeks and 40 medications,
// half of them taken daily.
TimelineData crowded(QDate today) {
    TimelineData data;
    const QDateTime now(today, QTime(12, 0));
    for (int i = 0; i < 150; ++i) {
        SymptomSeriesEntry series;
        series.id = i + 1;
        series.name = QStringLiteral("Simptom %1").arg(i);
        // Starts lie 112 to 53 days back and last notes 19 to 0 days back, so a series never ends
        // before it starts and has at least one note. Series 0 spans the full 112 days, which is
        // 16 weeks.
        series.startedAt = now.addDays(-112 + i % 60);
        series.lastAt = now.addDays(-(i % 20));
        // The step is 1 to 4 days, fixed per series: series 3 has a note every fourth day. Every
        // seventh series, from 0 on, has no severity at all; the others vary from 1 to 10 with the
        // day of the month.
        for (QDateTime at = series.startedAt; at <= series.lastAt; at = at.addDays(1 + i % 4))
            series.notes.push_back(
                {at, i % 7 ? std::optional<qint64>(1 + (i + at.date().day()) % 10) : std::nullopt});
        data.series.push_back(std::move(series));
    }
    for (int i = 0; i < 40; ++i) {
        MedicationEntry medication;
        // Starts at 1000, clear of the symptom ids 1 to 150.
        medication.id = 1000 + i;
        medication.name = QStringLiteral("Medicament %1").arg(i);
        medication.status = i % 2 ? std::optional<QString>(QStringLiteral("active")) : std::nullopt;
        // Before the earliest symptom, so no medication begins inside the 112 days that the
        // intakes cover.
        medication.startDate = now.addDays(-200);
        data.medications.push_back(medication);
        // Even medications step by one day and get 112 intakes, odd ones step by two and get 56.
        for (int day = 0; day < 112; day += 1 + i % 2) {
            MedicationIntakeEntry intake;
            intake.medicationId = medication.id;
            intake.takenAt = now.addDays(-day).toUTC();
            data.intakes.push_back(intake);
        }
    }
    return data;
}

// Every frame moves the window one step, forward and back in turn.
std::vector<double> movingFrames(QQuickView& view, SymptomTimelineState& timeline, int frames) {
    // Flipped before it is used, so the first move is forward and the next one back. The window
    // never strays more than one step from where it began, however many frames are asked for.
    bool ahead = false;
    return frameTimes(view, frames, [&] {
        ahead = !ahead;
        ahead ? timeline.forward() : timeline.back();
    });
}

// Returns the median frame time in ms, or -1 when the scene or its data did not appear; main
// treats a negative value as failure.
double measure(const TimelineData& data) {
    SymptomTimelineState timeline;
    // The backend ignores the requested dates and returns the captured data without awaiting
    // anything, so neither a network nor a server plays a part in the frame times.
    timeline.setBackend([data](QDate, QDate) -> QCoro::Task<TimelineData> { co_return data; },
                        TimelineActions::server());
    timeline.setZoom(4);
    // Comes after the backend and the zoom are set, and before the scene is shown, so the
    // hasData() check below has a finished load to look at.
    timeline.load();
    // Declared after `timeline`, so the view is destroyed first and its scene does not outlive the
    // state it is bound to.
    QQuickView view;
    if (!bench::showScene(view, kGrid, QStringLiteral("timeline_bench"), QSize(1280, 1000),
                          {{QStringLiteral("timeline"), QVariant::fromValue(&timeline)}}) ||
        !timeline.hasData())
        return -1;
    // A warm-up whose times are dropped, so that one-off work in the first frames does not enter
    // the median of the 300 that follow.
    movingFrames(view, timeline, 30);
    const double result = median(movingFrames(view, timeline, 300));
    view.setContent(QUrl(), nullptr, nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    // Read once, so that all dates in the data set count back from the same day.
    const QDate today = QDate::currentDate();
    const double full = measure(crowded(today));
    // Empty data goes through the same scene, zoom and movement, which leaves the grid as the cost
    // to compare against.
    const double grid = measure(TimelineData{});
    if (full < 0 || grid < 0) {
        std::fprintf(stderr, "the timeline did not show\n");
        return 1;
    }
    // The lower bound of 0.001 ms keeps the division defined if the grid's median comes out as 0.
    std::printf("timeline, 16 weeks moving, 1280 px: 150 symptoms and 40 medications %.2f ms, "
                "grid alone %.2f ms, ratio %.2f\n",
                full, grid, full / std::max(0.001, grid));
    return 0;
}
