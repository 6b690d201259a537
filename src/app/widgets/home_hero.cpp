/*
 * Builds the greeting and date line and moves three soft colour blobs. heroGreeting and heroBlobs
 * are pure functions of their arguments; the classes feed them the clock, the name and the item's
 * size. For the blobs, each change runs through place, which sets colour, size and position on
 * three child items, and a child repaints only when its colour or size differs.
 */
#include "widgets/home_hero.h"

#include "core/clock.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zivazivu {
namespace {

struct BlobRest {
    double x;
    double y;
    double radius;
    double phase;
    double opacity;
};

// The values are fractions, so a centre may lie outside the hero, as the third does above its top.
// The phases are about a third of a turn apart, which keeps the blobs from moving in step.
constexpr BlobRest kBlobs[3] = {
    {0.82, 0.15, 0.55, 0.0, 0.45},
    {0.62, 0.95, 0.45, 2.1, 0.35},
    {0.30, -0.20, 0.35, 4.2, 0.30},
};

} // namespace

QString heroGreeting(const AppLocalizations& t, int hour, const std::optional<QString>& firstName) {
    // Hours 0 to 11 take the first text, 12 to 17 the second and 18 to 23 the third.
    const QString greeting = hour < 12   ? t.mhpBunaDimineata()
                             : hour < 18 ? t.mhpBunaZiua()
                                         : t.mhpBunaSeara();
    const QString name = firstName.value_or(QString()).trimmed();
    // A missing name and one of blanks alone both give the bare greeting, without a dangling
    // comma.
    return name.isEmpty() ? greeting : greeting + QStringLiteral(", ") + name;
}

std::array<HeroBlob, 3> heroBlobs(double t, double width, double height, double intensity) {
    // One unit of t is a full turn, so t = 1 meets t = 0 and a repeated run has no jump.
    const double p = t * 2 * std::numbers::pi;
    std::array<HeroBlob, 3> blobs;
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const BlobRest& rest = kBlobs[i];
        // Each centre circles its resting place by up to 3% of the width and 8% of the height. At
        // t = 0 in 400 × 200 the first lies at (328, 30 + 16) with radius 0.55 * 200 * 1.6 = 176.
        // The radius does not depend on t, so drifting alone needs no repaint.
        blobs[i] = {QPointF(rest.x * width + std::sin(p + rest.phase) * width * 0.03,
                            rest.y * height + std::cos(p + rest.phase) * height * 0.08),
                    rest.radius * height * 1.6, rest.opacity * intensity};
    }
    return blobs;
}

HomeHeroTexts::HomeHeroTexts(QObject* parent)
    : QObject(parent) {}

void HomeHeroTexts::setFirstName(const QString& name) {
    if (name == m_firstName)
        return;
    m_firstName = name;
    Q_EMIT changed();
}

QString HomeHeroTexts::greeting() const {
    return heroGreeting(*T(), Clock::instance().now().toLocalTime().time().hour(), m_firstName);
}

QString HomeHeroTexts::dateLine() const {
    return LocaleFormat::current().skeleton(Clock::instance().now().toLocalTime(),
                                            QStringLiteral("yMMMMEEEEd"));
}

// One blob filling its square: its colour at the centre, fading to nothing at
// the edge.
class HeroBlobPicture final : public QQuickPaintedItem {
public:
    explicit HeroBlobPicture(QQuickItem* parent)
        : QQuickPaintedItem(parent) {
        setAntialiasing(true);
    }

    void setColour(const QColor& colour) {
        // place calls this at every step of the drift; without the test each step would repaint
        // the picture.
        if (colour == m_colour)
            return;
        m_colour = colour;
        update();
    }

    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        const QPointF centre(width() / 2, height() / 2);
        const double radius = width() / 2;
        QRadialGradient fill(centre, radius);
        QColor edge = m_colour;
        edge.setAlphaF(0);
        fill.setColorAt(0, m_colour);
        fill.setColorAt(1, edge);
        painter->setBrush(fill);
        painter->drawEllipse(centre, radius, radius);
    }

private:
    QColor m_colour;
};

HeroBlobsPainter::HeroBlobsPainter(QQuickItem* parent)
    : QQuickItem(parent) {
    for (HeroBlobPicture*& picture : m_pictures)
        picture = new HeroBlobPicture(this);
    connect(this, &HeroBlobsPainter::changed, this, &HeroBlobsPainter::place);
    place();
}

void HeroBlobsPainter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        place();
}

void HeroBlobsPainter::place() {
    const std::array<HeroBlob, 3> blobs = heroBlobs(m_t, width(), height(), m_intensity);
    const QColor colours[3] = {m_blue, m_violet, m_cyan};
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        QColor middle = colours[i];
        // An intensity above 1 can push the opacity past the range of an alpha value.
        middle.setAlphaF(std::clamp(blobs[i].opacity, 0.0, 1.0));
        HeroBlobPicture* picture = m_pictures[i];
        picture->setColour(middle);
        const double radius = blobs[i].radius;
        // A new size repaints the picture; a new place only moves it.
        picture->setSize(QSizeF(2 * radius, 2 * radius));
        // An item is placed by its top-left corner, so the radius is taken off the centre.
        picture->setPosition(blobs[i].centre - QPointF(radius, radius));
    }
}

} // namespace zivazivu

#include "moc_home_hero.cpp"
