/*
 * Keeps what a section shows in step with its snapshot and passes row changes on to QML in small
 * steps. setSnapshot() stores the value and calls rebuild(), which has the subclass compose a
 * ListSection, gives its rows to the list model and signals last. The subclass reads insights()
 * from the same stored value while composing, so that value has to be in place first.
 */
#include "features/medical_history/record_sections/record_section_model.h"

#include "features/medical_history/record_snapshot_ref.h"

#include <algorithm>
#include <iterator>

namespace zivazivu {

int SectionRowsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which would be one of the rows, has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SectionRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const SectionRow& row = rows_[size_t(index.row())];
    switch (role) {
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case TagRole:
        return row.tag;
    case TrailingTextRole:
        return row.trailingText;
    case LeadingRole:
        return int(row.leading);
    case ActiveRole:
        return row.active;
    case DateRole:
        return row.date;
    case PastRole:
        return row.past;
    case MutedRole:
        return row.muted;
    case LastRole:
        return row.last;
    case FilesRole:
        return row.files;
    case AddedRole:
        return row.added;
    case ValueRole:
        // A missing average becomes an invalid QVariant, so that it can be told from a real
        // average of 0.
        return row.value ? QVariant(*row.value) : QVariant();
    default:
        return {};
    }
}

QHash<int, QByteArray> SectionRowsModel::roleNames() const {
    // Named apart from RecordRow's own properties, so that a row can take
    // them as required properties.
    return {{TitleRole, "heading"},       {SubtitleRole, "detailText"},
            {TagRole, "tagText"},         {TrailingTextRole, "endText"},
            {LeadingRole, "leadingKind"}, {ActiveRole, "dotActive"},
            {DateRole, "when"},           {PastRole, "isPast"},
            {MutedRole, "isMuted"},       {LastRole, "isLast"},
            {FilesRole, "filesText"},     {AddedRole, "addedText"},
            {ValueRole, "amount"}};
}

// Compares by position, not by identity: the surplus tail is removed, differing rows are
// overwritten and new ones appended. Going from 5 rows to 3 removes rows 3 and 4 and then compares
// the first three, so a row inserted at the top rewrites those after it. Each change of length
// must stay between its begin and end calls, or views lose track of the rows.
void SectionRowsModel::setRows(std::vector<SectionRow> rows) {
    const int before = int(rows_.size());
    const int after = int(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_.resize(std::size_t(after));
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    // An empty range to begin with; `last` stays at -1 when no kept row differs, and then no
    // dataChanged is sent.
    int first = kept;
    int last = -1;
    for (int i = 0; i < kept; ++i) {
        SectionRow& row = rows_[std::size_t(i)];
        if (row == rows[std::size_t(i)])
            continue;
        row = std::move(rows[std::size_t(i)]);
        first = std::min(first, i);
        last = i;
    }
    // One signal spans the first to the last changed row. If rows 1 and 4 changed, 2 and 3 are
    // announced as well.
    if (last >= 0)
        emit dataChanged(index(first), index(last));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        // The loop above moved only from positions below `before`, so these rows are still whole.
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin() + before),
                     std::make_move_iterator(rows.end()));
        endInsertRows();
    }
}

RecordSectionModel::RecordSectionModel(QObject* parent)
    : QObject(parent) {}

void RecordSectionModel::setSnapshot(const QVariant& snapshot) {
    snapshot_ = snapshot;
    emit snapshotChanged();
    rebuild();
}

QVariant RecordSectionModel::count() const {
    return view_.count > 0 ? QVariant(view_.count) : QVariant();
}

// The reference lasts only while snapshot_ holds this value, so use it within compose() and don't
// keep it past the next setSnapshot().
const RecordInsights& RecordSectionModel::insights() const {
    static const RecordInsights none;
    // The snapshot's value shares them, so they outlive this pointer.
    const std::shared_ptr<const RecordInsights> held = recordInsightsOf(snapshot_);
    return held ? *held : none;
}

void RecordSectionModel::rebuild() {
    static const HistorySnapshot none;
    const HistorySnapshot* record = recordSnapshotOf(snapshot_);
    // view_ and rows_ are both replaced before changed() goes out, so a handler reading the count
    // and the rows sees the same record.
    view_ = compose(record ? *record : none);
    rows_.setRows(view_.rows);
    emit changed();
}

} // namespace zivazivu

#include "moc_record_section_model.cpp"
