// The answers a page offers, as a list the view repeats: each row's value,
// label, icon and whether it is chosen. A row's view reports a tap by
// writing its "selected" role; the owner decides what the tap does.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

struct Choice {
    QString value;
    QString label;
    QString icon;
    bool selected = false;
    friend bool operator==(const Choice&, const Choice&) = default;
};

class ChoiceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by a step")
public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, IconRole, SelectedRole };

    explicit ChoiceListModel(std::function<void(const QString& value)> tapped,
                             QObject* parent = nullptr);

    // Resets the view only when the rows changed.
    void setChoices(QList<Choice> choices);
    const QList<Choice>& choices() const { return m_choices; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::function<void(const QString&)> m_tapped;
    QList<Choice> m_choices;
};

} // namespace zivazivu
