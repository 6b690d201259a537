// A list of views (one map per row) whose rows are known by one of their
// fields: a new list keeps the row, and so the delegate, of every key that
// stays, and tells the view only what was removed, inserted, moved or
// changed. Delegates that hold typing or a request in flight survive an
// update of the list they come from.
#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The field that names a row; keys are unique within one list.
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged)
    Q_PROPERTY(QVariantList views READ views WRITE setViews NOTIFY viewsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { ViewRole = Qt::UserRole + 1, KeyRole };

    explicit KeyedListModel(QObject* parent = nullptr);

    QString keyField() const { return m_keyField; }
    void setKeyField(const QString& field);
    QVariantList views() const;
    void setViews(const QVariantList& views);
    void setViews(const std::vector<QVariantMap>& views);
    const QVariantMap& at(int row) const { return m_rows.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void keyFieldChanged();
    void viewsChanged();
    void countChanged();

private:
    QVariant keyOf(const QVariantMap& view) const { return view.value(m_keyField); }
    int find(const QVariant& key, int from) const;

    QString m_keyField;
    std::vector<QVariantMap> m_rows;
};

} // namespace zivazivu
