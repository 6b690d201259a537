/*
 * Decides which cards the home page shows and in what order, as lists of slots that the page then
 * draws. The layout first selects the classic or the server-driven arrangement, then the width
 * selects one or two columns. Each arrangement first gathers groups of cards from the layout
 * entries and then places those groups among the page's own cards. A slot refers to its entry by
 * index, so an arrangement is meaningful only together with the layout it was made from.
 */
#include "features/home_layout/home_arrangement.h"

#include "features/home_layout/focus_cards.h"
#include "features/home_layout/home_entry_views.h"
#include "features/home_layout/home_v2.h"

#include <QVariantList>

#include <array>

namespace zivazivu {

namespace {

using Slots = std::vector<HomeSlot>;

// A card of the page itself, with no layout entry behind it.
HomeSlot page(const char* kind) {
    return {QString::fromLatin1(kind), -1, {}, {}};
}

// The entry is an index into layout.entries, not an id, so it goes stale if the layout is replaced
// or reordered.
HomeSlot of(const char* kind, int entry) {
    return {QString::fromLatin1(kind), entry, {}, {}};
}

void append(Slots& to, const Slots& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Returns the first match, so a later entry with the same id is ignored by callers that use this.
int indexOf(const HomeLayout& layout, const QString& id) {
    for (std::size_t i = 0; i < layout.entries.size(); ++i)
        if (layout.entries[i].id == id)
            return int(i);
    return -1;
}

bool isAiEntry(const QString& id) {
    return id == u"ai_links" || id == u"ai_learned";
}

// Classic focus cards: the assistant's entries and the three records that
// read; an entry whose data does not read as its record is left out.
Slots classicFocus(const HomeLayout& layout) {
    Slots focus;
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
        const HomeWidget& entry = layout.entries[i];
        if (!entry.data)
            continue;
        // The records are parsed here only as a test and then discarded; the slot carries just the
        // index. The data test above must come first, since these calls dereference it.
        const bool reads =
            entry.id == u"ai_question" || isAiEntry(entry.id) ||
            (entry.id == u"condition" && ConditionFocusData::fromJson(*entry.data)) ||
            (entry.id == u"treatment" && TreatmentData::fromJson(*entry.data)) ||
            (entry.id == u"fitness" && FitnessData::fromJson(*entry.data));
        if (reads)
            focus.push_back(of("focus", int(i)));
    }
    return focus;
}

// The same groups serve both widths; only their places differ. In one column the focus cards
// follow the stats, in two columns they move to the side below the assistant.
HomeArrangement classic(const HomeLayout& layout, double width) {
    const bool treatment = indexOf(layout, QStringLiteral("treatment")) >= 0;
    // A layout whose source is "classic" gets the conditions card even without such an entry.
    const bool conditions =
        layout.source == u"classic" || indexOf(layout, QStringLiteral("conditions")) >= 0;
    const Slots focus = classicFocus(layout);
    Slots records;
    // The medications card stands in when the layout has no treatment entry. Presence alone
    // decides, not whether the entry's data reads.
    if (!treatment)
        records.push_back(page("medications"));
    if (conditions)
        records.push_back(page("conditions"));

    HomeArrangement out;
    if (width < kHomeTwoColumns) {
        out.form = HomeForm::ClassicOneColumn;
        out.main = {page("hero"), page("stats")};
        append(out.main, focus);
        out.main.push_back(page("assistant"));
        out.main.push_back(page("prep"));
        append(out.main, records);
        out.main.push_back(page("activity"));
        out.main.push_back(page("conversations"));
        return out;
    }
    out.form = HomeForm::ClassicTwoColumns;
    out.main = {page("hero"), page("stats")};
    append(out.main, records);
    out.main.push_back(page("activity"));
    out.side = {page("assistant")};
    append(out.side, focus);
    out.side.push_back(page("prep"));
    out.side.push_back(page("conversations"));
    return out;
}

// The entry-based cards grouped by role. Grouping is independent of width, so server() can order
// the same groups differently for each form.
struct ServerCards {
    Slots focus;
    Slots capture;
    Slots sunweave;
    Slots today;
    Slots ai;
    Slots week;
    Slots laterImmunity;
};

ServerCards serverCards(const HomeLayout& layout) {
    ServerCards cards;
    const int immunity = indexOf(layout, QStringLiteral("immunity"));
    // The immunity card lands in exactly one of two groups. It is handled before the loop so that
    // an urgent one opens the focus list, wherever its entry stands in the layout.
    if (immunity >= 0 && layout.entries[std::size_t(immunity)].data) {
        if (isUrgentImmunity(layout.entries[std::size_t(immunity)]))
            cards.focus.push_back(of("immunity", immunity));
        else
            cards.laterImmunity.push_back(of("immunity", immunity));
    }
    // These cards keep the order of the layout's entries.
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
        const HomeWidget& entry = layout.entries[i];
        if (entry.id == u"condition" && entry.data) {
            // One condition entry yields two neighbouring slots that share its index.
            cards.focus.push_back(of("condition", int(i)));
            cards.focus.push_back(of("others", int(i)));
        } else if (entry.id == u"treatment" && entry.data) {
            cards.focus.push_back(of("treatment", int(i)));
        } else if (isStarterId(entry.id)) {
            cards.focus.push_back(of("starter", int(i)));
        } else if (isAiEntry(entry.id) && entry.data) {
            cards.ai.push_back(of("ai", int(i)));
        }
    }
    // Unlike the insight, today and week cards, this one needs only the entry and not its data.
    if (const int capture = indexOf(layout, QStringLiteral("capture")); capture >= 0)
        cards.capture.push_back(of("capture", capture));
    if (const int insight = indexOf(layout, QStringLiteral("insight"));
        insight >= 0 && layout.entries[std::size_t(insight)].data)
        cards.sunweave.push_back(of("sunweave", insight));
    const int today = indexOf(layout, QStringLiteral("today"));
    // Points into the layout's own entry, so it is valid only while the layout is unchanged.
    const boost::json::object* todayData = today >= 0 && layout.entries[std::size_t(today)].data
                                               ? &*layout.entries[std::size_t(today)].data
                                               : nullptr;
    // A missing entry gives a null pointer, which counts as no content, so the index is never -1
    // when the slot is made.
    if (todayHasContent(todayData))
        cards.today.push_back(of("today", today));
    // The today entry is passed too, because the check for week content takes both.
    if (const int week = indexOf(layout, QStringLiteral("week"));
        week >= 0 && layout.entries[std::size_t(week)].data &&
        weekHasContent(layout.entries[std::size_t(week)], layout.byId(QStringLiteral("today"))))
        cards.week.push_back(of("week", week));
    return cards;
}

HomeArrangement server(const HomeLayout& layout, double width) {
    const ServerCards c = serverCards(layout);
    HomeArrangement out;
    if (width < kHomeTwoColumns) {
        out.form = HomeForm::ServerOneColumn;
        out.main = {page("hero")};
        // The array order is the order on the page: urgent cards come early through the focus
        // group, while a calm immunity card closes the entry-based part.
        for (const Slots* part :
             {&c.focus, &c.capture, &c.sunweave, &c.today, &c.ai, &c.week, &c.laterImmunity})
            append(out.main, *part);
        for (const char* kind :
             {"assistantRow", "prep", "carousel", "activity", "conversations", "explore"})
            out.main.push_back(page(kind));
        return out;
    }
    out.form = HomeForm::ServerTwoColumns;
    for (const Slots* part : {&c.capture, &c.sunweave, &c.laterImmunity, &c.ai})
        append(out.side, *part);
    for (const char* kind : {"assistantRow", "prep", "conversations", "activity"})
        out.side.push_back(page(kind));

    // What remains for the left column after both margins, the gap and the side column. A width of
    // 1256 leaves 1256 - 40 - 16 - 380 = 820, the smallest that counts as wide; 1000 leaves 564.
    const double left = width - 2 * kHomeMargin - kHomeGap - kServerSideColumn;
    out.wide = left >= kServerWideLeft;
    Slots sideColumn = c.today;
    // The week joins the today card only in the narrower form. When wide it is placed on its own
    // below, so adding it here as well would show it twice.
    if (!out.wide)
        append(sideColumn, c.week);
    out.main = {page("hero")};
    if (!out.wide) {
        append(out.main, c.focus);
        append(out.main, sideColumn);
        out.main.push_back(page("carousel"));
    } else if (!c.focus.empty()) {
        // A split needs something on both sides. Without a today card the focus cards take the
        // full column instead of facing an empty one.
        if (sideColumn.empty())
            append(out.main, c.focus);
        else
            out.main.push_back({QStringLiteral("split"), -1, c.focus, sideColumn});
        append(out.main, c.week);
        out.main.push_back(page("carousel"));
    } else {
        // With no focus cards the carousel moves up directly under the hero, ahead of today and
        // week.
        out.main.push_back(page("carousel"));
        append(out.main, sideColumn);
        append(out.main, c.week);
    }
    out.main.push_back(page("explore"));
    return out;
}

} // namespace

