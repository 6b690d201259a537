// What a record section shows, worked out from the snapshot the page hands
// it: the header's count and action, the rows, or the empty state. Each
// section's model says how its rows are made.
#pragma once

#include "features/medical_history/record_insights.h"
#include "features/medical_history/record_sections/list_sections.h"

#include <QAbstractListModel>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class SectionRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by a record section")
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SubtitleRole,
        TagRole,
        TrailingTextRole,
        LeadingRole,
        ActiveRole,
        DateRole,
        PastRole,
        MutedRole,
        LastRole,
        FilesRole,
        AddedRole,
        ValueRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows keep their places: a row that stays keeps its delegate and is
    // told only what changed, so that a reload of the same record makes
    // nothing again.
    void setRows(std::vector<SectionRow> rows);
    const std::vector<SectionRow>& rows() const { return rows_; }

private:
    std::vector<SectionRow> rows_;
};

class RecordSectionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("A base of the section models")
    // The value recordSnapshotValue makes; null before the first record.
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY snapshotChanged)
    // Undefined in the empty state, which shows no number.
    Q_PROPERTY(QVariant count READ count NOTIFY changed)
    Q_PROPERTY(bool actionable READ actionable NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString emptyAction READ emptyAction NOTIFY changed)
    Q_PROPERTY(zivazivu::SectionRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shownRows READ shownRows NOTIFY changed)

public:
    explicit RecordSectionModel(QObject* parent = nullptr);

    QVariant snapshot() const { return snapshot_; }
    void setSnapshot(const QVariant& snapshot);
    QVariant count() const;
    bool actionable() const { return view_.actionable; }
    bool empty() const { return view_.count == 0; }
    QString emptyText() const { return view_.emptyText; }
    QString emptyAction() const { return view_.emptyAction; }
    SectionRowsModel* rows() { return &rows_; }
    int shownRows() const { return int(view_.rows.size()); }
    const ListSection& view() const { return view_; }

    void classBegin() override {}
    // Also without a snapshot the empty state has its texts.
    void componentComplete() override { rebuild(); }

signals:
    void snapshotChanged();
    void changed();

protected:
    // The section's view of a record (an empty one before the first).
    virtual ListSection compose(const HistorySnapshot& snapshot) const = 0;
    // What was worked out from the record handed (nothing before the first).
    const RecordInsights& insights() const;
    // Works the view out again, as after a choice of the section's own.
    void rebuild();

private:
    QVariant snapshot_;
    ListSection view_;
    SectionRowsModel rows_;
};

} // namespace zivazivu
