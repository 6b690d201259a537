/*
 * Keeps the picker's full list and the part of it that passes the filter, and serves that part as
 * a list model. New items, a new filter or a new query each rebuild the shown part, and rows count
 * within it, not within the full list. A tap arrives as a write to the selected role and leaves as
 * chosen() with the entry's value. The mark itself follows the current key, which changes only
 * through setCurrentKey().
 */
#include "widgets/search_sheet.h"

namespace zivazivu {

// The parameters are already moved from when searchText is built, hence this->. It must stay
// declared after the members it reads, since members are initialised in order of declaration.
SearchSheetItem::SearchSheetItem(QVariant value, QString key, QString title, QString subtitle,
                                 QString leading, QString trailing)
    : value(std::move(value))
    , key(std::move(key))
    , title(std::move(title))
    , subtitle(std::move(subtitle))
    , leading(std::move(leading))
    , trailing(std::move(trailing))
    , searchText((this->title + u' ' + this->subtitle + u' ' + this->trailing).toLower()) {}

QList<SearchSheetItem> filterSheetItems(const QList<SearchSheetItem>& items, const QString& query) {
    // A match may span fields: " J Ro " becomes "j ro" and finds title "Cluj" with subtitle
    // "Romania".
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return items;
    QList<SearchSheetItem> kept;
    for (const SearchSheetItem& item : items) {
        if (item.searchText.contains(wanted))
            kept.append(item);
    }
    return kept;
}

void SearchSheetModel::setItems(QList<SearchSheetItem> items) {
    m_items = std::move(items);
    refilter();
}

void SearchSheetModel::setFilter(SearchSheetFilter filter) {
    m_filter = std::move(filter);
    refilter();
}

void SearchSheetModel::setCurrentKey(const QString& key) {
    if (m_currentKey == key)
        return;
    m_currentKey = key;
    // All rows are announced, since one may lose the mark while another gains it. An empty list
    // has no last row to name.
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1), {SelectedRole});
    Q_EMIT currentKeyChanged();
}

void SearchSheetModel::setQuery(const QString& query) {
    if (m_query == query)
        return;
    m_query = query;
    // Filtered before the signal, so that its receivers already find the new rows.
    refilter();
    Q_EMIT queryChanged();
}

void SearchSheetModel::refilter() {
    // The shown list may change only between these two calls, or views would hold rows that no
    // longer exist.
    beginResetModel();
    m_shown = m_filter(m_items, m_query);
    endResetModel();
}

int SearchSheetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant SearchSheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const SearchSheetItem& item = m_shown.at(index.row());
    switch (role) {
    case KeyRole:
        return item.key;
    case TitleRole:
        return item.title;
    case SubtitleRole:
        // A subtitle that repeats the title is not shown twice.
        return item.subtitle == item.title ? QString() : item.subtitle;
    case LeadingRole:
        return item.leading;
    case LeadingIsGlyphRole:
        return item.leadingIsGlyph;
    case TrailingRole:
        return item.trailing;
    case SelectedRole:
        // Null and empty strings compare equal, so without the null test an entry with an empty
        // key would look selected while no key is set.
        return !m_currentKey.isNull() && item.key == m_currentKey;
    default:
        return {};
    }
}

bool SearchSheetModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (role != SelectedRole || !index.isValid() || index.row() >= m_shown.size())
        return false;
    // The written value is ignored and nothing is stored, so no dataChanged follows.
    Q_EMIT chosen(m_shown.at(index.row()).value);
    return true;
}

Qt::ItemFlags SearchSheetModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> SearchSheetModel::roleNames() const {
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {LeadingRole, "leading"},
            {LeadingIsGlyphRole, "leadingIsGlyph"},
            {TrailingRole, "trailing"},
            {SelectedRole, "selected"}};
}

} // namespace zivazivu

#include "moc_search_sheet.cpp"
