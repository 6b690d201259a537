/*
 * Computes the palette's two derived values, a tint of a given colour and the list of stress
 * colours, the latter taken from stressColor so that the steps are defined once.
 */
#include "features/immunity/immunity_palette.h"

#include "features/immunity/immunity_texts.h"

#include <algorithm>

namespace zivazivu {

QColor ImmunityPalette::towardWhite(const QColor& color, double amount) {
    const double a = std::clamp(amount, 0.0, 1.0);
    // Moves a channel the given share of its way to 1: 0.2 with an amount of 0.5 gives 0.2 + 0.8 *
    // 0.5 = 0.6. Alpha is left as it was.
    const auto mix = [a](float channel) { return channel + (1.0 - channel) * a; };
    return QColor::fromRgbF(float(mix(color.redF())), float(mix(color.greenF())),
                            float(mix(color.blueF())), color.alphaF());
}

QVariantList ImmunityPalette::stress() {
    QVariantList out;
    // Dereferencing is valid only because stressColor has a value for 1 to 5; a wider loop would
    // read an empty optional.
    for (qint64 step = 1; step <= 5; ++step)
        out.append(*stressColor(step));
    return out;
}

} // namespace zivazivu

#include "moc_immunity_palette.cpp"
