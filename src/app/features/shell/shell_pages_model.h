// The shell's built pages in page-table order, each with its identity key
// "route#n" (n: how often a live refresh recreated it). Rows are inserted
// and removed one by one, so a view keeps every other page as it was.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

namespace zivazivu {

class ShellPagesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RouteRole = Qt::UserRole + 1, PageKeyRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool contains(const QString& route) const { return m_routes.contains(route); }
    // Insertion-ordered set semantics; the rows follow the page table.
    void add(const QString& route);
    void remove(const QString& route);
    // The page of `route` is created afresh under a new key.
    void recreate(const QString& route);

    QStringList routes() const { return m_routes; }
    QString pageKey(const QString& route) const;
    // In the order the routes were added.
    const QStringList& builtOrder() const { return m_builtOrder; }

private:
    int rowFor(const QString& route) const;

    QStringList m_routes;
    QStringList m_builtOrder;
    QHash<QString, int> m_refreshCounts;
};

} // namespace zivazivu
