/*
 * Feeds the chat's list view and finds the smallest change that turns the old rows into the new
 * ones. The caller hands over the complete list each time; rows are matched by position, author
 * and key, so a growing answer touches only its own row.
 */
#include "ai/chat/chat_messages_model.h"

namespace zivazivu {
namespace {

// Whether `row` of the new list is still the message of the old one.
bool sameMessage(const QVariantMap& before, const QVariantMap& after) {
    return before.value(QStringLiteral("isUser")) == after.value(QStringLiteral("isUser")) &&
           before.value(QStringLiteral("key")) == after.value(QStringLiteral("key"));
}

} // namespace

int ChatMessagesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(m_views.size());
}

QVariant ChatMessagesModel::data(const QModelIndex& index, int role) const {
    if (role != ViewRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_views.at(static_cast<std::size_t>(index.row()));
}

QHash<int, QByteArray> ChatMessagesModel::roleNames() const {
    return {{ViewRole, "view"}};
}

void ChatMessagesModel::replace(std::vector<QVariantMap> views) {
    const std::size_t kept = std::min(views.size(), m_views.size());
    // A shorter list can never be an extension of the old one, so it always resets.
    bool samePrefix = views.size() >= m_views.size();
    for (std::size_t row = 0; samePrefix && row < kept; ++row)
        samePrefix = sameMessage(m_views[row], views[row]);
    if (!samePrefix) {
        beginResetModel();
        m_views = std::move(views);
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (std::size_t row = 0; row < kept; ++row) {
        // Unchanged rows send no signal, which spares their delegates a refresh.
        if (m_views[row] != views[row]) {
            m_views[row] = views[row];
            const QModelIndex at = index(static_cast<int>(row));
            Q_EMIT dataChanged(at, at, {ViewRole});
        }
    }
    // From 3 rows to 5, kept is 3 and rows 3 to 4 are announced. With nothing added the range
    // would end before it starts, hence the check.
    if (views.size() > kept) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(views.size()) - 1);
        m_views.insert(m_views.end(), std::make_move_iterator(views.begin() + kept),
                       std::make_move_iterator(views.end()));
        endInsertRows();
        Q_EMIT countChanged();
    }
}

} // namespace zivazivu

#include "moc_chat_messages_model.cpp"
