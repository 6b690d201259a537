// How well a text reads on its fill, as the accessibility guidelines
// measure it: 4.5 and above for body text.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace zivazivu::testing {

// The WCAG contrast ratio of two colours, from 1 to 21.
inline double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a box of a shot shows most: the ground of the letters drawn in
// it. `box` lies within the shot and is not empty.
inline QColor groundOf(const QImage& shot, const QRect& box) {
    QHash<QRgb, int> seen;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++seen[shot.pixel(x, y)];
    const auto most =
        std::max_element(seen.keyValueBegin(), seen.keyValueEnd(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

} // namespace zivazivu::testing
