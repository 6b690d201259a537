// The searchable single-choice picker's entries and their filter, and the
// list model the sheet shows: the entries that match its query.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

struct SearchSheetItem {
    SearchSheetItem(QVariant value, QString key, QString title, QString subtitle, QString leading,
                    QString trailing = {});

    QVariant value;
    QString key;
    QString title;
    QString subtitle;
    // A flag, or an icon glyph when leadingIsGlyph.
    QString leading;
    QString trailing;
    bool leadingIsGlyph = false;
    // Lower-cased "title subtitle trailing", fixed when the entry is made.
    QString searchText;
};

// The query trimmed and lower-cased; empty keeps every entry, otherwise the
// entries whose search text contains it, in their order.
QList<SearchSheetItem> filterSheetItems(const QList<SearchSheetItem>& items, const QString& query);

// Which entries a query keeps, in their order.
using SearchSheetFilter =
    std::function<QList<SearchSheetItem>(const QList<SearchSheetItem>&, const QString& query)>;

// A window at least this wide shows the sheet as a centred dialog.
inline constexpr qreal kSearchSheetDialogWidth = 700;

class SearchSheetModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by a step")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString currentKey READ currentKey NOTIFY currentKeyChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        LeadingRole,
        LeadingIsGlyphRole,
        TrailingRole,
        SelectedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setItems(QList<SearchSheetItem> items);
    // In place of filterSheetItems.
    void setFilter(SearchSheetFilter filter);
    void setCurrentKey(const QString& key);
    const QList<SearchSheetItem>& shown() const { return m_shown; }

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QString currentKey() const { return m_currentKey; }

    Q_INVOKABLE static bool usesDialog(qreal windowWidth) {
        return windowWidth >= kSearchSheetDialogWidth;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A row's view writes its "selected" role when tapped: the entry is chosen.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void chosen(const QVariant& value);
    void queryChanged();
    void currentKeyChanged();

private:
    void refilter();

    SearchSheetFilter m_filter = filterSheetItems;
    QList<SearchSheetItem> m_items;
    QList<SearchSheetItem> m_shown;
    QString m_query;
    QString m_currentKey;
};

} // namespace zivazivu
