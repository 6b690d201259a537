/*
 * Turns a whole new list into the smallest signals a view needs, matching old and new rows by
 * their key field. setViews() first drops rows whose key is gone, then walks the new list in
 * order, inserting, moving or updating until each position holds its view. The rows are changed
 * only between the matching begin and end calls, since attached views follow the model through
 * them. The QVariantList overload converts its entries to maps and hands them to the other.
 */
#include "widgets/keyed_list_model.h"

#include <algorithm>

namespace zivazivu {

KeyedListModel::KeyedListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_keyField(QStringLiteral("id")) {}

void KeyedListModel::setKeyField(const QString& field) {
    if (field == m_keyField)
        return;
    // A new key field changes what KeyRole returns for the rows already held, so views must read
    // them afresh.
    beginResetModel();
    m_keyField = field;
    endResetModel();
    Q_EMIT keyFieldChanged();
}

QVariantList KeyedListModel::views() const {
    QVariantList list;
    list.reserve(qsizetype(m_rows.size()));
    for (const QVariantMap& row : m_rows)
        list.append(row);
    return list;
}

void KeyedListModel::setViews(const QVariantList& views) {
    std::vector<QVariantMap> rows;
    rows.reserve(std::size_t(views.size()));
    for (const QVariant& view : views)
        rows.push_back(view.toMap());
    setViews(rows);
}

int KeyedListModel::find(const QVariant& key, int from) const {
    for (int row = from; row < int(m_rows.size()); ++row)
        if (keyOf(m_rows[std::size_t(row)]) == key)
            return row;
    return -1;
}

void KeyedListModel::setViews(const std::vector<QVariantMap>& views) {
    const int before = int(m_rows.size());
    bool touched = false;
    // From the last row down, so that an erased row doesn't shift those still to be visited.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        const QVariant key = keyOf(m_rows[std::size_t(row)]);
        if (std::any_of(views.begin(), views.end(),
                        [&](const QVariantMap& view) { return keyOf(view) == key; }))
            continue;
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
        touched = true;
    }
    // Rows before this one already match the new list, so the search starts here. From A B C to C
    // A D: B is gone by now, C moves from 1 to 0, A is found in place, D is inserted at 2.
    for (int row = 0; row < int(views.size()); ++row) {
        const QVariantMap& view = views[std::size_t(row)];
        const int found = find(keyOf(view), row);
        if (found < 0) {
            beginInsertRows({}, row, row);
            m_rows.insert(m_rows.begin() + row, view);
            endInsertRows();
            touched = true;
            continue;
        }
        if (found != row) {
            // The row found lies after its target, so the target's index is the same before and
            // after the move.
            beginMoveRows({}, found, found, {}, row);
            QVariantMap moved = std::move(m_rows[std::size_t(found)]);
            m_rows.erase(m_rows.begin() + found);
            m_rows.insert(m_rows.begin() + row, std::move(moved));
            endMoveRows();
            touched = true;
        }
        // A kept key says nothing of the other fields; the whole map is compared, and an equal one
        // emits nothing.
        if (m_rows[std::size_t(row)] != view) {
            m_rows[std::size_t(row)] = view;
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at, {ViewRole});
            touched = true;
        }
    }
    if (touched)
        Q_EMIT viewsChanged();
    // One row removed and another inserted leaves the count as it was: only viewsChanged is
    // emitted.
    if (int(m_rows.size()) != before)
        Q_EMIT countChanged();
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QVariantMap& row = m_rows[std::size_t(index.row())];
    if (role == ViewRole)
        return row;
    if (role == KeyRole)
        return keyOf(row);
    return {};
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    return {{ViewRole, "view"}, {KeyRole, "key"}};
}

} // namespace zivazivu

#include "moc_keyed_list_model.cpp"
