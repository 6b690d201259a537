/*
 * Builds the sidebar's entries for a route, filters them by the typed search and packs them for
 * QML. defaultItems makes the full list, settingsItem takes its last entry for the separate
 * settings row, and listed returns the others that match. The functions work on fresh copies and
 * keep no state, so the labels are in the language of the call.
 */
#include "features/shell/sidebar_menu.h"

#include "features/shell/shell_glyphs.h"
#include "features/shell/shell_routes.h"
#include "l10n/t.h"

#include <QVariantMap>

namespace zivazivu::sidebar_menu {
namespace {

// On "/devices" parentOf gives "/settings", so the settings entry is selected although the page
// has no entry of its own.
bool settingsSelected(const QString& route) {
    return route == kSettingsRoute || shell_routes::parentOf(route) == kSettingsRoute;
}

} // namespace

QList<SidebarMenuItem> defaultItems(const QString& currentRoute) {
    const auto t = T();
    using namespace shell_glyphs;
    const auto item = [](const QString& icon, const QString& label, const QString& route,
                         const QString& group = {}) {
        return SidebarMenuItem{icon, label, route, false, group};
    };
    // Only the entry that opens a group carries its title; those after it belong to the same group
    // until the next title. Moving an entry can therefore change its group, and settings must stay
    // last for settingsItem.
    QList<SidebarMenuItem> items{
        item(kHome, t->home(), QStringLiteral("/home")),
        item(kCalendar, t->jpCalendarMedical(), QStringLiteral("/calendar")),
        item(kAssistant, t->dsAsistent(), QStringLiteral("/chat")),
        item(kSymptoms, t->imRingSymptoms(), QStringLiteral("/symptoms"), t->mpSanatateaMea()),
        item(kMedications, t->fpMedications(), QStringLiteral("/medications")),
        item(kVitals, t->hdVitalsTitle(), QStringLiteral("/vitals")),
        item(kSleep, t->imSigSleep(), QStringLiteral("/sleep")),
        item(kActivity, t->hdGroupActivity(), QStringLiteral("/activity")),
        item(kNutrition, t->hdNutritionTitle(), QStringLiteral("/nutrition")),
        item(kImmunity, t->imTitle(), QStringLiteral("/immunity")),
        item(kMindfulness, t->hdMindfulnessTitle(), QStringLiteral("/mindfulness")),
        item(kWeight, t->mpGreutateImc(), QStringLiteral("/bmi")),
        item(kConditions, t->cdTitle(), QStringLiteral("/conditions"), t->mpDosarMedical()),
        item(kDoctors, t->ctsMediciiFamiliei(), QStringLiteral("/care-team")),
        item(kDocuments, t->hsbFisiere(), QStringLiteral("/documents")),
        item(kRecord, t->medicalHistory(), QStringLiteral("/medical-history")),
        item(kReports, t->dsRapoarte(), QStringLiteral("/reports")),
        item(kImpact, t->ipImpact(), QStringLiteral("/impact"), t->mpAplicatie()),
        item(kSettings, t->settings(), kSettingsRoute),
    };
    for (SidebarMenuItem& item : items) {
        // An empty route matches no entry, so the list then comes back with nothing selected.
        item.selected = item.route == kSettingsRoute ? settingsSelected(currentRoute)
                                                     : item.route == currentRoute;
    }
    return items;
}

QString searchFolded(const QString& text) {
    // Form D splits an accented letter into its base and combining marks, so the loop can drop the
    // marks: "Ș" becomes "S" plus a mark and ends as "s".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c.toLower());
    return folded;
}

SidebarMenuItem settingsItem(const QString& currentRoute) {
    return defaultItems(currentRoute).constLast();
}

QList<SidebarMenuItem> listed(const QList<SidebarMenuItem>& items, const QString& search) {
    // A search of blanks alone trims to nothing and so lists all entries but settings, with their
    // group titles.
    const QString needle = searchFolded(search.trimmed());
    QList<SidebarMenuItem> shown;
    for (const SidebarMenuItem& item : items) {
        if (item.route == kSettingsRoute)
            continue;
        if (!needle.isEmpty() && !searchFolded(item.label).contains(needle))
            continue;
        shown.append(item);
        // Matches from different groups stand side by side while searching, so a title could cover
        // entries that are not its own. Only the copy in shown loses it.
        if (!needle.isEmpty() || shown.size() == 1)
            shown.last().group.clear();
    }
    return shown;
}

namespace {

// The selection is left out; SidebarState gives it to the view apart, as an index.
QVariantMap toVariant(const SidebarMenuItem& item) {
    return {{QStringLiteral("icon"), item.icon},
            {QStringLiteral("label"), item.label},
            {QStringLiteral("route"), item.route},
            {QStringLiteral("group"), item.group}};
}

} // namespace

QVariantList toVariantList(const QList<SidebarMenuItem>& items) {
    QVariantList list;
    for (const SidebarMenuItem& item : items)
        list.append(toVariant(item));
    return list;
}

} // namespace zivazivu::sidebar_menu
