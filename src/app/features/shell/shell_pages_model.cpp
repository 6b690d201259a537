/*
 * Holds the built pages as list rows sorted by the page table, next to a second list that
 * remembers the order in which they were added. Changes to the rows are announced to the view
 * before and after they happen, and a count per route feeds the key that changes when a page is
 * recreated.
 */
#include "features/shell/shell_pages_model.h"

#include "features/shell/shell_routes.h"

namespace zivazivu {

int ShellPagesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_routes.size());
}

QVariant ShellPagesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_routes.size())
        return {};
    const QString& route = m_routes.at(index.row());
    switch (role) {
    case RouteRole:
        return route;
    case PageKeyRole:
        return pageKey(route);
    default:
        return {};
    }
}

QHash<int, QByteArray> ShellPagesModel::roleNames() const {
    return {{RouteRole, "route"}, {PageKeyRole, "pageKey"}};
}

QString ShellPagesModel::pageKey(const QString& route) const {
    return route + u'#' + QString::number(m_refreshCounts.value(route, 0));
}

// Counts the present rows that come earlier in the page table. With "/home" (0) and "/chat" (21)
// built, "/calendar" (2) goes to row 1.
int ShellPagesModel::rowFor(const QString& route) const {
    const int order = shell_routes::indexOf(route);
    int row = 0;
    while (row < m_routes.size() && shell_routes::indexOf(m_routes.at(row)) < order)
        ++row;
    return row;
}

void ShellPagesModel::add(const QString& route) {
    if (contains(route) || !shell_routes::contains(route))
        return;
    const int row = rowFor(route);
    beginInsertRows({}, row, row);
    m_routes.insert(row, route);
    m_builtOrder.append(route);
    endInsertRows();
}

void ShellPagesModel::remove(const QString& route) {
    const int row = int(m_routes.indexOf(route));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_routes.removeAt(row);
    // The refresh count stays, so a route added again later goes on with its last key rather than
    // starting from "#0".
    m_builtOrder.removeOne(route);
    endRemoveRows();
}

void ShellPagesModel::recreate(const QString& route) {
    const int row = int(m_routes.indexOf(route));
    if (row < 0)
        return;
    // Out and in again, so that the view drops the old page with its state.
    beginRemoveRows({}, row, row);
    m_routes.removeAt(row);
    endRemoveRows();
    // Raised while the row is out, so the returning row already has its new key, say "/sleep#1"
    // after "/sleep#0". The order of adding is left untouched.
    m_refreshCounts[route] += 1;
    beginInsertRows({}, row, row);
    m_routes.insert(row, route);
    endInsertRows();
}

} // namespace zivazivu

#include "moc_shell_pages_model.cpp"
