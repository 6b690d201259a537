/*
 * Draws the body figure scaled to the item and works out which region a tap or an arrow key leads
 * to. A property change emits changed, which schedules a repaint. paint() and tapAt() derive the
 * same Fit from the item's size, so a tap lands on what was drawn. tapAt() and stepFrom() only
 * return a name and leave the selection for the caller to set.
 */
#include "features/medical_history/body_figure/figure_painter.h"

#include "features/medical_history/body_figure/figure.h"
#include "features/medical_history/body_regions.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "widgets/soft_shadow.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>

namespace zivazivu {
namespace {

const QColor kTintDark(0xB3, 0x9D, 0xFA);
const QColor kTintLight(0x4C, 0x1D, 0x95);

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace

FigurePainter::FigurePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &FigurePainter::changed, this, [this] { update(); });
    // A new language changes accessibleName, so bindings have to read it again.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &FigurePainter::changed);
}

QString FigurePainter::accessibleName() const {
    const std::optional<BodyRegion> region = bodyRegionFromName(selected_);
    return region ? kBodyRegionLabels().value(*region) : T()->dfBody();
}

void FigurePainter::paint(QPainter* painter) {
    const Figure& figure = Figure::of(back_);
    const Fit fit = Fit::of(size(), figure);
    if (fit.scale <= 0)
        return;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const auto selected = bodyRegionFromName(selected_);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(fit.offset);
    painter->scale(fit.scale, fit.scale);
    painter->fillPath(figure.silhouette,
                      dark_ ? withOpacity(Qt::white, 0.06) : withOpacity(textColor_, 0.035));

    // The inner save limits the clip to the tints. Strokes are centred on the outline, and with
    // the clip still on they would lose their outer half.
    painter->save();
    painter->setClipPath(figure.silhouette);
    const QColor tint = dark_ ? kTintDark : kTintLight;
    for (auto it = intensities_.cbegin(); it != intensities_.cend(); ++it) {
        const auto region = bodyRegionFromName(it.key());
        const double value = it.value().toDouble();
        // Skips unknown names and regions this view has no shape for, such as chest on the back. A
        // selected region without a positive intensity is not tinted either.
        if (!region || value <= 0 || !figure.regionShapes.contains(*region))
            continue;
        const QPainterPath& shape = figure.regionShapes[*region];
        // A faint wide blur lies under a stronger, tighter one. For the selected region the
        // strength 0.78 gives opacities of about 0.43 and 0.59.
        const double u = tintStrength(value, region == selected);
        paintBlurredShape(*painter, shape, withOpacity(tint, u * 0.55), 7 * dpr);
        paintBlurredShape(*painter, shape, withOpacity(tint, u * 0.75), 2.5 * dpr);
    }
    painter->restore();

    QPen pen(withOpacity(textColor_, dark_ ? 0.70 : 0.62), 1.1 / fit.scale, Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    painter->strokePath(figure.silhouette, pen);
    for (const QPainterPath& detail : figure.details)
        painter->strokePath(detail, pen);
    painter->restore();
}

QString FigurePainter::tapAt(QPointF point) const {
    const Figure& figure = Figure::of(back_);
    const auto region =
        tapResult(figure, Fit::of(size(), figure), point, bodyRegionFromName(selected_));
    return region ? bodyRegionName(*region) : QString();
}

QString FigurePainter::stepFrom(int step) const {
    const std::vector<BodyRegion> regions = Figure::of(back_).regions();
    const auto selected = bodyRegionFromName(selected_);
    const auto at = std::find(regions.begin(), regions.end(), selected);
    const int n = int(regions.size());
    // With nothing selected, or a region this view lacks, the start is chosen so that a step of 1
    // lands on the first region and -1 on the last.
    const int from = at == regions.end() ? (step > 0 ? -1 : 0) : int(at - regions.begin());
    // The remainder of a negative number is negative in C++, hence the second round. In the front
    // view's seven regions, -1 from index 0 gives -1, then 6, the legs.
    return bodyRegionName(regions[size_t(((from + step) % n + n) % n)]);
}

} // namespace zivazivu

#include "moc_figure_painter.cpp"