bool isServerDriven(const HomeLayout& layout) {
    return layout.byId(QStringLiteral("capture")) != nullptr;
}

bool isUrgentImmunity(const HomeWidget& entry) {
    if (!entry.data)
        return false;
    const boost::json::value* level = entry.data->if_contains("level");
    // The type is tested before as_string(), which throws for other kinds of value; a level that
    // is not a string counts as not urgent.
    return level && level->is_string() &&
           (level->as_string() == "vulnerability" || level->as_string() == "acute");
}

bool todayHasContent(const boost::json::object* today) {
    if (!today)
        return false;
    // The mere presence of the "measure_due" key is enough, whatever its value, while "events"
    // must hold at least one item.
    return today->contains("measure_due") || !homev2::list(today->if_contains("events")).empty();
}

// Matches whole ids from a fixed list, not the "start_" prefix, so a new starter must be added
// here before its card appears.
bool isStarterId(const QString& id) {
    static const std::array<const char*, 6> known = {"start_symptom",   "start_medication",
                                                     "start_device",    "start_document",
                                                     "start_condition", "start_vitals"};
    for (const char* k : known)
        if (id == QLatin1String(k))
            return true;
    return false;
}

// The kind of layout is settled before the width, so resizing the page changes the columns but
// never switches between the two arrangements.
HomeArrangement arrangeHome(const HomeLayout& layout, double width) {
    return isServerDriven(layout) ? server(layout, width) : classic(layout, width);
}

// Calls homeSlotViews for the nested columns, which calls back here. The recursion ends because a
// split holds only plain cards, whose own columns are empty.
QVariantMap homeSlotView(const HomeSlot& slot) {
    return {{QStringLiteral("kind"), slot.kind},
            {QStringLiteral("entry"), slot.entry},
            {QStringLiteral("start"), homeSlotViews(slot.start)},
            {QStringLiteral("end"), homeSlotViews(slot.end)}};
}

QVariantList homeSlotViews(const std::vector<HomeSlot>& cards) {
    QVariantList views;
    for (const HomeSlot& slot : cards)
        views.append(homeSlotView(slot));
    return views;
}

} // namespace zivazivu
