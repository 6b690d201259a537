#include "widgets/home_hero.h"

#include "core/clock.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QPainter>
#include <QRadialGradient>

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

constexpr BlobRest kBlobs[3] = {
    {0.82, 0.15, 0.55, 0.0, 0.45},
    {0.62, 0.95, 0.45, 2.1, 0.35},
    {0.30, -0.20, 0.35, 4.2, 0.30},
};

} // namespace

QString heroGreeting(const AppLocalizations& t, int hour, const std::optional<QString>& firstName) {
    const QString greeting = hour < 12   ? t.mhpBunaDimineata()
                             : hour < 18 ? t.mhpBunaZiua()
                                         : t.mhpBunaSeara();
    const QString name = firstName.value_or(QString()).trimmed();
    return name.isEmpty() ? greeting : greeting + QStringLiteral(", ") + name;
}

std::array<HeroBlob, 3> heroBlobs(double t, double width, double height, double intensity) {
    const double p = t * 2 * std::numbers::pi;
    std::array<HeroBlob, 3> blobs;
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const BlobRest& rest = kBlobs[i];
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
    return LocaleFormat::current().date(Clock::instance().now().toLocalTime(),
                                        QStringLiteral("EEEE, d MMMM yyyy"));
}

HeroBlobsPainter::HeroBlobsPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &HeroBlobsPainter::changed, this, [this] { update(); });
}

void HeroBlobsPainter::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const std::array<HeroBlob, 3> blobs = heroBlobs(m_t, width(), height(), m_intensity);
    const QColor colours[3] = {m_blue, m_violet, m_cyan};
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        QRadialGradient fill(blobs[i].centre, blobs[i].radius);
        QColor middle = colours[i];
        middle.setAlphaF(std::clamp(blobs[i].opacity, 0.0, 1.0));
        QColor edge = colours[i];
        edge.setAlphaF(0);
        fill.setColorAt(0, middle);
        fill.setColorAt(1, edge);
        painter->setBrush(fill);
        painter->drawEllipse(blobs[i].centre, blobs[i].radius, blobs[i].radius);
    }
}

} // namespace zivazivu

#include "moc_home_hero.cpp"
