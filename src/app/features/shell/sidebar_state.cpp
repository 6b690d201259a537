/*
 * Joins the route and the search text into what the sidebar draws, computing the menu anew at each
 * read instead of storing it. setCurrentRoute announces the selection alone, while a new search or
 * language goes through relist and announces both the list and the selection.
 */
#include "features/shell/sidebar_state.h"

#include "features/shell/sidebar_menu.h"
#include "l10n/current_locale.h"

namespace zivazivu {

SidebarState::SidebarState(QObject* parent)
    : QObject(parent) {
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &SidebarState::relist);
}

void SidebarState::setCurrentRoute(const QString& route) {
    if (route == m_currentRoute)
        return;
    m_currentRoute = route;
    Q_EMIT selectionChanged();
}

void SidebarState::setSearch(const QString& search) {
    if (search == m_search)
        return;
    m_search = search;
    relist();
}

// A new list moves the selected entry's place in it.
void SidebarState::relist() {
    Q_EMIT listChanged();
    Q_EMIT selectionChanged();
}

// Without the selection, which the rows take from `currentRoute`.
QVariantList SidebarState::listed() const {
    return sidebar_menu::toVariantList(
        sidebar_menu::listed(sidebar_menu::defaultItems({}), m_search));
}

// Filters by the same search as listed, so the index fits the rows shown. With no search "/sleep"
// is at 6; on "/devices" only the settings entry is selected, which the list leaves out, so the
// result is -1.
int SidebarState::selectedIndex() const {
    const QList<SidebarMenuItem> shown =
        sidebar_menu::listed(sidebar_menu::defaultItems(m_currentRoute), m_search);
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown.at(i).selected)
            return int(i);
    return -1;
}

QString SidebarState::settingsLabel() const {
    return sidebar_menu::settingsItem(m_currentRoute).label;
}

bool SidebarState::settingsSelected() const {
    return sidebar_menu::settingsItem(m_currentRoute).selected;
}

} // namespace zivazivu

#include "moc_sidebar_state.cpp"
