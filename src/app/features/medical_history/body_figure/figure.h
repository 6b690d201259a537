// One view of the body figure in figure units: the filled outline, the inner
// lines and the region shapes laid over it; and the fit of a view in a box.
#pragma once

#include "features/medical_history/body_regions.h"

#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace zivazivu {

class Figure {
public:
    // Built on first use and kept for the life of the process.
    static const Figure& of(bool back);

    double width = 0;
    double height = 0;
    QPainterPath silhouette; // winding fill
    std::vector<QPainterPath> details;
    QMap<BodyRegion, QPainterPath> regionShapes;

    // The region under a point in figure units: none outside the outline;
    // inside it the first shape holding it in head, neck, arms, chest,
    // abdomen, back, pelvis, legs order.
    std::optional<BodyRegion> hit(QPointF point) const;

    // The view's regions in hit-test order, for stepping through them from
    // the keyboard.
    std::vector<BodyRegion> regions() const;

private:
    static Figure build(bool back);
};

struct Fit {
    double scale = 1;
    QPointF offset;

    // The largest scale that keeps the figure whole, centred in `box`.
    static Fit of(QSizeF box, const Figure& figure);
    QPointF toFigure(QPointF screen) const { return (screen - offset) / scale; }
};

// How strongly a region is tinted: 0.78 when selected, else 0.18 plus 0.42
// of the intensity held to 0…1.
double tintStrength(double intensity, bool selected);

// What a tap at `screen` tells the caller: the region under it, or none when
// it hits none or the region already selected.
std::optional<BodyRegion> tapResult(const Figure& figure, const Fit& fit, QPointF screen,
                                    std::optional<BodyRegion> selected);

// The regions' names as QML and the catalogue of regions spell them.
QString bodyRegionName(BodyRegion region);
std::optional<BodyRegion> bodyRegionFromName(const QString& name);

} // namespace zivazivu
