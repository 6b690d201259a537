// The sidebar's menu: 19 entries in titled groups, the settings entry last,
// and the search that filters the list above it.
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace zivazivu {

struct SidebarMenuItem {
    QString icon;
    QString label;
    QString route;
    bool selected = false;
    // Titles the group that begins with this entry.
    QString group;
};

namespace sidebar_menu {

inline const QString kSettingsRoute = QStringLiteral("/settings");

// A new list in the current language; the settings entry is also selected
// on the pages reached from the settings page.
QList<SidebarMenuItem> defaultItems(const QString& currentRoute);

// The pinned settings entry of that list.
SidebarMenuItem settingsItem(const QString& currentRoute);

// The text as the search compares it: lower case, without diacritics
// ("Afecțiuni" → "afectiuni").
QString searchFolded(const QString& text);

// The entries listed above the settings row: all of them but settings,
// only those whose label contains the trimmed search (case and diacritics
// ignored), and no group titles while searching or on the first listed
// entry.
QList<SidebarMenuItem> listed(const QList<SidebarMenuItem>& items, const QString& search);

// Each entry's icon, label, route and group.
QVariantList toVariantList(const QList<SidebarMenuItem>& items);

} // namespace sidebar_menu
} // namespace zivazivu
