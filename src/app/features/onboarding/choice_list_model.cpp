/*
 * Serves a list of choices to a view and passes taps back through a callback. The owner supplies
 * the rows with setChoices(); a write to the selected role reaches setData(), which calls the
 * callback with that row's value. The model never changes a selection itself, so a tap shows only
 * once the owner sets new rows.
 */
#include "features/onboarding/choice_list_model.h"

namespace zivazivu {

ChoiceListModel::ChoiceListModel(std::function<void(const QString&)> tapped, QObject* parent)
    : QAbstractListModel(parent)
    , m_tapped(std::move(tapped)) {}

void ChoiceListModel::setChoices(QList<Choice> choices) {
    if (choices == m_choices)
        return;
    // With the row count unchanged the view keeps its items and only reads their roles again:
    // selecting another of 3 rows reports rows 0 to 2 as changed. A different count needs the full
    // reset below.
    if (choices.size() == m_choices.size()) {
        m_choices = std::move(choices);
        if (!m_choices.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_choices.size()) - 1));
        return;
    }
    beginResetModel();
    m_choices = std::move(choices);
    endResetModel();
}

int ChoiceListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, itself a row, has no children.
    return parent.isValid() ? 0 : int(m_choices.size());
}

QVariant ChoiceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_choices.size())
        return {};
    const Choice& choice = m_choices.at(index.row());
    switch (role) {
    case ValueRole:
        return choice.value;
    case LabelRole:
        return choice.label;
    case IconRole:
        return choice.icon;
    case SelectedRole:
        return choice.selected;
    default:
        return {};
    }
}

// The written value is ignored, so writing false counts as a tap too.
bool ChoiceListModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (role != SelectedRole || !index.isValid() || index.row() >= m_choices.size())
        return false;
    // The callback may replace the rows: take the value first.
    const QString value = m_choices.at(index.row()).value;
    m_tapped(value);
    return true;
}

Qt::ItemFlags ChoiceListModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> ChoiceListModel::roleNames() const {
    return {
        {ValueRole, "value"}, {LabelRole, "label"}, {IconRole, "icon"}, {SelectedRole, "selected"}};
}

} // namespace zivazivu

#include "moc_choice_list_model.cpp"
