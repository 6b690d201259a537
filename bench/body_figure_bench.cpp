// One paint of the body figure at 200 × 300 px with every region of the view
// tinted (two blurs each, inside the outline's clip), next to a plain fill
// of the same outline, timed in one loop for the ratio. A tap repaints the
// figure, so one paint must stay well within a 16.7 ms frame.
#include "features/medical_history/body_figure/figure.h"
#include "features/medical_history/body_figure/figure_painter.h"

#include <QImage>
#include <QPainter>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace zivazivu;

const QSize kBox(200, 300);

// Every region of the view, at strengths spread over 0…1, one selected.
void tintEveryRegion(FigurePainter& item, bool back) {
    QVariantMap intensities;
    const std::vector<BodyRegion> regions = Figure::of(back).regions();
    for (std::size_t i = 0; i < regions.size(); ++i)
        intensities.insert(bodyRegionName(regions[i]), double(i + 1) / double(regions.size()));
    item.setProperty("back", back);
    item.setProperty("intensities", intensities);
    item.setProperty("selected", bodyRegionName(regions.front()));
    item.setSize(kBox);
}

// What the scene graph gives the item: a cleared image of its size.
QImage& canvas() {
    static QImage image(kBox, QImage::Format_ARGB32_Premultiplied);
    return image;
}

void paintFigure(FigurePainter& item) {
    QImage& image = canvas();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
}

void fillSilhouette(const Figure& figure) {
    QImage& image = canvas();
    image.fill(Qt::transparent);
    const Fit fit = Fit::of(QSizeF(kBox), figure);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(fit.offset);
    painter.scale(fit.scale, fit.scale);
    painter.fillPath(figure.silhouette, QColor(0x4C, 0x1D, 0x95, 40));
}

// Arg 0 is the front view, 1 the back.
void BM_BodyFigurePaint(benchmark::State& state) {
    FigurePainter item;
    tintEveryRegion(item, state.range(0) != 0);
    for (auto _ : state) {
        paintFigure(item);
        benchmark::DoNotOptimize(canvas().constBits());
    }
}
BENCHMARK(BM_BodyFigurePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BodyFigureSilhouetteFill(benchmark::State& state) {
    const Figure& figure = Figure::of(state.range(0) != 0);
    for (auto _ : state) {
        fillSilhouette(figure);
        benchmark::DoNotOptimize(canvas().constBits());
    }
}
BENCHMARK(BM_BodyFigureSilhouetteFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both in one loop, so that the ratio compares the same moments of the
// machine; `paint_ms` is the time of one tinted paint.
void BM_BodyFigurePaintOverFill(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool back = state.range(0) != 0;
    FigurePainter item;
    tintEveryRegion(item, back);
    const Figure& figure = Figure::of(back);
    Clock::duration painted{}, filled{};
    for (auto _ : state) {
        const auto start = Clock::now();
        paintFigure(item);
        const auto middle = Clock::now();
        fillSilhouette(figure);
        filled += Clock::now() - middle;
        painted += middle - start;
    }
    state.counters["ratio"] = double(painted.count()) / double(filled.count());
    state.counters["paint_ms"] =
        std::chrono::duration<double, std::milli>(painted).count() / double(state.iterations());
}
BENCHMARK(BM_BodyFigurePaintOverFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
