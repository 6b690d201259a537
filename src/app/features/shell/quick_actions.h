// The quick-add actions, one per kind of entry, built afresh at each call
// so that their captions follow the language.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace zivazivu {

struct QuickAction {
    // Which screen, sheet or flow the action opens.
    enum class Kind {
        Symptom,
        Status,
        Vitals,
        Weight,
        Condition,
        Event,
        Scan,
        Document,
        Medication
    };

    Kind kind;
    QString label;
    QString asset;
    QColor color;
    // The in-shell route; empty for a sheet or flow over the current screen.
    QString route;
    bool opensAddSheet = false;
    bool mobileOnly = false;
};

// The 9 entries in order.
QList<QuickAction> quickActions();
// Without the phone-only entries: 8 entries.
QList<QuickAction> desktopQuickActions();

// The tile's accent: in the dark theme a colour darker than a relative
// luminance of 0.06 is replaced by #6E8EF5.
QColor quickActionAccent(const QColor& color, bool dark);

// The popover's panel for a button at `anchor` in a W × H window: its
// top-left, its width and its maximum height.
struct PopoverPanel {
    double x;
    double y;
    double width;
    double maxHeight;
};
PopoverPanel popoverPanel(const QRectF& anchor, double windowWidth, double windowHeight);

} // namespace zivazivu
