/*
 * Paints a blurred ribbon into an image on a pool thread and shows it as a texture. A change of
 * look or size leads to paintOnPool(), which replaces the future, the look it stands for and the
 * turn number together. updatePaintNode() waits for that future and swaps the texture when the
 * turn differs from the one shown. The painting jobs work on a copy of the look and share just the
 * turn counter and the promise with the item's side.
 */
#include "features/family/family_ribbon.h"

#include "features/family/kept_ribbons.h"
#include "widgets/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPromise>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

#include <cmath>
#include <utility>

namespace zivazivu {
namespace {

// Blurred, the ribbons lose nothing at half the resolution, and the blur
// and the texture cost a quarter.
constexpr double kScale = 0.5;
// Both blurs are in item pixels; picture() multiplies them by kScale to suit the smaller picture,
// so 14 becomes 7.
constexpr double kRibbonBlur = 14;
constexpr double kHighlightBlur = 10;

// `line` stroked with `pen` on a layer the size of `onto`, blurred, and
// drawn over it.
void strokeBlurred(QImage& onto, const QTransform& toLayer, const QPainterPath& line,
                   const QPen& pen, double sigma) {
    QImage layer(onto.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the blur reads the layer.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toLayer);
        painter.strokePath(line, pen);
    }
    QPainter painter(&onto);
    painter.drawImage(0, 0, blurredImage(layer, sigma));
}

} // namespace

FamilyRibbon::FamilyRibbon(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &FamilyRibbon::looksChanged, this, [this] {
        prepare();
        update();
    });
}

QPainterPath FamilyRibbon::path(int ribbon, QSizeF canvas) {
    const double w = canvas.width();
    const double h = canvas.height();
    QPainterPath line;
    if (ribbon == 0) {
        line.moveTo(-0.35 * w, 0.28 * h);
        line.cubicTo(0.05 * w, 0.05 * h, 0.45 * w, 0.62 * h, 0.75 * w, 0.38 * h);
        line.cubicTo(0.95 * w, 0.22 * h, 1.25 * w, 0.55 * h, 1.15 * w, 0.78 * h);
    } else {
        line.moveTo(1.2 * w, 0.42 * h);
        line.cubicTo(0.85 * w, 0.86 * h, 0.45 * w, 0.62 * h, 0.15 * w, 0.98 * h);
        line.cubicTo(0, 1.12 * h, -0.2 * w, h, -0.3 * w, 0.9 * h);
    }
    return line;
}

double FamilyRibbon::strokeWidth(int ribbon, double canvasWidth) {
    return (ribbon == 0 ? 0.26 : 0.16) * canvasWidth;
}

QPointF FamilyRibbon::shift(int ribbon, double offsetX, double offsetY) {
    return ribbon == 0 ? QPointF(offsetX, offsetY) : QPointF(-0.6 * offsetX, -0.6 * offsetY);
}

FamilyRibbon::Looks FamilyRibbon::looks() const {
    return {m_ribbon, m_colors, m_alpha, m_shine, m_margin, size()};
}

QImage FamilyRibbon::picture(const Looks& looks) {
    // The margin comes off both sides: an item of 1200 by 800 with margin 100 has a canvas of 1000
    // by 600 and a picture of 600 by 400. An empty canvas or colour list gives a null image, for
    // which updatePaintNode() shows no node.
    const QSizeF canvas(looks.size.width() - 2 * looks.margin,
                        looks.size.height() - 2 * looks.margin);
    if (canvas.isEmpty() || looks.colors.isEmpty())
        return {};
    QImage ribbon(QSize(int(std::ceil(looks.size.width() * kScale)),
                        int(std::ceil(looks.size.height() * kScale))),
                  QImage::Format_ARGB32_Premultiplied);
    ribbon.fill(Qt::transparent);
    QTransform toLayer;
    // A point is moved by the margin first and then halved: with margin 100, the canvas corner (0,
    // 0) lands on (50, 50).
    toLayer.scale(kScale, kScale);
    toLayer.translate(looks.margin, looks.margin);

    const QPainterPath line = path(looks.ribbon, canvas);
    const double lineWidth = strokeWidth(looks.ribbon, canvas.width());
    const QRectF spread =
        line.boundingRect().adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth);
    QLinearGradient gradient(spread.left(), 0, spread.right(), 0);
    const qsizetype stops = looks.colors.size();
    for (qsizetype i = 0; i < stops; ++i) {
        QColor color = looks.colors.at(i);
        color.setAlphaF(float(looks.alpha));
        // Three colours stand at 0, 0.5 and 1; a single one stands at 0, which avoids a division
        // by zero.
        gradient.setColorAt(stops == 1 ? 0 : double(i) / double(stops - 1), color);
    }
    strokeBlurred(ribbon, toLayer, line,
                  QPen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::RoundCap),
                  kRibbonBlur * kScale);
    QColor white(Qt::white);
    white.setAlphaF(float(looks.shine));
    strokeBlurred(ribbon, toLayer, line.translated(-0.18 * lineWidth, -0.18 * lineWidth),
                  QPen(white, 0.22 * lineWidth, Qt::SolidLine, Qt::RoundCap),
                  kHighlightBlur * kScale);
    return ribbon;
}

