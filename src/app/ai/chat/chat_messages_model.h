// The conversation as the chat's list shows it: one row per message, then
// the failed question's card and the due check-in ("kind" tells them
// apart), changed in place as an answer streams, so the list keeps its
// delegates and its place.
#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class ChatMessagesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chat screen's state makes it")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { ViewRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows that stayed are updated, rows added at the end inserted; any
    // other change resets the list.
    void replace(std::vector<QVariantMap> views);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<QVariantMap> m_views;
};

} // namespace zivazivu
