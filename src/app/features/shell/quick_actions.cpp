/*
 * Holds the table of quick-add entries and the calculations for drawing them. quickActions() is
 * the full table and desktopQuickActions() filters it without reordering, so an index is
 * meaningful only for the list it was taken from. The accent and panel functions depend on their
 * arguments alone.
 */
#include "features/shell/quick_actions.h"

#include "l10n/t.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

QList<QuickAction> quickActions() {
    const auto t = T();
    using K = QuickAction::Kind;
    const auto action = [](K kind, const QString& label, const char* asset, QRgb color,
                           const char* route = "", bool opensAddSheet = false,
                           bool mobileOnly = false) {
        return QuickAction{kind,
                           label,
                           QString::fromLatin1(asset),
                           QColor(color),
                           QString::fromLatin1(route),
                           opensAddSheet,
                           mobileOnly};
    };
    return {
        action(K::Symptom, t->qasSimptom(), "simptom", 0xF97316, "/symptoms"),
        action(K::Status, t->cdStatus(), "stare", 0xF59E0B),
        action(K::Vitals, t->hdVitalsTitle(), "vitale", 0xEF4444, "/vitals"),
        action(K::Weight, t->weight(), "greutate", 0x10B981, "/bmi"),
        action(K::Condition, t->cdQuickAdd(), "afectiune", 0xE11D48),
        action(K::Event, t->qasEveniment(), "eveniment", 0x7C3AED),
        action(K::Scan, t->dsScaneaza(), "scaneaza", 0x1E3A8A, "", false, true),
        action(K::Document, t->qasDocument(), "document", 0x06B6D4, "/documents"),
        action(K::Medication, t->qasMedicament(), "medicament", 0x2563EB, "/medications", true),
    };
}

QList<QuickAction> desktopQuickActions() {
    QList<QuickAction> actions = quickActions();
    // Removing an entry shifts those after it: Scan is at index 6 in the full list, so Document
    // moves from 7 to 6 and Medication from 8 to 7.
    actions.removeIf([](const QuickAction& action) { return action.mobileOnly; });
    return actions;
}

QColor quickActionAccent(const QColor& color, bool dark) {
    if (!dark)
        return color;
    const auto channel = [](double c) {
        // Undoes the sRGB gamma, because the luminance weights below apply to linear light.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
                             0.0722 * channel(color.blueF());
    // For example, #1E3A8A has a luminance of about 0.051 and is replaced, while the other colours
    // in the table stay as they are.
    return luminance < 0.06 ? QColor(0x6E8EF5) : color;
}

PopoverPanel popoverPanel(const QRectF& anchor, double windowWidth, double windowHeight) {
    const double top = anchor.bottom() + 10;
    const double rightInset = std::max(16.0, windowWidth - anchor.right());
    const double width = std::min(404.0, windowWidth - 32);
    // With an anchor ending at x 900 and y 50 in a 1000 × 800 window, the right inset is 100 and
    // the width 404, giving x 496, y 60 and a maximum height of 724.
    return {windowWidth - rightInset - width, top, width, std::max(160.0, windowHeight - top - 16)};
}

} // namespace zivazivu