// Identifies the kept picture, so a new field of Looks that changes the painting must be added
// here too, or a picture of another look could be read back. Seventeen digits tell two different
// doubles apart.
QByteArray FamilyRibbon::describe(const Looks& looks) {
    QByteArray text = QByteArray::number(looks.ribbon);
    for (const QColor& color : looks.colors)
        text += ' ' + QByteArray::number(color.rgba64(), 16);
    for (const double value :
         {looks.alpha, looks.shine, looks.margin, looks.size.width(), looks.size.height()})
        text += ' ' + QByteArray::number(value, 'g', 17);
    return text;
}

QImage FamilyRibbon::keptOrPainted(const Looks& looks) {
    if (std::optional<QImage> kept = KeptRibbons::read(describe(looks)))
        return *std::move(kept);
    return picture(looks);
}

void FamilyRibbon::paintOnPool(Looks looks) {
    auto promise = std::make_shared<QPromise<QImage>>();
    m_picture = promise->future();
    m_pictured = looks;
    // Started before the job is queued, because waiting on the future relies on this state.
    promise->start();
    // A picture whose look changed before its turn came is not painted.
    const int turn = ++*m_turn;
    m_pictureTurn = turn;
    // The job captures shared pointers and its own look, not `this`, so it may outlive the item. A
    // superseded job puts a null image into a future that m_picture no longer refers to.
    QThreadPool::globalInstance()->start(
        [promise, looks = std::move(looks), turn, latest = m_turn] {
            promise->addResult(turn == *latest ? keptOrPainted(looks) : QImage());
            promise->finish();
        });
}

void FamilyRibbon::prepare() {
    // While QML creates the item its properties arrive one by one; waiting for completion avoids a
    // picture for each of them.
    if (!isComponentComplete())
        return;
    Looks now = looks();
    if (m_pictured != now)
        paintOnPool(std::move(now));
}

void FamilyRibbon::componentComplete() {
    // The base class marks the item complete; without that, prepare() would return at once.
    QQuickItem::componentComplete();
    prepare();
}

void FamilyRibbon::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A plain move, such as the parallax, keeps the picture.
    if (newGeometry.size() != oldGeometry.size()) {
        prepare();
        update();
    }
}

// Runs while the GUI thread waits for the frame: the picture painted for
// another look or size is no use, and the current one is waited for.
QSGNode* FamilyRibbon::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    Looks now = looks();
    if (m_pictured != now)
        paintOnPool(now);
    auto* image = static_cast<QSGImageNode*>(node);
    // A missing node needs a texture even when the turn is unchanged; result() can be read again
    // for it.
    if (!image || m_shownTurn != m_pictureTurn) {
        m_shownTurn = m_pictureTurn;
        const QImage picture = m_picture.result();
        if (picture.isNull()) {
            delete image;
            return nullptr;
        }
        if (!image) {
            image = window()->createImageNode();
            // The node deletes its old texture when it gets a new one, and the last one along with
            // itself.
            image->setOwnsTexture(true);
            image->setFiltering(QSGTexture::Linear);
        }
        image->setTexture(window()->createTextureFromImage(picture));
        // The first picture shown is the one the next start shows first;
        // the sizes a resize passes through are not kept.
        if (std::exchange(m_keepNext, false))
            QThreadPool::globalInstance()->start(
                [look = describe(now), picture] { KeptRibbons::keep(look, picture); });
    }
    image->setRect(boundingRect());
    return image;
}

} // namespace zivazivu

#include "moc_family_ribbon.cpp"
