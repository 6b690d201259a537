/*
 * Builds the front and back views of the body from path records and finds the region under a
 * point. Figure::build() parses each record, joins the closed ones into a single silhouette, keeps
 * the open ones as inner lines, and lays out the region shapes as fractions of the view's size. A
 * tap goes from tapResult() through Fit into figure units, then to Figure::hit(), which asks the
 * silhouette first and the shapes after it. Regions also travel as names, and the two functions at
 * the end convert them both ways.
 */
#include "features/medical_history/body_figure/figure.h"

#include "features/medical_history/body_figure/svg_path.h"
#include "features/medical_history/body_figure_paths/figure_paths.h"

#include <QRectF>

#include <algorithm>

namespace zivazivu {
namespace {

// Closes a closed record's open subpath before the next move, so that every
// piece of the outline is a closed shape whatever its data says.
class ClosingSink final : public PathSink {
public:
    // The sink writes into the caller's path, which must outlive it.
    ClosingSink(QPainterPath& path, bool closed)
        : path_(path)
        , closed_(closed) {}

    void moveTo(QPointF p) override {
        finish();
        path_.moveTo(p);
        open_ = true;
    }
    void lineTo(QPointF p) override { path_.lineTo(p); }
    void cubicTo(QPointF c1, QPointF c2, QPointF p) override { path_.cubicTo(c1, c2, p); }
    void quadTo(QPointF c, QPointF p) override { path_.quadTo(c, p); }
    void close() override {
        path_.closeSubpath();
        open_ = false;
    }
    // Also called once after parsing, because no move follows the last subpath. An explicit close
    // clears open_, so nothing is closed twice.
    void finish() {
        if (closed_ && open_)
            close();
    }

private:
    QPainterPath& path_;
    bool closed_;
    bool open_ = false;
};

QPainterPath roundedRect(double w, double h, double left, double top, double right, double bottom,
                         double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left * w, top * h), QPointF(right * w, bottom * h)), radius,
                        radius);
    return path;
}

// The order settles overlaps: a point at 0.25 of the width and 0.58 of the height lies in both the
// arms and the legs shapes, and counts as arms.
constexpr BodyRegion kHitOrder[] = {BodyRegion::head,   BodyRegion::neck,    BodyRegion::arms,
                                    BodyRegion::chest,  BodyRegion::abdomen, BodyRegion::back,
                                    BodyRegion::pelvis, BodyRegion::legs};

} // namespace

// The first call builds both views, whichever one it asks for.
const Figure& Figure::of(bool back) {
    static const Figure front = build(false);
    static const Figure rear = build(true);
    return back ? rear : front;
}

Figure Figure::build(bool back) {
    Figure figure;
    figure.width = 147.998;
    figure.height = back ? 314.861 : 318.455;
    figure.silhouette.setFillRule(Qt::WindingFill);
    for (const SvgPathData& record : back ? backFigurePaths() : frontFigurePaths()) {
        QPainterPath path;
        ClosingSink sink(path, record.closed);
        parseSvgPath(QString::fromLatin1(record.data), sink);
        sink.finish();
        // A record's coordinates are relative to its own offset, so the path is moved into place
        // before it joins the figure.
        path.translate(record.dx, record.dy);
        if (record.closed)
            figure.silhouette.addPath(path);
        else
            figure.details.push_back(path);
    }
    // addPath takes the fill rule of the path added; set it again.
    figure.silhouette.setFillRule(Qt::WindingFill);

    const double w = figure.width;
    const double h = figure.height;
    auto& shapes = figure.regionShapes;
    shapes[BodyRegion::head] = roundedRect(w, h, 0.30, 0, 0.70, 0.125, 12);
    shapes[BodyRegion::neck] = roundedRect(w, h, 0.36, 0.125, 0.64, 0.175, 4);
    // One back shape covers the stretch from 0.175 to 0.455 that chest and abdomen share in front.
    // Each view lacks the other's regions, so lookups must allow for a missing shape.
    if (back) {
        shapes[BodyRegion::back] = roundedRect(w, h, 0.30, 0.175, 0.70, 0.455, 6);
    } else {
        shapes[BodyRegion::chest] = roundedRect(w, h, 0.30, 0.175, 0.70, 0.32, 6);
        shapes[BodyRegion::abdomen] = roundedRect(w, h, 0.30, 0.32, 0.70, 0.455, 6);
    }
    shapes[BodyRegion::pelvis] = roundedRect(w, h, 0.28, 0.455, 0.72, 0.545, 10);
    // Both arms are one region, so their two rectangles share one path.
    QPainterPath arms = roundedRect(w, h, 0, 0.17, 0.30, 0.60, 6);
    arms.addPath(roundedRect(w, h, 0.70, 0.17, 1.0, 0.60, 6));
    arms.setFillRule(Qt::WindingFill);
    shapes[BodyRegion::arms] = arms;
    shapes[BodyRegion::legs] = roundedRect(w, h, 0.18, 0.545, 0.82, 1.0, 10);
    return figure;
}

std::optional<BodyRegion> Figure::hit(QPointF point) const {
    if (!silhouette.contains(point))
        return std::nullopt;
    for (BodyRegion region : kHitOrder) {
        const auto shape = regionShapes.constFind(region);
        if (shape != regionShapes.cend() && shape->contains(point))
            return region;
    }
    // The shapes do not cover the whole view, so a point inside the outline can still belong to no
    // region.
    return std::nullopt;
}

std::vector<BodyRegion> Figure::regions() const {
    std::vector<BodyRegion> out;
    for (BodyRegion region : kHitOrder) {
        if (regionShapes.contains(region))
            out.push_back(region);
    }
    return out;
}

// The tighter side decides. A 300 by 400 box with the front view gives min(2.03, 1.256), so the
// figure is about 185.9 wide with 57 free on the left and right, and none above or below.
Fit Fit::of(QSizeF box, const Figure& figure) {
    Fit fit;
    fit.scale = std::min(box.width() / figure.width, box.height() / figure.height);
    fit.offset = QPointF((box.width() - figure.width * fit.scale) / 2,
                         (box.height() - figure.height * fit.scale) / 2);
    return fit;
}

double tintStrength(double intensity, bool selected) {
    return selected ? 0.78 : 0.18 + 0.42 * std::clamp(intensity, 0.0, 1.0);
}

std::optional<BodyRegion> tapResult(const Figure& figure, const Fit& fit, QPointF screen,
                                    std::optional<BodyRegion> selected) {
    // An empty box has scale 0, and toFigure() divides by the scale.
    if (fit.scale <= 0)
        return std::nullopt;
    const auto region = figure.hit(fit.toFigure(screen));
    return region == selected ? std::nullopt : region;
}

// The enumerator's value is the index, so the names must stay in the order of BodyRegion.
QString bodyRegionName(BodyRegion region) {
    static const char* const names[] = {"head", "neck", "chest", "abdomen", "pelvis",
                                        "back", "arms", "legs",  "skin",    "general"};
    return QString::fromLatin1(names[int(region)]);
}

std::optional<BodyRegion> bodyRegionFromName(const QString& name) {
    for (BodyRegion region : kBodyRegions) {
        if (bodyRegionName(region) == name)
            return region;
    }
    return std::nullopt;
}

} // namespace zivazivu
