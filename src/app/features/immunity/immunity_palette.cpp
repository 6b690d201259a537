#include "features/immunity/immunity_palette.h"

#include <algorithm>

namespace zivazivu {

QColor ImmunityPalette::towardWhite(const QColor& color, double amount) {
    const double a = std::clamp(amount, 0.0, 1.0);
    const auto mix = [a](float channel) { return channel + (1.0 - channel) * a; };
    return QColor::fromRgbF(float(mix(color.redF())), float(mix(color.greenF())),
                            float(mix(color.blueF())), color.alphaF());
}

} // namespace zivazivu

#include "moc_immunity_palette.cpp"
