// Which cards the home page shows and in which order: the classic or the
// server-driven arrangement, each in one or two columns by the page width.
// The page lays the slots out; nothing here draws.
#pragma once

#include "services/home_api.h"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace zivazivu {

enum class HomeForm { ClassicOneColumn, ClassicTwoColumns, ServerOneColumn, ServerTwoColumns };

struct HomeSlot {
    // "hero", "stats", "focus", "assistant", "prep", "medications",
    // "conditions", "activity", "conversations" (classic); "hero",
    // "immunity", "condition", "others", "treatment", "starter", "capture",
    // "sunweave", "today", "ai", "week", "assistantRow", "prep", "carousel",
    // "activity", "conversations", "explore", "split" (server-driven).
    QString kind;
    // The layout entry the card is made of, -1 for the page's own cards.
    int entry = -1;
    // Only for "split": the focus column (3 shares) and the side column (2).
    std::vector<HomeSlot> start;
    std::vector<HomeSlot> end;

    friend bool operator==(const HomeSlot&, const HomeSlot&) = default;
};

struct HomeArrangement {
    HomeForm form = HomeForm::ClassicOneColumn;
    // Server-driven two columns: the left column is 820 points or wider.
    bool wide = false;
    // One column: `main` alone; two columns: `main` is the left column.
    std::vector<HomeSlot> main;
    std::vector<HomeSlot> side;
};

inline constexpr double kHomeTwoColumns = 1000;
inline constexpr double kHomeMargin = 20;
inline constexpr double kHomeGap = 16;
inline constexpr double kClassicSideColumn = 340;
inline constexpr double kServerSideColumn = 380;
inline constexpr double kServerWideLeft = 820;

// Server-driven when the layout has a "capture" entry, whatever its data.
bool isServerDriven(const HomeLayout& layout);
// An immunity level of "vulnerability" or "acute" opens the focus list.
bool isUrgentImmunity(const HomeWidget& entry);
// The "today" data holds a "measure_due" or at least one event.
bool todayHasContent(const boost::json::object* today);
// A known starter id ("start_symptom", ...).
bool isStarterId(const QString& id);

// `width` is the whole width of the page, margins included.
HomeArrangement arrangeHome(const HomeLayout& layout, double width);

// {kind, entry, start, end} for the page's QML.
QVariantMap homeSlotView(const HomeSlot& slot);
QVariantList homeSlotViews(const std::vector<HomeSlot>& cards);

} // namespace zivazivu
